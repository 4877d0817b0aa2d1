#include "mathlayout/MathLayoutFactory.h"

#include "mathlayout/layout/MUICompositeObjects.h"

RefCountPtr MathLayoutFactory::NewMUIString(const std::wstring& text) const
{
    return ::NewMUIString(text);
}

RefCountPtr MathLayoutFactory::MUIAppend(const RefCountPtr& first, const RefCountPtr& second) const
{
    return ::MUIAppend(first, second);
}

RefCountPtr MathLayoutFactory::WrapInParentheses(const RefCountPtr& layout) const
{
    return ::WrapInParentheses(layout);
}

RefCountPtr MathLayoutFactory::NewMUISubscript(const std::wstring& base, const std::wstring& subscript) const
{
    return RefCountPtr(new MUISubscript(::NewMUIString(base), ::NewMUIString(subscript)));
}

RefCountPtr MathLayoutFactory::NewMUIDivide(const RefCountPtr& numerator,
                                            const RefCountPtr& denominator) const
{
    return RefCountPtr(new MUIDivide(numerator, denominator));
}

RefCountPtr MathLayoutFactory::NewMUISuperscript(const RefCountPtr& base, const RefCountPtr& exponent) const
{
    return RefCountPtr(new MUISuperscript(base, exponent));
}

RefCountPtr MathLayoutFactory::NewMUISqrt(const RefCountPtr& radicand) const
{
    return RefCountPtr(new MUISqrt(radicand));
}

RefCountPtr MathLayoutFactory::NewMUIAbs(const RefCountPtr& content) const
{
    return RefCountPtr(new MUIAbs(content));
}

RefCountPtr MathLayoutFactory::NewMUIPiecewise(const RefCountPtr& content) const
{
    return RefCountPtr(new MUIPiecewise(content));
}

RefCountPtr MathLayoutFactory::NewMUISummation(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                                               const RefCountPtr& body) const
{
    return RefCountPtr(new MUISummation(upperLimit, lowerLimit, body));
}

RefCountPtr MathLayoutFactory::NewMUIIntegration(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                                                 const RefCountPtr& body) const
{
    return RefCountPtr(new MUIIntegration(upperLimit, lowerLimit, body));
}

RefCountPtr MathLayoutFactory::NewMUIArray(int32_t rows, int32_t columns) const
{
    return RefCountPtr(new MUIArray(rows, columns));
}

void MathLayoutFactory::SetMUIArrayCell(const RefCountPtr& array, int32_t row, int32_t column,
                                        const RefCountPtr& cell) const
{
    if (auto* table = dynamic_cast<MUIArray*>(array.Get()))
        table->SetCell(row, column, cell);
}

std::wstring MathLayoutFactory::LinearText(const RefCountPtr& layout) const
{
    return LinearTextOf(layout);
}

void InstallFormulaLayoutFactory()
{
    static const MathLayoutFactory factory;
    FormulaLayoutFactory::Install(&factory);
}
