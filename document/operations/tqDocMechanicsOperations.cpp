// The edit operations that put mechanics inputs and mechanics measures on a
// figure and change the inputs' values.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocPointServices.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/core/tqSelectionType.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqPoint.h"
#include "document/operations/tqDocConstraintStep.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"
#include "geometry/solver/graph_kind.h"

#include <initializer_list>
#include <wx/intl.h>

namespace
{
// The selection codes of a single point and of a single line-like item.
constexpr int32_t PointCode = 2;
constexpr int32_t LineCode = 3;

bool IsPointKind(int32_t kind)
{
    return kind == graph_kind::gpoint;
}

bool IsLineKind(int32_t kind)
{
    return kind == graph_kind::gline || kind == graph_kind::gsegment || kind == 12 ||
           kind == graph_kind::gvector;
}

int32_t KindOf(const RefCountPtr& object)
{
    const gobject* engine = gobject_ptr_object(object);
    return engine != nullptr ? engine->kind_code() : -1;
}

bool ContainsAny(const tqSelectionType& type, std::initializer_list<int32_t> codes)
{
    for (const int32_t code : codes)
        if (type.Contains(code))
            return true;
    return false;
}

// The parent of a one-value input when it classifies as the code and its
// engine object is of a fitting kind; the engine object in object.
tqItemPtr InputParent(const tqItemWeakPtr& parent, int32_t code, RefCountPtr& object)
{
    if (!FindSelectionTypeOfItem(parent).Contains(code))
        return nullptr;
    tqItemPtr held = parent.lock();
    object = held ? held->GetEngineObject() : RefCountPtr();
    const int32_t kind = KindOf(object);
    const bool fits = code == PointCode ? IsPointKind(kind) : IsLineKind(kind);
    return fits ? held : nullptr;
}

// Which motion a constraint item can take: 1 a Motor of its scalar value,
// 2 an AppliedVelocity of its vector value, 0 none.
int DriveOf(const tqItem& item)
{
    if (dynamic_cast<const tqDistanceConstraint*>(&item) != nullptr ||
        dynamic_cast<const tqCircleRadiusConstraint*>(&item) != nullptr ||
        dynamic_cast<const tqDirectionConstraint*>(&item) != nullptr ||
        dynamic_cast<const tqAngleConstraint*>(&item) != nullptr ||
        KindOf(item.GetEngineObject()) == graph_kind::gproportionalpoint)
        return 1;
    if (dynamic_cast<const tqCoordinateConstraint*>(&item) != nullptr ||
        dynamic_cast<const tqVectorCoefficientConstraint*>(&item) != nullptr)
        return 2;
    return 0;
}

template <class Item> std::shared_ptr<Item> ItemOfDocument(tqDoc& document, const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    if (!held || document.GetItemSet() == nullptr || !document.GetItemSet()->FindShared(*held))
        return nullptr;
    return std::dynamic_pointer_cast<Item>(held);
}

tqQuantityMeasureRecord MeasureRecord(tqDoc& document, const tqResultDisplayOptions* options, int valueMode,
                                      const SymExpression& exact)
{
    tqQuantityMeasureRecord record;
    record.manager = document.GetResultManager();
    record.handler = document.GetBackgroundHandler();
    record.options = options != nullptr ? *options : tqResultDisplayOptions();
    record.valueMode = valueMode;
    record.exact = exact;
    return record;
}
} // namespace

// The shared course of the four one-value inputs: the engine object is made
// from the parent's engine object and the value's expression.
template <class Item, class Make>
static std::weak_ptr<Item> AddMechanicsInput(tqDoc& document, const tqItemWeakPtr& parent,
                                             const tqValueObjectPtr& value, int32_t code, const char* label,
                                             Make make)
{
    const SymExpression expression = value.GetExpression(0);
    if (expression.IsEmpty())
        return {};
    RefCountPtr object;
    const tqItemPtr held = InputParent(parent, code, object);
    if (!held)
        return {};
    tqDoc::ConstraintStep step(&document, wxGetTranslation(label));
    auto* input = make(as_gobject(object), expression);
    const RefCountPtr handle(input);
    document.GetMechanicsSolver().AddForceObject(input);
    auto item = std::make_shared<Item>(handle, parent);
    document.AddItem(item);
    step.SetItem(item);
    return item;
}

std::weak_ptr<tqAppliedForce> tqDoc::AddAppliedForce(const tqItemWeakPtr& parent,
                                                     const tqValueObjectPtr& value)
{
    // A value that is neither a vector nor a point is refused: it would
    // make a force (0, 0) the user never asked for.
    SymScalar x;
    SymScalar y;
    if (!SplitPointExpression(value.GetExpression(0), x, y))
        return {};
    return AddMechanicsInput<tqAppliedForce>(
        *this, parent, value, PointCode, "Add Applied Force",
        [](gobject* point, const SymExpression& expression)
        { return new AppliedForce(point, VectorOfExpression(expression)); });
}

