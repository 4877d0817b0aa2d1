#pragma once

#include <string>
#include <unordered_map>

// The attributes of one element, name to value. Looking up an attribute the
// element does not carry gives the empty text (operator[] inserts it), so to
// a reader an absent attribute and an empty one are the same.
using tqXMLAttributeTable = std::unordered_map<std::wstring, std::wstring>;

// The base of the element handlers of an XML reader (tqXMLParser): one object
// serves every occurrence of the element names it is registered under, nested
// ones included, and keeps its per-element state, which Reset clears.
class tqXMLHandler
{
public:
    virtual ~tqXMLHandler() = default;

    // Called right before every StartElement of this handler.
    virtual void Reset();
    // The element's name as written and its attributes; the table is dropped
    // after the call, so a handler copies what it needs.
    virtual void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes);
    // The element's name and the text directly inside it (before, between and
    // after its child elements, never a child's text), untrimmed.
    virtual void EndElement(const std::wstring& name, std::wstring text);

    // The booleans of the program's documents: true for exactly "1", "true"
    // or "t", false for every other text.
    static bool ParseBool(const std::wstring& text);
};
