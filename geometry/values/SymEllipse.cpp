#include "geometry/values/SymEllipse.h"

#include "algebra/nodes/Relations.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

namespace
{
// The root of |s|: sqrt(s) when the cached value is not negative.
SymScalar RootOfMagnitude(const SymScalar& s)
{
    return s.Value() >= ZRReal(0) ? sqrt(s) : sqrt(-s);
}

// x*y - z*w, or the integer 0 when a factor of each product is zero.
SymScalar Cofactor(const SymScalar& x, const SymScalar& y, const SymScalar& z, const SymScalar& w)
{
    if ((x.IsZero() || y.IsZero()) && (z.IsZero() || w.IsZero()))
        return SymScalar(0);
    return x * y - z * w;
}
} // namespace

SymEllipse::SymEllipse(SymGeometryFormulas* context) : SymGeometry(context) {}

SymPoint SymEllipse::Centre() const
{
    return centre;
}

SymPoint SymEllipse::AxisPoint() const
{
    return axisPoint;
}

SymScalar SymEllipse::AxisSquare() const
{
    return axisSquare;
}

SymScalar SymEllipse::Coefficient(int index) const
{
    return negated ? -coefficients[index] : coefficients[index];
}

SymScalar SymEllipse::Coefficient1() const
{
    return Coefficient(0);
}

SymScalar SymEllipse::Coefficient2() const
{
    return Coefficient(1);
}

SymScalar SymEllipse::Coefficient3() const
{
    return Coefficient(2);
}

SymScalar SymEllipse::Coefficient4() const
{
    return Coefficient(3);
}

SymScalar SymEllipse::Coefficient5() const
{
    return Coefficient(4);
}

SymScalar SymEllipse::Coefficient6() const
{
    return Coefficient(5);
}

void SymEllipse::GetCoefficients(SymScalar& a1, SymScalar& a2, SymScalar& a3, SymScalar& a4, SymScalar& a5,
                                 SymScalar& a6) const
{
    a1 = coefficients[0];
    a2 = coefficients[1];
    a3 = coefficients[2];
    a4 = coefficients[3];
    a5 = coefficients[4];
    a6 = coefficients[5];
}

void SymEllipse::SetCoefficients(const SymScalar& a1, const SymScalar& a2, const SymScalar& a3,
                                 const SymScalar& a4, const SymScalar& a5, const SymScalar& a6)
{
    coefficients[0] = a1;
    coefficients[1] = a2;
    coefficients[2] = a3;
    coefficients[3] = a4;
    coefficients[4] = a5;
    coefficients[5] = a6;
}

std::array<SymScalar, 6> SymEllipse::SignedCoefficients() const
{
    return {Coefficient1(), Coefficient2(), Coefficient3(), Coefficient4(), Coefficient5(), Coefficient6()};
}

s_ellipse SymEllipse::NumericFromCoefficients() const
{
    s_ellipse conic =
        s_ellipse::from_coefficients(Coefficient1().Value(), Coefficient2().Value(), Coefficient3().Value(),
                                     Coefficient4().Value(), Coefficient5().Value(), Coefficient6().Value());
    if (otherSide)
        conic.flip_axis_side();
    return conic;
}

SymScalar SymEllipse::Squared(const SymScalar& x)
{
    return pow(x, SymScalar(2));
}

SymQuadraticForm SymEllipse::StoredForm() const
{
    return SymQuadraticForm(Context(), coefficients[0], coefficients[1], coefficients[2], coefficients[3],
                            coefficients[4], coefficients[5]);
}

SymScalar SymEllipse::Intermediate(const SymScalar& value) const
{
    if (!Context())
        return value;
    return Context()->Formulas()->MakeIntermediate(value, 0);
}

SymPoint SymEllipse::SecondAxisPoint() const
{
    const SymVector across = SymVector_Subtract(axisPoint, centre).UnitPerpendicular();
    return SymPoint(centre + SymVector_Scale(RootOfMagnitude(axisSquare), across));
}

SymScalar SymEllipse::Equation() const
{
    const SymScalar X = EquationVariable(L"X");
    const SymScalar Y = EquationVariable(L"Y");
    const SymScalar two(2);
    SymScalar lhs = (coefficients[0] * X) * X;
    lhs += (coefficients[1] * Y) * Y;
    lhs += ((two * coefficients[2]) * X) * Y;
    lhs += (two * coefficients[3]) * X;
    lhs += (two * coefficients[4]) * Y;
    lhs += coefficients[5];
    return SymScalar(new EqualRValue(lhs, SymScalar(0), 1, 1), ZRReal(0));
}

