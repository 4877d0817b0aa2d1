#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>

// The texts of the XML parser library are UTF-16 (XMLCh, 16 bits) while the
// program's wide strings hold one code point per unit (32 bits); these
// convert at that boundary. Surrogate pairs are joined and split, and a
// surrogate without its partner is kept as its own unit both ways, so every
// UTF-16 text a document holds comes back unchanged.

// The code points of count UTF-16 units.
std::wstring WideFromXmlText(const XMLCh* text, size_t count);

// The code points of a NUL-terminated UTF-16 text; empty for null.
std::wstring WideFromXmlText(const XMLCh* text);

// Puts the code points of the NUL-terminated UTF-16 text (empty for null)
// into wide, in the room it already has where that suffices.
void AssignWideFromXmlText(std::wstring& wide, const XMLCh* text);

// Adds the code points of count UTF-16 units to the end of wide. Units
// added apart are converted apart: a surrogate pair split between two
// additions stays two units.
void AppendWideFromXmlText(std::wstring& wide, const XMLCh* text, size_t count);

// The UTF-16 units of the text: code points above U+FFFF become surrogate
// pairs, values that are no code point become U+FFFD.
std::u16string XmlTextFromWide(const std::wstring& text);

// Writes the one or two units of the character as XmlTextFromWide does,
// and returns the place after them.
char16_t* PutXmlUnits(char16_t* out, wchar_t character);
