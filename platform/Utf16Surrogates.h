#pragma once

// The halves of a UTF-16 surrogate pair, which the text codecs join into one
// code point and the XML writers keep or leave out together. The lowest
// library holds them, so that every library above shares one definition.

inline bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Either half of a pair.
inline bool IsSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}
