#pragma once

#include "document/items/tqAttachedItem.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/values/SymVector.h"

class AppliedForce;
class AppliedTorque;
class AppliedVelocity;
class MassObject;
class MomentObject;
class Motor;
class gobject;

// The scalar an expression holds; the integer 0 for any other value.
SymScalar ScalarOfExpression(const SymExpression& expression);
// The vector of a vector or point expression; (0, 0) for any other value.
SymVector VectorOfExpression(const SymExpression& expression);

// The base of the mechanics inputs that put one given value (a force
// vector, a torque, a mass, a moment) on one parent: the item holds the
// engine mechanics object and reads the value from it. Placed beside its
// parent by a point attachment.
class tqMechanicsInput : public tqAttachedItem
{
public:
    int GetCategory() const override { return 33; }
    RefCountPtr GetEngineObject() const override { return engineObject; }

    // The engine object's current value, as a complete result.
    tqResult GetResult();
    // The value read from the engine object while it has the class's kind;
    // the last value read otherwise (empty before any).
    tqValueObjectPtr GetValue();
    // GetValue's form 0 as plain text with 15 significant digits.
    wxString GetValueText();

protected:
    tqMechanicsInput(const RefCountPtr& engineObject, const tqItemWeakPtr& parent, int32_t kind);
    // The value of the engine object, known to be of the class's kind.
    virtual SymExpression ReadEngineValue(gobject& object) const = 0;

private:
    tqValueObjectPtr cachedValue;
    RefCountPtr engineObject;
    int32_t engineKind;
};

// A force vector on a point.
class tqAppliedForce : public tqMechanicsInput
{
public:
    tqAppliedForce(const RefCountPtr& engineObject, const tqItemWeakPtr& parent);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    AppliedForce* GetAppliedForce() const;

protected:
    SymExpression ReadEngineValue(gobject& object) const override;
};

// A torque on a line-like item.
class tqAppliedTorque : public tqMechanicsInput
{
public:
    tqAppliedTorque(const RefCountPtr& engineObject, const tqItemWeakPtr& parent);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    AppliedTorque* GetAppliedTorque() const;

protected:
    SymExpression ReadEngineValue(gobject& object) const override;
};

// A point mass.
class tqMass : public tqMechanicsInput
{
public:
    tqMass(const RefCountPtr& engineObject, const tqItemWeakPtr& parent);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    MassObject* GetMassObject() const;

protected:
    SymExpression ReadEngineValue(gobject& object) const override;
};

// A moment of inertia on a line-like item.
class tqMoment : public tqMechanicsInput
{
public:
    tqMoment(const RefCountPtr& engineObject, const tqItemWeakPtr& parent);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    MomentObject* GetMomentObject() const;

protected:
    SymExpression ReadEngineValue(gobject& object) const override;
};

// A prescribed velocity and acceleration of the constraint item it hangs
// on: a Motor (two scalars) for a constraint with a scalar value, an
// AppliedVelocity (two vectors) for one with a vector value.
class tqVelocityAcceleration : public tqAttachedItem
{
public:
    tqVelocityAcceleration(const RefCountPtr& engineObject, const tqItemWeakPtr& parent);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 33; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    wxString GetTypeName() const override;

    Motor* GetMotor() const;
    AppliedVelocity* GetAppliedVelocity() const;
    // False, the outputs untouched, without a Motor or AppliedVelocity.
    bool GetValues(SymExpression& velocity, SymExpression& acceleration) const;
    // Gives the engine object the values (scalars for a Motor, vectors for
    // an AppliedVelocity, exact and numeric together); false, nothing
    // changed, without either.
    bool SetValues(const SymExpression& velocity, const SymExpression& acceleration);

    // The line (1 velocity, 2 acceleration) whose target was made last: the
    // one an in-place edit changes and the image frames; 0 before any.
    int GetEditedSubpart() const { return editedSubpart; }
    void SetEditedSubpart(int subPart) { editedSubpart = subPart; }

private:
    RefCountPtr engineObject;
    int editedSubpart = 0;
};
