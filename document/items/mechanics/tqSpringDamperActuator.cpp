#include "document/items/mechanics/tqSpringDamperActuator.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/mechanics/tqSpringDamperActuatorAttachment.h"
#include "document/items/tqItemVisitor.h"
#include "document/operations/tqFreshValues.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"

#include <wx/intl.h>

namespace
{
// The name types of the facade's generators for the default parameters.
constexpr int32_t ActuatorForceNames = 9;
constexpr int32_t SpringConstantNames = 23;
constexpr int32_t DamperCoefficientNames = 24;
constexpr int32_t SpringLengthNames = 25;

template <class ForceObject> ForceObject* ForceObjectOf(const RefCountPtr& handle)
{
    gobject* object = gobject_ptr_object(handle);
    return object != nullptr && object->kind_code() == ForceObject::KindCode
               ? static_cast<ForceObject*>(object)
               : nullptr;
}

template <class ForceObject>
bool ReplaceElement(const RefCountPtr& handle, const tqSpringDamperActuatorValues& values)
{
    ForceObject* force = ForceObjectOf<ForceObject>(handle);
    if (force == nullptr)
        return false;
    force->SetElement(BuildEngineElement(values));
    return true;
}
} // namespace

void tqSpringDamperActuatorValues::SetSpring(const SymScalar& length, const SymScalar& constant, bool present)
{
    springLength = length;
    springConstant = constant;
    springPresent = present;
}

bool tqSpringDamperActuatorValues::GetSpring(SymScalar& length, SymScalar& constant) const
{
    length = springLength;
    constant = springConstant;
    return springPresent;
}

void tqSpringDamperActuatorValues::SetDamper(const SymScalar& coefficient, bool present)
{
    damperCoefficient = coefficient;
    damperPresent = present;
}

bool tqSpringDamperActuatorValues::GetDamper(SymScalar& coefficient) const
{
    coefficient = damperCoefficient;
    return damperPresent;
}

void tqSpringDamperActuatorValues::SetActuator(const SymScalar& force, const SymScalar& distance,
                                               const SymScalar& velocity, bool present)
{
    actuatorForce = force;
    actuatorDistance = distance;
    actuatorVelocity = velocity;
    actuatorPresent = present;
}

bool tqSpringDamperActuatorValues::GetActuator(SymScalar& force, SymScalar& distance,
                                               SymScalar& velocity) const
{
    force = actuatorForce;
    distance = actuatorDistance;
    velocity = actuatorVelocity;
    return actuatorPresent;
}

void tqSpringDamperActuatorValues::SetDefaultSpring(EngineFacade* facade, bool present)
{
    if (facade == nullptr)
        return;
    const SymScalar length = FreshValues::UnitVariable(*facade, SpringLengthNames);
    SetSpring(length, FreshValues::UnitVariable(*facade, SpringConstantNames), present);
}

void tqSpringDamperActuatorValues::SetDefaultDamper(EngineFacade* facade, bool present)
{
    if (facade != nullptr)
        SetDamper(FreshValues::UnitVariable(*facade, DamperCoefficientNames), present);
}

void tqSpringDamperActuatorValues::SetDefaultActuator(EngineFacade* facade, bool present)
{
    if (facade == nullptr)
        return;
    SetActuator(FreshValues::UnitVariable(*facade, ActuatorForceNames), SymScalar(std::wstring(L"_d"), ZRReal(0)),
                SymScalar(std::wstring(L"_v"), ZRReal(0)), present);
}

void tqSpringDamperActuatorValues::SetDefaults(EngineFacade* facade)
{
    SetDefaultSpring(facade, false);
    SetDefaultDamper(facade, false);
    SetDefaultActuator(facade, false);
}

SpringDamperActuator* BuildEngineElement(const tqSpringDamperActuatorValues& values)
{
    SymScalar length;
    SymScalar constant;
    const bool spring = values.GetSpring(length, constant);
    SymScalar coefficient;
    const bool damper = values.GetDamper(coefficient);
    SymScalar force;
    SymScalar distance;
    SymScalar velocity;
    const bool actuator = values.GetActuator(force, distance, velocity);
    auto* element = new SpringDamperActuator(new Spring(length, constant), new Damper(coefficient),
                                             new Actuator(force, distance, velocity));
    element->SetPresence(spring, damper, actuator);
    return element;
}

