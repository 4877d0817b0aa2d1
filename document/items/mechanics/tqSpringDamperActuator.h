#pragma once

#include "algebra/scalar/SymScalar.h"
#include "document/items/tqAttachedItem.h"
#include "document/results/tqValueObjectPtr.h"

class EngineFacade;
class SpringDamperActuator;

// The parameters of a spring-damper-actuator element and which of its three
// parts act, carried between the dialog, the items, the file and the
// engine. A new record holds the integer 0 everywhere and no part.
class tqSpringDamperActuatorValues
{
public:
    void SetSpring(const SymScalar& length, const SymScalar& constant, bool present);
    bool GetSpring(SymScalar& length, SymScalar& constant) const;
    void SetDamper(const SymScalar& coefficient, bool present);
    bool GetDamper(SymScalar& coefficient) const;
    void SetActuator(const SymScalar& force, const SymScalar& distance, const SymScalar& velocity,
                     bool present);
    bool GetActuator(SymScalar& force, SymScalar& distance, SymScalar& velocity) const;

    // Fresh variables of the facade's name generators at 1.0 (the actuator's
    // distance and velocity variables "_d" and "_v" at 0); nothing without a
    // facade.
    void SetDefaultSpring(EngineFacade* facade, bool present);
    void SetDefaultDamper(EngineFacade* facade, bool present);
    void SetDefaultActuator(EngineFacade* facade, bool present);
    // All three defaults, none present.
    void SetDefaults(EngineFacade* facade);

private:
    bool springPresent = false;
    bool damperPresent = false;
    bool actuatorPresent = false;
    SymScalar springLength{0};
    SymScalar springConstant{0};
    SymScalar damperCoefficient{0};
    SymScalar actuatorForce{0};
    SymScalar actuatorDistance{0};
    SymScalar actuatorVelocity{0};
};

// A new element holding a spring, a damper and an actuator made from the
// record (all three, whatever the flags) and the record's presence flags.
SpringDamperActuator* BuildEngineElement(const tqSpringDamperActuatorValues& values);

// A spring, damper and actuator between two objects of the figure, held as
// the engine's force object with one element. The active part (1 actuator,
// 2 damper, 3 spring, 0 none) says which part's label the placement
// operations address.
class tqSpringDamperActuator : public tqAttachedItem
{
public:
    static constexpr int ActuatorPart = 1;
    static constexpr int DamperPart = 2;
    static constexpr int SpringPart = 3;

    int GetCategory() const override { return 33; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    wxString GetTypeName() const override;
    // Complete, and always empty.
    tqResult GetResult() { return tqResult(cachedValue, ResultComplete); }

    int GetActivePart() const { return activePart; }
    void SetActivePart(int part) { activePart = part; }

    // The label anchor of one part; (0, 0) for a negative part, a part
    // without a placement or no behaviour. A behaviour that keeps no
    // placement per part gives its one anchor.
    void GetPartAnchor(s_point& point, int part, int which) const;
    void SetPartPosition(const s_point& position, int part, int which);

    // Replaces the force object's element by a new one built from the
    // record; false, nothing changed, when the engine object is not the
    // class's force object.
    virtual bool ApplyValues(const tqSpringDamperActuatorValues& values) = 0;
    // Fills the entries of the parts the element has, leaving the others
    // as they were.
    virtual void ReadValues(tqSpringDamperActuatorValues& values) const = 0;

    // The element of the class's force object; null otherwise.
    virtual SpringDamperActuator* GetElement() const = 0;

protected:
    tqSpringDamperActuator(const RefCountPtr& engineObject, const tqItemWeakPtr& first,
                           const tqItemWeakPtr& second);
    void ReadElement(const SpringDamperActuator* element, tqSpringDamperActuatorValues& values) const;

private:
    tqValueObjectPtr cachedValue;
    RefCountPtr engineObject;
    int activePart = 0;
};

// Between two points: the engine's SpringDamperActuatorForceObject.
class tqSpringDamperActuatorLinear : public tqSpringDamperActuator
{
public:
    tqSpringDamperActuatorLinear(const RefCountPtr& engineObject, const tqItemWeakPtr& first,
                                 const tqItemWeakPtr& second, const tqSpringDamperActuatorValues& values);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    bool ApplyValues(const tqSpringDamperActuatorValues& values) override;
    void ReadValues(tqSpringDamperActuatorValues& values) const override;
    SpringDamperActuator* GetElement() const override;
};

// Between two line-like items: the engine's
// RotationalSpringDamperActuatorForceObject.
class tqSpringDamperActuatorRotational : public tqSpringDamperActuator
{
public:
    tqSpringDamperActuatorRotational(const RefCountPtr& engineObject, const tqItemWeakPtr& first,
                                     const tqItemWeakPtr& second, const tqSpringDamperActuatorValues& values);
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    bool ApplyValues(const tqSpringDamperActuatorValues& values) override;
    void ReadValues(tqSpringDamperActuatorValues& values) const override;
    SpringDamperActuator* GetElement() const override;
};
