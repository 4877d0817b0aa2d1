#include "render/images/polygons/tqPolygonImages.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/properties/CategoryDefaults.h"
#include "document/validators/NumericValidators.h"
#include "document/validators/ValidatorManager.h"
#include "geometry/engine/SymGCurvilinearPolygon.h"
#include "geometry/solver/gngon.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/curves/tqViewLineCacheDrawTarget.h"
#include "render/images/labels/tqResultImage.h"
#include "render/transform/tqZoom.h"

#include <array>
#include <cmath>

namespace
{
// The checks of a typed count, in the order they run.
struct CountValidators
{
    IsPositiveIntegerValidator range{3, 100};
    IsPositiveValidator positive;
    IsANumberValidator number;

    std::array<Validator*, 3> InOrder() { return {&range, &positive, &number}; }
};

// Fills and strokes the closed polygon of the model points under sub-part 1;
// the pen null leaves the outline unstroked.
void DrawFilledPolygon(bzDC* dc, tqZoom* zoom, const tqItem& item, const std::vector<s_point>& points,
                       const wxPen& pen)
{
    if (points.empty())
        return;
    std::vector<s_point> device;
    device.reserve(points.size());
    for (const s_point& point : points)
        device.push_back(zoom->ModelToDevice(point));
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    const wxBrush brush = item.GetDisplayProperties().GetFillBrush(item.GetCategory());
    dc->SetPen(pen);
    dc->SetBrush(brush);
    dc->DrawClippedPolygon(static_cast<int>(device.size()), device.data(), 0, 0,
                           brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT, wxODDEVEN_RULE);
}

wxPen ItemPen(const tqItem& item, tqZoom* zoom)
{
    return MakeScaledLinePen(item.GetDisplayProperties(), item.GetCategory(), zoom);
}

std::shared_ptr<tqPolyLineCollection> AsCollection(const tqItemWeakPtr& item)
{
    return std::dynamic_pointer_cast<tqPolyLineCollection>(item.lock());
}

wxPoint ToPixel(tqZoom* zoom, const s_point& model)
{
    return zoom->ModelToDevicePixel(model);
}
} // namespace

void tqPolygonImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const auto polygon = std::dynamic_pointer_cast<tqPolygon>(item.lock());
    if (!dc || !zoom || !polygon)
        return;
    std::vector<s_point> outline;
    tqDCDrawingContext context(dc);
    polygon->ComputeOutline(outline, zoom->GetVisibleRegion(), &context, zoom);
    DrawFilledPolygon(dc, zoom, *polygon, outline, ItemPen(*polygon, zoom));
}

void tqPolygonImage::DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                          tqItem::ItemLookup*, const SymScalar& variable, ZRReal value)
{
    const auto polygon = std::dynamic_pointer_cast<tqPolygon>(item.lock());
    const auto* exact = polygon ? dynamic_cast<const SymGCurvilinearPolygon*>(
                                      gobject_ptr_as_gcurvilinear_polygon(polygon->GetEngineObject()))
                                : nullptr;
    std::vector<s_point> outline;
    if (dc && zoom && exact && exact->VertexPointsAt(variable, value, outline))
        DrawFilledPolygon(dc, zoom, *polygon, outline, ItemPen(*polygon, zoom));
}

std::shared_ptr<tqItemTarget> tqPolyLineCollectionImage::CreateTarget(const tqItemWeakPtr& item,
                                                                      const wxRect* bounds, int subPart)
{
    const auto collection = AsCollection(item);
    if (!collection)
        return nullptr;
    auto request = MakeSymbolicRequest(item, bounds, collection->GetCountText());
    return std::make_shared<tqPolyLineCollectionItemTarget>(item, subPart, std::move(request));
}

bool tqPolyLineCollectionImage::GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width,
                                                  wxColour* colour)
{
    const auto collection = AsCollection(item);
    if (!collection)
        return false;
    const bool partSelected =
        subPart >= 1 && subPart <= 3 && tqPolyLineCollectionItemTarget::IsPartSelected(*collection, subPart);
    return CategoryHighlightStyle(partSelected ? DC_SELECTION : collection->GetHighlightCategory(), width,
                                  colour);
}

int tqPolyLineCollectionImage::GetValueSubpart() const
{
    return 2;
}

int tqPolyLineCollectionImage::ValidateValue(tqDoc*, const tqItemWeakPtr&, const SymExpression& value,
                                             bool strict)
{
    CountValidators validators;
    ValidatorManager manager(value);
    for (Validator* validator : validators.InOrder())
        manager.Add(validator);
    return manager.Check(strict);
}

wxString tqPolyLineCollectionImage::CountRefusal(const SymExpression& value)
{
    CountValidators validators;
    for (Validator* validator : validators.InOrder())
        if (!validator->Check(value))
            return validator->GetMessage();
    return wxString();
}

int tqPolyLineCollectionImage::GetLabelFlags() const
{
    return 2;
}

