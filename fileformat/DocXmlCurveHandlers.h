#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <string>

// The readers of loci, traces and curve approximations. Each keeps its
// element's attributes at the start, when it begins an item that is made at
// the end, once the symbolic values and the listed items inside have been
// read.
class DXH_Locus : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::wstring id;
    int32_t index = -1;
    tqItemWeakPtr object;
    ZRReal start;
    ZRReal end;
    int branch = -1;
};

class DXH_Envelope : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::wstring id;
    int32_t index = -1;
    ZRReal start;
    ZRReal end;
    ZRReal steps;
};

// One traced item of the enclosing envelope, listed with the parents.
class DXH_EnvelopeItem : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

class DXH_CurveApproximation : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::wstring id;
    int32_t index = -1;
    std::wstring curve;
    s_point position{0, 0};
    bool closed = false;
    int32_t maxIndex = -1;
    int32_t maxVertex = -1;
    bool indeterminate = false;
};

// One vertex of the enclosing curve approximation, listed under its type.
class DXH_CurveApproximationItem : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// Registers the handlers above on the reader.
void RegisterCurveHandlers(tqDocXmlParser& parser);
