#include "export/applet/TargetText.h"

#include "widgets/HtmlText.h"

#include <utility>

namespace
{
constexpr char32_t ReplacementCharacter = 0xFFFD;

void AppendHexEscape(std::wstring& out, char32_t unit)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    out += L"\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0xF];
}

// The \uXXXX form of a character, as the UTF-16 units Java and JavaScript
// count in.
void AppendUtf16Escape(std::wstring& out, char32_t code)
{
    if (code > 0x10FFFF)
        code = ReplacementCharacter;
    if (code <= 0xFFFF)
    {
        AppendHexEscape(out, code);
        return;
    }
    code -= 0x10000;
    AppendHexEscape(out, 0xD800 + (code >> 10));
    AppendHexEscape(out, 0xDC00 + (code & 0x3FF));
}

// The escapes that Java, JavaScript and Mathematica spell alike; false for
// any other character.
bool AppendCommonEscape(std::wstring& out, char32_t c)
{
    static const std::pair<char32_t, const wchar_t*> escapes[] = {
        {U'\\', L"\\\\"}, {U'"', L"\\\""}, {U'\n', L"\\n"}, {U'\r', L"\\r"}, {U'\t', L"\\t"}};
    for (const auto& [character, escape] : escapes)
        if (c == character)
        {
            out += escape;
            return true;
        }
    return false;
}

bool IsPrintableAscii(char32_t c)
{
    return c >= 0x20 && c < 0x7F;
}

// The text with the common escapes, every other character as the target
// writes it.
template <typename Other> std::wstring StringText(const std::wstring& text, Other other)
{
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t unit : text)
        if (!AppendCommonEscape(out, static_cast<char32_t>(unit)))
            other(out, static_cast<char32_t>(unit));
    return out;
}

std::wstring CFamilyStringText(const std::wstring& text, bool insideScriptElement)
{
    return StringText(text,
                      [insideScriptElement](std::wstring& out, char32_t c)
                      {
                          if (IsPrintableAscii(c) && !(insideScriptElement && c == U'<'))
                              out += static_cast<wchar_t>(c);
                          else
                              AppendUtf16Escape(out, c);
                      });
}
} // namespace

std::wstring JavaStringText(const std::wstring& text)
{
    return CFamilyStringText(text, false);
}

std::wstring JavaScriptStringText(const std::wstring& text)
{
    return CFamilyStringText(text, true);
}

std::wstring MathematicaStringText(const std::wstring& text)
{
    return StringText(text, [](std::wstring& out, char32_t c)
                      { out += static_cast<wchar_t>(c > 0x10FFFF ? ReplacementCharacter : c); });
}

std::wstring HtmlText(const std::wstring& text)
{
    const std::wstring escaped = EscapeHtmlText(wxString(text)).ToStdWstring();
    std::wstring out;
    for (const wchar_t unit : escaped)
    {
        if (unit == L'\'')
            out += L"&#39;";
        else if (static_cast<char32_t>(unit) > 0x10FFFF)
            out += static_cast<wchar_t>(ReplacementCharacter);
        else
            out += unit;
    }
    return out;
}

std::wstring HtmlAttributeText(const std::wstring& text)
{
    std::wstring out;
    for (const wchar_t unit : HtmlText(text))
    {
        if (unit == L'\n')
            out += L"&#10;";
        else if (unit == L'\r')
            out += L"&#13;";
        else if (unit == L'\t')
            out += L"&#9;";
        else
            out += unit;
    }
    return out;
}
