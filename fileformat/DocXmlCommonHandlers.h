#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <cstdint>
#include <string>

// The handlers of the sub-elements that every item element may carry, and
// of the category defaults.

// "symscalar": a symbolic value as content MathML, or as the hexadecimal
// text of its blob with "length" and "crc"; stored under its "name".
class DXH_SymExpression : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

protected:
    std::wstring valueName;
    // Whether the value's pending operations are carried out on reading.
    bool evaluate = true;
    int64_t length = 0;
    uint32_t crc = 0;
};

// "annotation": a formula layout as presentation MathML, with the angle
// mode it was written in; stored under its "name".
class DXH_Annotation : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::wstring layoutName;
    int32_t angleMode = 0;
    bool hasAngleMode = false;
};

// "result_settings": the display options of the item being read.
class DXH_ResultSettings : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// "parent" and "child": one more id in the enclosing element's parent list.
class DXH_Parent : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

class DXH_Child : public DXH_Parent
{
public:
    using DXH_Parent::DXH_Parent;
};

// "settings": the property blocks inside become the defaults of the
// category given by "index" (0 to 34; any other index stores nothing).
class DXH_Settings : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    int32_t category = -1;
};
