#include "geometry/values/CurveImplicitization.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/nodes/Relations.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/poly/Polynomial.h"
#include "algebra/poly/PolynomialDivision.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/BasicMorphers.h"
#include "geometry/values/SymParametricCurve.h"

namespace
{
// The engine's pending implicitizations, carried out by exact parametric
// curves.
class ParametricCurveImplicitizer : public CurveImplicitizer
{
public:
    bool Implicitize(const SymScalar& x, const SymScalar& y, const SymScalar& parameter,
                     SymScalar& implicitForm) const override
    {
        return SymParametricCurve(x, y, parameter).Implicitize(implicitForm);
    }
};

// The operations below change the nodes they work on, so each starts from a
// private, resolved copy.
SymScalar ResolvedCopy(const SymScalar& e)
{
    SymScalar copy = e;
    copy.ResolveNode();
    return copy;
}

SymScalar Performed(const SymScalar& e)
{
    return e.Node()->Perform();
}

// e brought over one denominator.
SymScalar SingleFraction(const SymScalar& e)
{
    return ResolvedCopy(e).Node()->CommonFactorForm();
}

// Numerator and denominator of e; the flag brings a sum over a common
// denominator first.
void SplitFraction(const SymScalar& e, SymScalar& numerator, SymScalar& denominator, int flag)
{
    ResolvedCopy(e).Node()->SplitFraction(numerator, denominator, flag);
}

// The polynomial variables of numerator and denominator that contain t.
void CollectQuantities(const SymScalar& numerator, const SymScalar& denominator, const SymScalar& t,
                       OrderedSymScalarSet& quantities)
{
    quantities.DeleteAll();
    numerator.CollectPolynomialVariablesContaining(quantities, t);
    denominator.CollectPolynomialVariablesContaining(quantities, t);
}

bool HasTrigonometricFunction(const OrderedSymScalarSet& quantities)
{
    for (const int32_t code : {SinTypeCode, CosTypeCode, CoshTypeCode, SinhTypeCode})
    {
        if (quantities.ContainsType(code))
            return true;
    }
    return false;
}

// A coordinate as the elimination reads it: intermediate variables that
// depend on t replaced by their definitions, then expanded with squared
// sines and hyperbolic cosines removed wherever that makes it simpler.
SymScalar PreparedCoordinate(const SymScalar& coordinate, const SymScalar& t)
{
    SymScalar prepared = ResolvedCopy(coordinate);
    prepared = prepared.SubstituteIVContaining(t);
    ExpandAndSinSquaredRemovalMorpher(SinTypeCode, CoshTypeCode).ApplyRecursively(prepared);
    return prepared;
}

// The factor stripped of its multiplicity.
SymScalar BaseOfPower(const SymScalar& factor)
{
    return factor.Node()->TypeCode() == PowerTypeCode ? factor.Node()->Operand1() : factor;
}

// The product of the factors that contain X or Y, each without its
// multiplicity.
SymScalar FactorsInXY(const SymScalar& product, const SymScalar& X, const SymScalar& Y)
{
    SymScalar result(1);
    static_cast<const NaryRValue&>(*product.Node())
        .OperandList()
        .ForEach(
            [&](const SymScalar& factor)
            {
                if (factor.Contains(X, false) || factor.Contains(Y, false))
                    result = result * BaseOfPower(factor);
            });
    return result;
}
} // namespace

bool SymParametricCurve::Implicitize(SymScalar& result) const
{
    const SymScalar X = EquationVariable(L"X");
    const SymScalar Y = EquationVariable(L"Y");
    SymScalar xt = PreparedCoordinate(x, parameter);
    SymScalar yt = PreparedCoordinate(y, parameter);
    const SymScalar x0 = ResolvedCopy(xt);
    const SymScalar y0 = ResolvedCopy(yt);

    // The resultant way: both coordinates polynomial in one common quantity.
    // When neither depends on it the resultant is a constant that describes
    // no curve, so the way is closed then.
    SymScalar u1 = parameter;
    SymScalar u2 = parameter;
    if (PrepareImplicitPolynomial(xt, X, u1) && PrepareImplicitPolynomial(yt, Y, u2) &&
        u1.CompareWith(u2, CanonicalComparison()) == 0 && (xt.Contains(u1, false) || yt.Contains(u1, false)))
    {
        result = ReduceImplicitEquation(ParameterResultant(xt, yt, u1), X, Y);
        return true;
    }

    // The substitution way: t solved from a coordinate linear in it.
    return SolveLinearParameterAndSubstitute(Y, y0, X, x0, parameter, result) ||
           SolveLinearParameterAndSubstitute(X, x0, Y, y0, parameter, result);
}

