#include "algebra/base/WideString.h"

#include "algebra/base/CLocale.h"
#include "platform/Utf16Surrogates.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <vector>

namespace
{
// vswprintf tells neither the length it needs nor an overflow from an
// encoding error, so the buffer grows up to this size and then gives up.
constexpr size_t LargestPrintfBuffer = size_t(1) << 24;

constexpr char32_t ReplacementCharacter = 0xFFFD;

size_t ClampedIndex(const std::wstring& text, int32_t index)
{
    return static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(text.size())));
}
} // namespace

std::wstring WideStringFromNarrow(const char* text)
{
    std::wstring wide;
    for (const char* byte = text; byte && *byte; ++byte)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*byte)));
    return wide;
}

wchar_t WideStringCharAt(const std::wstring& text, int32_t index)
{
    if (text.empty())
        return 0;
    return text[std::min(ClampedIndex(text, index), text.size() - 1)];
}

void WideStringSetChar(std::wstring& text, int32_t index, wchar_t unit)
{
    if (index >= 0 && static_cast<size_t>(index) < text.size())
        text[static_cast<size_t>(index)] = unit;
}

void WideStringPrintf(std::wstring& text, const wchar_t* format, ...)
{
    ScopedCLocale cLocale;
    std::vector<wchar_t> buffer(256);
    for (;;)
    {
        va_list arguments;
        va_start(arguments, format);
        const int length = std::vswprintf(buffer.data(), buffer.size(), format, arguments);
        va_end(arguments);
        if (length >= 0)
        {
            text.assign(buffer.data(), static_cast<size_t>(length));
            return;
        }
        if (buffer.size() >= LargestPrintfBuffer)
        {
            text.clear();
            return;
        }
        buffer.resize(buffer.size() * 4);
    }
}

std::wstring WideStringFrom(const std::wstring& text, int32_t index)
{
    return text.substr(ClampedIndex(text, index));
}

std::wstring WideStringLeft(const std::wstring& text, int32_t count)
{
    return text.substr(0, ClampedIndex(text, count));
}

void WideStringReverse(std::wstring& text)
{
    std::reverse(text.begin(), text.end());
}

void WideStringDropLast(std::wstring& text, int32_t count)
{
    text.resize(text.size() - ClampedIndex(text, count));
}

std::wstring WideStringConcat(const wchar_t* literal, const std::wstring& text)
{
    return (literal ? std::wstring(literal) : std::wstring()) + text;
}

int32_t WideStringFindChar(const std::wstring& text, wchar_t unit)
{
    const size_t index = text.find(unit);
    return index == std::wstring::npos ? -1 : static_cast<int32_t>(index);
}

std::u16string EncodeUtf16(const std::wstring& text)
{
    std::u16string encoded;
    encoded.reserve(text.size());
    for (wchar_t unit : text)
    {
        char32_t codePoint = static_cast<char32_t>(unit);
        if (codePoint > 0x10FFFF)
            codePoint = ReplacementCharacter;
        if (codePoint <= 0xFFFF)
        {
            encoded.push_back(static_cast<char16_t>(codePoint));
            continue;
        }
        codePoint -= 0x10000;
        encoded.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
        encoded.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    }
    return encoded;
}

std::wstring DecodeUtf16(const std::u16string& text)
{
    std::wstring decoded;
    decoded.reserve(text.size());
    for (size_t index = 0; index < text.size(); ++index)
    {
        const char32_t unit = text[index];
        if (IsHighSurrogate(unit) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]))
        {
            const char32_t low = text[++index];
            decoded.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
        }
        else
            decoded.push_back(static_cast<wchar_t>(unit));
    }
    return decoded;
}

std::wstring DecimalText(int32_t n)
{
    wchar_t digits[12];
    wchar_t* end = digits + 12;
    wchar_t* first = end;
    int64_t magnitude = n < 0 ? -int64_t(n) : int64_t(n);
    do
    {
        *--first = wchar_t(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0)
        *--first = L'-';
    return std::wstring(first, end);
}