void tqPolyLineCollectionImage::DrawValueAndMarks(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const auto collection = AsCollection(item);
    if (!dc || !zoom || !collection || !(collection->GetCountValue().Value() > 1))
        return;
    const tqDCStateScope state(dc);
    const int charWidth = GetItemCharWidth(dc, zoom, collection.get());

    // The value label, centred on the attach point; its extent and clearance
    // are kept on the item for placing it.
    const tqResult result = collection->GetCountRecord();
    DrawAttributes attributes = MakeTextStyle(collection.get(), zoom);
    attributes.mode = collection->GetCalculationMode();
    const tqResultImage label;
    const wxSize size = label.GetLabelSize(dc, result, attributes, GetLabelFlags());
    const s_vector extent = zoom->DeviceOffsetToModel(size);
    collection->SetLabelExtent(s_vector(fabs(extent.x), fabs(extent.y)));
    collection->SetTwoPointClearance(zoom->PixelsToModelLength(4 * charWidth));
    dc->shapes.SetTarget(2);
    label.DrawLabelAt(dc, result, zoom->ModelToDevice(collection->GetAttachPoint(0)), attributes,
                      GetLabelFlags());

    // The dotted mark across the label side: a tick at each end, half a
    // model unit to either side, and three dots between them.
    s_point a(0, 0);
    s_point b(0, 0);
    collection->GetLabelSide(a, b);
    const s_vector d(b.x - a.x, b.y - a.y);
    const double length = std::hypot(d.x.Value(), d.y.Value());
    if (!(length > 0))
        return;
    const s_vector half(ZRReal(-d.y.Value() / length / 2), ZRReal(d.x.Value() / length / 2));
    dc->shapes.SetTarget(3);
    wxPen pen = ItemPen(*collection, zoom);
    pen.SetStyle(wxPENSTYLE_DOT);
    dc->SetPen(pen);
    for (const s_point& end : {a, b})
        dc->DrawLine(ToPixel(zoom, s_point(end.x - half.x, end.y - half.y)),
                     ToPixel(zoom, s_point(end.x + half.x, end.y + half.y)));
    const wxPen solid = ItemPen(*collection, zoom);
    dc->SetPen(solid);
    dc->SetBrush(wxBrush(solid.GetColour()));
    const int radius = charWidth / 2;
    for (const double share : {0.35, 0.5, 0.65})
        dc->DrawCircle(ToPixel(zoom, s_point(a.x + d.x * ZRReal(share), a.y + d.y * ZRReal(share))), radius);
}

void tqNgonImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const auto ngon = std::dynamic_pointer_cast<tqNgon>(item.lock());
    const auto* engine =
        ngon ? static_cast<const gngon*>(gobject_ptr_as_gngon(ngon->GetEngineObject())) : nullptr;
    if (!dc || !zoom || !ngon)
        return;
    std::vector<s_point> vertices;
    for (int32_t k = 0; engine && k < engine->sides(); ++k)
        if (const gobject* vertex = engine->PointAt(k))
            vertices.push_back(vertex->get_point());
    if (vertices.size() >= 3)
        DrawFilledPolygon(dc, zoom, *ngon, vertices, *wxTRANSPARENT_PEN);
    DrawValueAndMarks(dc, zoom, item);
}

void tqCurveApproximationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawValueAndMarks(dc, zoom, item);
}

tqPolyLineCollectionItemTarget::tqPolyLineCollectionItemTarget(const tqItemWeakPtr& item, int subPart,
                                                               std::shared_ptr<tqEditRequestSymbolic> request)
    : tqItemTarget(item, subPart), request(std::move(request))
{
}

bool tqPolyLineCollectionItemTarget::IsPartSelected(const tqPolyLineCollection& collection, int subPart)
{
    // The collection and its mark follow the collection's own selection,
    // the label that of the count.
    const bool whole = gobject_ptr_test_flag_bit10(collection.GetEngineObject());
    switch (subPart)
    {
    case 1:
    case 3:
        return whole;
    case 2:
        return collection.IsCountSelected();
    default:
        return whole || collection.IsCountSelected();
    }
}

bool tqPolyLineCollectionItemTarget::IsSelected() const
{
    const auto collection = AsCollection(item);
    return collection && IsPartSelected(*collection, subPart);
}

void tqPolyLineCollectionItemTarget::SetSelected(bool on)
{
    const auto collection = AsCollection(item);
    if (!collection)
        return;
    switch (subPart)
    {
    case 1:
    case 3:
        gobject_ptr_set_selected(collection->GetEngineObject(), on);
        break;
    case 2:
        collection->SetCountSelected(on);
        break;
    default:
        collection->SetSelected(on);
        break;
    }
}

std::shared_ptr<tqEditRequest> tqPolyLineCollectionItemTarget::GetEditRequest(tqDoc*)
{
    if (subPart != 2 && subPart != 0)
        return nullptr;
    return request;
}
