#include "document/items/mechanics/tqMechanicsMeasures.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLine.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointAttachment.h"
#include "document/items/tqPointBodyAttachment.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/mechanics/ConstraintValues.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/solver/graph_kind.h"

#include <wx/intl.h>

namespace
{
SymExpression ExactVector(const s_vector& vector)
{
    return SymExpression(SymVector(SymScalar(vector.x), SymScalar(vector.y)));
}

SymExpression ExactNumber(const ZRReal& value)
{
    return SymExpression(SymScalar(value));
}

gobject* ParentObject(const tqAttachedItem& item, int index)
{
    const tqItemPtr parent = item.GetParent(index).lock();
    return parent ? gobject_ptr_object(parent->GetEngineObject()) : nullptr;
}

// The engine lines of an angle measure and the sides of them on which the
// measured angle opens, as the angle computes them for its own value.
bool AngleLines(const tqAngleMeasure& angle, gobject*& first, gobject*& second, int& firstSign,
                int& secondSign)
{
    const std::shared_ptr<tqLine> a = angle.GetLineParent(0);
    const std::shared_ptr<tqLine> b = angle.GetLineParent(1);
    if (!a || !b)
        return false;
    first = gobject_ptr_object(a->GetEngineObject());
    second = gobject_ptr_object(b->GetEngineObject());
    if (first == nullptr || second == nullptr)
        return false;
    angle.GetQuadrant().GetLineSides(a->GetNumericLine(), b->GetNumericLine(), firstSign, secondSign);
    firstSign = firstSign < 1 ? -1 : 1;
    secondSign = secondSign < 1 ? -1 : 1;
    return true;
}

// The point engine object of a point or coordinate-measure parent.
gobject* MovingPoint(const tqItemPtr& parent)
{
    if (const auto* coordinate = dynamic_cast<const tqCoordinateMeasure*>(parent.get()))
        return gobject_ptr_object(coordinate->GetPointEngineObject());
    if (dynamic_cast<const tqPoint*>(parent.get()) != nullptr)
        return gobject_ptr_object(parent->GetEngineObject());
    return nullptr;
}

// The line engine object of a direction-measure or line-like parent.
gobject* TurningLine(const tqItemPtr& parent)
{
    if (const auto* direction = dynamic_cast<const tqDirectionMeasure*>(parent.get()))
        return gobject_ptr_object(direction->GetLineEngineObject());
    if (dynamic_cast<const tqLine*>(parent.get()) != nullptr)
        return gobject_ptr_object(parent->GetEngineObject());
    return nullptr;
}
} // namespace

bool tqMechanicsResultPart::RecalculateInMode(int valueMode, MechanicsSolver& mechanics)
{
    const bool start = NeedsEvaluationInMode(valueMode);
    if (valueMode != 0 || !NeedsUpdateInMode(valueMode))
    {
        if (valueMode == 1)
        {
            solver = &mechanics;
            SymbolicResult().SetCompleteResult(tqValueObjectPtr(GetNumericValueExpression(), 0));
        }
        return false;
    }
    tqValueObjectPtr exact;
    if (!MakeExactValue(mechanics, exact))
        return false;
    TakeExactValue(exact, start);
    return true;
}

tqResult tqMechanicsResultPart::MechanicsResultInMode(int valueMode)
{
    if (valueMode != 1 || solver != nullptr)
        return SymbolicResult().GetResult(true);
    tqResult result(tqValueObjectPtr(GetNumericValueExpression(), 0), ResultComplete);
    result.name = SymbolicResult().GetName();
    result.SetDisplayOptions(SymbolicResult().GetDisplayOptions(true));
    return result;
}

tqMechanicsMeasure::tqMechanicsMeasure(const tqQuantityMeasureRecord& record, bool twoParents)
    : tqMechanicsResultPart(record.manager, record.handler, record.options), valueMode(record.valueMode)
{
    SetParent(record.first, 0);
    if (twoParents)
    {
        SetParent(record.second, 1);
        SetBehavior(std::make_shared<tqPointBodyAttachment>());
    }
    else
        SetBehavior(std::make_shared<tqPointAttachment>());
    if (!record.exact.IsEmpty())
        SetKnownResult(record.exact, 0);
}

void tqMechanicsMeasure::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqAttachedItem::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS);
}

bool tqMechanicsMeasure::SetSelected(bool on)
{
    selected = on;
    return selected;
}

