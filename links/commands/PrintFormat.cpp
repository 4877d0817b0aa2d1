#include "links/commands/PrintFormat.h"

#include <cstdio>
#include <string>

namespace
{
struct Conversion
{
    std::string flags;
    int width = -1;
    int precision = -1;
    char letter = 0;
};

// Reads at most two digits at the position; -1 when there are none, -2 when
// there are more.
int ReadNumber(const wxString& format, size_t& at)
{
    int digits = 0;
    int number = 0;
    while (at < format.length() && format[at] >= '0' && format[at] <= '9')
    {
        if (++digits > 2)
            return -2;
        number = number * 10 + static_cast<int>(format[at].GetValue() - '0');
        ++at;
    }
    return digits == 0 ? -1 : number;
}

bool Fits(char letter, PrintValueKind kind)
{
    switch (kind)
    {
    case PrintValueKind::Integer:
        return letter == 'd' || letter == 'i';
    case PrintValueKind::Real:
        return letter == 'f' || letter == 'e' || letter == 'g';
    case PrintValueKind::Text:
        return letter == 's';
    }
    return false;
}

// The number written by the C library from a format this code builds out of
// checked parts only.
wxString FormatNumber(const Conversion& c, const PrintValue& value)
{
    std::string spec = "%" + c.flags;
    if (c.width >= 0)
        spec += std::to_string(c.width);
    if (c.precision >= 0)
        spec += "." + std::to_string(c.precision);
    char buffer[512];
    if (value.kind == PrintValueKind::Integer)
    {
        spec += "l";
        spec += c.letter;
        std::snprintf(buffer, sizeof(buffer), spec.c_str(), value.integer);
    }
    else
    {
        spec += c.letter;
        std::snprintf(buffer, sizeof(buffer), spec.c_str(), value.real);
    }
    return wxString::FromAscii(buffer);
}

wxString FormatText(const Conversion& c, const wxString& text)
{
    wxString shown = c.precision >= 0 ? text.Left(static_cast<size_t>(c.precision)) : text;
    if (c.width > 0 && shown.length() < static_cast<size_t>(c.width))
    {
        const wxString padding(' ', static_cast<size_t>(c.width) - shown.length());
        shown = c.flags.find('-') != std::string::npos ? shown + padding : padding + shown;
    }
    return shown;
}
} // namespace

wxString FormatPrintValue(const wxString& format, const PrintValue& value)
{
    wxString literal;
    Conversion conversion;
    bool converted = false;
    size_t conversionAt = 0;
    for (size_t at = 0; at < format.length(); ++at)
    {
        if (format[at] != '%')
        {
            literal += format[at];
            continue;
        }
        if (at + 1 < format.length() && format[at + 1] == '%')
        {
            literal += '%';
            ++at;
            continue;
        }
        if (converted)
            return format;
        Conversion c;
        size_t next = at + 1;
        while (next < format.length() && wxString("-+ 0#").Find(format[next]) != wxNOT_FOUND)
        {
            if (c.flags.find(static_cast<char>(format[next].GetValue())) == std::string::npos)
                c.flags += static_cast<char>(format[next].GetValue());
            ++next;
        }
        c.width = ReadNumber(format, next);
        if (c.width == -2)
            return format;
        if (next < format.length() && format[next] == '.')
        {
            ++next;
            c.precision = ReadNumber(format, next);
            if (c.precision == -2)
                return format;
            if (c.precision == -1)
                c.precision = 0;
        }
        if (next >= format.length() || !Fits(static_cast<char>(format[next].GetValue() & 0x7F), value.kind) ||
            format[next].GetValue() > 0x7F)
            return format;
        c.letter = static_cast<char>(format[next].GetValue());
        conversion = c;
        converted = true;
        conversionAt = literal.length();
        at = next;
    }
    if (!converted)
        return literal;
    const wxString put = value.kind == PrintValueKind::Text ? FormatText(conversion, value.text)
                                                            : FormatNumber(conversion, value);
    return literal.Left(conversionAt) + put + literal.Mid(conversionAt);
}
