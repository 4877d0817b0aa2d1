#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <memory>
#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMLSParser;
class DOMNode;
class DOMText;
XERCES_CPP_NAMESPACE_END

class XmlSecurityLimits;

// Parses a text into a document tree and walks the tree with a visitor; the
// MathML readers are built on it.
//
// Parse answers false, never throws, for malformed text, for text that
// carries a document type declaration or names an external entity, and for
// any error of the parser library, and for elements nested deeper than
// MaxXmlElementDepth. Accept refuses a deeper tree too (a tree is walked
// without recursion), so that no walk can exhaust the stack.
class tqXMLDOM
{
public:
    // The walk's callbacks; each does nothing in the base. A node's start
    // comes before its children and its end after them.
    class DOMVisitor
    {
    public:
        virtual ~DOMVisitor() = default;
        virtual void BeginNode(xercesc::DOMNode* node);
        virtual void EndNode(xercesc::DOMNode* node);
        virtual void StartElement(xercesc::DOMElement* element);
        virtual void EndElement(xercesc::DOMElement* element);
        virtual void StartText(xercesc::DOMText* text);
        virtual void EndText(xercesc::DOMText* text);
    };

    tqXMLDOM();
    ~tqXMLDOM();
    tqXMLDOM(const tqXMLDOM&) = delete;
    tqXMLDOM& operator=(const tqXMLDOM&) = delete;

    // Parses the UTF-16 units of the text; a caller whose text has no XML
    // declaration puts one in front itself.
    bool Parse(const std::wstring& text);
    // The same for a text already in UTF-16 units.
    bool ParseUnits(const std::u16string& units);

    // Walks the document from its root element in document order. False,
    // with nothing called, when there is no document or no root element;
    // false, after the calls up to that point, when the tree nests deeper
    // than MaxXmlElementDepth.
    bool Accept(DOMVisitor& visitor) const;

    // Releases the document of the last parse and empties the error message.
    void Reset();

    // The parser library's message of the last failed parse.
    const std::wstring& ErrorMessage() const { return errorMessage; }

private:
    // Creates the builder on first use; false when that fails.
    bool EnsureBuilder();

    class ParseGuard;
    class DepthFilter;
    std::unique_ptr<ParseGuard> guard;
    std::unique_ptr<DepthFilter> depthFilter;
    std::unique_ptr<XmlSecurityLimits> securityLimits;
    xercesc::DOMLSParser* builder = nullptr;
    xercesc::DOMDocument* document = nullptr;
    std::wstring errorMessage;
};
