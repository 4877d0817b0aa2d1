#pragma once

#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/layout/MUIFunctional.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

// Short makers of layouts for the tests.
namespace layout_build
{
inline RefCountPtr T(const wchar_t* text)
{
    return NewMUIString(text);
}

inline RefCountPtr Frac(const RefCountPtr& numerator, const RefCountPtr& denominator)
{
    return RefCountPtr(new MUIDivide(numerator, denominator));
}

inline RefCountPtr Sup(const RefCountPtr& base, const RefCountPtr& exponent)
{
    return RefCountPtr(new MUISuperscript(base, exponent));
}

inline RefCountPtr Sub(const RefCountPtr& base, const RefCountPtr& subscript)
{
    return RefCountPtr(new MUISubscript(base, subscript));
}

inline RefCountPtr Sum(const RefCountPtr& upper, const RefCountPtr& lower, const RefCountPtr& body)
{
    return RefCountPtr(new MUISummation(upper, lower, body));
}

inline RefCountPtr Int(const RefCountPtr& upper, const RefCountPtr& lower, const RefCountPtr& body)
{
    return RefCountPtr(new MUIIntegration(upper, lower, body));
}

// A row of the children as they are, without joining texts.
inline RefCountPtr Row(std::initializer_list<RefCountPtr> children)
{
    auto* row = new MUILinearObject();
    const RefCountPtr layout(row);
    for (const RefCountPtr& child : children)
        row->AddChild(child);
    return layout;
}

// A table filled row by row from the texts.
inline RefCountPtr Table(int32_t rows, int32_t columns, std::initializer_list<const wchar_t*> texts)
{
    auto* table = new MUIArray(rows, columns);
    const RefCountPtr layout(table);
    int32_t index = 0;
    for (const wchar_t* text : texts)
    {
        table->SetCell(index / columns, index % columns, T(text));
        ++index;
    }
    return layout;
}

inline MUIObject& L(const RefCountPtr& layout)
{
    return *AsMUIObject(layout);
}

// The child slots a layout hands a walker, in order.
class ChildCollector : public MUIFunctional
{
public:
    void VisitNode(RefCountPtr& child) override { children.push_back(child); }
    std::vector<RefCountPtr> children;
};

// The layout's child at the index, in the order of its walk.
inline RefCountPtr Part(const RefCountPtr& layout, size_t index)
{
    ChildCollector collector;
    L(layout).VisitChildren(collector);
    return index < collector.children.size() ? collector.children[index] : RefCountPtr();
}

// Measures and places the layout at (x, y) with the current display.
inline void LayOut(const RefCountPtr& layout, int x = 0, int y = 0)
{
    L(layout).Measure(0);
    L(layout).SetPosition(0, x, y);
}
} // namespace layout_build

// Cursors print as their object's linear text and their position.
inline void PrintTo(const MUICursor& cursor, std::ostream* out)
{
    const MUIObject* object = AsMUIObject(cursor.object);
    const std::wstring text = object ? object->ToLinearText() : L"null";
    *out << "(" << std::string(text.begin(), text.end()) << ", " << cursor.position << ")";
}
