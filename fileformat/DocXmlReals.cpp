#include "fileformat/DocXmlReals.h"

#include <charconv>
#include <cmath>
#include <string>

bool ParseRealText(const std::wstring& text, ZRReal& value)
{
    std::string narrow;
    for (const wchar_t c : text)
    {
        if (c > 0x7f)
            return false;
        narrow += static_cast<char>(c);
    }
    const size_t start = narrow.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return false;
    const char* first = narrow.data() + start;
    const char* last = narrow.data() + narrow.size();
    double number = 0;
    const std::from_chars_result result = std::from_chars(first, last, number);
    if (result.ec != std::errc() || result.ptr != last)
        return false;
    if (std::isnan(number))
        value = ZRReal(ZRReal::Indeterminate);
    else if (std::isinf(number))
        value = ZRReal(number > 0 ? ZRReal::PlusInfinity : ZRReal::MinusInfinity);
    else
        value = number;
    return true;
}

ZRReal ParseRealOr(const std::wstring& text, ZRReal fallback)
{
    ZRReal value = fallback;
    return ParseRealText(text, value) ? value : fallback;
}
