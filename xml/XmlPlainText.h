#pragma once

#include <xercesc/sax/DocumentHandler.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

// The plain texts that the program's own XML writer gives for documents and
// undo snapshots, read without the parser library: the library spends most
// of a snapshot's reading on checks and tables such a text never needs.
//
// A plain text is UTF-16, low byte first, an optional byte-order mark, then
// exactly the writer's declaration <?xml version="1.0" encoding="UTF-16"?>,
// then one root element with comments and white space around it. Inside,
// only elements, comments, character data and CDATA sections; names of ASCII letters,
// digits, '_', '.' and '-' (no ':'), at most MaxPlainAttributes attributes an
// element; the five predefined entity references and no character
// references; no carriage return, and no character XML 1.0 cannot carry
// (nor U+0085 or U+2028); no surrogate in character data or CDATA sections. Anything else,
// well-formed or not, is no plain text and is left to the parser library,
// so that every text is read as the library reads it.
constexpr size_t MaxPlainAttributes = 64;
// A plain text's pieces are kept until it is handed on: past these many
// elements, end tags and pieces of character data, or attributes, or past
// 2^31 units, a text
// is left to the library, which holds none of them, so that a hostile text
// costs no more memory than its bytes' size again. A figure of the reader's
// most items stays below them.
constexpr size_t MaxPlainTokens = size_t(1) << 20;
constexpr size_t MaxPlainAttributeCount = size_t(1) << 21;

// A plain text checked and taken apart, to be handed to a handler.
class PlainXmlText
{
public:
    // Whether the bytes are a well-formed plain text: looks at all of them
    // and calls nothing. The text's events are kept for Deliver, which reads
    // the bytes again.
    bool Scan(const uint8_t* bytes, size_t length);

    // Hands the events of the text the last Scan accepted to the handler
    // as the parser library hands them for that text: startDocument, each
    // element's startElement with its attributes in written order, their
    // values with references replaced and tabs and line feeds as spaces,
    // the character data in between (perhaps in other pieces than the
    // library's), endElement, endDocument. The bytes must be as they were
    // scanned; whatever the handler throws passes on.
    void Deliver(xercesc::DocumentHandler& handler);

private:
    enum class Kind : uint8_t
    {
        Start,
        // An empty element's start, followed by its end.
        StartEnd,
        End,
        Text,
    };
    // A span of units of the text and whether it stands as written (no
    // reference, no tab or line feed of a value).
    struct Span
    {
        uint32_t start = 0;
        uint32_t size = 0;
        bool literal = true;
    };
    struct Token
    {
        Kind kind;
        // The name, or the character data.
        Span span;
        // The element's attributes in the attribute list.
        uint32_t firstAttribute = 0;
        uint32_t attributeCount = 0;
    };
    struct Attribute
    {
        Span name;
        Span value;
    };

    char16_t At(size_t i) const;
    bool Looking(const char16_t* literal, size_t size) const;
    bool SameUnits(const Span& a, const Span& b) const;
    void SkipSpaces();
    bool ReadName(Span& name);
    bool SkipReference();
    bool StepCharacter(bool pairs);
    bool SkipComment();
    // Keeps the token; false past MaxPlainTokens.
    bool AddToken(const Token& token);
    bool ReadStartTag();
    bool ReadValue(char16_t quote, Span& value);
    bool ReadEndTag();
    bool ReadCharacterData();
    // After "<![CDATA[": the section's characters, past "]]>".
    bool ReadCData();
    // Writes the units of the span, references replaced and, for a value,
    // tabs and line feeds as spaces, then a NUL; the place after it.
    char16_t* Put(char16_t* out, const Span& span, bool value) const;

    const uint8_t* bytes = nullptr;
    size_t count = 0;
    size_t at = 0;
    std::vector<Token> tokens;
    std::vector<Attribute> attributes;
    std::vector<size_t> open;
};

// Whether the bytes are a well-formed plain text (PlainXmlText::Scan).
bool IsPlainXmlText(const uint8_t* bytes, size_t length);
