#include "dialogs/items/tqSpringDamperActuatorDialog.h"
#include "document/core/tqDoc.h"
#include "document/core/tqSelectionType.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqLine.h"
#include "document/items/tqPointProportional.h"
#include "document/operations/tqFreshValues.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymVector.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <vector>
#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

// The mechanics inputs give their new item fresh variables worth 1 and open
// the editor on its value at once, so that the user types the real value
// over them.

namespace
{
// Name series of the facade.
constexpr int32_t MassNames = 12;
constexpr int32_t MomentNames = 14;
constexpr int32_t LinearVelocityNames = 15;
constexpr int32_t AngularVelocityNames = 16;
constexpr int32_t VelocityVectorNames = 19;
constexpr int32_t AppliedForceNames = 21;
constexpr int32_t AppliedTorqueNames = 22;

// Two new variables of a pair series, first for x and second for y; an
// empty expression when the series gives no pair.
SymExpression NewVectorOfPair(EngineFacade& facade, int32_t type)
{
    std::vector<ZRName> names;
    if (!facade.NextNameArray(type, names) || names.size() < 2)
        return SymExpression();
    return SymExpression(SymVector(SymScalar(names[0], ZRReal(1)), SymScalar(names[1], ZRReal(1))));
}

tqValueObjectPtr ValueOf(const SymExpression& expression)
{
    return tqValueObjectPtr(expression, GetCurrentAngleMode());
}

tqValueObjectPtr ValueOf(const SymScalar& scalar)
{
    return ValueOf(SymExpression(scalar));
}

// The velocity and acceleration that suit the constraint's quantity; false
// for a constraint whose value no motion can drive.
bool MotionValuesFor(const tqItemPtr& constraint, EngineFacade& facade, tqValueObjectPtr& velocity,
                     tqValueObjectPtr& acceleration)
{
    const auto* direction = dynamic_cast<const tqDirectionConstraint*>(constraint.get());
    const bool angular = dynamic_cast<const tqAngleConstraint*>(constraint.get()) ||
                         (direction && direction->GetDirectionKind() == tqDirection::Direction);
    const bool linear = dynamic_cast<const tqCircleRadiusConstraint*>(constraint.get()) ||
                        dynamic_cast<const tqDistanceConstraint*>(constraint.get()) ||
                        dynamic_cast<const tqPointProportional*>(constraint.get()) ||
                        (direction && direction->GetDirectionKind() == tqDirection::Slope);
    if (angular || linear)
    {
        velocity = ValueOf(FreshValues::UnitVariable(facade, angular ? AngularVelocityNames : LinearVelocityNames));
        acceleration = ValueOf(SymScalar(0));
        return true;
    }
    if (dynamic_cast<const tqCoordinateConstraint*>(constraint.get()) ||
        dynamic_cast<const tqVectorCoefficientConstraint*>(constraint.get()))
    {
        const SymExpression pair = NewVectorOfPair(facade, VelocityVectorNames);
        if (pair.IsEmpty())
            return false;
        velocity = ValueOf(pair);
        acceleration = ValueOf(SymExpression(SymVector(SymScalar(0), SymScalar(0))));
        return true;
    }
    return false;
}

// How far apart the two points, or the two lines, are now; lines that meet
// are 0 apart.
ZRReal CurrentSeparation(const tqItemPtr& first, const tqItemPtr& second)
{
    const auto* firstLine = dynamic_cast<const tqLine*>(first.get());
    const auto* secondLine = dynamic_cast<const tqLine*>(second.get());
    if (firstLine && secondLine)
    {
        s_point meeting(0, 0);
        if (firstLine->IntersectWith(*secondLine, meeting))
            return ZRReal(0);
        s_line a = firstLine->GetNumericLine();
        s_line b = secondLine->GetNumericLine();
        a.normalize();
        b.normalize();
        return ZRReal(std::fabs(s_line_evaluate(b.point_nearest_origin(), a).Value()));
    }
    s_point a(0, 0);
    s_point b(0, 0);
    first->GetPosition(a);
    second->GetPosition(b);
    return ZRReal(std::hypot((a.x - b.x).Value(), (a.y - b.y).Value()));
}

// The codes of the selection type that enable each mechanics command.
const std::map<int, std::vector<int32_t>>& EnablingCodes()
{
    static const std::map<int, std::vector<int32_t>> codes = [] {
        std::map<int, std::vector<int32_t>> table;
        const std::initializer_list<std::pair<const char*, std::vector<int32_t>>> rows = {
            {"MECHANICS_APPLIED_FORCE", {2}},
            {"MECHANICS_MASS", {2}},
            {"MECHANICS_APPLIED_TORQUE", {3}},
            {"MECHANICS_MOMENT", {3}},
            {"MECHANICS_SPRING", {11, 12}},
            {"MECHANICS_DAMPER", {11, 12}},
            {"MECHANICS_ACTUATOR", {11, 12}},
            {"MECHANICS_SPRING_DAMPER_ACTUATOR", {11, 12}},
            {"MECHANICS_VELOCITY_ACCELERATION", {42, 43, 44}},
            {"MECHANICS_PIN_REACTION_SYMBOLIC", {19, 23}},
            {"MECHANICS_PIN_REACTION_REAL", {19, 23}},
            {"MECHANICS_REACTION_FORCE_SYMBOLIC", {42, 43, 44, 45}},
            {"MECHANICS_REACTION_FORCE_REAL", {42, 43, 44, 45}},
            {"MECHANICS_RESULTANT_ACCELERATION_SYMBOLIC", {42, 43, 44}},
            {"MECHANICS_RESULTANT_ACCELERATION_REAL", {42, 43, 44}},
            {"MECHANICS_VELOCITY_ACCELERATION_SYMBOLIC", {37, 2, 3, 7}},
            {"MECHANICS_VELOCITY_ACCELERATION_REAL", {37, 2, 3, 7}},
        };
        for (const auto& [name, wanted] : rows)
            table[XRCID(name)] = wanted;
        return table;
    }();
    return codes;
}

bool IsSpringCommand(int id)
{
    return id == XRCID("MECHANICS_SPRING") || id == XRCID("MECHANICS_DAMPER") || id == XRCID("MECHANICS_ACTUATOR") ||
           id == XRCID("MECHANICS_SPRING_DAMPER_ACTUATOR");
}
} // namespace

