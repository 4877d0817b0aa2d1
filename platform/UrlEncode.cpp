#include "platform/UrlEncode.h"

#include <cstdint>

namespace
{
bool IsCopiedUnchanged(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'*' ||
           c == L'-' || c == L'@' || c == L'_';
}

void AppendByte(std::wstring& out, unsigned byte)
{
    static constexpr wchar_t digits[] = L"0123456789ABCDEF";
    out += L'%';
    out += digits[(byte >> 4) & 0xF];
    out += digits[byte & 0xF];
}

void AppendUtf8(std::wstring& out, std::uint32_t code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80)
        AppendByte(out, code);
    else if (code < 0x800)
    {
        AppendByte(out, 0xC0 | (code >> 6));
        AppendByte(out, 0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        AppendByte(out, 0xE0 | (code >> 12));
        AppendByte(out, 0x80 | ((code >> 6) & 0x3F));
        AppendByte(out, 0x80 | (code & 0x3F));
    }
    else
    {
        AppendByte(out, 0xF0 | (code >> 18));
        AppendByte(out, 0x80 | ((code >> 12) & 0x3F));
        AppendByte(out, 0x80 | ((code >> 6) & 0x3F));
        AppendByte(out, 0x80 | (code & 0x3F));
    }
}
} // namespace

std::wstring UrlEncode(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size() * 3);
    for (wchar_t c : text)
    {
        if (IsCopiedUnchanged(c))
            out += c;
        else if (c == L'\n')
            out += L"%0D%0A";
        else
            AppendUtf8(out, static_cast<std::uint32_t>(c));
    }
    return out;
}
