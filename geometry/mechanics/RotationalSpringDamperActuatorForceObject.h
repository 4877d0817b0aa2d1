#pragma once

#include "geometry/mechanics/SpringDamperActuator.h"
#include "geometry/mechanics/TwoLineTorque.h"

// The spring-damper-actuator element acting between two lines: its magnitude is
// the element's law at the captured angle between the lines and its rate of
// change in time. Value bindings are the element's.
class RotationalSpringDamperActuatorForceObject : public TwoLineTorque
{
public:
    static constexpr int32_t KindCode = 119;

    RotationalSpringDamperActuatorForceObject(gobject* first, gobject* second, SpringDamperActuator* element)
        : TwoLineTorque(first, second), element(element)
    {
    }
    int32_t kind_code() const override { return KindCode; }
    SpringDamperActuator* Element() const { return static_cast<SpringDamperActuator*>(element.Get()); }
    // The old element is released when nobody else holds it.
    void SetElement(SpringDamperActuator* replacement) { element = RefCountPtr(replacement); }

    SymScalar force(const MechanicsContext& context) override;
    // The law at the numeric coordinate with the rate 0.
    ZRReal force_numeric(const MechanicsContext& context) override;

    void register_expressions(VariableEngine& engine) override
    {
        if (Element())
            Element()->register_expressions(engine);
    }
    void pull_variable_values(VariableEngine& engine) override
    {
        if (Element())
            Element()->pull_variable_values(engine);
    }
    void push_numeric_values(VariableEngine& engine) override
    {
        if (Element())
            Element()->push_numeric_values(engine);
    }
    void reevaluate_values() override
    {
        if (Element())
            Element()->reevaluate_values();
    }

private:
    RefCountPtr element;
};
