#include "algebra/calculus/Implicitization.h"

#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/print/PlainSyntax.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/simplify/SimplificationStrategies.h"

#include <atomic>

namespace
{
// Read by rewriters on any thread, written at start-up and shutdown.
std::atomic<const CurveImplicitizer*> installedImplicitizer{nullptr};
} // namespace

ImplicitizeRValue::ImplicitizeRValue(const SymScalar& x, const SymScalar& y, const SymScalar& parameter)
    : TernaryRValue(x, y, parameter)
{
}

void ImplicitizeRValue::AppendText(std::wstring& text, int digits) const
{
    AppendCall(text, L"implicitize", {&operands[0], &operands[1], &operands[2]}, digits);
}

SymScalar ImplicitizeRValue::Differentiate(const SymScalar& variable)
{
    return IsIndependent() ? ReturnZeroScalar() : SymScalar(new DerivativeRValue(Self(), variable));
}

RValue* ImplicitizeRValue::Rebuild(const SymScalar& x, const SymScalar& y, const SymScalar& parameter) const
{
    return new ImplicitizeRValue(x, y, parameter);
}

ZRReal ImplicitizeRValue::Combine(const ZRReal& x, const ZRReal&, const ZRReal&) const
{
    return x;
}

void CurveImplicitizer::Install(const CurveImplicitizer* implicitizer)
{
    installedImplicitizer.store(implicitizer);
}

const CurveImplicitizer* CurveImplicitizer::Installed()
{
    return installedImplicitizer.load();
}

PerformImplicitizationMorpher::PerformImplicitizationMorpher(bool useAssumptions)
    : useAssumptions(useAssumptions ? 1 : 0)
{
}

bool PerformImplicitizationMorpher::Applies(const SymScalar& x) const
{
    return x.Node() && x.Node()->TypeCode() == ImplicitizeTypeCode;
}

SymScalar PerformImplicitizationMorpher::Morph(const SymScalar& x) const
{
    SymScalar copy = x;
    const CurveImplicitizer* implicitizer = CurveImplicitizer::Installed();
    if (!Applies(x) || !implicitizer)
        return copy;
    copy.ResolveNode();
    const RValue& curve = *copy.Node();
    // The coordinates are simplified through every level of full
    // substitution first, and any assumptions that took are kept for the
    // implicit form.
    const FullSubstituteAndSimplifyMorpher simplifier;
    OrderedSymScalarSet assumptions;
    const SymScalar x0 =
        simplifier.SimplifyAtLevel(curve.Operand1(), useAssumptions, FullSubstituteAndSimplifyMorpher::AllLevels)
            .StripAssumptions(assumptions);
    const SymScalar y0 =
        simplifier.SimplifyAtLevel(curve.Operand2(), useAssumptions, FullSubstituteAndSimplifyMorpher::AllLevels)
            .StripAssumptions(assumptions);
    SymScalar implicitForm(0);
    if (!implicitizer->Implicitize(x0, y0, curve.Operand3(), implicitForm))
        return x;
    if (assumptions.Count() > 0)
        return SymScalar(new RVExpressionWithAssumptions(implicitForm, assumptions));
    return implicitForm;
}