bool tqMechanicsMeasure::GetResultDisplayOptions(tqResultDisplayOptions& options)
{
    options = SymbolicResult().GetDisplayOptions(true);
    return true;
}

bool tqMechanicsMeasure::SetResultDisplayOptions(const tqResultDisplayOptions& options)
{
    SymbolicResult().SetDisplayOptions(options);
    return true;
}

tqResult tqMechanicsMeasure::GetResultAt(int index)
{
    return index <= 0 ? GetResult() : tqResult();
}

bool tqMechanicsMeasure::GetResultName(ZRName& name) const
{
    name = SymbolicResult().GetName();
    return true;
}

bool tqMechanicsMeasure::SetResultName(const ZRName& name)
{
    return SymbolicResult().SetName(name);
}

bool tqMechanicsMeasure::UpdateSymbolicResult(EngineFacade& facade)
{
    return Recalculate(facade.GetMechanicsSolver());
}

tqPinReactionMeasure::tqPinReactionMeasure(const tqQuantityMeasureRecord& record)
    : tqMechanicsMeasure(record, true)
{
}

void tqPinReactionMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqPinReactionMeasure::GetTypeName() const
{
    return wxGetTranslation("pin force");
}

bool tqPinReactionMeasure::IsFirstParentPoint() const
{
    return dynamic_cast<const tqPoint*>(GetParent(0).lock().get()) != nullptr;
}

s_vector tqPinReactionMeasure::GetNumericVector() const
{
    gobject* point = ParentObject(*this, 0);
    gobject* body = ParentObject(*this, 1);
    if (RememberedSolver() == nullptr || point == nullptr || body == nullptr)
        return s_vector(0, 0);
    bool found = false;
    return RememberedSolver()->PinReactionNumeric(point, body, found);
}

SymExpression tqPinReactionMeasure::GetNumericValueExpression() const
{
    return ExactVector(GetNumericVector());
}

bool tqPinReactionMeasure::MakeExactValue(MechanicsSolver& solver, tqValueObjectPtr& value)
{
    gobject* point = ParentObject(*this, 0);
    gobject* body = ParentObject(*this, 1);
    if (point == nullptr || body == nullptr)
        return false;
    bool found = false;
    value.Reset(SymExpression(solver.PinReaction(point, body, found)), 0);
    return true;
}

tqReactionForceMeasure::tqReactionForceMeasure(const tqQuantityMeasureRecord& record)
    : tqMechanicsMeasure(record, false)
{
}

void tqReactionForceMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqReactionForceMeasure::GetTypeName() const
{
    return wxGetTranslation("reaction force");
}

bool tqReactionForceMeasure::IsVectorReaction() const
{
    const gobject* constraint = ParentObject(*this, 0);
    if (constraint == nullptr)
        return false;
    const int32_t kind = constraint->kind_code();
    const bool valued = ConstraintValues::IsScalarKind(kind) || kind == graph_kind::gcount;
    return !valued && kind != graph_kind::gincidence;
}

bool tqReactionForceMeasure::SetParentHighlight(bool highlighted)
{
    const tqItemPtr parent = GetParent(0).lock();
    if (!parent)
        return false;
    const bool before = parent->GetHighlightCategory() != -1;
    if (!highlighted)
        parent->SetHighlightCategory(-1);
    else if (!before)
        parent->SetHighlightCategory(ParentHighlightCategory);
    return before;
}

ZRReal tqReactionForceMeasure::GetNumericValue() const
{
    gobject* constraint = ParentObject(*this, 0);
    if (RememberedSolver() == nullptr || constraint == nullptr)
        return ZRReal(0);
    bool found = false;
    return RememberedSolver()->ReactionNumeric(constraint, found);
}

s_vector tqReactionForceMeasure::GetNumericVector() const
{
    gobject* constraint = ParentObject(*this, 0);
    if (RememberedSolver() == nullptr || constraint == nullptr)
        return s_vector(0, 0);
    bool found = false;
    return RememberedSolver()->ReactionVectorNumeric(constraint, found);
}

SymExpression tqReactionForceMeasure::GetNumericValueExpression() const
{
    return IsVectorReaction() ? ExactVector(GetNumericVector()) : ExactNumber(GetNumericValue());
}