SymScalar SymEllipse::NegatedDeterminant() const
{
    const auto [a1, a2, a3, a4, a5, a6] = SignedCoefficients();
    return (((((a1 * a5) * a5 - (a1 * a6) * a2) - ((SymScalar(2) * a5) * a4) * a3) + (a2 * a4) * a4) +
            (a3 * a3) * a6);
}

SymScalar SymEllipse::AxisRoot() const
{
    const SymScalar a1 = Coefficient1();
    const SymScalar a2 = Coefficient2();
    const SymScalar a3 = Coefficient3();
    if (a3.IsZero())
        return a1.Value().Value() > a2.Value().Value() ? a1 - a2 : a2 - a1;
    return sqrt(SymScalar(4) * Squared(a3) + Squared(a1 - a2));
}

SymScalar SymEllipse::Cofactor11() const
{
    const SymScalar a5 = Coefficient5();
    const SymScalar a6 = Coefficient6();
    if (a6.IsZero() && a5.IsZero())
        return SymScalar(0);
    return Coefficient2() * a6 - Squared(a5);
}

SymScalar SymEllipse::Cofactor22() const
{
    const SymScalar a4 = Coefficient4();
    const SymScalar a6 = Coefficient6();
    if (a6.IsZero() && a4.IsZero())
        return SymScalar(0);
    return a6 * Coefficient1() - Squared(a4);
}

SymScalar SymEllipse::Cofactor33() const
{
    return Coefficient1() * Coefficient2() - Squared(Coefficient3());
}

SymScalar SymEllipse::Cofactor12() const
{
    return Cofactor(Coefficient4(), Coefficient5(), Coefficient3(), Coefficient6());
}

SymScalar SymEllipse::Cofactor13() const
{
    return Cofactor(Coefficient3(), Coefficient5(), Coefficient2(), Coefficient4());
}

SymScalar SymEllipse::Cofactor23() const
{
    return Cofactor(Coefficient3(), Coefficient4(), Coefficient1(), Coefficient5());
}

// Construction from geometric data.

SymEllipse SymEllipse::ConstructEmpty(SymGeometryFormulas* context)
{
    return SymEllipse(context, SymPoint(), SymPoint(SymScalar(1), SymScalar(0)), SymScalar(1), Ellipse);
}

SymEllipse::SymEllipse(SymGeometryFormulas* context, const SymVector& centre, const SymVector& axisPoint,
                       const SymScalar& axisSquare, int32_t conicType)
    : SymGeometry(context), centre(centre), axisPoint(axisPoint), axisSquare(axisSquare),
      conicType(conicType)
{
    UpdateCoefficients();
}

SymEllipse SymEllipse::ConstructParabola(SymGeometryFormulas* context, const SymVector& focus,
                                         const SymVector& vertex)
{
    return SymEllipse(context, vertex, focus, SymScalar(0), Parabola);
}

// Maps, equations and measures.

SymTransform SymEllipse::StandardTransform() const
{
    SymVector u = SymVector_Subtract(axisPoint, centre);
    u.Representation().Normalize();
    SymTransform t;
    if (conicType == Parabola)
    {
        // The focus (0, 1/4) of y = x^2 goes to vertex + f*u. The rotation is
        // left out only when the focus lies straight above the vertex: below
        // it, leaving it out would give the mirrored parabola.
        const SymScalar f = SymPoint_Distance(centre, axisPoint);
        t = MakeScaling(f * SymScalar(4));
        const bool sameX = axisPoint.X().CompareWith(centre.X(), CanonicalComparison()) == 0;
        if (!sameX || axisPoint.Y().Value() < centre.Y().Value())
            t = SymTransform_Compose(MakeRotationBetween(u, SymVector(SymScalar(0), SymScalar(1))), t);
    }
    else
    {
        const SymScalar a = SymPoint_Distance(centre, axisPoint);
        t = MakeAxisScaling(a, RootOfMagnitude(axisSquare));
        t = SymTransform_Compose(MakeRotationBetween(u, SymVector(SymScalar(1), SymScalar(0))), t);
    }
    return SymTransform_Compose(MakeTranslation(centre), t);
}

void SymEllipse::QuadraticForm(SymQuadraticForm& out) const
{
    switch (conicType)
    {
    case Ellipse:
        out = SymQuadraticForm(Context());
        break;
    case Hyperbola:
        out = SymQuadraticForm(Context(), SymScalar(1), SymScalar(-1), SymScalar(0), SymScalar(0),
                               SymScalar(0), SymScalar(-1));
        break;
    case Parabola:
        out = SymQuadraticForm(Context(), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(0),
                               SymScalarDivide(-SymScalar(1), SymScalar(2)), SymScalar(0));
        break;
    case CoefficientConic:
        out = StoredForm();
        break;
    default:
        return;
    }
    out.TransformBy(StandardTransform());
}

