#include "fileformat/DocXmlReals.h"

#include <charconv>
#include <cmath>
#include <string>

bool ParseRealText(const std::wstring& text, ZRReal& value)
{
    // The numbers the writer gives fit the room on the stack; a longer text
    // is narrowed into a string of its own.
    constexpr size_t Room = 64;
    char room[Room];
    std::string longer;
    char* narrow = room;
    if (text.size() > Room)
    {
        longer.resize(text.size());
        narrow = longer.data();
    }
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] > 0x7f)
            return false;
        narrow[i] = static_cast<char>(text[i]);
    }
    const char* first = narrow;
    const char* const last = narrow + text.size();
    while (first != last && (*first == ' ' || *first == '\t' || *first == '\r' || *first == '\n'))
        ++first;
    if (first == last)
        return false;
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
