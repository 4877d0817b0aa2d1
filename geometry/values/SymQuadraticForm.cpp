#include "geometry/values/SymQuadraticForm.h"

#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymTransform.h"

SymQuadraticForm::SymQuadraticForm(SymGeometryFormulas* context) : SymGeometry(context)
{
    SetCoefficients(SymScalar(1), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(0), SymScalar(-1));
}

SymQuadraticForm::SymQuadraticForm(SymGeometryFormulas* context, const SymScalar& a1, const SymScalar& a2,
                                   const SymScalar& a3, const SymScalar& a4, const SymScalar& a5,
                                   const SymScalar& a6)
    : SymGeometry(context)
{
    SetCoefficients(a1, a2, a3, a4, a5, a6);
}

void SymQuadraticForm::SetCoefficients(const SymScalar& a1, const SymScalar& a2, const SymScalar& a3,
                                       const SymScalar& a4, const SymScalar& a5, const SymScalar& a6)
{
    matrix[0][0] = a1;
    matrix[1][1] = a2;
    matrix[2][2] = a6;
    matrix[0][1] = a3;
    matrix[1][0] = a3;
    matrix[0][2] = a4;
    matrix[2][0] = a4;
    matrix[1][2] = a5;
    matrix[2][1] = a5;
}

void SymQuadraticForm::TransformBy(const SymTransform& t)
{
    SymScalar product[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                product[i][j] += matrix[i][k] * t.W(k, j);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            SymScalar sum(0);
            for (int k = 0; k < 3; ++k)
                sum += t.W(k, i) * product[k][j];
            matrix[i][j] = sum;
        }
}

int32_t SymQuadraticForm::IntersectLine(const SymScalar& a, const SymScalar& b, const SymScalar& c,
                                        SymVector& p1, SymVector& p2, int32_t& flag) const
{
    if (!Context())
    {
        flag = 1;
        return 0;
    }
    return Context()->IntersectQuadricWithLine(*this, a, b, c, p1, p2, flag);
}
