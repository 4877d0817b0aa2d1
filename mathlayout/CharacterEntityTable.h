#pragma once

#include <cstdint>
#include <map>
#include <string>

// The named character references of HTML 4.01 that MathML texts use ("&int;",
// "&pi;", "&quot;"), which the XML parser cannot resolve without a document
// type: the MathML readers rewrite them before parsing. "&amp;", "&lt;" and
// "&gt;" are not in the table; they are left to the parser.

// The table: each reference, ampersand and semicolon included, to its code
// point. Filled on first use (BuildEntityTable); 249 entries.
const std::map<std::wstring, uint16_t>& CharacterEntityTable();

// Fills the table once; later calls return at once, also on other threads.
void BuildEntityTable();

// Replaces, in place, every reference of the table by the numeric character
// reference of its code point ("&int;" becomes "&#x222B;"), so that the
// parser reads the character while "&quot;" inside an attribute value does
// not end the value. References the table lacks stay as they are, and the
// parser then refuses them.
void ReplaceCharacterEntities(std::wstring& text);

// The reference of the table that starts with the "&" at the place: its
// numeric reference ("&#x222B;") and the place of its ";". Empty where no
// reference of the table starts there.
std::wstring NumericReferenceAt(const std::wstring& text, size_t at, size_t& end);

// The code point of the reference ("&int;" gives 0x222B); 0 for a text that is
// not in the table.
uint16_t EntityCodePoint(const std::wstring& entity);