bool tqReactionForceMeasure::MakeExactValue(MechanicsSolver& solver, tqValueObjectPtr& value)
{
    gobject* constraint = ParentObject(*this, 0);
    if (constraint == nullptr)
        return false;
    bool found = false;
    if (IsVectorReaction())
        value.Reset(SymExpression(solver.ReactionVector(constraint, found)), 0);
    else
        value.Reset(SymExpression(solver.Reaction(constraint, found)), 0);
    return true;
}

tqResultantAcceleration::tqResultantAcceleration(const RefCountPtr& freeConstraint,
                                                 const tqQuantityMeasureRecord& record)
    : tqMechanicsResultPart(record.manager, record.handler, record.options), engineObject(freeConstraint),
      valueMode(record.valueMode)
{
    SetParent(record.first, 0);
    SetBehavior(std::make_shared<tqPointAttachment>());
    if (!record.exact.IsEmpty())
        SetKnownResult(record.exact, 0);
}

void tqResultantAcceleration::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqResultantAcceleration::GetResultDisplayOptions(tqResultDisplayOptions& options)
{
    options = SymbolicResult().GetDisplayOptions(true);
    return true;
}

bool tqResultantAcceleration::SetResultDisplayOptions(const tqResultDisplayOptions& options)
{
    SymbolicResult().SetDisplayOptions(options);
    return true;
}

tqResult tqResultantAcceleration::GetResultAt(int index)
{
    return index <= 0 ? GetResult() : tqResult();
}

wxString tqResultantAcceleration::GetTypeName() const
{
    return wxGetTranslation("velocity ");
}

bool tqResultantAcceleration::GetResultName(ZRName& name) const
{
    name = SymbolicResult().GetName();
    return true;
}

bool tqResultantAcceleration::SetResultName(const ZRName& name)
{
    return SymbolicResult().SetName(name);
}

bool tqResultantAcceleration::UpdateSymbolicResult(EngineFacade& facade)
{
    return Recalculate(facade.GetMechanicsSolver());
}

FreeConstraint* tqResultantAcceleration::GetFreeConstraint() const
{
    gobject* object = gobject_ptr_object(engineObject);
    return object != nullptr && object->kind_code() == FreeConstraint::KindCode
               ? static_cast<FreeConstraint*>(object)
               : nullptr;
}

bool tqResultantAcceleration::IsVectorAcceleration() const
{
    const tqItemPtr parent = GetParent(0).lock();
    return dynamic_cast<const tqCoordinateConstraint*>(parent.get()) != nullptr ||
           dynamic_cast<const tqVectorCoefficientConstraint*>(parent.get()) != nullptr;
}

ZRReal tqResultantAcceleration::GetNumericValue() const
{
    FreeConstraint* freed = GetFreeConstraint();
    if (RememberedSolver() == nullptr || freed == nullptr)
        return ZRReal(0);
    return RememberedSolver()->ResultantAccelerationNumeric(*freed);
}

s_vector tqResultantAcceleration::GetNumericVector() const
{
    FreeConstraint* freed = GetFreeConstraint();
    if (RememberedSolver() == nullptr || freed == nullptr)
        return s_vector(0, 0);
    return RememberedSolver()->ResultantAccelerationVectorNumeric(*freed);
}

SymExpression tqResultantAcceleration::GetNumericValueExpression() const
{
    return IsVectorAcceleration() ? ExactVector(GetNumericVector()) : ExactNumber(GetNumericValue());
}

bool tqResultantAcceleration::MakeExactValue(MechanicsSolver& solver, tqValueObjectPtr& value)
{
    FreeConstraint* freed = GetFreeConstraint();
    if (freed == nullptr)
        return false;
    if (IsVectorAcceleration())
        value.Reset(SymExpression(solver.ResultantAccelerationVector(*freed)), 0);
    else
        value.Reset(SymExpression(solver.ResultantAcceleration(*freed)), 0);
    return true;
}

tqVelocityAccelerationMeasure::tqVelocityAccelerationMeasure(
    const tqVelocityAccelerationMeasureRecord& record)
    : tqItemTwoSymbolicResults(record.manager, record.handler, record.options, record.secondOptions),
      valueMode(record.valueMode)
{
    SetParent(record.first, 0);
    SetBehavior(std::make_shared<tqPointAttachment>());
    stale = false;
    if (!record.exact.IsEmpty())
        First().SetCompleteResult(tqValueObjectPtr(record.exact, 0));
    if (!record.secondExact.IsEmpty())
        Second().SetCompleteResult(tqValueObjectPtr(record.secondExact, 0));
    if (record.exact.IsEmpty() || record.secondExact.IsEmpty())
        stale = true;
}

void tqVelocityAccelerationMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqVelocityAccelerationMeasure::SetSelected(bool on)
{
    selected = on;
    return selected;
}

bool tqVelocityAccelerationMeasure::GetResultDisplayOptionsAt(tqResultDisplayOptions& options, int index)
{
    if (index != 0 && index != 1)
        return false;
    options = (index == 0 ? First() : Second()).GetDisplayOptions(true);
    return true;
}

bool tqVelocityAccelerationMeasure::GetResultDisplayOptions(tqResultDisplayOptions& options)
{
    return GetResultDisplayOptionsAt(options, 0);
}

bool tqVelocityAccelerationMeasure::SetResultDisplayOptionsAt(const tqResultDisplayOptions& options,
                                                              int index)
{
    if (index != 0 && index != 1)
        return false;
    (index == 0 ? First() : Second()).SetDisplayOptions(options);
    return true;
}

bool tqVelocityAccelerationMeasure::SetResultDisplayOptions(const tqResultDisplayOptions& options)
{
    First().SetDisplayOptions(options);
    Second().SetDisplayOptions(options);
    return true;
}

tqResult tqVelocityAccelerationMeasure::GetResultAt(int index)
{
    if (index > 1)
        return tqResult();
    tqResult first;
    tqResult second;
    GetResults(first, second);
    return index <= 0 ? first : second;
}

wxString tqVelocityAccelerationMeasure::GetTypeName() const
{
    return wxGetTranslation("velocity / acceleration");
}

tqResult tqVelocityAccelerationMeasure::Named(tqSymbolicResult& result, const tqValueObjectPtr& value,
                                              bool complete)
{
    tqResult named = complete ? tqResult(value, ResultComplete) : result.GetResult(true);
    named.name = result.GetName();
    named.SetDisplayOptions(result.GetDisplayOptions(true));
    return named;
}

void tqVelocityAccelerationMeasure::GetResults(tqResult& first, tqResult& second)
{
    if (valueMode == 1)
    {
        SymExpression velocity;
        SymExpression acceleration;
        GetNumericValueExpressions(velocity, acceleration);
        first = Named(First(), tqValueObjectPtr(velocity, 0), true);
        second = Named(Second(), tqValueObjectPtr(acceleration, 0), true);
        return;
    }
    first = Named(First(), tqValueObjectPtr(), false);
    second = Named(Second(), tqValueObjectPtr(), false);
}

bool tqVelocityAccelerationMeasure::NeedsEvaluation()
{
    if (valueMode != 0)
        return false;
    const auto settled = [](tqSymbolicResult& result)
    {
        const int32_t state = result.Evaluation().GetResult().state;
        return state == ResultCalculating || state == ResultComplete;
    };
    return stale || !settled(First()) || !settled(Second());
}

bool tqVelocityAccelerationMeasure::NeedsSymbolicUpdate()
{
    return NeedsEvaluation() || !First().Evaluation().HasInput() || !Second().Evaluation().HasInput();
}

bool tqVelocityAccelerationMeasure::UpdateSymbolicResult(EngineFacade& facade)
{
    return Recalculate(facade.GetMechanicsSolver());
}

bool tqVelocityAccelerationMeasure::Recalculate(MechanicsSolver& mechanics)
{
    const bool start = NeedsEvaluation();
    if (valueMode != 0 || !NeedsSymbolicUpdate())
    {
        if (valueMode == 1)
        {
            solver = &mechanics;
            SymExpression velocity;
            SymExpression acceleration;
            GetNumericValueExpressions(velocity, acceleration);
            First().SetCompleteResult(tqValueObjectPtr(velocity, 0));
            Second().SetCompleteResult(tqValueObjectPtr(acceleration, 0));
        }
        return false;
    }
    SymExpression velocity;
    SymExpression acceleration;
    if (!MakeExactValues(mechanics, velocity, acceleration))
        return false;
    const tqValueObjectPtr first(velocity, 0);
    const tqValueObjectPtr second(acceleration, 0);
    if (start)
    {
        First().StartEvaluation(first);
        Second().StartEvaluation(second);
        stale = false;
    }
    else
    {
        First().Evaluation().SetInput(first);
        Second().Evaluation().SetInput(second);
    }
    return true;
}

