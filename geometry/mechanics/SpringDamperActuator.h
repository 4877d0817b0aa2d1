#pragma once

#include "geometry/mechanics/Actuator.h"
#include "geometry/mechanics/Damper.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/mechanics/Spring.h"

// The element that combines a spring, a damper and an actuator; only the
// laws whose presence flag is set act. It forwards the value bindings to
// the laws that are present.
class SpringDamperActuator : public MechanicsObject
{
public:
    static constexpr int32_t KindCode = 104;

    // Each law given (not null) is held and marked present.
    SpringDamperActuator(Spring* spring, Damper* damper, Actuator* actuator);
    int32_t kind_code() const override { return KindCode; }

    // The sum of the present laws at the coordinate d and its rate r; the
    // integer 0 when none is present.
    SymScalar Law(const SymScalar& d, const SymScalar& rate) const;
    ZRReal LawNumeric(const ZRReal& d, const ZRReal& rate) const;

    void SetPresence(bool spring, bool damper, bool actuator);
    bool IsSpringPresent() const { return springPresent; }
    bool IsDamperPresent() const { return damperPresent; }
    bool IsActuatorPresent() const { return actuatorPresent; }
    Spring* GetSpring() const { return static_cast<Spring*>(spring.Get()); }
    Damper* GetDamper() const { return static_cast<Damper*>(damper.Get()); }
    Actuator* GetActuator() const { return static_cast<Actuator*>(actuator.Get()); }

    void register_expressions(VariableEngine& engine) override;
    void pull_variable_values(VariableEngine& engine) override;
    void push_numeric_values(VariableEngine& engine) override;
    void reevaluate_values() override;

private:
    // The laws that are held and present.
    std::vector<MechanicsObject*> PresentLaws() const;

    RefCountPtr spring;
    RefCountPtr damper;
    RefCountPtr actuator;
    bool springPresent = false;
    bool damperPresent = false;
    bool actuatorPresent = false;
};
