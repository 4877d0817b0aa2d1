#pragma once

#include "mathlayout/layout/MUICompositeObjects.h"

#include <string>

// A short description of a layout tree for the tests: a text leaf is its text,
// every other object its kind's word with its children in brackets, "|"
// between children and ";" between the rows of a table.
inline std::wstring Describe(const RefCountPtr& layout);

namespace layout_test_detail
{
inline std::wstring Described(const wchar_t* word, std::initializer_list<RefCountPtr> children)
{
    std::wstring text = std::wstring(word) + L"[";
    bool first = true;
    for (const RefCountPtr& child : children)
    {
        text += (first ? L"" : L"|") + Describe(child);
        first = false;
    }
    return text + L"]";
}

inline std::wstring DescribedTable(const MUIArray& table)
{
    std::wstring text = L"array[";
    for (int32_t row = 0; row < table.Rows(); ++row)
    {
        text += row == 0 ? L"" : L";";
        for (int32_t column = 0; column < table.Columns(); ++column)
            text += (column == 0 ? L"" : L"|") + Describe(table.Cell(row, column));
    }
    return text + L"]";
}

inline std::wstring DescribedRow(const MUILinearObject& row)
{
    std::wstring text = L"row[";
    for (size_t i = 0; i < row.Children().size(); ++i)
        text += (i == 0 ? L"" : L"|") + Describe(row.Children()[i]);
    return text + L"]";
}
} // namespace layout_test_detail

inline std::wstring Describe(const RefCountPtr& layout)
{
    using namespace layout_test_detail;
    const RefCountObject* object = layout.Get();
    if (!object)
        return L"null";
    if (const auto* text = dynamic_cast<const MUIString*>(object))
        return text->Text();
    if (const auto* row = dynamic_cast<const MUILinearObject*>(object))
        return DescribedRow(*row);
    if (const auto* table = dynamic_cast<const MUIArray*>(object))
        return DescribedTable(*table);
    if (const auto* abs = dynamic_cast<const MUIAbs*>(object))
        return Described(L"abs", {abs->Child()});
    if (const auto* piecewise = dynamic_cast<const MUIPiecewise*>(object))
        return Described(L"piecewise", {piecewise->Child()});
    if (const auto* paren = dynamic_cast<const MUIParentheses*>(object))
        return Described(L"paren", {paren->Child()});
    if (const auto* root = dynamic_cast<const MUISqrt*>(object))
        return Described(L"sqrt", {root->Child()});
    if (const auto* fraction = dynamic_cast<const MUIDivide*>(object))
        return Described(L"frac", {fraction->First(), fraction->Second()});
    if (const auto* subscript = dynamic_cast<const MUISubscript*>(object))
        return Described(L"sub", {subscript->First(), subscript->Second()});
    if (const auto* power = dynamic_cast<const MUISuperscript*>(object))
        return Described(L"sup", {power->First(), power->Second()});
    if (const auto* integral = dynamic_cast<const MUIIntegration*>(object))
        return Described(L"int", {integral->First(), integral->Second(), integral->Third()});
    if (const auto* sum = dynamic_cast<const MUISummation*>(object))
        return Described(L"sum", {sum->First(), sum->Second(), sum->Third()});
    return L"?";
}
