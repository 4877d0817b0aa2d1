#include "fileformat/DocXmlPolygonElements.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/results/tqValueObjectPtr.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGCurveApproximationPolygonSegment.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/engine/SymGNgonPolygonSegment.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/solver/graph_kind.h"

namespace
{
const std::wstring PolygonElement = L"polygon";
const std::wstring NgonElement = L"ngon";
const std::wstring NgonItemElement = L"ngon_item";

const std::wstring CentreAttribute = L"center_pt";
const std::wstring RadiusPointAttribute = L"radius_pt";
const std::wstring SymbolIndexAttribute = L"symbol_index";
const std::wstring MaxIndexAttribute = L"max_index";
const std::wstring MaxVertexAttribute = L"max_vertex";
const std::wstring LastSegmentAttribute = L"last_seg_exists";
const std::wstring SidesName = L"sides";
const std::wstring PointType = L"point";

const std::wstring SegmentType = L"segment";
const std::wstring ArcType = L"arc";
const std::wstring CurveType = L"curve";
const std::wstring NgonType = L"ngon";

bool ParseBool(const std::wstring& text)
{
    return text == L"1" || text == L"true" || text == L"t";
}
} // namespace

// ------------------------------------------------------------------ writing

void tqDocXmlOutputVisitor::Visit(tqPolygon& item, const tqItemWeakPtr& self)
{
    const auto* polygon =
        static_cast<const gcurvilinear_polygon*>(gobject_ptr_as_gcurvilinear_polygon(item.GetEngineObject()));
    const auto itemOf = [&](gobject* object)
    {
        return object != nullptr && document != nullptr
                   ? document->FindItemForGObject(RefCountPtr(object), false)
                   : tqItemWeakPtr();
    };
    if (currentGroup == InclusionGroup)
    {
        // A polygon written alone brings its vertex points and their labels.
        if (DecideBase(self) && hasSelection && polygon != nullptr)
            for (int32_t i = 0; i < polygon->side_count(); ++i)
                if (const gpolygon_segment* side = polygon->side(i))
                {
                    PullInObject(side->first_end_point());
                    PullInObject(side->second_end_point());
                }
        return;
    }
    if (!WritesInGroup(self, PolygonsGroup))
        return;
    stream.StartElement(PolygonElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    for (int32_t i = 0; polygon != nullptr && i < polygon->side_count(); ++i)
    {
        const gpolygon_segment* side = polygon->side(i);
        if (side == nullptr)
            continue;
        std::wstring type;
        uint32_t along = 0;
        switch (side->kind_code())
        {
        case graph_kind::gpolygon_segment:
            type = SegmentType;
            break;
        case graph_kind::gcurve_approximation_polygon_segment:
        {
            const SymGCurveApproximation* curve =
                static_cast<const SymGCurveApproximationPolygonSegment*>(side)->Approximation();
            type = curve != nullptr && curve->is_arc() ? ArcType : CurveType;
            along = GetItemId(itemOf(const_cast<SymGCurveApproximation*>(curve)));
            break;
        }
        case graph_kind::gngon_polygon_segment:
        {
            SymGNgon* ngon = static_cast<const SymGNgonPolygonSegment*>(side)->Ngon();
            along = GetItemId(itemOf(ngon));
            type = along != 0 ? NgonType : SegmentType;
            break;
        }
        default:
            break;
        }
        stream.StartElement(DocXmlName::PolygonSegment);
        stream.WriteUnsignedAttribute(DocXmlName::Point1, GetItemId(itemOf(side->first_end_point())));
        stream.WriteUnsignedAttribute(DocXmlName::Point2, GetItemId(itemOf(side->second_end_point())));
        stream.WriteUnsignedAttribute(DocXmlName::SegmentObject, along);
        stream.WriteAttribute(DocXmlName::Type, type);
        stream.EndElement();
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqNgon& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        // Written only with every parent.
        DecideAttached(self);
        return;
    }
    if (!WritesInGroup(self, PolylineCollectionsGroup))
        return;
    const auto itemOf = [&](gobject* object)
    {
        return object != nullptr && document != nullptr
                   ? document->FindItemForGObject(RefCountPtr(object), false)
                   : tqItemWeakPtr();
    };
    auto* ngon = dynamic_cast<SymGNgon*>(gobject_ptr_object(item.GetEngineObject()));
    stream.StartElement(NgonElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    stream.WriteUnsignedAttribute(CentreAttribute, GetItemId(itemOf(item.GetCentreObject())));
    stream.WriteUnsignedAttribute(RadiusPointAttribute, GetItemId(itemOf(item.GetRadiusPointObject())));
    stream.WriteUnsignedAttribute(SymbolIndexAttribute, 0);
    std::vector<gobject*> vertices;
    if (ngon != nullptr)
    {
        int32_t first = 0;
        int32_t last = 0;
        ngon->GetExplicitRange(first, last);
        vertices = ngon->VertexPointTable();
        stream.WriteLongAttribute(MaxIndexAttribute, last);
        stream.WriteLongAttribute(MaxVertexAttribute, static_cast<int32_t>(vertices.size()) - 1);
        stream.WriteLongAttribute(LastSegmentAttribute, ngon->IsClosed() ? 1 : 0);
    }
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteValueObject(SidesName, tqValueObjectPtr(SymExpression(item.GetCount()), 0), false);
    for (gobject* vertex : vertices)
    {
        stream.StartElement(NgonItemElement);
        stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(itemOf(vertex)));
        stream.WriteAttribute(DocXmlName::Type, PointType);
        stream.EndElement();
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

// ------------------------------------------------------------------ reading

void DXH_Polygon::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    id = attributes[DocXmlName::Id];
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->RegisterItem(std::wstring(), tqItemPtr(), -1);
    parser->ClearPolygonSegments();
    parser->ClearSubElementLists();
}

void DXH_PolygonSegment::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    parser->AddPolygonSegment(
        parser->FindItem(attributes[DocXmlName::Point1]), parser->FindItem(attributes[DocXmlName::Point2]),
        parser->FindItem(attributes[DocXmlName::SegmentObject]), attributes[DocXmlName::Type]);
}

void DXH_Polygon::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return;
    tqDoc& document = *parser->GetDocument();
    document.DeselectAll();
    tqItemPtr polygon;
    const std::vector<tqDocXmlParser::PolygonSegment>& segments = parser->GetPolygonSegments();
    if (!segments.empty())
    {
        std::vector<tqDoc::PolygonSideRecord> sides;
        std::vector<tqItemWeakPtr> points;
        for (const tqDocXmlParser::PolygonSegment& segment : segments)
        {
            sides.push_back(
                tqDoc::PolygonSideRecord{segment.first, segment.second, segment.side, segment.kind});
            for (const tqItemWeakPtr& end : {segment.first, segment.second})
                if (!end.expired())
                    points.push_back(end);
        }
        polygon = document.AddCurvilinearPolygon(sides, points).lock();
    }
    else if (parser->GetSubElementCount(DocXmlName::Parent) > 0)
    {
        std::vector<RefCountPtr> vertices;
        std::vector<tqItemWeakPtr> kept;
        for (size_t i = 0; i < parser->GetSubElementCount(DocXmlName::Parent); ++i)
            if (const tqItemPtr parent = parser->FindItem(parser->GetParentId(i)).lock())
            {
                kept.push_back(parent);
                vertices.push_back(parent->GetEngineObject());
            }
        polygon = document.AddPolygonFromPoints(vertices, kept).lock();
    }
    if (!polygon)
        return;
    parser->SetItemDrawIndex(drawIndex, polygon);
    document.DeselectAll();
    ApplyProperties(polygon, parser->GetCurrentProperties());
    parser->RegisterItem(id, polygon, -1);
}

