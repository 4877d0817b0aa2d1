#pragma once

// What the target-text fuzz target does with one input, shared with the
// test that replays its seeds and the inputs that once failed: the bytes,
// read as UTF-8 (a label or caption a document carries), are escaped for
// each target's literals, and each result is read back as that target's
// reader would. Aborts when a literal holds a character that would end it
// or leave the printable range its target needs, when the page script's
// literal holds "<", or when reading back does not give the text.

#include "export/applet/TargetText.h"
#include "fuzz/FuzzText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The text as the reader gets it: values that are no code point become
// U+FFFD on the way.
inline std::wstring TargetTextReadable(const std::wstring& text)
{
    std::wstring readable = text;
    for (wchar_t& unit : readable)
        if (static_cast<char32_t>(unit) > 0x10FFFF)
            unit = static_cast<wchar_t>(0xFFFD);
    return readable;
}

inline int TargetTextHexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

// The UTF-16 units Java and JavaScript hold the text as: a lone surrogate
// stays as it is, a pair of them and a character beyond U+FFFF alike.
inline std::u32string TargetTextUtf16(const std::wstring& text)
{
    std::u32string units;
    for (const char32_t c : TargetTextReadable(text))
    {
        if (c <= 0xFFFF)
            units += c;
        else
        {
            units += static_cast<char32_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char32_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return units;
}

// Reads a Java or JavaScript literal's inside back as UTF-16 units; aborts
// on a bare quote or backslash, a line end or a character outside printable
// ASCII.
inline std::u32string ReadCFamilyLiteral(const std::wstring& literal)
{
    std::u32string units;
    for (size_t i = 0; i < literal.size(); ++i)
    {
        const wchar_t c = literal[i];
        if (c < 0x20 || c >= 0x7F || c == L'"')
            std::abort();
        if (c != L'\\')
        {
            units += static_cast<char32_t>(c);
            continue;
        }
        if (++i >= literal.size())
            std::abort();
        const wchar_t e = literal[i];
        if (e == L'\\' || e == L'"')
            units += static_cast<char32_t>(e);
        else if (e == L'n' || e == L'r' || e == L't')
            units += e == L'n' ? U'\n' : e == L'r' ? U'\r' : U'\t';
        else if (e == L'u' && i + 4 < literal.size())
        {
            char32_t value = 0;
            for (int k = 1; k <= 4; ++k)
            {
                const int digit = TargetTextHexDigit(literal[i + k]);
                if (digit < 0)
                    std::abort();
                value = value * 16 + static_cast<char32_t>(digit);
            }
            units += value;
            i += 4;
        }
        else
            std::abort();
    }
    return units;
}

inline std::wstring ReadMathematicaLiteral(const std::wstring& literal)
{
    std::wstring text;
    for (size_t i = 0; i < literal.size(); ++i)
    {
        const wchar_t c = literal[i];
        if (c == L'"' || c == L'\n' || c == L'\r')
            std::abort();
        if (c != L'\\')
        {
            text += c;
            continue;
        }
        if (++i >= literal.size())
            std::abort();
        const wchar_t e = literal[i];
        if (e == L'\\' || e == L'"')
            text += e;
        else if (e == L'n' || e == L'r' || e == L't')
            text += e == L'n' ? L'\n' : e == L'r' ? L'\r' : L'\t';
        else
            std::abort();
    }
    return text;
}

// Reads escaped HTML back; aborts on a character that HTML would read as
// markup or on a reference it does not know. In an attribute value the
// white-space references stand for their characters too.
inline std::wstring ReadHtmlText(const std::wstring& html, bool attribute)
{
    static const std::pair<const wchar_t*, wchar_t> references[] = {
        {L"&amp;", L'&'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&quot;", L'"'}, {L"&#39;", L'\''},
        {L"&#10;", L'\n'}, {L"&#13;", L'\r'}, {L"&#9;", L'\t'}};
    std::wstring text;
    for (size_t i = 0; i < html.size(); ++i)
    {
        const wchar_t c = html[i];
        if (c == L'<' || c == L'>' || c == L'"' || c == L'\'' || (attribute && (c == L'\n' || c == L'\r' || c == L'\t')))
            std::abort();
        if (c != L'&')
        {
            text += c;
            continue;
        }
        bool known = false;
        for (const auto& [reference, character] : references)
        {
            const std::wstring name = reference;
            if (html.compare(i, name.size(), name) == 0)
            {
                text += character;
                i += name.size() - 1;
                known = true;
                break;
            }
        }
        if (!known)
            std::abort();
    }
    return text;
}

inline void ExerciseTargetText(const uint8_t* data, size_t size)
{
    const std::wstring text = DecodeUtf8(data, size);
    const std::wstring expected = TargetTextReadable(text);
    const std::u32string units = TargetTextUtf16(text);
    if (ReadCFamilyLiteral(JavaStringText(text)) != units)
        std::abort();
    const std::wstring script = JavaScriptStringText(text);
    if (script.find(L'<') != std::wstring::npos || ReadCFamilyLiteral(script) != units)
        std::abort();
    if (ReadMathematicaLiteral(MathematicaStringText(text)) != expected)
        std::abort();
    if (ReadHtmlText(HtmlText(text), false) != expected)
        std::abort();
    if (ReadHtmlText(HtmlAttributeText(text), true) != expected)
        std::abort();
}
