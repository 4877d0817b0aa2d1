#include "geometry/symedges/SymLineEquation.h"

SymLineEquation::SymLineEquation(gobject* line, const SymLine& value, const SymScalar& equation, bool fixes_line)
    : VectorSymEdgeHooks<gline_equation>(3, line, value.CoefficientX().Value(), value.CoefficientY().Value(),
                                         value.Constant().Value()),
      stored(value), entered(equation), fixes(fixes_line)
{
}

SymScalar SymLineEquation::Component(int32_t index) const
{
    if (index == 1)
        return stored.CoefficientY();
    if (index == 2)
        return stored.Constant();
    return stored.CoefficientX();
}

void SymLineEquation::SetComponent(int32_t index, SymScalar component)
{
    if (index == 0)
        stored = SymLine(SymVector(component, stored.CoefficientY()), stored.Constant());
    else if (index == 1)
        stored = SymLine(SymVector(stored.CoefficientX(), component), stored.Constant());
    else if (index == 2)
        stored = SymLine(stored.CoefficientVector(), component);
}

ZRReal SymLineEquation::NumericComponent(int32_t index) const
{
    const s_line line = first()->get_line();
    if (index == 1)
        return line.normal.y;
    if (index == 2)
        return line.constant;
    return line.normal.x;
}

void SymLineEquation::SetNumericValues(const std::vector<ZRReal>& values)
{
    s_line line(values[0], values[1], values[2]);
    stored.SetValues(line);
    line.normalize();
    set_given_line(line);
}

bool SymLineEquation::has_constant_component() const
{
    return !fixes && (HoldsConstant(stored.CoefficientX()) || HoldsConstant(stored.CoefficientY()) ||
                      HoldsConstant(stored.Constant()));
}