std::weak_ptr<tqAppliedTorque> tqDoc::AddAppliedTorque(const tqItemWeakPtr& parent,
                                                       const tqValueObjectPtr& value)
{
    return AddMechanicsInput<tqAppliedTorque>(
        *this, parent, value, LineCode, "Add Applied Torque",
        [](gobject* line, const SymExpression& expression)
        { return new AppliedTorque(line, ScalarOfExpression(expression)); });
}

std::weak_ptr<tqMass> tqDoc::AddMass(const tqItemWeakPtr& parent, const tqValueObjectPtr& value)
{
    return AddMechanicsInput<tqMass>(*this, parent, value, PointCode, "Add Mass",
                                     [](gobject* point, const SymExpression& expression)
                                     { return new MassObject(point, ScalarOfExpression(expression)); });
}

std::weak_ptr<tqMoment> tqDoc::AddMoment(const tqItemWeakPtr& parent, const tqValueObjectPtr& value)
{
    return AddMechanicsInput<tqMoment>(*this, parent, value, LineCode, "Add Moment",
                                       [](gobject* line, const SymExpression& expression)
                                       { return new MomentObject(line, ScalarOfExpression(expression)); });
}

std::weak_ptr<tqSpringDamperActuator>
tqDoc::AddSpringDamperActuator(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                               const tqSpringDamperActuatorValues& values)
{
    const tqItemPtr a = first.lock();
    const tqItemPtr b = second.lock();
    if (!a || !b || !a->GetEngineObject() || !b->GetEngineObject())
        return {};
    ConstraintStep step(this, wxGetTranslation("Add Spring-Damper-Actuator"));
    gobject* p = as_gobject(a->GetEngineObject());
    gobject* q = as_gobject(b->GetEngineObject());
    std::shared_ptr<tqSpringDamperActuator> item;
    if (IsPointKind(p->kind_code()) && IsPointKind(q->kind_code()))
    {
        auto* force = new SpringDamperActuatorForceObject(p, q, BuildEngineElement(values));
        const RefCountPtr handle(force);
        GetMechanicsSolver().AddForceObject(force);
        item = std::make_shared<tqSpringDamperActuatorLinear>(handle, first, second, values);
    }
    else if (IsLineKind(p->kind_code()) && IsLineKind(q->kind_code()))
    {
        auto* force = new RotationalSpringDamperActuatorForceObject(p, q, BuildEngineElement(values));
        const RefCountPtr handle(force);
        GetMechanicsSolver().AddForceObject(force);
        item = std::make_shared<tqSpringDamperActuatorRotational>(handle, first, second, values);
    }
    else
        return {};
    AddItem(item);
    step.SetItem(item);
    return item;
}

std::weak_ptr<tqVelocityAcceleration> tqDoc::AddVelocityAcceleration(const tqItemWeakPtr& parent,
                                                                     const tqValueObjectPtr& velocity,
                                                                     const tqValueObjectPtr& acceleration)
{
    const SymExpression v = velocity.GetExpression(0);
    const SymExpression a = acceleration.GetExpression(0);
    const tqItemPtr held = parent.lock();
    if (v.IsEmpty() || a.IsEmpty() || !held)
        return {};
    ConstraintStep step(this, wxGetTranslation("Add Velocity/Acceleration"));
    const RefCountPtr constraint = held->GetEngineObject();
    MechanicsObject* motion = nullptr;
    switch (constraint ? DriveOf(*held) : 0)
    {
    case 1:
        motion = new Motor(as_gobject(constraint), ScalarOfExpression(v), ScalarOfExpression(a));
        break;
    case 2:
        motion = new AppliedVelocity(as_gobject(constraint), VectorOfExpression(v), VectorOfExpression(a));
        break;
    default:
        return {};
    }
    const RefCountPtr handle(motion);
    GetMechanicsSolver().AddMechanicsObject(motion);
    auto item = std::make_shared<tqVelocityAcceleration>(handle, parent);
    AddItem(item);
    step.SetItem(item);
    return item;
}

// The shared course of the four one-value set operations.
template <class Item, class Apply>
static void SetMechanicsInputValue(tqDoc& document, const tqItemWeakPtr& item, const char* label,
                                   bool updateViews, Apply apply)
{
    tqDocUndo step(&document, wxGetTranslation(label));
    bool changed = false;
    if (const auto input = ItemOfDocument<Item>(document, item))
        if (apply(*input))
        {
            document.GetMechanicsSolver().MarkChanged();
            document.RequestSymbolicRefresh();
            changed = true;
        }
    if (updateViews)
        document.UpdateAllViews();
    if (changed)
    {
        document.Modify(true);
        step.unchanged = false;
    }
}

