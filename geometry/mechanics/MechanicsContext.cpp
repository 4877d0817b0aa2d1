#include "geometry/mechanics/MechanicsContext.h"

MechanicsContext::MechanicsContext()
{
    times.first = SymScalar(L"____TIME", ZRReal(0.0));
    times.third = times.first;
    gravity.m = SymScalar(ZRReal(9.81));
    gravity.t = SymScalarDivide(SymScalar::Pi(), SymScalar(2));
}

void MechanicsContext::SetAlternativeTime(const SymScalar& t, bool use)
{
    times.third = t;
    times.firstFlag = use;
}

void MechanicsContext::BindValues(VariableEngine& engine)
{
    gravityBinding.Bind(engine, gravity.m);
    timeBinding.Bind(engine, times.first);
    inclinationBinding.Bind(engine, gravity.t);
}

void MechanicsContext::PullValues()
{
    ZRReal value;
    if (gravityBinding.Pull(value))
        gravity.m.SetCachedValue(value);
    if (timeBinding.Pull(value))
        times.first.SetCachedValue(value);
    if (inclinationBinding.Pull(value))
        gravity.t.SetCachedValue(value);
}
