#include "mathlayout/MUICompositeObjects.h"

#include <algorithm>

MUIUnaryObject::MUIUnaryObject(const RefCountPtr& child) : child(child) {}

std::wstring MUIUnaryObject::ChildText() const
{
    return LinearTextOf(child);
}

MUIBinaryObject::MUIBinaryObject(const RefCountPtr& first, const RefCountPtr& second)
    : first(first), second(second)
{
}

std::wstring MUIBinaryObject::JoinedText(const std::wstring& op) const
{
    return L"(" + LinearTextOf(first) + L")" + op + L"(" + LinearTextOf(second) + L")";
}

MUITernaryObject::MUITernaryObject(const RefCountPtr& first, const RefCountPtr& second,
                                   const RefCountPtr& third)
    : first(first), second(second), third(third)
{
}

std::wstring MUITernaryObject::FunctionText(const std::wstring& name) const
{
    return name + L"(" + LinearTextOf(third) + L"," + LinearTextOf(second) + L"," + LinearTextOf(first) +
           L")";
}

MUIParentheses::MUIParentheses(const RefCountPtr& child) : MUIUnaryObject(child) {}

std::wstring MUIParentheses::LinearText() const
{
    return L"(" + ChildText() + L")";
}

std::wstring MUIParentheses::ToMathML() const
{
    return L"<mfenced>" + MathMLOf(Child()) + L"</mfenced>";
}

MUIAbs::MUIAbs(const RefCountPtr& child) : MUIParentheses(child) {}

std::wstring MUIAbs::LinearText() const
{
    return L"abs(" + ChildText() + L")";
}

std::wstring MUIAbs::ToMathML() const
{
    return L"<mfenced open = '|' close = '|'>" + MathMLOf(Child()) + L"</mfenced>";
}

MUIPiecewise::MUIPiecewise(const RefCountPtr& child) : MUIParentheses(child) {}

std::wstring MUIPiecewise::LinearText() const
{
    return L"piecewise(" + ChildText() + L")";
}

std::wstring MUIPiecewise::ToMathML() const
{
    return L"<mfenced open = '{' close = ''>" + MathMLOf(Child()) + L"</mfenced>";
}

MUISqrt::MUISqrt(const RefCountPtr& radicand) : MUIUnaryObject(radicand) {}

std::wstring MUISqrt::LinearText() const
{
    return L"sqrt(" + ChildText() + L")";
}

std::wstring MUISqrt::ToMathML() const
{
    return L"<msqrt>" + MathMLOf(Child()) + L"</msqrt>";
}

MUIDivide::MUIDivide(const RefCountPtr& numerator, const RefCountPtr& denominator)
    : MUIBinaryObject(numerator, denominator)
{
}

std::wstring MUIDivide::LinearText() const
{
    return JoinedText(L"/");
}

std::wstring MUIDivide::ToMathML() const
{
    return L"<mfrac>" + MathMLOf(First()) + MathMLOf(Second()) + L"</mfrac>";
}

MUISuperscript::MUISuperscript(const RefCountPtr& base, const RefCountPtr& exponent)
    : MUIBinaryObject(base, exponent)
{
}

std::wstring MUISuperscript::LinearText() const
{
    return JoinedText(L"^");
}

std::wstring MUISuperscript::ToMathML() const
{
    return L"<msup> " + MathMLOf(First()) + MathMLOf(Second()) + L"</msup>";
}

MUISubscript::MUISubscript(const RefCountPtr& base, const RefCountPtr& subscript)
    : MUIBinaryObject(base, subscript)
{
}

std::wstring MUISubscript::LinearText() const
{
    return LinearTextOf(First()) + L"[" + LinearTextOf(Second()) + L"]";
}

std::wstring MUISubscript::ToMathML() const
{
    return L"<msub> " + MathMLOf(First()) + MathMLOf(Second()) + L"</msub>";
}

MUISummation::MUISummation(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                           const RefCountPtr& body)
    : MUITernaryObject(upperLimit, lowerLimit, body)
{
}

std::wstring MUISummation::LinearText() const
{
    return FunctionText(L"sum");
}

std::wstring MUISummation::ToMathML() const
{
    return L"<mrow><munderover><mo>&sum;</mo> " + MathMLOf(Second()) + MathMLOf(First()) + L"</munderover> " +
           MathMLOf(Third()) + L"</mrow>";
}

int32_t MUISummation::Kind() const
{
    return MUISummationKind;
}

MUIIntegration::MUIIntegration(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                               const RefCountPtr& body)
    : MUITernaryObject(upperLimit, lowerLimit, body)
{
}

std::wstring MUIIntegration::LinearText() const
{
    return FunctionText(L"integrate");
}

std::wstring MUIIntegration::ToMathML() const
{
    return L"<mrow><munderover><mo>&int;</mo>" + MathMLOf(Second()) + MathMLOf(First()) + L" </munderover> " +
           MathMLOf(Third()) + L"</mrow>";
}

int32_t MUIIntegration::Kind() const
{
    return MUIIntegrationKind;
}

MUIArray::MUIArray(int32_t rows, int32_t columns) : rows(std::max(rows, 0)), columns(std::max(columns, 0))
{
    const size_t count = static_cast<size_t>(this->rows) * static_cast<size_t>(this->columns);
    cells.reserve(count);
    for (size_t i = 0; i < count; ++i)
        cells.push_back(NewEmptyMUIString());
}

RefCountPtr MUIArray::Cell(int32_t row, int32_t column) const
{
    return Contains(row, column) ? cells[Index(row, column)] : RefCountPtr();
}

void MUIArray::SetCell(int32_t row, int32_t column, const RefCountPtr& layout)
{
    if (Contains(row, column))
        cells[Index(row, column)] = layout;
}

std::wstring MUIArray::LinearText() const
{
    std::wstring text = L"{";
    for (int32_t row = 0; row < rows; ++row)
    {
        text += row == 0 ? L"{" : L",{";
        for (int32_t column = 0; column < columns; ++column)
            text += (column == 0 ? L"" : L",") + LinearTextOf(Cell(row, column));
        text += L"}";
    }
    return text + L"}";
}

std::wstring MUIArray::ToMathML() const
{
    std::wstring markup = L"<mtable>";
    for (int32_t row = 0; row < rows; ++row)
    {
        markup += L"<mtr>";
        for (int32_t column = 0; column < columns; ++column)
            markup += L"<mtd>" + MathMLOf(Cell(row, column)) + L"</mtd>";
        markup += L"</mtr>";
    }
    return markup + L"</mtable>";
}

size_t MUIArray::Index(int32_t row, int32_t column) const
{
    return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
}

bool MUIArray::Contains(int32_t row, int32_t column) const
{
    return row >= 0 && row < rows && column >= 0 && column < columns;
}
