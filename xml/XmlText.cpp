#include "xml/XmlText.h"

#include "xml/XmlCharacters.h"

namespace
{
// Writes the code points of count UTF-16 units over wide from the place
// given on, and cuts it there: in place into room for one character a
// unit, then cut to the characters made. Every attribute of a read
// document passes here.
void ConvertInto(std::wstring& wide, const XMLCh* text, size_t count, size_t from = 0)
{
    wide.resize(from + count);
    wchar_t* out = wide.data() + from;
    // Up to the first surrogate, as far as most texts go, each unit is its
    // character.
    size_t i = 0;
    while (i < count && !IsSurrogate(text[i]))
    {
        out[i] = static_cast<wchar_t>(text[i]);
        ++i;
    }
    if (i == count)
        return;
    out += i;
    for (; i < count; ++i)
    {
        const char32_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(text[i + 1]))
        {
            const char32_t low = text[++i];
            *out++ = static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        }
        else
            *out++ = static_cast<wchar_t>(unit);
    }
    wide.resize(static_cast<size_t>(out - wide.data()));
}
} // namespace

std::wstring WideFromXmlText(const XMLCh* text, size_t count)
{
    std::wstring wide;
    ConvertInto(wide, text, count);
    return wide;
}

std::wstring WideFromXmlText(const XMLCh* text)
{
    if (!text)
        return std::wstring();
    return WideFromXmlText(text, std::char_traits<XMLCh>::length(text));
}

void AssignWideFromXmlText(std::wstring& wide, const XMLCh* text)
{
    ConvertInto(wide, text, text ? std::char_traits<XMLCh>::length(text) : 0);
}

void AppendWideFromXmlText(std::wstring& wide, const XMLCh* text, size_t count)
{
    ConvertInto(wide, text, count, wide.size());
}

char16_t* PutXmlUnits(char16_t* out, wchar_t character)
{
    const auto code = static_cast<uint32_t>(character);
    if (code <= 0xFFFF)
        *out++ = static_cast<char16_t>(code);
    else if (code <= 0x10FFFF)
    {
        *out++ = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
    else
        *out++ = u'\uFFFD';
    return out;
}

std::u16string XmlTextFromWide(const std::wstring& text)
{
    std::u16string units;
    units.reserve(text.size());
    for (const wchar_t character : text)
    {
        char16_t pair[2];
        units.append(pair, static_cast<size_t>(PutXmlUnits(pair, character) - pair));
    }
    return units;
}
