#pragma once

#include "algebra/expr/SymExpression.h"
#include "xml/tqXMLDOM.h"
#include "mathlayout/Apply.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

// Builds one symbolic value (a scalar, vector or point) from a parsed
// content-MathML document: it reads the numbers, names and constants itself
// and opens one handler (Apply) per operator element, which builds the
// element's value from its children's values when the element ends. The
// presentation tokens in front of the first content element are skipped, so
// a document holding both forms yields its content.
class SymScalarVisitor : public tqXMLDOM::DOMVisitor
{
public:
    SymScalarVisitor();

    void StartElement(xercesc::DOMElement* element) override;
    void EndElement(xercesc::DOMElement* element) override;

    // The value of the handler on top, after a complete walk the first value
    // at the top level; false only without any handler.
    bool GetResult(SymExpression& value) const;

    // The handler for the element's tag name; a plain Apply for the root
    // (null) and for names without a handler of their own.
    std::unique_ptr<Apply> CreateHandler(xercesc::DOMElement* element) const;

private:
    void PushHandler(xercesc::DOMElement* element);
    void PopHandler();
    // Appends a value that is not empty to the top handler; false without one.
    bool AddArgument(const SymExpression& value);
    // The elements that read their own value at their start.
    void ReadVariable(xercesc::DOMElement* element);
    void ReadNumber(xercesc::DOMElement* element);
    void ReadDegree(xercesc::DOMElement* element);
    void ReadToken(xercesc::DOMElement* element);

    std::deque<std::unique_ptr<Apply>> handlers;
    bool contentStarted = false;
    int32_t listDepth = 0;
};

// The first child node of the element that is an element, or null.
xercesc::DOMElement* FirstChildElement(xercesc::DOMElement* element);