void DXH_Ngon::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    id = attributes[DocXmlName::Id];
    index = ParseInt(attributes[DocXmlName::Index]);
    centre = attributes[CentreAttribute];
    radiusPoint = attributes[RadiusPointAttribute];
    position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    maxIndex = ParseInt(attributes[MaxIndexAttribute]);
    maxVertex = ParseInt(attributes[MaxVertexAttribute]);
    lastSegmentExists = ParseBool(attributes[LastSegmentAttribute]);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->RegisterItem(std::wstring(), tqItemPtr(), -1);
    parser->ClearSymExpressions();
    parser->ClearSubElementLists();
}

void DXH_NgonItem::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser != nullptr)
        parser->AddSubElementValue(attributes[DocXmlName::Type], attributes[DocXmlName::Id]);
}

void DXH_Ngon::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return;
    const SymExpression sides = parser->GetSymExpressionWithDegrees(SidesName).first;
    std::vector<tqItemWeakPtr> vertices;
    for (size_t i = 0; i < parser->GetSubElementCount(PointType); ++i)
        vertices.push_back(parser->FindItem(parser->GetSubElementValue(PointType, i)));
    if (sides.IsEmpty() || sides.Object()->TypeCode() != ScalarExpressionKind)
        return;
    const tqItemPtr ngon =
        parser->GetDocument()
            ->AddNgon(parser->FindItem(centre), parser->FindItem(radiusPoint), sides.Object()->ToScalar(),
                      vertices, maxIndex, maxVertex, lastSegmentExists)
            .lock();
    ApplyPosition(ngon, position);
    ApplyProperties(ngon, parser->GetCurrentProperties());
    parser->RegisterItem(id, ngon, index);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

void RegisterPolygonHandlers(tqDocXmlParser& parser)
{
    parser.RegisterHandler(PolygonElement, std::make_shared<DXH_Polygon>(&parser));
    parser.RegisterHandler(DocXmlName::PolygonSegment, std::make_shared<DXH_PolygonSegment>(&parser));
    parser.RegisterHandler(NgonElement, std::make_shared<DXH_Ngon>(&parser));
    parser.RegisterHandler(NgonItemElement, std::make_shared<DXH_NgonItem>(&parser));
}
