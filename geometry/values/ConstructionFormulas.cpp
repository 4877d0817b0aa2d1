#include "geometry/values/ConstructionFormulas.h"

#include "algebra/nodes/RVIntermediateVariable.h"

ConstructionFormulas::ConstructionFormulas(NameSpace* names) : phiGenerator(L"\u03C6", names) {}

bool ConstructionFormulas::NeedsName(const SymScalar& value)
{
    return !value.IsZero() && !value.IsOne();
}

SymScalar ConstructionFormulas::MakeIntermediate(const SymScalar& value, int32_t flag)
{
    if (!NeedsName(value))
        return value;
    changed = true;
    const SymScalar name(phiGenerator.NewName(), value.Value());
    return SymScalar(new RVIntermediateVariable(name, value, flag), value.Value());
}

void ConstructionFormulas::Reset()
{
    if (!changed)
        return;
    phiGenerator.Reset();
    changed = false;
}
