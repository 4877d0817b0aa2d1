#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <string>

// The handlers of points, segments, infinite lines, axes, vectors, circles,
// conics and arcs. Each makes its item at the start of its element through
// the document's own operation, registers it under the element's id (an
// empty item when the operation made nothing) and sets its draw index, so
// that the property blocks inside apply to it.
class DXH_GeometryItem : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;

protected:
    // Registers the item under "id" and "index" and sets "draw_index".
    void Finish(tqXMLAttributeTable& attributes, const tqItemPtr& item);
    // The item the reference attribute names, empty when it names none.
    tqItemWeakPtr Reference(tqXMLAttributeTable& attributes, const std::wstring& name) const;
};

#define QUORRIN_DECLARE_GEOMETRY_HANDLER(Class)                                                              \
    class Class : public DXH_GeometryItem                                                                    \
    {                                                                                                        \
    public:                                                                                                  \
        using DXH_GeometryItem::DXH_GeometryItem;                                                            \
        void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;               \
    };

QUORRIN_DECLARE_GEOMETRY_HANDLER(DXH_Point)
QUORRIN_DECLARE_GEOMETRY_HANDLER(DXH_LineSegment)
QUORRIN_DECLARE_GEOMETRY_HANDLER(DXH_LineInfinite)
QUORRIN_DECLARE_GEOMETRY_HANDLER(DXH_LineAxis)
QUORRIN_DECLARE_GEOMETRY_HANDLER(DXH_Vector)
QUORRIN_DECLARE_GEOMETRY_HANDLER(DXH_Circle)
QUORRIN_DECLARE_GEOMETRY_HANDLER(DXH_Conic)
QUORRIN_DECLARE_GEOMETRY_HANDLER(DXH_Arc)

#undef QUORRIN_DECLARE_GEOMETRY_HANDLER

// Registers the handlers above on the reader.
void RegisterGeometryHandlers(tqDocXmlParser& parser);
