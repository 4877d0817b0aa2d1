#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <string>

// The readers of the polygon and n-gon elements. Both collect at the start
// of the element and build the item at its end, once the children are in.

// "polygon": from its "polygon_segment" children, or, in files that give
// the vertices as "parent" children, from those points.
class DXH_Polygon : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::wstring id;
};

// "polygon_segment": one side of the enclosing polygon.
class DXH_PolygonSegment : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// "ngon": the regular n-gon of its centre and radius point with its number
// of sides and its vertex points.
class DXH_Ngon : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::wstring id;
    int32_t index = -1;
    std::wstring centre;
    std::wstring radiusPoint;
    s_point position{0, 0};
    int32_t maxIndex = -1;
    int32_t maxVertex = -1;
    bool lastSegmentExists = false;
};

// "ngon_item": one vertex point of the enclosing n-gon.
class DXH_NgonItem : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// Registers the handlers of the polygon and n-gon elements with the reader.
void RegisterPolygonHandlers(tqDocXmlParser& parser);
