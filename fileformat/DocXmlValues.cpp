#include "fileformat/DocXmlValues.h"

#include "fileformat/DocXmlNames.h"

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <limits>

std::wstring ColourText(const wxColour& colour)
{
    const unsigned long value = (static_cast<unsigned long>(colour.Red()) << 16) |
                                (static_cast<unsigned long>(colour.Green()) << 8) | colour.Blue();
    wchar_t text[16];
    std::swprintf(text, 16, L"%06lx", value);
    return text;
}

int32_t FileFontWeight(const wxFont& font)
{
    const int weight = font.IsOk() ? font.GetNumericWeight() : wxFONTWEIGHT_NORMAL;
    if (weight >= (wxFONTWEIGHT_NORMAL + wxFONTWEIGHT_BOLD) / 2)
        return 92;
    if (weight <= (wxFONTWEIGHT_LIGHT + wxFONTWEIGHT_NORMAL) / 2)
        return 91;
    return 90;
}

wxFontWeight ToolkitFontWeight(int32_t fileWeight)
{
    switch (fileWeight)
    {
    case 92:
        return wxFONTWEIGHT_BOLD;
    case 91:
        return wxFONTWEIGHT_LIGHT;
    default:
        return wxFONTWEIGHT_NORMAL;
    }
}

namespace
{
// The text after leading white space, when all of it is an optional sign
// (only with signed) and at least one digit; the digits' value, unbounded
// above only by the caller's limit.
bool ParseDigits(const std::wstring& text, bool allowSign, long long limit, long long& value)
{
    size_t position = 0;
    while (position < text.size() && std::iswspace(static_cast<wint_t>(text[position])))
        ++position;
    bool negative = false;
    if (allowSign && position < text.size() && (text[position] == L'+' || text[position] == L'-'))
    {
        negative = text[position] == L'-';
        ++position;
    }
    if (position == text.size())
        return false;
    long long result = 0;
    for (; position < text.size(); ++position)
    {
        const wchar_t c = text[position];
        if (c < L'0' || c > L'9')
            return false;
        result = result * 10 + (c - L'0');
        if (result > limit + 1)
            return false;
    }
    value = negative ? -result : result;
    return true;
}
} // namespace

bool ParseDecimal(const std::wstring& text, int32_t& value)
{
    long long result = 0;
    if (!ParseDigits(text, true, std::numeric_limits<int32_t>::max(), result))
        return false;
    if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(result);
    return true;
}

bool ParseUnsignedDecimal(const std::wstring& text, uint32_t& value)
{
    long long result = 0;
    if (!ParseDigits(text, false, std::numeric_limits<uint32_t>::max(), result))
        return false;
    if (result > std::numeric_limits<uint32_t>::max())
        return false;
    value = static_cast<uint32_t>(result);
    return true;
}

const std::array<ResultSettingsAttribute, 7>& ResultSettingsAttributes()
{
    static const std::array<ResultSettingsAttribute, 7> attributes = {{
        {&DocXmlName::Diagram, tqResultDisplayOptions::ShownOnDiagram},
        {&DocXmlName::Output, tqResultDisplayOptions::ShownInOutputWindow},
        {&DocXmlName::OutputIfTooBig, tqResultDisplayOptions::ShownInOutputWindowIfTooBig},
        {&DocXmlName::Name, tqResultDisplayOptions::ShowName},
        {&DocXmlName::Intermediate, tqResultDisplayOptions::ShowIntermediate},
        {&DocXmlName::Assumptions, tqResultDisplayOptions::UseAssumptions},
        {&DocXmlName::Substitute, tqResultDisplayOptions::SubstituteIntermediate},
    }};
    return attributes;
}
