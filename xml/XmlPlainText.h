#pragma once

#include <xercesc/sax/DocumentHandler.hpp>

#include <cstddef>
#include <cstdint>

// The plain texts that the program's own XML writer gives for documents and
// undo snapshots, read without the parser library: the library spends most
// of a snapshot's reading on checks and tables such a text never needs.
//
// A plain text is UTF-16, low byte first, an optional byte-order mark, then
// exactly the writer's declaration <?xml version="1.0" encoding="UTF-16"?>,
// then one root element with comments and white space around it. Inside,
// only elements, comments and character data; names of ASCII letters,
// digits, '_', '.' and '-' (no ':'), at most MaxPlainAttributes attributes an
// element; the five predefined entity references and no character
// references; no carriage return, and no character XML 1.0 cannot carry
// (nor U+0085 or U+2028); no surrogate in character data. Anything else,
// well-formed or not, is no plain text and is left to the parser library,
// so that every text is read as the library reads it.
constexpr size_t MaxPlainAttributes = 64;

// Whether the bytes are a well-formed plain text. Looks at all of them and
// calls nothing.
bool IsPlainXmlText(const uint8_t* bytes, size_t length);

// Hands a plain text's events to the handler as the parser library hands
// them for that text: startDocument, each element's startElement with its
// attributes in written order, their values with references replaced and
// tabs and line feeds as spaces, the character data in between (perhaps in
// other pieces than the library's), endElement, endDocument. Only for bytes
// IsPlainXmlText accepts; whatever the handler throws passes on.
void ReadPlainXmlText(const uint8_t* bytes, size_t length, xercesc::DocumentHandler& handler);
