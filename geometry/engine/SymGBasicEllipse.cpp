#include "geometry/engine/SymGBasicEllipse.h"

#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymTransform.h"

namespace
{
// (e cos - f sin, e sin + f cos): the offset (e, f) in the conic's axes.
SymVector Rotated(const SymScalar& e, const SymScalar& f, const SymScalar& cosine, const SymScalar& sine)
{
    return SymVector(e * cosine - f * sine, e * sine + f * cosine);
}
} // namespace

SymGBasicEllipse::SymGBasicEllipse(SymGeometryFormulas* context)
    : SymGeomObj(context), value(SymEllipse::ConstructEmpty(context))
{
}

SymGBasicEllipse::~SymGBasicEllipse() = default;

void SymGBasicEllipse::GetAxes(SymScalar& a, SymScalar& b, SymScalar& cosine, SymScalar& sine) const
{
    value.AxisData(a, b, cosine, sine);
}

void SymGBasicEllipse::GetCoefficients(SymScalar& c1, SymScalar& c2, SymScalar& c3, SymScalar& c4,
                                       SymScalar& c5, SymScalar& c6) const
{
    if (!value.IsGeometric() || value.ConicType() != SymEllipse::Ellipse)
    {
        value.GetCoefficients(c1, c2, c3, c4, c5, c6);
        return;
    }
    SymScalar a, b, cosine, sine;
    GetAxes(a, b, cosine, sine);
    const SymPoint centre = value.Centre();
    const SymScalar x = centre.X();
    const SymScalar y = centre.Y();
    const SymScalar g = SymScalarDivide(SymScalar(1), a * a);
    const SymScalar h = SymScalarDivide(SymScalar(1), b * b);
    c1 = g * (cosine * cosine) + h * (sine * sine);
    c2 = g * (sine * sine) + h * (cosine * cosine);
    c3 = ((g - h) * sine) * cosine;
    c4 = -(c1 * x + c3 * y);
    c5 = -(c3 * x + c2 * y);
    c6 = (((c1 * x) * x + ((SymScalar(2) * c3) * x) * y) + (c2 * y) * y) - SymScalar(1);
}

SymPoint SymGBasicEllipse::PointAt(const SymScalar& t) const
{
    SymScalar a, b, cosine, sine;
    GetAxes(a, b, cosine, sine);
    const SymPoint base = value.Centre();
    switch (value.ConicType())
    {
    case SymEllipse::Ellipse:
        return SymPoint(base + Rotated(a * cos(t), b * sin(t), cosine, sine));
    case SymEllipse::Hyperbola:
        return SymPoint(
            base + Rotated(SymScalarDivide(a, cos(t)), SymScalarDivide(b * sin(t), cos(t)), cosine, sine));
    case SymEllipse::Parabola:
    {
        // e along the axis towards the focus, f across it.
        const SymScalar e = (t * t) * a;
        const SymScalar f = t * (SymScalar(2) * a);
        return SymPoint(base + SymVector(e * cosine + f * sine, e * sine - f * cosine));
    }
    default:
        return SymPoint();
    }
}

SymScalar SymGBasicEllipse::ParameterOf(const SymPoint& p) const
{
    SymScalar a, b, cosine, sine;
    GetAxes(a, b, cosine, sine);
    const SymVector d = SymVector_Subtract(p, value.Centre());
    const SymScalar u = cosine * d.X() + sine * d.Y();
    const SymScalar v = cosine * d.Y() - sine * d.X();
    switch (value.ConicType())
    {
    case SymEllipse::Ellipse:
    {
        SymScalar t = atan2(SymScalarDivide(v, b), SymScalarDivide(u, a));
        if (t.Value() < ZRReal(0))
            t = t + SymScalar(2) * SymScalar::Pi();
        return t;
    }
    case SymEllipse::Hyperbola:
        return atan2(SymScalarDivide(v * a, u * b), SymScalarDivide(a, u));
    case SymEllipse::Parabola:
    {
        // The signed distance of p from the axis, on the side PointAt turns
        // to for a positive parameter, over twice the focal distance.
        ConstructionFormulas* formulas = Context() ? Context()->Formulas() : nullptr;
        const auto named = [formulas](const SymScalar& x)
        { return formulas ? formulas->MakeIntermediateAlt(x, 1) : x; };
        const SymPoint vertex = value.Centre();
        const SymPoint focus = value.AxisPoint();
        const SymScalar focal = named(SymPoint_Distance(vertex, focus));
        const SymVector n = SymVector_Subtract(vertex, focus).Perpendicular() / focal;
        const SymScalar k = named(-Dot(n, focus));
        const SymScalar distance = named(SymScalarDivide(Dot(n, p) + k, n.Length()));
        return SymScalarDivide(distance, SymScalar(2) * focal);
    }
    default:
        return SymScalar(0);
    }
}

SymLine SymGBasicEllipse::TangentAtPoint(const SymPoint& p) const
{
    SymScalar c1, c2, c3, c4, c5, c6;
    GetCoefficients(c1, c2, c3, c4, c5, c6);
    const SymVector normal((c1 * p.X() + c3 * p.Y()) + c4, (c3 * p.X() + c2 * p.Y()) + c5);
    return SymLine(normal, p);
}

bool SymGBasicEllipse::GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const
{
    if (keep_symbolic)
    {
        equation = value.Equation();
        return true;
    }
    ZRReal c[6];
    value.ToNumeric().get_conic_coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    const SymEllipse numeric =
        SymEllipse::ConstructFromParts(Context(), SymScalar(c[0]), SymScalar(c[1]), SymScalar(c[2]),
                                       SymScalar(c[3]), SymScalar(c[4]), SymScalar(c[5]));
    equation = numeric.Equation();
    return true;
}

SymGBasicEllipse* SymGBasicEllipse::FromGobject(gobject* object)
{
    if (!object)
        return nullptr;
    const int32_t kind = object->kind_code();
    if (kind != graph_kind::gellipse && kind != graph_kind::gcentral_conic)
        return nullptr;
    return dynamic_cast<SymGBasicEllipse*>(object);
}

void SymGBasicEllipse::TransformInto(SymGBasicEllipse& image, const SymTransform& t, bool inverse) const
{
    SymEllipse mapped = value;
    mapped.ApplyTransform(inverse ? t.Inverse() : t);
    image.SetValue(mapped);
}
