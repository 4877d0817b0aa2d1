#include "mathlayout/MUIObject.h"

#include "mathlayout/MUICompositeObjects.h"

#include <string_view>

namespace
{
// The text leaf a pointer holds, or null.
const MUIString* AsMUIString(const RefCountPtr& pointer)
{
    return dynamic_cast<const MUIString*>(pointer.Get());
}

// The characters that stand alone as operators in the MathML of a text.
bool IsOperatorCharacter(wchar_t character)
{
    return std::wstring_view(L"&()*+-/<>|\u00B7").find(character) != std::wstring_view::npos;
}

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

// One "mo" token; the three markup characters are written as entities.
std::wstring OperatorToken(wchar_t character)
{
    switch (character)
    {
    case L'&':
        return L"<mo>&amp;</mo>";
    case L'<':
        return L"<mo>&lt;</mo>";
    case L'>':
        return L"<mo>&gt;</mo>";
    default:
        return L"<mo>" + std::wstring(1, character) + L"</mo>";
    }
}

// The "mo", "mn" and "mi" tokens of a text, from its start to its end.
std::wstring MathMLTokens(const std::wstring& text)
{
    std::wstring tokens;
    size_t at = 0;
    while (at < text.size())
    {
        if (IsOperatorCharacter(text[at]))
        {
            tokens += OperatorToken(text[at++]);
            continue;
        }
        const bool number = IsDigit(text[at]);
        size_t end = at + 1;
        while (end < text.size() && (number ? IsDigit(text[end]) || text[end] == L'.'
                                            : !IsOperatorCharacter(text[end])))
            ++end;
        tokens += (number ? L"<mn>" : L"<mi>") + text.substr(at, end - at) + (number ? L"</mn>" : L"</mi>");
        at = end;
    }
    return tokens;
}

bool IsEmptyText(const RefCountPtr& pointer)
{
    const MUIString* text = AsMUIString(pointer);
    return !pointer || (text && text->IsEmpty());
}
} // namespace

int32_t MUIObject::Kind() const
{
    return MUIOtherKind;
}

RefCountPtr MUIObject::Append(const RefCountPtr& second)
{
    if (IsEmptyText(second))
        return Self();
    RefCountPtr row(new MUILinearObject());
    row = AsMUIObject(row)->Append(Self());
    return AsMUIObject(row)->Append(second);
}

RefCountPtr MUIObject::WrapInParentheses()
{
    return RefCountPtr(new MUIParentheses(Self()));
}

MUIObject* AsMUIObject(const RefCountPtr& pointer)
{
    return dynamic_cast<MUIObject*>(pointer.Get());
}

MUIString::MUIString(std::wstring text) : text(std::move(text)) {}

std::wstring MUIString::LinearText() const
{
    return text;
}

std::wstring MUIString::ToMathML() const
{
    if (text.empty())
        return L"<mrow><mi></mi></mrow>";
    return L"<mrow>" + MathMLTokens(text) + L"</mrow>";
}

int32_t MUIString::Kind() const
{
    return MUIStringKind;
}

RefCountPtr MUIString::Append(const RefCountPtr& second)
{
    if (IsEmpty())
        return second;
    if (const MUIString* secondText = AsMUIString(second))
        return NewMUIString(text + secondText->Text());
    return MUIObject::Append(second);
}

RefCountPtr MUIString::WrapInParentheses()
{
    return NewMUIString(L"(" + text + L")");
}

std::wstring MUILinearObject::LinearText() const
{
    std::wstring joined;
    for (const RefCountPtr& child : children)
        joined += LinearTextOf(child);
    return joined;
}

void MUILinearObject::Prepend(const RefCountPtr& child)
{
    children.insert(children.begin(), child);
}

std::wstring MUILinearObject::ToMathML() const
{
    std::wstring markup = L"<mrow> ";
    for (const RefCountPtr& child : children)
        markup += MathMLOf(child);
    return markup + L"</mrow>";
}

int32_t MUILinearObject::Kind() const
{
    return MUILinearKind;
}

RefCountPtr MUILinearObject::Append(const RefCountPtr& second)
{
    if (const auto* row = dynamic_cast<const MUILinearObject*>(second.Get()))
    {
        // A copy of the list: the second row may be this row itself.
        const std::vector<RefCountPtr> merged = row->children;
        for (const RefCountPtr& child : merged)
            AppendChild(child);
    }
    else
    {
        AppendChild(second);
    }
    return Self();
}

void MUILinearObject::AppendChild(const RefCountPtr& child)
{
    if (IsEmptyText(child))
        return;
    if (!children.empty() && AsMUIString(children.back()) && AsMUIString(child))
        children.back() = AsMUIObject(children.back())->Append(child);
    else
        children.push_back(child);
}

RefCountPtr NewMUIString(const std::wstring& text)
{
    return RefCountPtr(new MUIString(text));
}

RefCountPtr NewEmptyMUIString()
{
    return NewMUIString(std::wstring());
}

RefCountPtr MUIAppend(const RefCountPtr& first, const RefCountPtr& second)
{
    MUIObject* object = AsMUIObject(first);
    return object ? object->Append(second) : second;
}

RefCountPtr WrapInParentheses(const RefCountPtr& object)
{
    MUIObject* layout = AsMUIObject(object);
    return layout ? layout->WrapInParentheses() : RefCountPtr();
}

std::wstring LinearTextOf(const RefCountPtr& object)
{
    const MUIObject* layout = AsMUIObject(object);
    return layout ? layout->LinearText() : std::wstring();
}

std::wstring MathMLOf(const RefCountPtr& object)
{
    const MUIObject* layout = AsMUIObject(object);
    return layout ? layout->ToMathML() : std::wstring();
}
