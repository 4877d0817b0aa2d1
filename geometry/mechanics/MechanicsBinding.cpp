#include "geometry/mechanics/MechanicsBinding.h"

#include "algebra/scalar/SymScalar.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/gexpression.h"

void MechanicsBinding::Bind(VariableEngine& engine, SymScalar& expression)
{
    vertex = RefCountPtr();
    engine.ConsolidateNames(expression);
    gexpression* made = nullptr;
    if (engine.MakeExpressionVertex(expression, made))
        vertex = RefCountPtr(made);
}

void MechanicsBinding::Push(const ZRReal& value) const
{
    if (vertex)
        static_cast<gexpression*>(vertex.Get())->set_numeric_value(value);
}

bool MechanicsBinding::Pull(ZRReal& value) const
{
    if (!vertex)
        return false;
    value = VariableEngine::ExpressionVertexValue(static_cast<const gexpression*>(vertex.Get()));
    return true;
}