bool PrepareImplicitPolynomial(SymScalar& e, SymScalar Z, SymScalar& u)
{
    try
    {
        SymScalar numerator;
        SymScalar denominator;
        e = SingleFraction(e);
        SplitFraction(e, numerator, denominator, 0);
        OrderedSymScalarSet quantities;
        CollectQuantities(numerator, denominator, u, quantities);

        if (HasTrigonometricFunction(quantities))
        {
            numerator = TanHalfAngleForm(numerator, u);
            denominator = TanHalfAngleForm(denominator, u);
            e = SingleFraction(Performed(SymScalarDivide(numerator, denominator)));
            SplitFraction(e, numerator, denominator, 0);
            CollectQuantities(numerator, denominator, u, quantities);
        }

        if (HasEvenRootOrAbsoluteValue(quantities))
        {
            const SymScalar two(2);
            numerator = pow(numerator, two);
            denominator = pow(denominator, two);
            Z = pow(Z, two);
            e = SingleFraction(ExpandedCopy(Performed(SymScalarDivide(numerator, denominator))));
            SplitFraction(e, numerator, denominator, 1);
            CollectQuantities(numerator, denominator, u, quantities);
        }

        if (quantities.Count() > 1)
            return false;
        if (quantities.Count() == 1)
            quantities.PopFront(u);
        e = Performed(numerator - denominator * Z);
        return true;
    }
    catch (const AlgebraException&)
    {
        return false;
    }
}

bool HasEvenRootOrAbsoluteValue(const SymScalarList& elements)
{
    SymScalarListIterator iterator(elements);
    for (const SymScalar* element = iterator.FirstScalar(); element; element = iterator.NextScalar())
    {
        if (element->IsEvenRoot() || element->Node()->TypeCode() == FabsTypeCode)
            return true;
    }
    return false;
}

SymScalar TanHalfAngleForm(const SymScalar& e, const SymScalar& t)
{
    SymScalar expanded = ResolvedCopy(e).TrigExpanded();
    expanded.ResolveNode();
    return SingleFraction(ExpandedCopy(expanded.SpecificAngleTanHalfAngleSubstituted(t)));
}

SymScalar ParameterResultant(const SymScalar& p, const SymScalar& q, const SymScalar& u)
{
    const Polynomial P = Polynomial(p, u).WithoutLowestPower();
    const Polynomial Q = Polynomial(q, u).WithoutLowestPower();
    return ExpandedCopy(Performed(BezoutMatrix(P, Q).Determinant()));
}

bool SolveLinearParameterAndSubstitute(const SymScalar& V, const SymScalar& v, const SymScalar& W,
                                       const SymScalar& w, const SymScalar& t, SymScalar& result)
{
    const Polynomial P(ResolvedCopy(v), t);
    if (P.List().Count() == 0 || P.Degree() != 1)
        return false;
    const SymScalar c1 = P.TrueCoefficient(1);
    const SymScalar c0 = P.TrueCoefficient(0);
    if (c1.Contains(t, false) || c0.Contains(t, false))
        return false;
    const SymScalar solved = SymScalarDivide(V - c0, c1);
    const SymScalar substituted = Performed(ResolvedCopy(w).Substitute(t, solved, 1));
    result = SymScalar(new EqualRValue(W, substituted, 0, 0));
    return true;
}

SymScalar ReduceImplicitEquation(const SymScalar& F, const SymScalar& X, const SymScalar& Y)
{
    SymScalar G = ResolvedCopy(F);
    const SymScalar content = G.ExtractContent(X);
    if (content.Contains(Y, false))
        G = F;
    G = G.SquareFree(G.Contains(X, false) ? X : Y);
    switch (G.Node()->TypeCode())
    {
    case PowerTypeCode:
        return G.Node()->Operand1();
    case ProductTypeCode:
        return FactorsInXY(G, X, Y);
    default:
        return G;
    }
}

void InstallCurveImplicitizer()
{
    static const ParametricCurveImplicitizer implicitizer;
    CurveImplicitizer::Install(&implicitizer);
}