void tqDrawView::AddMechanicsInput(const wxString& label, bool needsEngine, const MechanicsInputBuilder& build)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    // Only these two inputs depend on the facade existing already.
    EngineFacade* facade = needsEngine ? doc->ExistingEngine() : doc->GetEngine();
    if (!facade)
        return;
    auto undo = std::make_shared<tqDocUndo>(doc, label);
    const tqItemWeakPtr selected = doc->GetSingleSelectedItem();
    const tqItemWeakPtr item = build(*doc, *facade, selected);
    if (item.expired())
        return;
    undo->unchanged = false;
    BeginEditOfNewItem(item, undo, nullptr, nullptr, true);
    doc->UpdateSymbolicResultsOf(item, false);
}

void tqDrawView::OnMechanicsAppliedForce(wxCommandEvent&)
{
    AddMechanicsInput(_("Add Applied Force"), false,
                      [](tqDoc& doc, EngineFacade& facade, const tqItemWeakPtr& point) -> tqItemWeakPtr {
                          const SymExpression force = NewVectorOfPair(facade, AppliedForceNames);
                          if (force.IsEmpty())
                              return {};
                          return doc.AddAppliedForce(point, ValueOf(force));
                      });
}

void tqDrawView::OnMechanicsAppliedTorque(wxCommandEvent&)
{
    AddMechanicsInput(_("Add Applied Torque"), false,
                      [](tqDoc& doc, EngineFacade& facade, const tqItemWeakPtr& line) -> tqItemWeakPtr {
                          return doc.AddAppliedTorque(line, ValueOf(FreshValues::UnitVariable(facade, AppliedTorqueNames)));
                      });
}