void tqDoc::SetAppliedForceValue(const tqItemWeakPtr& item, const SymExpression& value, bool updateViews)
{
    SetMechanicsInputValue<tqAppliedForce>(*this, item, "Set Applied Force Value", updateViews,
                                           [&](tqAppliedForce& force)
                                           {
                                               AppliedForce* engine = force.GetAppliedForce();
                                               if (engine != nullptr)
                                                   engine->SetForce(VectorOfExpression(value));
                                               return engine != nullptr;
                                           });
}

void tqDoc::SetAppliedTorqueValue(const tqItemWeakPtr& item, const SymExpression& value, bool updateViews)
{
    SetMechanicsInputValue<tqAppliedTorque>(*this, item, "Set Applied Torque Value", updateViews,
                                            [&](tqAppliedTorque& torque)
                                            {
                                                AppliedTorque* engine = torque.GetAppliedTorque();
                                                if (engine != nullptr)
                                                    engine->SetTorque(ScalarOfExpression(value));
                                                return engine != nullptr;
                                            });
}

void tqDoc::SetMassValue(const tqItemWeakPtr& item, const SymExpression& value, bool updateViews)
{
    SetMechanicsInputValue<tqMass>(*this, item, "Set Mass Value", updateViews,
                                   [&](tqMass& mass)
                                   {
                                       MassObject* engine = mass.GetMassObject();
                                       if (engine != nullptr)
                                           engine->SetMass(ScalarOfExpression(value));
                                       return engine != nullptr;
                                   });
}

void tqDoc::SetMomentValue(const tqItemWeakPtr& item, const SymExpression& value, bool updateViews)
{
    SetMechanicsInputValue<tqMoment>(*this, item, "Set Moment Value", updateViews,
                                     [&](tqMoment& moment)
                                     {
                                         MomentObject* engine = moment.GetMomentObject();
                                         if (engine != nullptr)
                                             engine->SetMoment(ScalarOfExpression(value));
                                         return engine != nullptr;
                                     });
}

void tqDoc::SetSpringDamperActuatorValues(const tqItemWeakPtr& item,
                                          const tqSpringDamperActuatorValues& values, bool updateViews)
{
    SetMechanicsInputValue<tqSpringDamperActuator>(
        *this, item, "Set Spring-Damper-Actuator Values", updateViews,
        [&](tqSpringDamperActuator& element)
        {
            SpringDamperActuator* engine = element.GetElement();
            if (engine == nullptr)
                return false;
            SymScalar force;
            SymScalar distance;
            SymScalar velocity;
            const bool actuator = values.GetActuator(force, distance, velocity);
            // The actuator keeps the distance and velocity variables it was
            // made with: its force law is bound to them.
            if (actuator && engine->GetActuator() != nullptr)
                engine->GetActuator()->SetForce(force);
            SymScalar coefficient;
            const bool damper = values.GetDamper(coefficient);
            if (damper && engine->GetDamper() != nullptr)
                engine->GetDamper()->SetCoefficient(coefficient);
            SymScalar length;
            SymScalar constant;
            const bool spring = values.GetSpring(length, constant);
            if (spring && engine->GetSpring() != nullptr)
            {
                engine->GetSpring()->SetStiffness(constant);
                engine->GetSpring()->SetRestLength(length);
            }
            engine->SetPresence(spring, damper, actuator);
            return true;
        });
}

void tqDoc::SetVelocityAccelerationValues(const tqItemWeakPtr& item, const SymExpression& velocity,
                                          const SymExpression& acceleration, bool updateViews)
{
    tqDocUndo step(this, wxGetTranslation("Set Veclocity/Acceleration Values"));
    bool changed = false;
    if (const auto motion = std::dynamic_pointer_cast<tqVelocityAcceleration>(item.lock()))
        if (GetItemSet() != nullptr && motion->SetValues(velocity, acceleration))
        {
            GetMechanicsSolver().MarkChanged();
            RequestSymbolicRefresh();
            changed = true;
        }
    if (updateViews)
        UpdateAllViews();
    if (changed)
    {
        Modify(true);
        step.unchanged = false;
    }
}