bool tqVelocityAccelerationMeasure::MakeExactValues(MechanicsSolver& mechanics, SymExpression& velocity,
                                                    SymExpression& acceleration)
{
    const tqItemPtr parent = GetParent(0).lock();
    if (!parent)
        return false;
    if (gobject* point = MovingPoint(parent))
    {
        SymVector v(SymScalar(0), SymScalar(0));
        SymVector a(SymScalar(0), SymScalar(0));
        mechanics.PointVelocityAcceleration(point, v, a);
        velocity = SymExpression(v);
        acceleration = SymExpression(a);
        return true;
    }
    SymScalar v(0);
    SymScalar a(0);
    if (dynamic_cast<const tqDistanceMeasure*>(parent.get()) != nullptr)
    {
        const auto* distance = static_cast<const tqAttachedItem*>(parent.get());
        gobject* first = ParentObject(*distance, 0);
        gobject* second = ParentObject(*distance, 1);
        if (first == nullptr || second == nullptr)
            return false;
        mechanics.DistanceVelocityAcceleration(first, second, v, a);
    }
    else if (const auto* angle = dynamic_cast<const tqAngleMeasure*>(parent.get()))
    {
        gobject* first = nullptr;
        gobject* second = nullptr;
        int firstSign = 1;
        int secondSign = 1;
        if (!AngleLines(*angle, first, second, firstSign, secondSign))
            return false;
        mechanics.AngleVelocityAcceleration(first, second, firstSign, secondSign, v, a);
    }
    else if (gobject* line = TurningLine(parent))
        mechanics.DirectionVelocityAcceleration(line, v, a);
    else
        return false;
    velocity = SymExpression(v);
    acceleration = SymExpression(a);
    return true;
}

bool tqVelocityAccelerationMeasure::IsVectorMotion() const
{
    const tqItemPtr parent = GetParent(0).lock();
    return dynamic_cast<const tqCoordinateMeasure*>(parent.get()) != nullptr ||
           dynamic_cast<const tqPoint*>(parent.get()) != nullptr;
}

bool tqVelocityAccelerationMeasure::IsFirstParentPoint() const
{
    return dynamic_cast<const tqPoint*>(GetParent(0).lock().get()) != nullptr;
}

void tqVelocityAccelerationMeasure::GetNumericVectors(s_vector& velocity, s_vector& acceleration) const
{
    velocity = s_vector(0, 0);
    acceleration = s_vector(0, 0);
    const tqItemPtr parent = GetParent(0).lock();
    gobject* point = parent ? MovingPoint(parent) : nullptr;
    if (solver != nullptr && point != nullptr)
        solver->PointVelocityAccelerationNumeric(point, velocity, acceleration);
}

void tqVelocityAccelerationMeasure::GetNumericValues(ZRReal& velocity, ZRReal& acceleration) const
{
    velocity = ZRReal(0);
    acceleration = ZRReal(0);
    const tqItemPtr parent = GetParent(0).lock();
    if (solver == nullptr || !parent)
        return;
    if (dynamic_cast<const tqDistanceMeasure*>(parent.get()) != nullptr)
    {
        const auto* distance = static_cast<const tqAttachedItem*>(parent.get());
        gobject* first = ParentObject(*distance, 0);
        gobject* second = ParentObject(*distance, 1);
        if (first != nullptr && second != nullptr)
            solver->DistanceVelocityAccelerationNumeric(first, second, velocity, acceleration);
    }
    else if (const auto* angle = dynamic_cast<const tqAngleMeasure*>(parent.get()))
    {
        gobject* first = nullptr;
        gobject* second = nullptr;
        int firstSign = 1;
        int secondSign = 1;
        if (AngleLines(*angle, first, second, firstSign, secondSign))
            solver->AngleVelocityAccelerationNumeric(first, second, firstSign, secondSign, velocity,
                                                     acceleration);
    }
    else if (gobject* line = TurningLine(parent))
        solver->DirectionVelocityAccelerationNumeric(line, velocity, acceleration);
}

void tqVelocityAccelerationMeasure::GetNumericValueExpressions(SymExpression& velocity,
                                                               SymExpression& acceleration) const
{
    if (IsVectorMotion())
    {
        s_vector v(0, 0);
        s_vector a(0, 0);
        GetNumericVectors(v, a);
        velocity = ExactVector(v);
        acceleration = ExactVector(a);
        return;
    }
    ZRReal v(0);
    ZRReal a(0);
    GetNumericValues(v, a);
    velocity = ExactNumber(v);
    acceleration = ExactNumber(a);
}
