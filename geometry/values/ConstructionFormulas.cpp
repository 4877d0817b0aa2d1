#include "geometry/values/ConstructionFormulas.h"

#include "algebra/nodes/RVIntermediateVariable.h"

ConstructionFormulas::ConstructionFormulas(NameSpace* names)
    : phiGenerator(L"\u03C6", names), uGenerator(L"u", names), vGenerator(L"v", names)
{
}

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

SymPoint ConstructionFormulas::NewFreePoint(const s_vector& position)
{
    changed = true;
    const SymScalar x(uGenerator.NewName(), position.x);
    const SymScalar y(vGenerator.NewName(), position.y);
    return SymPoint(x, y);
}

void ConstructionFormulas::Reset()
{
    if (!changed)
        return;
    phiGenerator.Reset();
    uGenerator.Reset();
    vGenerator.Reset();
    changed = false;
}
