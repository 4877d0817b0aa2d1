#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <string>

// The readers of named expressions and of formulas on the drawing. Both make
// their item at the end of the element, from the symbolic values and the
// formula layouts of its own children only.

// "expression": a named expression with its evaluated value.
class DXH_Expression : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    // The written value, or the stored result of the id while a snapshot of
    // the same document is restored; empty without one.
    tqValueObjectPtr Value() const;

    std::wstring resultName;
    s_point position{0, 0};
    int32_t valueMode = 0;
    int32_t valueIsValid = 0;
    int32_t valueId = -1;
};

// "expression_annotation": a formula shown on the drawing.
class DXH_ExpressionAnnotation : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    s_point position{0, 0};
};

void RegisterExpressionHandlers(tqDocXmlParser& parser);
