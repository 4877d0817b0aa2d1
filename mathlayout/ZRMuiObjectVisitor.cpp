#include "mathlayout/ZRMuiObjectVisitor.h"

#include "xml/XmlText.h"
#include "mathlayout/CharacterEntityTable.h"
#include "mathlayout/layout/MUICompositeObjects.h"

#include <algorithm>
#include <set>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>

namespace
{
// The most cells a table read may have: a row of many cells among many rows
// of one would otherwise allocate their product.
constexpr size_t MaxTableCells = 1 << 20;

std::wstring TagName(xercesc::DOMElement* element)
{
    return WideFromXmlText(element->getTagName());
}

// The value of the element's first child: its text for a text node, empty
// for an element or when there is no child.
std::wstring FirstChildValue(xercesc::DOMElement* element)
{
    xercesc::DOMNode* child = element->getFirstChild();
    return child ? WideFromXmlText(child->getNodeValue()) : std::wstring();
}

// The elements that hold a row of their own: an explicit one, and those that
// MathML gives an implied one.
bool IsRowElement(const std::wstring& name)
{
    return name == L"mrow" || name == L"math" || name == L"mtd" || name == L"msqrt";
}

bool IsStructureElement(const std::wstring& name)
{
    static const std::set<std::wstring> names = {L"mfrac", L"msub",   L"msup",   L"munderover",
                                                 L"mtr",   L"mtable", L"mfenced"};
    return names.count(name) != 0;
}

bool IsTokenElement(const std::wstring& name)
{
    return name == L"mi" || name == L"mn" || name == L"mo";
}

bool IsSumOrIntegral(const RefCountPtr& layout)
{
    const MUIObject* object = AsMUIObject(layout);
    return object && (object->Kind() == MUISummationKind || object->Kind() == MUIIntegrationKind);
}
} // namespace

std::wstring ZRMuiObjectVisitor::OpenElement::Attribute(const std::wstring& attribute) const
{
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::wstring() : found->second;
}

void ZRMuiObjectVisitor::OpenElement::SetAttribute(const std::wstring& attribute, const std::wstring& value)
{
    attributes[attribute] = value;
}

void ZRMuiObjectVisitor::StartElement(xercesc::DOMElement* element)
{
    const std::wstring name = TagName(element);
    if (IsRowElement(name))
        StartRow(name);
    else if (IsStructureElement(name))
    {
        OpenElement open{name, ObjectCount(), {}};
        if (name == L"mfenced")
        {
            // Absent fences are MathML's defaults.
            const bool hasOpen = element->hasAttribute(u"open");
            open.SetAttribute(L"open", hasOpen ? WideFromXmlText(element->getAttribute(u"open")) : L"(");
            const bool hasClose = element->hasAttribute(u"close");
            open.SetAttribute(L"close", hasClose ? WideFromXmlText(element->getAttribute(u"close")) : L")");
        }
        else if (name == L"mtable")
            openTables.push_back(OpenTable{ObjectCount(), {}});
        PushOpenElement(std::move(open));
    }
}

void ZRMuiObjectVisitor::EndElement(xercesc::DOMElement* element)
{
    const std::wstring name = TagName(element);
    if (IsTokenElement(name))
        objectStack.push_back(NewMUIString(FirstChildValue(element)));
    else if (IsRowElement(name))
        EndRow(PopOpenElement());
    else if (IsStructureElement(name))
        EndStructure(name, PopOpenElement());
}

void ZRMuiObjectVisitor::StartRow(const std::wstring& name)
{
    PushOpenElement(OpenElement{name, ObjectCount(), {}});
    pendingOperators.push_back(-1);
}

void ZRMuiObjectVisitor::EndRow(const OpenElement& row)
{
    const int64_t pending = pendingOperators.empty() ? -1 : pendingOperators.back();
    if (!pendingOperators.empty())
        pendingOperators.pop_back();
    // A sum or integral of this row takes what follows it in the row as its
    // body.
    if (pending >= static_cast<int64_t>(row.stackSize) && static_cast<size_t>(pending) + 1 < ObjectCount() &&
        IsSumOrIntegral(ObjectAt(static_cast<size_t>(pending))))
    {
        const RefCountPtr body = PopAsOne(static_cast<size_t>(pending) + 1);
        static_cast<MUISummation*>(AsMUIObject(ObjectAt(static_cast<size_t>(pending))))->SetBody(body);
    }
    const RefCountPtr content = PopAsOne(row.stackSize);
    if (row.name == L"msqrt")
    {
        if (!content)
            failed = true;
        objectStack.push_back(RefCountPtr(new MUISqrt(content ? content : NewEmptyMUIString())));
    }
    else if (row.name == L"mtd")
        objectStack.push_back(content ? content : NewEmptyMUIString());
    else if (row.name == L"math")
    {
        if (content)
            result = content;
    }
    else if (content)
        objectStack.push_back(content);
}

