#include "geometry/values/SymPoint.h"

#include "algebra/expr/ExpressionDocuments.h"
#include "algebra/print/FormulaLayoutFactory.h"

SymPoint::SymPoint(const SymScalar& x, const SymScalar& y) : SymVector(x, y) {}

SymPoint::SymPoint(const SymVector& v) : SymVector(v.Representation().Clone()) {}

SymPoint::SymPoint(std::unique_ptr<SymBaseVector> representation) : SymVector(std::move(representation)) {}

std::unique_ptr<SymExpressionObject>
SymPoint::NewFromRepresentation(std::unique_ptr<SymBaseVector> newRepresentation) const
{
    return std::make_unique<SymPoint>(std::move(newRepresentation));
}

std::unique_ptr<SymExpressionObject> SymPoint::NewFromXY(const SymScalar& x, const SymScalar& y) const
{
    return std::make_unique<SymPoint>(x, y);
}

int32_t SymPoint::TypeCode() const
{
    return PointExpressionKind;
}

SymExpressionObject* SymPoint::Clone() const
{
    return new SymPoint(*this);
}

std::wstring SymPoint::PrintMathMLContent(const MathMLContentOptions& options) const
{
    const std::wstring row =
        XmlEnclose(L"matrixrow", X().PrintMathMLContent(options) + Y().PrintMathMLContent(options));
    return XmlEnclose(L"matrix", row);
}

RefCountPtr SymPoint::BuildComponentsLayout(const LayoutOptions& options) const
{
    const FormulaLayoutFactory& layouts = FormulaLayoutFactory::Current();
    const RefCountPtr xComma = layouts.MUIAppend(X().BuildLayout(options), layouts.NewMUIString(L","));
    return layouts.WrapInParentheses(layouts.MUIAppend(xComma, Y().BuildLayout(options)));
}

SymScalar SymPoint_Distance(const SymPoint& a, const SymPoint& b)
{
    return SymVector_Subtract(b, a).Length();
}

void RegisterGeometryExpressionKinds()
{
    SymExpressionObject::RegisterKind(VectorExpressionKind,
                                      [](const SymScalar& x, const SymScalar& y) -> SymExpressionObject*
                                      { return new SymVector(x, y); });
    SymExpressionObject::RegisterKind(PointExpressionKind,
                                      [](const SymScalar& x, const SymScalar& y) -> SymExpressionObject*
                                      { return new SymPoint(x, y); });
}
