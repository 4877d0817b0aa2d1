#include "geometry/values/ConstructionFormulas.h"

#include "algebra/nodes/RVVariable.h"

#include "algebra/nodes/RVIntermediateVariable.h"

ConstructionFormulas::ConstructionFormulas(NameSpace* names, constraint_engine* engine)
    : uGenerator(L"u", names), vGenerator(L"v", names), thetaGenerator(L"\u03B8", names),
      dGenerator(L"d", names), rGenerator(L"r", names), cGenerator(L"c", names),
      phiGenerator(L"\u03C6", names), abscissaGenerator(L"x\u03BE", L'x', names), engine(engine)
{
}

ConstructionFormulas::~ConstructionFormulas()
{
    // Reset unbinds the reference variables, which outlive the record in the
    // expressions that hold them.
    Reset();
}

void ConstructionFormulas::Reset()
{
    if (!changed)
        return;
    ++edits;
    NameGenerator* generators[] = {&uGenerator, &vGenerator, &thetaGenerator, &dGenerator,
                                   &rGenerator, &cGenerator, &phiGenerator, &abscissaGenerator};
    for (NameGenerator* generator : generators)
        generator->Reset();
    recordedEdges.clear();
    records.clear_objects();
    changed = false;
    ClearCurrentAssignments();
    hasReferencePoint = false;
    hasReferenceAngle = false;
    angleVariables.clear();
    angleVariableNames.clear();
    notifier.Clear();
}

bool ConstructionFormulas::NeedsName(const SymScalar& value)
{
    return !value.IsZero() && !value.IsOne();
}

SymScalar ConstructionFormulas::NameWith(NameGenerator& generator, const SymScalar& value, int32_t flag)
{
    MarkChanged();
    const SymScalar name(generator.NewName(), value.Value());
    return SymScalar(new RVIntermediateVariable(name, value, flag), value.Value());
}

SymScalar ConstructionFormulas::MakeIntermediate(const SymScalar& value, int32_t flag)
{
    return NeedsName(value) ? NameWith(phiGenerator, value, flag) : value;
}

SymScalar ConstructionFormulas::MakeIntermediateAlt(const SymScalar& value, int32_t flag)
{
    return NeedsName(value) ? NameWith(dGenerator, value, flag) : value;
}

SymScalar ConstructionFormulas::MakeIntermediateAngle(const SymScalar& value, int32_t flag)
{
    return NeedsName(value) ? NameWith(thetaGenerator, value, flag) : value;
}

SymVector ConstructionFormulas::MakeIntermediateVector(const SymVector& vector, int32_t flag)
{
    const SymScalar x = NameWith(uGenerator, vector.X(), flag);
    const SymScalar y = NameWith(vGenerator, vector.Y(), flag);
    return SymVector(x, y);
}

SymScalar ConstructionFormulas::NewVariable(NameGenerator& generator, const ZRReal& value)
{
    MarkChanged();
    return SymScalar(generator.NewName(), value);
}

SymScalar ConstructionFormulas::NewParameterVariable(const ZRReal& value)
{
    return NewVariable(phiGenerator, value);
}

SymScalar ConstructionFormulas::NewAbscissaVariable(const ZRReal& value)
{
    return NewVariable(abscissaGenerator, value);
}

SymScalar ConstructionFormulas::NewDistanceVariable(const ZRReal& value)
{
    return NewVariable(dGenerator, value);
}

SymScalar ConstructionFormulas::NewRadiusVariable(const ZRReal& value)
{
    SymScalar radius = NewVariable(rGenerator, value);
    radius.Node()->SetSignCode(SignNonNegative);
    return radius;
}

SymScalar ConstructionFormulas::NewAngleVariable(const ZRReal& value)
{
    SymScalar angle = NewVariable(thetaGenerator, value);
    if (angleVariables.empty())
    {
        hasReferenceAngle = true;
        referenceAngle = angle;
    }
    KeepAngleVariable(angle);
    return angle;
}

void ConstructionFormulas::KeepAngleVariable(const SymScalar& angle)
{
    angleVariables.push_back(angle);
    // The generator names every variable afresh; a name met twice still
    // counts as two variables.
    const auto entry = angleVariableNames
                           .try_emplace(static_cast<const RVVariable*>(angle.Node())->GetName().Text(),
                                        angleVariables.size() - 1, size_t(0))
                           .first;
    ++entry->second.second;
}