void tqDrawView::OnMechanicsMass(wxCommandEvent&)
{
    AddMechanicsInput(_("Add Mass"), true,
                      [](tqDoc& doc, EngineFacade& facade, const tqItemWeakPtr& point) -> tqItemWeakPtr {
                          return doc.AddMass(point, ValueOf(FreshValues::UnitVariable(facade, MassNames)));
                      });
}

void tqDrawView::OnMechanicsMoment(wxCommandEvent&)
{
    AddMechanicsInput(_("Add Moment"), false,
                      [](tqDoc& doc, EngineFacade& facade, const tqItemWeakPtr& line) -> tqItemWeakPtr {
                          return doc.AddMoment(line, ValueOf(FreshValues::UnitVariable(facade, MomentNames)));
                      });
}

void tqDrawView::OnMechanicsVelocityAcceleration(wxCommandEvent&)
{
    AddMechanicsInput(_("Add Velocity/Acceleration"), true,
                      [](tqDoc& doc, EngineFacade& facade, const tqItemWeakPtr& constraint) -> tqItemWeakPtr {
                          const tqItemPtr held = constraint.lock();
                          tqValueObjectPtr velocity;
                          tqValueObjectPtr acceleration;
                          if (!held || !MotionValuesFor(held, facade, velocity, acceleration))
                              return {};
                          return doc.AddVelocityAcceleration(constraint, velocity, acceleration);
                      });
}

void tqDrawView::OnMechanicsSpringDamperActuator(wxCommandEvent& event)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    // A segment alone offers its two points, but a spring needs two items.
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (doc->GetSelectionCount() != 2 || !doc->GetTwoSelectedItems(first, second))
        return;
    const tqSelectionType pair = FindSelectionTypeOfTwo(first, second);
    // Two items make code 11 only as two points.
    if (!pair.Contains(11) && !pair.Contains(12))
        return;
    const int id = event.GetId();
    const bool all = id == XRCID("MECHANICS_SPRING_DAMPER_ACTUATOR");
    tqSpringDamperActuatorValues values;
    if (EngineFacade* facade = doc->ExistingEngine())
    {
        values.SetDefaultSpring(facade, all || id == XRCID("MECHANICS_SPRING"));
        values.SetDefaultDamper(facade, all || id == XRCID("MECHANICS_DAMPER"));
        values.SetDefaultActuator(facade, all || id == XRCID("MECHANICS_ACTUATOR"));
    }
    tqSpringDamperActuatorDialog dialog(GetCanvas(), values, _("Spring-Damper-Actuator Parameters"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    dialog.GetValues(values);
    // The names the user kept stay; only their numbers start afresh.
    SymScalar length;
    SymScalar constant;
    if (values.GetSpring(length, constant))
    {
        length.SetValue(CurrentSeparation(first.lock(), second.lock()));
        constant.SetValue(ZRReal(1));
        values.SetSpring(length, constant, true);
    }
    SymScalar coefficient;
    if (values.GetDamper(coefficient))
    {
        coefficient.SetValue(ZRReal(1));
        values.SetDamper(coefficient, true);
    }
    SymScalar force;
    SymScalar distance;
    SymScalar velocity;
    if (values.GetActuator(force, distance, velocity))
    {
        force.SetValue(ZRReal(1));
        distance.SetValue(ZRReal(1));
        velocity.SetValue(ZRReal(1));
        values.SetActuator(force, distance, velocity, true);
    }
    doc->AddSpringDamperActuator(first, second, values);
    OnUpdate(this, nullptr);
}

void tqDrawView::OnUpdateMechanicsCommand(wxUpdateUIEvent& event)
{
    tqDoc* doc = GetDoc();
    if (!doc)
    {
        event.Enable(false);
        return;
    }
    const auto found = EnablingCodes().find(event.GetId());
    if (found == EnablingCodes().end())
        return;
    const tqSelectionType type = doc->GetSelectionType();
    bool enabled = false;
    for (int32_t code : found->second)
        enabled = enabled || type.Contains(code);
    // A spring joins two selected items; a segment alone has the two-points
    // code, but its ends are not taken.
    if (IsSpringCommand(event.GetId()))
        enabled = enabled && doc->GetSelectionCount() == 2;
    event.Enable(enabled);
}