tqSpringDamperActuator::tqSpringDamperActuator(const RefCountPtr& engineObject, const tqItemWeakPtr& first,
                                               const tqItemWeakPtr& second)
    : engineObject(engineObject)
{
    SetParent(first, 0);
    SetParent(second, 1);
}

wxString tqSpringDamperActuator::GetTypeName() const
{
    return wxGetTranslation("spring damper actuator");
}

void tqSpringDamperActuator::GetPartAnchor(s_point& point, int part, int which) const
{
    point = s_point(0, 0);
    const auto& behavior = GetBehavior();
    if (!behavior)
        return;
    if (auto* composite = dynamic_cast<tqSpringDamperActuatorAttachment*>(behavior.get()))
        point = composite->GetAttachPointForKind(*this, part, which);
    else
        point = behavior->GetAttachPoint(*this, which);
}

void tqSpringDamperActuator::SetPartPosition(const s_point& position, int part, int which)
{
    const auto& behavior = GetBehavior();
    if (!behavior)
        return;
    if (auto* composite = dynamic_cast<tqSpringDamperActuatorAttachment*>(behavior.get()))
        composite->SetAttachPointForKind(*this, position, part, which);
    else
        behavior->SetAttachPoint(*this, position, which);
}

void tqSpringDamperActuator::ReadElement(const SpringDamperActuator* element,
                                         tqSpringDamperActuatorValues& values) const
{
    if (element == nullptr)
        return;
    if (element->IsSpringPresent() && element->GetSpring() != nullptr)
        values.SetSpring(element->GetSpring()->RestLength(), element->GetSpring()->Stiffness(), true);
    if (element->IsDamperPresent() && element->GetDamper() != nullptr)
        values.SetDamper(element->GetDamper()->parameter(), true);
    if (const Actuator* actuator = element->GetActuator();
        element->IsActuatorPresent() && actuator != nullptr)
        values.SetActuator(actuator->Force(), actuator->DistanceVariable(), actuator->VelocityVariable(),
                           true);
}

tqSpringDamperActuatorLinear::tqSpringDamperActuatorLinear(const RefCountPtr& engineObject,
                                                           const tqItemWeakPtr& first,
                                                           const tqItemWeakPtr& second,
                                                           const tqSpringDamperActuatorValues&)
    : tqSpringDamperActuator(engineObject, first, second)
{
    SetBehavior(std::make_shared<tqSpringDamperActuatorLinearAttachment>());
}

void tqSpringDamperActuatorLinear::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqSpringDamperActuatorLinear::GetTypeName() const
{
    return wxGetTranslation("spring damper actuator linear");
}

bool tqSpringDamperActuatorLinear::ApplyValues(const tqSpringDamperActuatorValues& values)
{
    return ReplaceElement<SpringDamperActuatorForceObject>(GetEngineObject(), values);
}

void tqSpringDamperActuatorLinear::ReadValues(tqSpringDamperActuatorValues& values) const
{
    ReadElement(GetElement(), values);
}

SpringDamperActuator* tqSpringDamperActuatorLinear::GetElement() const
{
    const auto* force = ForceObjectOf<SpringDamperActuatorForceObject>(GetEngineObject());
    return force != nullptr ? force->Element() : nullptr;
}

tqSpringDamperActuatorRotational::tqSpringDamperActuatorRotational(const RefCountPtr& engineObject,
                                                                   const tqItemWeakPtr& first,
                                                                   const tqItemWeakPtr& second,
                                                                   const tqSpringDamperActuatorValues&)
    : tqSpringDamperActuator(engineObject, first, second)
{
    SetBehavior(std::make_shared<tqSpringDamperActuatorRotationalAttachment>());
}

void tqSpringDamperActuatorRotational::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqSpringDamperActuatorRotational::GetTypeName() const
{
    return wxGetTranslation("spring damper actuator rotational");
}

bool tqSpringDamperActuatorRotational::ApplyValues(const tqSpringDamperActuatorValues& values)
{
    return ReplaceElement<RotationalSpringDamperActuatorForceObject>(GetEngineObject(), values);
}

void tqSpringDamperActuatorRotational::ReadValues(tqSpringDamperActuatorValues& values) const
{
    ReadElement(GetElement(), values);
}

SpringDamperActuator* tqSpringDamperActuatorRotational::GetElement() const
{
    const auto* force = ForceObjectOf<RotationalSpringDamperActuatorForceObject>(GetEngineObject());
    return force != nullptr ? force->Element() : nullptr;
}