void SymEllipse::UpdateCoefficients()
{
    SymQuadraticForm form(Context());
    QuadraticForm(form);
    SetCoefficients(form.Entry(0, 0), form.Entry(1, 1), form.Entry(0, 1), form.Entry(0, 2), form.Entry(1, 2),
                    form.Entry(2, 2));
}

void SymEllipse::ToQuadraticForm(SymQuadraticForm& out) const
{
    out = StoredForm();
}

bool SymEllipse::ApplyTransform(const SymTransform& t)
{
    SymQuadraticForm form = StoredForm();
    form.TransformBy(t);
    const SymScalar a1 = form.Entry(0, 0);
    const SymScalar a2 = form.Entry(1, 1);
    const SymScalar a3 = form.Entry(0, 1);
    const SymScalar a4 = form.Entry(0, 2);
    const SymScalar a5 = form.Entry(1, 2);
    const SymScalar a6 = form.Entry(2, 2);
    const bool classified = Classify(a1, a2, a3, a4, a5, a6);
    SetCoefficients(a1, a2, a3, a4, a5, a6);
    fociValid = false;
    geometric = 0;
    return classified;
}

void SymEllipse::PointAtParameter(const SymScalar& t, SymScalar& x, SymScalar& y) const
{
    SymPoint standard;
    switch (conicType)
    {
    case Ellipse:
        standard = SymPoint(cos(t), sin(t));
        break;
    case Hyperbola:
        standard = SymPoint(SymScalarDivide(SymScalar(1), cos(t)), SymScalarDivide(sin(t), cos(t)));
        break;
    case Parabola:
        standard = SymPoint(SymScalarDivide(t, SymScalar(2)), SymScalarDivide(t * t, SymScalar(4)));
        break;
    default:
        break;
    }
    const SymPoint image = TransformPoint(StandardTransform(), standard);
    x = image.X();
    y = image.Y();
}

void SymEllipse::SemiAxes(SymScalar& a, SymScalar& b) const
{
    a = SymPoint_Distance(axisPoint, centre);
    b = axisSquare.Value() >= ZRReal(0) ? sqrt(axisSquare) : -sqrt(-axisSquare);
}

SymScalar SymEllipse::Area() const
{
    SymScalar a, b;
    SemiAxes(a, b);
    return (SymScalar::Pi() * a) * b;
}

void SymEllipse::AxisData(SymScalar& a, SymScalar& b, SymScalar& cosine, SymScalar& sine) const
{
    a = SymPoint_Distance(axisPoint, centre);
    b = conicType == Hyperbola ? sqrt(-axisSquare) : sqrt(axisSquare);
    const SymVector w = SymVector_Subtract(axisPoint, centre);
    cosine = SymScalarDivide(w.X(), a);
    sine = SymScalarDivide(w.Y(), a);
}

void SymEllipse::UpdateValues(const s_ellipse& conic, bool rescale)
{
    centre.Representation().SetValues(conic.centre.x, conic.centre.y);
    axisPoint.Representation().SetValues(conic.axisPoint.x, conic.axisPoint.y);
    ZRReal a, b;
    conic.get_semi_axis_lengths(a, b);
    const ZRReal square = b * b;
    axisSquare.SetValue(conicType == Hyperbola ? square.Negated() : square);

    ZRReal values[6] = {conic.a1, conic.a2, conic.a3, conic.a4, conic.a5, conic.a6};
    if (rescale)
    {
        const ZRReal tolerance(1e-8);
        for (int i = 0; i < 6; ++i)
        {
            const ZRReal stored = coefficients[i].Value();
            if (fabs(values[i]) < tolerance || fabs(stored) < tolerance)
                continue;
            const ZRReal factor = values[i].Reciprocal() * stored;
            for (ZRReal& value : values)
                value = value * factor;
            break;
        }
    }
    for (int i = 0; i < 6; ++i)
        coefficients[i].SetValue(values[i]);
}

s_ellipse SymEllipse::ToNumeric() const
{
    if (geometric)
        return s_ellipse::from_axes(centre.ToNumericPoint(), axisPoint.ToNumericPoint(),
                                    SecondAxisPoint().ToNumericPoint(), conicType);
    return NumericFromCoefficients();
}
