#include "xml/XmlText.h"

#include "xml/XmlCharacters.h"

std::wstring WideFromXmlText(const XMLCh* text, size_t count)
{
    // Written in place into room for one character a unit, then cut to the
    // characters made: every attribute of a read document passes here.
    std::wstring wide(count, L'\0');
    wchar_t* out = wide.data();
    for (size_t i = 0; i < count; ++i)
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
    return wide;
}

std::wstring WideFromXmlText(const XMLCh* text)
{
    if (!text)
        return std::wstring();
    return WideFromXmlText(text, std::char_traits<XMLCh>::length(text));
}

std::u16string XmlTextFromWide(const std::wstring& text)
{
    std::u16string units;
    units.reserve(text.size());
    for (const wchar_t character : text)
    {
        const auto code = static_cast<uint32_t>(character);
        if (code <= 0xFFFF)
            units.push_back(static_cast<char16_t>(code));
        else if (code <= 0x10FFFF)
        {
            units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
        else
            units.push_back(u'\uFFFD');
    }
    return units;
}