void ZRMuiObjectVisitor::EndStructure(const std::wstring& name, const OpenElement& open)
{
    if (name == L"mtr")
    {
        if (openTables.empty())
            failed = true;
        else
            openTables.back().rowCells.push_back(ObjectCount() - open.stackSize);
        return;
    }
    if (name == L"mtable")
        return EndTable(open);
    if (name == L"mfenced")
    {
        RefCountPtr content = PopAsOne(open.stackSize);
        if (!content)
            content = NewEmptyMUIString();
        if (open.Attribute(L"open") == L"|")
            objectStack.push_back(RefCountPtr(new MUIAbs(content)));
        // A left brace with no closing fence is how a piecewise value writes
        // itself.
        else if (open.Attribute(L"open") == L"{" && open.Attribute(L"close").empty())
            objectStack.push_back(RefCountPtr(new MUIPiecewise(content)));
        else
            objectStack.push_back(RefCountPtr(new MUIParentheses(content)));
        return;
    }
    if (name == L"munderover")
        return Produced(open, 3) ? EndUnderOver() : void();
    if (!Produced(open, 2))
        return;
    const RefCountPtr second = PopObject();
    const RefCountPtr first = PopObject();
    if (name == L"mfrac")
        objectStack.push_back(RefCountPtr(new MUIDivide(first, second)));
    else if (name == L"msub")
        objectStack.push_back(RefCountPtr(new MUISubscript(first, second)));
    else
        objectStack.push_back(RefCountPtr(new MUISuperscript(first, second)));
}

void ZRMuiObjectVisitor::EndTable(const OpenElement& open)
{
    if (openTables.empty())
    {
        failed = true;
        return;
    }
    const OpenTable table = openTables.back();
    openTables.pop_back();
    size_t cells = 0;
    size_t columns = 1;
    for (const size_t count : table.rowCells)
    {
        cells += count;
        columns = std::max(columns, count);
    }
    const size_t rows = table.rowCells.size();
    // Every layout of the table must stand in one of its rows.
    if (ObjectCount() - open.stackSize != cells || rows * columns > MaxTableCells)
    {
        failed = true;
        return;
    }
    auto* array = new MUIArray(static_cast<int32_t>(rows), static_cast<int32_t>(columns));
    const RefCountPtr layout(array);
    for (size_t row = rows; row-- > 0;)
        for (size_t column = table.rowCells[row]; column-- > 0;)
            array->SetCell(static_cast<int32_t>(row), static_cast<int32_t>(column), PopObject());
    objectStack.push_back(layout);
}

void ZRMuiObjectVisitor::EndUnderOver()
{
    const RefCountPtr over = PopObject();
    const RefCountPtr under = PopObject();
    const RefCountPtr base = PopObject();
    const std::wstring sign = LinearTextOf(base);
    RefCountPtr layout;
    if (sign.size() == 1 && sign[0] == static_cast<wchar_t>(EntityCodePoint(L"&int;")))
        layout = RefCountPtr(new MUIIntegration(over, under, RefCountPtr()));
    else if (sign.size() == 1 && sign[0] == static_cast<wchar_t>(EntityCodePoint(L"&sum;")))
        layout = RefCountPtr(new MUISummation(over, under, RefCountPtr()));
    else
    {
        // There is no layout of a general sign with limits.
        failed = true;
        return;
    }
    objectStack.push_back(layout);
    if (pendingOperators.empty())
        failed = true;
    else
        pendingOperators.back() = static_cast<int64_t>(ObjectCount() - 1);
}

void ZRMuiObjectVisitor::PushOpenElement(OpenElement open)
{
    openElements.push_back(std::move(open));
}

ZRMuiObjectVisitor::OpenElement ZRMuiObjectVisitor::PopOpenElement()
{
    OpenElement open = std::move(openElements.back());
    openElements.pop_back();
    return open;
}

RefCountPtr ZRMuiObjectVisitor::PopObject()
{
    if (objectStack.empty())
    {
        failed = true;
        return RefCountPtr();
    }
    RefCountPtr top = objectStack.back();
    objectStack.pop_back();
    return top;
}

RefCountPtr ZRMuiObjectVisitor::ObjectAt(size_t index) const
{
    return index < objectStack.size() ? objectStack[index] : RefCountPtr();
}

RefCountPtr ZRMuiObjectVisitor::PopAsOne(size_t from)
{
    if (from >= objectStack.size())
        return RefCountPtr();
    if (from + 1 == objectStack.size())
        return PopObject();
    auto* row = new MUILinearObject();
    const RefCountPtr layout(row);
    while (objectStack.size() > from)
        row->AddFront(PopObject());
    return layout;
}

bool ZRMuiObjectVisitor::Produced(const OpenElement& open, size_t count)
{
    if (ObjectCount() < open.stackSize || ObjectCount() - open.stackSize != count)
    {
        failed = true;
        return false;
    }
    return true;
}
