#pragma once

#include <cstdint>
#include <string>

// The wide-text operations the engine builds its texts with. A "unit" is one
// wchar_t of the string; indexes are clamped or ignored as each operation says,
// never trusted.

// Each byte of a NUL-terminated narrow text becomes one unit of the same value
// (no code-page conversion); a null pointer gives an empty string.
std::wstring WideStringFromNarrow(const char* text);

// The unit at index, clamped to 0 .. length - 1; 0 for an empty string.
wchar_t WideStringCharAt(const std::wstring& text, int32_t index);

// Sets the unit at index; an index outside 0 .. length - 1 is ignored.
void WideStringSetChar(std::wstring& text, int32_t index, wchar_t unit);

// Replaces the string's contents by the printf-style formatting of the
// arguments, in the "C" locale, however long the result.
void WideStringPrintf(std::wstring& text, const wchar_t* format, ...);

// The decimal digits of n, with a leading "-" when negative: the text of
// std::to_wstring, which formats through the wide printf machinery; the
// name generators number every new variable of an evaluation with it.
std::wstring DecimalText(int32_t n);

// The units from index (clamped to 0 .. length) to the end.
std::wstring WideStringFrom(const std::wstring& text, int32_t index);

// The first count units; the whole string when it is shorter; empty for count <= 0.
std::wstring WideStringLeft(const std::wstring& text, int32_t count);

// Reverses the string in place.
void WideStringReverse(std::wstring& text);

// Removes the last count units, emptying the string when count exceeds its length.
void WideStringDropLast(std::wstring& text, int32_t count);

// The literal text (nothing for null) followed by the string.
std::wstring WideStringConcat(const wchar_t* literal, const std::wstring& text);

// The index of the first unit equal to the given one, or -1.
int32_t WideStringFindChar(const std::wstring& text, wchar_t unit);

// The UTF-16 form of a text of code points: code points above U+FFFF become
// surrogate pairs, values that are no code point become U+FFFD.
std::u16string EncodeUtf16(const std::wstring& text);

// The code points of a UTF-16 text: surrogate pairs are joined; a surrogate
// without its partner is kept as it is, so every encoded text comes back.
std::wstring DecodeUtf16(const std::u16string& text);
