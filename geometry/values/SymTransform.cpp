#include "geometry/values/SymTransform.h"

#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymLine.h"

#include <utility>

namespace
{
SymVector Origin()
{
    return SymVector(SymScalar(0), SymScalar(0));
}

// (cos, sin) as the rows (c, -s) and (s, c), each -s its own negation node.
SymVector FirstRotationRow(const SymScalar& c, const SymScalar& s)
{
    return SymVector(c, -s);
}

SymVector SecondRotationRow(const SymScalar& c, const SymScalar& s)
{
    return SymVector(s, c);
}

// The vector built from two coordinates, a unit vector when the source is
// one and the map keeps lengths exactly.
SymVector Mapped(const SymScalar& x, const SymScalar& y, const SymVector& source, const SymTransform& t)
{
    const bool unit = source.Representation().Kind() == UnitVectorKind && t.Scale().IsOne();
    return SymVector(x, y, unit);
}
} // namespace

SymTransform::SymTransform() : determinant(1), scale(1)
{
    for (int i = 0; i < 3; ++i)
    {
        m[i][i] = SymScalar(1);
        w[i][i] = SymScalar(1);
    }
}

SymTransform::SymTransform(const SymVector& row0, const SymVector& row1, const SymVector& translation,
                           const SymVector& inverseRow0, const SymVector& inverseRow1,
                           const SymVector& inverseTranslation, const SymScalar& determinant,
                           const SymScalar& scale)
    : determinant(determinant), scale(scale)
{
    for (int i = 0; i < 2; ++i)
    {
        m[0][i] = row0.Component(i);
        m[1][i] = row1.Component(i);
        w[0][i] = inverseRow0.Component(i);
        w[1][i] = inverseRow1.Component(i);
        m[2][i] = SymScalar(0);
        w[2][i] = SymScalar(0);
        m[i][2] = translation.Component(i);
        w[i][2] = inverseTranslation.Component(i);
    }
    m[2][2] = SymScalar(1);
    w[2][2] = SymScalar(1);
}

SymTransform SymTransform::ConstructAffine(const SymVector& row0, const SymVector& row1,
                                           const SymVector& translation, const SymVector& inverseRow0,
                                           const SymVector& inverseRow1, const SymVector& inverseTranslation)
{
    SymTransform t(row0, row1, translation, inverseRow0, inverseRow1, inverseTranslation, SymScalar(1),
                   SymScalar(1));
    t.UpdateDeterminantAndScale();
    return t;
}

SymScalar SymTransform::Determinant() const
{
    return determinant;
}

SymScalar SymTransform::Scale() const
{
    return scale;
}

void SymTransform::UpdateDeterminantAndScale()
{
    determinant = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    const SymScalar magnitude = fabs(determinant);
    scale = magnitude.Value() > ZRReal(1e-12) ? sqrt(magnitude) : SymScalar(0);
}

void SymTransform::Invert()
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            std::swap(m[i][j], w[i][j]);
    determinant = determinant.Reciprocal();
    scale = scale.Reciprocal();
}

SymTransform SymTransform::Inverse() const
{
    SymTransform inverse(*this);
    inverse.Invert();
    return inverse;
}

transform SymTransform::ToNumeric() const
{
    const auto row = [](const SymScalar& a, const SymScalar& b) { return s_vector(a.Value(), b.Value()); };
    return transform::from_rows(row(m[0][0], m[0][1]), row(m[1][0], m[1][1]), row(m[0][2], m[1][2]),
                                row(w[0][0], w[0][1]), row(w[1][0], w[1][1]), row(w[0][2], w[1][2]));
}

SymTransform SymTransform_Compose(const SymTransform& a, const SymTransform& b)
{
    SymTransform result;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            SymScalar map(0);
            SymScalar inverse(0);
            for (int k = 0; k < 3; ++k)
            {
                map += a.m[i][k] * b.m[k][j];
                inverse += b.w[i][k] * a.w[k][j];
            }
            result.m[i][j] = map;
            result.w[i][j] = inverse;
        }
    result.scale = a.scale * b.scale;
    result.determinant = a.determinant * b.determinant;
    return result;
}

SymTransform MakeRotation(const SymScalar& c, const SymScalar& s)
{
    return SymTransform(FirstRotationRow(c, s), SecondRotationRow(c, s), Origin(), SymVector(c, s),
                        SymVector(-s, c), Origin(), SymScalar(1), SymScalar(1));
}

SymTransform MakeRotationByAngle(const SymScalar& angle)
{
    return MakeRotation(cos(angle), sin(angle));
}

