#pragma once

#include "platform/Utf16Surrogates.h"

#include <cstdint>
#include <string>

// The characters XML 1.0 can carry. Everything that writes XML text leaves
// the others out, the document writer and the engine's MathML builders
// alike: a text holding one could be written but never read again. Kept in a
// header of its own, without the parser library, so that the libraries above
// this one share it without linking the parser.

// Whether XML 1.0 can carry the character: tab, line feed, carriage return
// and everything from the blank up, except surrogates (taken in pairs by the
// caller) and U+FFFE and U+FFFF.
inline bool IsXmlCharacter(char32_t character)
{
    const auto code = static_cast<uint32_t>(character);
    if (code < 0x20)
        return code == 0x9 || code == 0xA || code == 0xD;
    return code <= 0xD7FF || (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000;
}

// The text without the characters XML 1.0 cannot carry: control characters
// other than tab, line feed and carriage return, surrogates without their
// partner, U+FFFE and U+FFFF.
inline std::wstring WithoutCharactersXmlCannotCarry(const std::wstring& text)
{
    std::wstring kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t character = text[i];
        if (IsHighSurrogate(character) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
        {
            kept += character;
            kept += text[++i];
        }
        else if (IsXmlCharacter(character))
            kept += character;
    }
    return kept;
}
