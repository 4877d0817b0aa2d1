#include "mathlayout/layout/MUIString.h"

#include "algebra/names/UnicodeConverters.h"
#include "mathlayout/layout/MUILinearObject.h"
#include "mathlayout/layout/MathDisplaySystem.h"

#include <cwchar>
#include <string_view>

namespace
{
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
        while (end < text.size() &&
               (number ? IsDigit(text[end]) || text[end] == L'.' : !IsOperatorCharacter(text[end])))
            ++end;
        tokens += (number ? L"<mn>" : L"<mi>") + text.substr(at, end - at) + (number ? L"</mn>" : L"</mi>");
        at = end;
    }
    return tokens;
}

// TeX's special characters, written so that they compile in math mode.
const std::wstring* TeXSpecialForm(wchar_t character)
{
    static const std::wstring backslash = L"\\backslash", openBrace = L"\\{", closeBrace = L"\\}",
                              dollar = L"\\$", ampersand = L"\\&", hash = L"\\#", percent = L"\\%",
                              tilde = L"\\sim", caret = L"\\hat{}", underscore = L"\\_";
    switch (character)
    {
    case L'\\':
        return &backslash;
    case L'{':
        return &openBrace;
    case L'}':
        return &closeBrace;
    case L'$':
        return &dollar;
    case L'&':
        return &ampersand;
    case L'#':
        return &hash;
    case L'%':
        return &percent;
    case L'~':
        return &tilde;
    case L'^':
        return &caret;
    case L'_':
        return &underscore;
    default:
        return nullptr;
    }
}

// The TeX form of one character of a leaf: a special character escaped, a
// character with a TeX name by that name (the engine's one name conversion),
// any other character beyond ASCII by its code point in upright text, since
// TeX has no glyph it is sure to know for it; null for plain ASCII.
const std::wstring* TeXFormOf(wchar_t character, std::wstring& scratch)
{
    if (const std::wstring* special = TeXSpecialForm(character))
        return special;
    if (static_cast<uint32_t>(character) < 0x80)
        return nullptr;
    scratch = EscapeTeXNames(std::wstring(1, character));
    if (scratch != std::wstring(1, character))
        return &scratch;
    wchar_t digits[16];
    swprintf(digits, 16, L"%04X", static_cast<unsigned>(character));
    scratch = L"\\text{U+" + std::wstring(digits) + L"}";
    return &scratch;
}
} // namespace

MUIString::MUIString(std::wstring text) : text(std::move(text)) {}

int32_t MUIString::Kind() const
{
    return MUIStringKind;
}

RefCountPtr MUIString::PartBefore(int position)
{
    if (position <= 0)
        return NewEmptyMUIString();
    if (position < Length())
        return NewMUIString(text.substr(0, static_cast<size_t>(position)));
    return Self();
}

void MUIString::Measure(int size)
{
    box.x = box.y = 0;
    MathDisplaySystem& display = MathDisplaySystem::Active();
    box.width = box.height = 0;
    if (text.empty())
        display.GetPlaceholderExtent(size, box.width, box.height);
    else
        display.GetTextExtent(text, size, box.width, box.height);
    box.axis = box.height / 2;
}

void MUIString::SetPosition(int size, int x, int y)
{
    sizeLevel = size;
    PlaceAt(x, y);
}

void MUIString::Draw(int size, int x, int y)
{
    PlaceAt(x, y);
    MathDisplaySystem& display = MathDisplaySystem::Active();
    if (text.empty())
        display.DrawPlaceholder(box.absX, box.absY, box.width, box.height);
    else
        display.DrawText(text, size, box.absX, box.absY);
}

RefCountPtr MUIString::ConcatAfter(const RefCountPtr& leaf)
{
    const MUIString* other = AsMUIString(leaf);
    return NewMUIString(text + (other ? other->text : std::wstring()));
}

RefCountPtr MUIString::ConcatBefore(const RefCountPtr& leaf)
{
    const MUIString* other = AsMUIString(leaf);
    return NewMUIString((other ? other->text : std::wstring()) + text);
}

RefCountPtr MUIString::WrapInParentheses()
{
    return NewMUIString(L"(" + text + L")");
}

MUICursor MUIString::HitTest(int x, int)
{
    const int n = Length();
    if (n == 0)
        return MUICursor{Self(), 0};
    // 1. An estimate from the average character width; a text narrower than
    //    its character count starts at whichever end x lies beyond.
    const int average = box.width / n;
    int k = average == 0 ? (x >= box.absX + box.width ? n : 0) : (x - box.absX) / average;
    if (k < 0)
        return MUICursor{Self(), 0};
    if (k > n)
        return MUICursor{Self(), n};
    if (CaretX(k) == x)
        return MUICursor{Self(), k};
    // 2. Step until two neighbouring carets enclose x: left < x <= right.
    if (CaretX(k) < x)
    {
        while (CaretX(k) < x)
            if (++k > n)
                return MUICursor{Self(), n};
        --k;
    }
    else
    {
        while (k > 0 && CaretX(k) >= x)
            --k;
        if (CaretX(k) >= x)
            return MUICursor{Self(), 0};
    }
    // 3. The nearer of the two carets.
    const int left = CaretX(k);
    const int right = CaretX(k + 1);
    return MUICursor{Self(), x < (left + right) / 2 ? k : k + 1};
}

void MUIString::CaretPosition(int position, int& x, int& midY) const
{
    midY = (box.height + 2 * box.absY) / 2;
    x = CaretX(position);
}

int MUIString::CaretX(int position) const
{
    if (position > Length())
        return box.absX + box.width;
    if (position <= 0)
        return box.absX;
    int width = 0;
    int height = 0;
    MathDisplaySystem::Active().GetPrefixExtent(text, position, sizeLevel, width, height);
    return box.absX + width;
}

int MUIString::Length() const
{
    return static_cast<int>(text.size());
}

RefCountPtr MUIString::Append(const RefCountPtr& object)
{
    const MUIObject* other = AsMUIObject(object);
    if (IsEmpty())
        return LayoutOrEmpty(object);
    if (!other || other->IsEmpty())
        return Self();
    if (other->Kind() == MUIStringKind)
        return ConcatAfter(object);
    return MUIObject::Append(object);
}

RefCountPtr MUIString::PartAfter(int position)
{
    if (position <= 0)
        return Self();
    if (position >= Length())
        return NewEmptyMUIString();
    return NewMUIString(text.substr(static_cast<size_t>(position)));
}

std::wstring MUIString::ToLinearText() const
{
    return text;
}

std::wstring MUIString::ToMathML() const
{
    if (text.empty())
        return L"<mrow><mi></mi></mrow>";
    return L"<mrow>" + MathMLTokens(text) + L"</mrow>";
}

std::wstring MUIString::ToLaTeX() const
{
    std::wstring scratch;
    return ReplaceCharacters(text, [&scratch](wchar_t character) { return TeXFormOf(character, scratch); });
}

bool MUIString::IsEmpty() const
{
    return text.empty();
}

const MUIString* AsMUIString(const RefCountPtr& pointer)
{
    return dynamic_cast<const MUIString*>(pointer.Get());
}

RefCountPtr MUIString::CopyNode() const
{
    return RefCountPtr(new MUIString(*this));
}