SymTransform MakeRotationAbout(const SymVector& centre, const SymScalar& angle)
{
    const SymScalar c = cos(angle);
    const SymScalar s = sin(angle);
    const SymScalar d = SymScalar(1) - c;
    const SymScalar px = centre.X();
    const SymScalar py = centre.Y();
    const SymVector translation(px * d + py * s, py * d - px * s);
    const SymScalar back = -s;
    const SymVector inverseTranslation(px * d + py * back, py * d - px * back);
    return SymTransform(FirstRotationRow(c, s), SecondRotationRow(c, s), translation,
                        FirstRotationRow(c, back), SecondRotationRow(c, back), inverseTranslation,
                        SymScalar(1), SymScalar(1));
}

SymTransform MakeRotationBetween(const SymVector& u, const SymVector& v)
{
    const SymScalar d = u.X() * v.X() + u.Y() * v.Y();
    const SymScalar s = u.Y() * v.X() - u.X() * v.Y();
    return SymTransform(SymVector(d, -s), SymVector(s, d), Origin(), SymVector(d, s), SymVector(-s, d),
                        Origin(), SymScalar(1), SymScalar(1));
}

SymTransform MakeAxisScaling(const SymScalar& a, const SymScalar& b)
{
    return SymTransform::ConstructAffine(SymVector(a, SymScalar(0)), SymVector(SymScalar(0), b), Origin(),
                                         SymVector(SymScalarDivide(SymScalar(1), a), SymScalar(0)),
                                         SymVector(SymScalar(0), SymScalarDivide(SymScalar(1), b)), Origin());
}

// The scale factor is |k|: lengths, and so the radii of mapped circles, never
// become negative under a negative factor.
SymTransform MakeScaling(const SymScalar& k)
{
    return SymTransform(SymVector(k, SymScalar(0)), SymVector(SymScalar(0), k), Origin(),
                        SymVector(SymScalarDivide(SymScalar(1), k), SymScalar(0)),
                        SymVector(SymScalar(0), SymScalarDivide(SymScalar(1), k)), Origin(), k * k, fabs(k));
}

SymTransform MakeDilation(const SymScalar& k, const SymVector& centre)
{
    const SymScalar r = k.Reciprocal();
    return SymTransform(SymVector(k, SymScalar(0)), SymVector(SymScalar(0), k), centre * (SymScalar(1) - k),
                        SymVector(r, SymScalar(0)), SymVector(SymScalar(0), r), centre * (SymScalar(1) - r),
                        k * k, fabs(k));
}

SymTransform MakeTranslation(const SymVector& t)
{
    const SymVector first(SymScalar(1), SymScalar(0));
    const SymVector second(SymScalar(0), SymScalar(1));
    return SymTransform(first, second, t, first, second, t.Negated(), SymScalar(1), SymScalar(1));
}

SymTransform MakeReflection(const SymLine& line, ConstructionFormulas* formulas)
{
    const SymVector n = line.CoefficientVector();
    const SymScalar a = n.X();
    const SymScalar b = n.Y();
    const SymScalar c = line.Constant();
    const SymScalar minusTwo = -SymScalar(2);
    const SymScalar mixed = (minusTwo * a) * b;
    const SymVector translation((minusTwo * a) * c, (minusTwo * b) * c);
    SymVector row0, row1;
    if (n.Length().IsOne())
    {
        row0 = SymVector(SymScalar(1) - (SymScalar(2) * a) * a, mixed);
        row1 = SymVector(mixed, SymScalar(1) - (SymScalar(2) * b) * b);
        return SymTransform(row0, row1, translation, row0, row1, translation, SymScalar(-1), SymScalar(1));
    }
    SymScalar q = Dot(n, n);
    if (formulas)
        q = formulas->MakeIntermediate(q, 0);
    const SymScalar r = q.Reciprocal();
    row0 = SymVector(q - (SymScalar(2) * a) * a, mixed) * r;
    row1 = SymVector(mixed, q - (SymScalar(2) * b) * b) * r;
    const SymVector shift = translation * r;
    return SymTransform(row0, row1, shift, row0, row1, shift, SymScalar(-1), SymScalar(1));
}

SymVector TransformVector(const SymTransform& t, const SymVector& v)
{
    const SymScalar x = v.X();
    const SymScalar y = v.Y();
    return Mapped(t.M(0, 0) * x + t.M(0, 1) * y, t.M(1, 0) * x + t.M(1, 1) * y, v, t);
}

SymPoint TransformPoint(const SymTransform& t, const SymVector& p)
{
    SymPoint image(TransformVector(t, p));
    image += SymVector(t.M(0, 2), t.M(1, 2));
    return image;
}

SymLine TransformLine(const SymTransform& t, const SymLine& line)
{
    const SymVector n = line.CoefficientVector();
    const SymScalar a = n.X();
    const SymScalar b = n.Y();
    const SymVector normal = Mapped(t.W(0, 0) * a + t.W(1, 0) * b, t.W(0, 1) * a + t.W(1, 1) * b, n, t);
    return SymLine(normal, (t.W(0, 2) * a + t.W(1, 2) * b) + line.Constant());
}
