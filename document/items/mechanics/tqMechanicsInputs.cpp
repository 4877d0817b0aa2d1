#include "document/items/mechanics/tqMechanicsInputs.h"

#include "algebra/expr/SymExpressionObject.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPointAttachment.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/values/SymPoint.h"

#include <wx/intl.h>

namespace
{
template <class Engine> Engine* EngineOfKind(const RefCountPtr& handle)
{
    gobject* object = gobject_ptr_object(handle);
    return object != nullptr && object->kind_code() == Engine::KindCode ? static_cast<Engine*>(object)
                                                                        : nullptr;
}
} // namespace

SymScalar ScalarOfExpression(const SymExpression& expression)
{
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr || object->TypeCode() != ScalarExpressionKind)
        return SymScalar(0);
    return *static_cast<const SymScalar*>(object);
}

SymVector VectorOfExpression(const SymExpression& expression)
{
    const SymExpressionObject* object = expression.Object();
    if (object != nullptr && object->TypeCode() == VectorExpressionKind)
        return *static_cast<const SymVector*>(object);
    if (object != nullptr && object->TypeCode() == PointExpressionKind)
    {
        const auto& point = *static_cast<const SymPoint*>(object);
        return SymVector(point.X(), point.Y());
    }
    return SymVector(SymScalar(0), SymScalar(0));
}

tqMechanicsInput::tqMechanicsInput(const RefCountPtr& engineObject, const tqItemWeakPtr& parent, int32_t kind)
    : engineObject(engineObject), engineKind(kind)
{
    SetParent(parent, 0);
    SetBehavior(std::make_shared<tqPointAttachment>());
}

tqResult tqMechanicsInput::GetResult()
{
    // Read afresh: a cache filled only by GetValue would show a new item's
    // empty value as its complete result.
    return tqResult(GetValue(), ResultComplete);
}

tqValueObjectPtr tqMechanicsInput::GetValue()
{
    gobject* object = gobject_ptr_object(engineObject);
    if (object != nullptr && object->kind_code() == engineKind)
        cachedValue.Reset(ReadEngineValue(*object), 0);
    return cachedValue;
}

wxString tqMechanicsInput::GetValueText()
{
    const SymExpression expression = GetValue().GetExpression(0);
    return expression.IsEmpty() ? wxString() : wxString(expression.Print(15));
}

tqAppliedForce::tqAppliedForce(const RefCountPtr& engineObject, const tqItemWeakPtr& parent)
    : tqMechanicsInput(engineObject, parent, AppliedForce::KindCode)
{
}

void tqAppliedForce::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqAppliedForce::GetTypeName() const
{
    return wxGetTranslation("applied force");
}

AppliedForce* tqAppliedForce::GetAppliedForce() const
{
    return EngineOfKind<AppliedForce>(GetEngineObject());
}

SymExpression tqAppliedForce::ReadEngineValue(gobject& object) const
{
    return SymExpression(static_cast<AppliedForce&>(object).GivenForce());
}

tqAppliedTorque::tqAppliedTorque(const RefCountPtr& engineObject, const tqItemWeakPtr& parent)
    : tqMechanicsInput(engineObject, parent, AppliedTorque::KindCode)
{
}

void tqAppliedTorque::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqAppliedTorque::GetTypeName() const
{
    return wxGetTranslation("applied torque");
}

AppliedTorque* tqAppliedTorque::GetAppliedTorque() const
{
    return EngineOfKind<AppliedTorque>(GetEngineObject());
}

SymExpression tqAppliedTorque::ReadEngineValue(gobject& object) const
{
    return SymExpression(static_cast<AppliedTorque&>(object).parameter());
}

tqMass::tqMass(const RefCountPtr& engineObject, const tqItemWeakPtr& parent)
    : tqMechanicsInput(engineObject, parent, MassObject::KindCode)
{
}

void tqMass::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqMass::GetTypeName() const
{
    return wxGetTranslation("mass");
}

MassObject* tqMass::GetMassObject() const
{
    return EngineOfKind<MassObject>(GetEngineObject());
}

SymExpression tqMass::ReadEngineValue(gobject& object) const
{
    return SymExpression(static_cast<MassObject&>(object).parameter());
}

tqMoment::tqMoment(const RefCountPtr& engineObject, const tqItemWeakPtr& parent)
    : tqMechanicsInput(engineObject, parent, MomentObject::KindCode)
{
}

void tqMoment::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqMoment::GetTypeName() const
{
    return wxGetTranslation("moment object");
}

MomentObject* tqMoment::GetMomentObject() const
{
    return EngineOfKind<MomentObject>(GetEngineObject());
}

SymExpression tqMoment::ReadEngineValue(gobject& object) const
{
    return SymExpression(static_cast<MomentObject&>(object).parameter());
}

tqVelocityAcceleration::tqVelocityAcceleration(const RefCountPtr& engineObject, const tqItemWeakPtr& parent)
    : engineObject(engineObject)
{
    SetParent(parent, 0);
    SetBehavior(std::make_shared<tqPointAttachment>());
}

void tqVelocityAcceleration::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqVelocityAcceleration::GetTypeName() const
{
    return wxGetTranslation("velocity acceleration");
}

Motor* tqVelocityAcceleration::GetMotor() const
{
    return EngineOfKind<Motor>(engineObject);
}

AppliedVelocity* tqVelocityAcceleration::GetAppliedVelocity() const
{
    return EngineOfKind<AppliedVelocity>(engineObject);
}

bool tqVelocityAcceleration::GetValues(SymExpression& velocity, SymExpression& acceleration) const
{
    if (const Motor* motor = GetMotor())
    {
        velocity = SymExpression(motor->Velocity());
        acceleration = SymExpression(motor->Acceleration());
        return true;
    }
    if (const AppliedVelocity* applied = GetAppliedVelocity())
    {
        velocity = SymExpression(applied->Velocity());
        acceleration = SymExpression(applied->Acceleration());
        return true;
    }
    return false;
}

bool tqVelocityAcceleration::SetValues(const SymExpression& velocity, const SymExpression& acceleration)
{
    if (Motor* motor = GetMotor())
    {
        motor->SetVelocity(ScalarOfExpression(velocity));
        motor->SetAcceleration(ScalarOfExpression(acceleration));
        return true;
    }
    if (AppliedVelocity* applied = GetAppliedVelocity())
    {
        applied->SetValues(VectorOfExpression(velocity), VectorOfExpression(acceleration));
        return true;
    }
    return false;
}
