#include "render/images/points/tqPointImage.h"

#include "document/core/tqItemLock.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointProportional.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/graph_kind.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/transform/tqZoom.h"

#include <algorithm>
#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
s_point Offset(const s_point& from, ZRReal length, const s_vector& direction)
{
    return s_point(s_vector_add(from, s_vector_scale_left(length, direction)));
}
} // namespace

s_point tqPointImage::DevicePosition(const tqItem& item, tqZoom* zoom)
{
    if (!zoom)
        return s_point(0, 0);
    s_point position(0, 0);
    item.GetPosition(position);
    return zoom->ModelToDevice(position);
}

void tqPointImage::DrawDisc(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& device)
{
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    const tqDisplayProperties& props = item.GetDisplayProperties();
    const int category = item.GetCategory();
    const double scaled = props.GetPointSize(category) * zoom->GetSizeScale().Value();
    const int radius = std::max(1, static_cast<int>(scaled));
    const wxColour colour = props.GetPointColour(category);
    dc->SetPen(wxPen(colour, 2, wxPENSTYLE_SOLID));
    dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc->DrawCircle(device, ZRReal(radius));
}

void tqPointImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqPoint> point(item);
    if (!dc || !dc->GetDC() || !zoom || !point)
        return;
    DrawDisc(dc, zoom, *point.Get(), DevicePosition(*point.Get(), zoom));
}

void tqPointImage::DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup*,
                                        const SymScalar& variable, ZRReal value)
{
    const tqItemLockOf<tqPoint> point(item);
    if (!dc || !dc->GetDC() || !zoom || !point)
        return;
    const auto* vertex = dynamic_cast<const SymGPoint*>(gobject_ptr_object(point->GetEngineObject()));
    s_point position(0, 0);
    if (!vertex || !vertex->EvaluateAtVariable(variable, value, position))
        return;
    if (!position.x.IsFinite() || !position.y.IsFinite())
        return;
    DrawDisc(dc, zoom, *point.Get(), zoom->ModelToDevice(position));
}

bool tqPointProportionalImage::ComputeTicks(bzDC* dc, tqZoom* zoom, tqItem* item, Tick& start, Tick& pos)
{
    auto* proportional = dynamic_cast<tqPointProportional*>(item);
    if (!dc || !zoom || !proportional)
        return false;
    const int unit = GetItemCharWidth(dc, zoom, item);
    const ZRReal tickLength = zoom->PixelsToModelLength(3 * unit);
    const ZRReal arrowLength = zoom->PixelsToModelLength(2 * unit);
    proportional->SetAttachmentValue(zoom->PixelsToModelLength(5 * unit));

    const s_vector normalStart = proportional->GetNormalAtStart();
    const s_vector normalPos = proportional->GetNormalAtPoint();
    start.foot = proportional->GetPathStart();
    pos.foot = proportional->GetPointPosition();
    const s_vector tangentStart = normalStart.unit_perpendicular();
    const s_vector tangentPos = normalPos.unit_perpendicular();

    // Straight paths drawn left to right keep their ticks on the other side,
    // so a figure reads the same whichever way its segment was drawn.
    const gobject* path = gobject_ptr_object(proportional->GetPathObject());
    const int kind = path ? path->kind_code() : -1;
    const bool straight = kind == graph_kind::gline || kind == graph_kind::gsegment || kind == graph_kind::gvector;
    const ZRReal side = straight && proportional->GetPathEnd().x.Value() > start.foot.x.Value() ? ZRReal(0) - tickLength
                                                                                                : tickLength;
    start.end = Offset(start.foot, side, normalStart);
    pos.end = Offset(pos.foot, side, normalPos);
    start.middle = s_point::midpoint_of(start.foot, start.end);
    pos.middle = s_point::midpoint_of(pos.foot, pos.end);

    const ZRReal along = ArrowSense(*proportional, start, pos) ? arrowLength : ZRReal(0) - arrowLength;
    start.arrow = Offset(start.middle, along, tangentStart);
    pos.arrow = Offset(pos.middle, ZRReal(0) - along, tangentPos);
    return true;
}

bool tqPointProportionalImage::ArrowSense(const tqItem& item, const Tick& start, const Tick& pos)
{
    const auto* proportional = dynamic_cast<const tqPointProportional*>(&item);
    const gobject* path = proportional ? gobject_ptr_object(proportional->GetPathObject()) : nullptr;
    if (!path)
        return false;
    switch (path->kind_code())
    {
    case graph_kind::gcircle:
    case graph_kind::gcentral_conic:
        return true;
    case graph_kind::gline:
    case graph_kind::function_graph:
    {
        const ZRReal dy = start.foot.y - start.end.y;
        if (start.foot.x.Value() >= pos.foot.x.Value() && dy.Value() >= 0)
            return false;
        return !(start.foot.x < pos.foot.x && dy <= ZRReal(0));
    }
    default:
        return false;
    }
}

void tqPointProportionalImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqPointProportional> proportional(item);
    if (!dc || !dc->GetDC() || !zoom || !proportional)
        return;
    Tick start{s_point(0, 0), s_point(0, 0), s_point(0, 0), s_point(0, 0)};
    Tick pos = start;
    ComputeTicks(dc, zoom, proportional.Get(), start, pos);
    const tqDCStateScope state(dc);

    DrawAttributes attributes = MakeTextStyle(proportional.Get(), zoom);
    attributes.mode = proportional->GetCalculationMode();
    dc->shapes.SetTarget(1);
    label.DrawLabelAt(dc, proportional->GetValueObject(), zoom->ModelToDevice(proportional->GetAttachPoint(0)),
                      attributes, GetLabelFlags());
    dc->shapes.SetTarget(0);

    const tqDisplayProperties& props = proportional->GetDisplayProperties();
    const int category = proportional->GetCategory();
    if (props.GetHideSymbol(category))
        return;
    dc->SetPen(MakeScaledLinePen(props, category, zoom));
    const int head = GetItemCharWidth(dc, zoom, proportional.Get());
    dc->SetBrush(wxBrush(props.GetLineColour(3), wxBRUSHSTYLE_SOLID));
    for (const Tick* tick : {&pos, &start})
    {
        const s_point foot = zoom->ModelToDevice(tick->foot);
        const s_point end = zoom->ModelToDevice(tick->end);
        const s_point middle = zoom->ModelToDevice(tick->middle);
        const s_point arrow = zoom->ModelToDevice(tick->arrow);
        dc->DrawSegment(foot, end);
        dc->DrawSegment(middle, arrow);
        dc->DrawArrowLine(middle, arrow, 1, static_cast<int>(head * 0.5), head);
    }
}

std::shared_ptr<tqItemTarget> tqPointProportionalImage::CreateTarget(const tqItemWeakPtr& item,
                                                                     const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqPointProportional> proportional(item);
    if (!proportional)
        return nullptr;
    auto request = MakeSymbolicRequest(item, bounds, proportional->GetValueText());
    return std::make_shared<tqPointProportionalTarget>(item, subPart, request);
}

int tqPointProportionalImage::ValidateValue(tqDoc* doc, const tqItemWeakPtr&, const SymExpression& value,
                                            bool strict)
{
    return ValidateScalarAmount(doc, value, strict);
}

tqPointProportionalTarget::tqPointProportionalTarget(const tqItemWeakPtr& item, int subPart,
                                                     std::shared_ptr<tqEditRequestSymbolic> request)
    : tqTextPartTarget(item, subPart, std::move(request))
{
}