// The shared course of the four measure operations: the measure made by
// make from the record, added on top.
template <class Measure, class Make>
static std::weak_ptr<Measure> AddMechanicsMeasure(tqDoc& document, const char* label, bool evaluate,
                                                  Make make)
{
    tqDocUndo step(&document, wxGetTranslation(label));
    tqDocUpdateBatch batch(&document);
    const std::shared_ptr<Measure> measure = make();
    if (evaluate)
        measure->SetRestartRequested(true);
    document.AddItem(measure);
    // Its exact value at once; a known result stays as it is.
    if (measure->NeedsSymbolicUpdate())
        measure->UpdateSymbolicResult(*document.GetEngine());
    step.unchanged = false;
    return measure;
}

std::weak_ptr<tqPinReactionMeasure>
tqDoc::AddPinReactionMeasure(const tqItemWeakPtr& point, const tqItemWeakPtr& body, int valueMode,
                             const SymExpression& exact, const tqResultDisplayOptions* options, bool evaluate)
{
    const tqItemPtr a = point.lock();
    const tqItemPtr b = body.lock();
    if (!a || !b || !ContainsAny(FindSelectionTypeOfTwo(point, body), {19, 23}))
        return {};
    // The solver finds a pin force only with the point first.
    const bool swapped = KindOf(a->GetEngineObject()) != graph_kind::gpoint &&
                         KindOf(b->GetEngineObject()) == graph_kind::gpoint;
    tqQuantityMeasureRecord record = MeasureRecord(*this, options, valueMode, exact);
    record.first = swapped ? body : point;
    record.second = swapped ? point : body;
    return AddMechanicsMeasure<tqPinReactionMeasure>(
        *this, "Add Pin Reaction Measure", evaluate,
        [&] { return std::make_shared<tqPinReactionMeasure>(record); });
}

namespace
{
bool IsReactionParent(const tqItemWeakPtr& constraint)
{
    return !constraint.expired() && ContainsAny(FindSelectionTypeOfItem(constraint), {42, 43, 44, 45});
}
} // namespace

std::weak_ptr<tqReactionForceMeasure>
tqDoc::AddReactionForceMeasure(const tqItemWeakPtr& constraint, int valueMode, const SymExpression& exact,
                               const tqResultDisplayOptions* options, bool evaluate)
{
    if (!IsReactionParent(constraint))
        return {};
    tqQuantityMeasureRecord record = MeasureRecord(*this, options, valueMode, exact);
    record.first = constraint;
    return AddMechanicsMeasure<tqReactionForceMeasure>(
        *this, "Add Reaction Force Measure", evaluate,
        [&] { return std::make_shared<tqReactionForceMeasure>(record); });
}

std::weak_ptr<tqResultantAcceleration>
tqDoc::AddResultantAcceleration(const tqItemWeakPtr& constraint, int valueMode, const SymExpression& exact,
                                const tqResultDisplayOptions* options, bool evaluate)
{
    if (!IsReactionParent(constraint))
        return {};
    tqQuantityMeasureRecord record = MeasureRecord(*this, options, valueMode, exact);
    record.first = constraint;
    return AddMechanicsMeasure<tqResultantAcceleration>(
        *this, "Add Resultant Acceleration", evaluate,
        [&]
        {
            auto* freed = new FreeConstraint(as_gobject(constraint.lock()->GetEngineObject()));
            const RefCountPtr handle(freed);
            GetMechanicsSolver().AddMechanicsObject(freed);
            RequestSymbolicRefresh();
            return std::make_shared<tqResultantAcceleration>(handle, record);
        });
}

std::weak_ptr<tqVelocityAccelerationMeasure>
tqDoc::AddVelocityAccelerationMeasure(const tqItemWeakPtr& item, int valueMode, const SymExpression& velocity,
                                      const SymExpression& acceleration,
                                      const tqResultDisplayOptions* velocityOptions,
                                      const tqResultDisplayOptions* accelerationOptions, bool evaluate)
{
    if (item.expired() || !ContainsAny(FindSelectionTypeOfItem(item), {37, 2, 3, 7}))
        return {};
    tqDocUndo step(this, wxGetTranslation("Add Velocity Acceleration Measure"));
    tqDocUpdateBatch batch(this);
    tqVelocityAccelerationMeasureRecord record;
    static_cast<tqQuantityMeasureRecord&>(record) =
        MeasureRecord(*this, velocityOptions, valueMode, velocity);
    record.first = item;
    record.secondOptions = accelerationOptions != nullptr ? *accelerationOptions : tqResultDisplayOptions();
    record.secondExact = acceleration;
    auto measure = std::make_shared<tqVelocityAccelerationMeasure>(record);
    if (evaluate)
        measure->SetStale(true);
    AddItem(measure);
    if (measure->NeedsSymbolicUpdate())
        measure->UpdateSymbolicResult(*GetEngine());
    step.unchanged = false;
    return measure;
}
