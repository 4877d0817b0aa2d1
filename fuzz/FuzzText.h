#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The text of UTF-8 bytes; a byte that starts no valid sequence stands for
// the character of its own value, so every input is some text.
inline std::wstring DecodeUtf8(const uint8_t* data, size_t size)
{
    std::wstring text;
    for (size_t i = 0; i < size;)
    {
        const uint8_t lead = data[i];
        const size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = i + length <= size;
        for (size_t k = 1; valid && k < length; ++k)
        {
            valid = (data[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (data[i + k] & 0x3F);
        }
        if (!valid || code > 0x10FFFF)
        {
            text += static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        text += static_cast<wchar_t>(code);
        i += length;
    }
    return text;
}
