#include "platform/TranslatedFormat.h"

namespace
{
// Length modifiers are letters that do not end a conversion.
bool IsLengthModifier(wchar_t c)
{
    return c == L'h' || c == L'l' || c == L'L' || c == L'q' || c == L'j' || c == L'z' || c == L't';
}

bool EndsConversion(wchar_t c)
{
    const bool letter = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    return letter && !IsLengthModifier(c);
}
} // namespace

std::vector<std::wstring> FormatConversions(std::wstring_view format)
{
    std::vector<std::wstring> conversions;
    for (size_t at = 0; at < format.size(); ++at)
    {
        if (format[at] != L'%')
            continue;
        if (at + 1 < format.size() && format[at + 1] == L'%')
        {
            ++at;
            continue;
        }
        size_t end = at + 1;
        while (end < format.size() && !EndsConversion(format[end]))
            ++end;
        const size_t length = end < format.size() ? end - at + 1 : end - at;
        conversions.emplace_back(format.substr(at, length));
        at += length - 1;
    }
    return conversions;
}

std::wstring TrustedFormat(std::wstring_view translated, std::wstring_view english)
{
    if (FormatConversions(translated) == FormatConversions(english))
        return std::wstring(translated);
    return std::wstring(english);
}

std::wstring FillStringConversions(std::wstring_view format, const std::vector<std::wstring>& texts)
{
    std::wstring filled;
    size_t next = 0;
    for (size_t at = 0; at < format.size(); ++at)
    {
        const bool stringConversion = format[at] == L'%' && at + 1 < format.size() && format[at + 1] == L's';
        if (stringConversion && next < texts.size())
        {
            filled += texts[next++];
            ++at;
        }
        else if (format[at] == L'%' && at + 1 < format.size() && format[at + 1] == L'%')
        {
            // "%%" is one unit, so that "%%s" is no conversion.
            filled += L"%%";
            ++at;
        }
        else
            filled += format[at];
    }
    return filled;
}

std::wstring FillTextPlaceholder(std::wstring_view label, std::wstring_view text)
{
    return FillStringConversions(label, {std::wstring(text)});
}
