#include "fileformat/DocXmlGeometryHandlers.h"

#include "document/core/tqDoc.h"
#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "fileformat/DocXmlGeometryNames.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlReals.h"
#include "fileformat/DocXmlValues.h"
#include "numeric/s_line.h"

#include <memory>

namespace
{
ZRReal RealOr(tqXMLAttributeTable& attributes, const std::wstring& name, ZRReal fallback)
{
    return ParseRealOr(attributes[name], fallback);
}

} // namespace

void DXH_GeometryItem::Finish(tqXMLAttributeTable& attributes, const tqItemPtr& item)
{
    parser->RegisterItem(attributes[DocXmlName::Id], item, ParseInt(attributes[DocXmlName::Index]));
    parser->SetCurrentItemDrawIndex(ParseInt(attributes[DocXmlName::DrawIndex]));
}

tqItemWeakPtr DXH_GeometryItem::Reference(tqXMLAttributeTable& attributes, const std::wstring& name) const
{
    return parser->FindItem(attributes[name]);
}

void DXH_Point::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    const std::wstring name = attributes[DocXmlName::Name];
    const s_point position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    // A name another object holds already stays the engine's.
    const std::shared_ptr<tqPoint> point = document->AddPoint(position, ZRReal(0), name).lock();
    Finish(attributes, point);
}

void DXH_LineSegment::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    const tqItemWeakPtr first = Reference(attributes, DocXmlName::Point1);
    const tqItemWeakPtr second = Reference(attributes, DocXmlName::Point2);
    Finish(attributes, document->AddLineSegment(first, second).lock());
}

void DXH_Vector::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    const tqItemWeakPtr first = Reference(attributes, DocXmlName::Point1);
    const tqItemWeakPtr second = Reference(attributes, DocXmlName::Point2);
    Finish(attributes, document->AddVector(first, second).lock());
}

void DXH_LineInfinite::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    const s_line line(RealOr(attributes, DocXmlName::A, ZRReal(1.0)),
                      RealOr(attributes, DocXmlName::B, ZRReal(0.0)),
                      RealOr(attributes, DocXmlName::C, ZRReal(0.0)));
    Finish(attributes, document->AddLineInfinite(line, {}).lock());
}

void DXH_LineAxis::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    int32_t type = 0;
    if (!ParseDecimal(attributes[DocXmlName::Type], type))
        type = 0;
    tqItemPtr axis;
    if (type == 0)
        axis = document->EnsureHorizontalAxis().lock();
    else if (type == 1)
        axis = document->EnsureVerticalAxis().lock();
    Finish(attributes, axis);
}

void DXH_Circle::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    const tqItemWeakPtr centre = Reference(attributes, DocXmlName::Center);
    const tqItemWeakPtr radiusPoint = Reference(attributes, DocXmlName::Radius);
    Finish(attributes, document->AddCircle(centre, radiusPoint).lock());
}

void DXH_Conic::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    int32_t type = -1;
    if (!ParseDecimal(attributes[DocXmlName::Type], type))
        type = -1;
    tqItemPtr conic;
    if (type == 0 || type == 1)
        conic = document
                    ->AddCentralConic(Reference(attributes, DocXmlName::Focus0),
                                      Reference(attributes, DocXmlName::Focus1),
                                      Reference(attributes, DocXmlName::Perimeter0), type)
                    .lock();
    else if (type == tqConicParabolaKind)
        conic = document
                    ->AddParabola(Reference(attributes, DocXmlName::ParabolaFocus),
                                  Reference(attributes, DocXmlName::Vertex))
                    .lock();
    Finish(attributes, conic);
}

void DXH_Arc::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    const tqItemWeakPtr curve = Reference(attributes, DocXmlName::Curve);
    const tqItemWeakPtr first = Reference(attributes, DocXmlName::Point1);
    const tqItemWeakPtr second = Reference(attributes, DocXmlName::Point2);
    Finish(attributes, document->AddArc(curve, ZRReal(0.0), ZRReal(0.0), first, second).lock());
}

void RegisterGeometryHandlers(tqDocXmlParser& parser)
{
    parser.RegisterHandler(DocXmlName::PointElement, std::make_shared<DXH_Point>(&parser));
    parser.RegisterHandler(DocXmlName::LineSegmentElement, std::make_shared<DXH_LineSegment>(&parser));
    parser.RegisterHandler(DocXmlName::LineInfiniteElement, std::make_shared<DXH_LineInfinite>(&parser));
    parser.RegisterHandler(DocXmlName::LineAxisElement, std::make_shared<DXH_LineAxis>(&parser));
    parser.RegisterHandler(DocXmlName::VectorElement, std::make_shared<DXH_Vector>(&parser));
    parser.RegisterHandler(DocXmlName::CircleElement, std::make_shared<DXH_Circle>(&parser));
    parser.RegisterHandler(DocXmlName::ConicElement, std::make_shared<DXH_Conic>(&parser));
    parser.RegisterHandler(DocXmlName::ArcElement, std::make_shared<DXH_Arc>(&parser));
}
