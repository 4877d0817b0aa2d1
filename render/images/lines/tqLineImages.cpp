#include "render/images/lines/tqLineImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGSegment.h"
#include "numeric/s_segment.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
// Whether the context limits drawing to a region of its own.
bool HasOwnClipRegion(const bzDC& dc)
{
    return dc.clipEnabled && !dc.visibleRect.IsEmpty();
}

// The part of the line inside the model region; false when it misses.
bool ClipLine(const s_line& line, const s_region& region, s_segment& piece)
{
    bool visible = false;
    piece = region.clip_line(line, visible);
    return visible;
}
} // namespace

void tqLineInfiniteImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqLineInfinite> line(item);
    if (!dc || !dc->GetDC() || !zoom || !line)
        return;
    DrawClippedLine(dc, zoom, *line.Get(), line->GetNumericLine());
}

void tqLineInfiniteImage::DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                               tqItem::ItemLookup*, const SymScalar& variable, ZRReal value)
{
    const tqItemLockOf<tqLine> line(item);
    if (!dc || !dc->GetDC() || !zoom || !line)
        return;
    const auto* engine = dynamic_cast<const SymGLine*>(gobject_ptr_object(line->GetEngineObject()));
    s_line evaluated;
    if (engine && engine->EvaluateAtVariable(variable, value, evaluated))
        DrawClippedLine(dc, zoom, *line.Get(), evaluated);
}

void tqLineInfiniteImage::DrawClippedLine(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_line& line)
{
    dc->shapes.SetTarget(1);
    const s_region region =
        HasOwnClipRegion(*dc) ? zoom->DeviceRectToModelRegion(dc->GetClipRect()) : zoom->GetVisibleRegion();
    s_segment piece(s_point(0, 0), s_point(0, 0));
    if (!ClipLine(line, region, piece))
        return;
    DrawPiece(dc, zoom, item, zoom->ModelToDevice(piece.start), zoom->ModelToDevice(piece.end));
}

void tqLineInfiniteImage::DrawPiece(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& from,
                                    const s_point& to)
{
    const tqDCStateScope state(dc);
    dc->SetPen(MakeScaledLinePen(item.GetDisplayProperties(), item.GetCategory(), zoom));
    dc->DrawSegment(from, to);
    dc->SetPen(*wxTRANSPARENT_PEN);
}

void tqLineAxisImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqLineAxis> axis(item);
    if (!dc || !dc->GetDC() || !zoom || !axis)
        return;
    dc->shapes.SetTarget(0);
    // The labels belong to the window, so an export's own clip region does
    // not cut the axis short of them.
    s_segment piece(s_point(0, 0), s_point(0, 0));
    if (!ClipLine(axis->GetNumericLine(), zoom->GetVisibleRegion(), piece))
        return;
    const s_point from = zoom->ModelToDevice(piece.start);
    const s_point to = zoom->ModelToDevice(piece.end);
    DrawPiece(dc, zoom, *axis.Get(), from, to);
    if (!labelPainter)
        return;
    const tqDCStateScope state(dc);
    if (from.y.Value() == to.y.Value())
        labelPainter->DrawAxisLabels(dc->GetDC(), axis->GetDisplayProperties(), 1);
    else if (from.x.Value() == to.x.Value())
        labelPainter->DrawAxisLabels(dc->GetDC(), axis->GetDisplayProperties(), 2);
}

void tqLineSegmentImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqLineSegment> segment(item);
    if (!dc || !dc->GetDC() || !zoom || !segment)
        return;
    dc->shapes.SetTarget(1);
    s_point first(0, 0);
    s_point second(0, 0);
    if (segment->GetFirstPointCoordinates(first) && segment->GetSecondPointCoordinates(second))
        DrawSegmentWithArrows(dc, zoom, *segment.Get(), first, second);
}

void tqLineSegmentImage::DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                              tqItem::ItemLookup*, const SymScalar& variable, ZRReal value)
{
    const tqItemLockOf<tqLineSegment> segment(item);
    if (!dc || !dc->GetDC() || !zoom || !segment)
        return;
    const auto* engine = dynamic_cast<const SymGSegment*>(gobject_ptr_object(segment->GetEngineObject()));
    s_point first(0, 0);
    s_point second(0, 0);
    if (engine && engine->EvaluateAtVariable(variable, value, first, second))
        DrawSegmentWithArrows(dc, zoom, *segment.Get(), first, second);
}

void tqLineSegmentImage::DrawSegmentWithArrows(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& p1,
                                               const s_point& p2)
{
    const tqDCStateScope state(dc);
    const s_point first = zoom->ModelToDevice(p1);
    const s_point second = zoom->ModelToDevice(p2);
    const tqDisplayProperties& props = item.GetDisplayProperties();
    const int category = item.GetCategory();
    dc->SetPen(MakeScaledLinePen(props, category, zoom));
    dc->DrawSegment(first, second);
    // Most segments have no head: their font and brush are not needed.
    const int placement = props.GetArrowPlacement(category);
    if (placement < 1 || placement > 4)
        return;

    const int unit = GetItemCharWidth(dc, zoom, &item);
    dc->SetBrush(wxBrush(props.GetLineColour(category), wxBRUSHSTYLE_SOLID));
    const double length = HeadLength * unit;
    const int headLength = static_cast<int>(length);
    const int halfWidth = static_cast<int>(HeadHalfWidth * unit);
    const s_vector back = s_vector_sub(first, second).unit();
    // Each head's shaft is exactly as long as the head, so it is drawn.
    const auto head = [&](const s_point& base, const s_point& tip) {
        dc->DrawArrowLine(base, tip, 1, halfWidth, headLength);
    };
    const auto along = [&](const s_point& from, double distance) {
        return s_point(s_vector_add(from, s_vector_scale_left(ZRReal(distance), back)));
    };
    if (placement == 1 || placement == 4)
        head(along(first, -length), first);
    if (placement == 2 || placement == 4)
        head(along(second, length), second);
    if (placement == 3)
    {
        const s_point middle = along(s_point::midpoint_of(first, second), -length / 2);
        head(along(middle, length), middle);
    }
}

int tqLineSegmentImage::GetPickPriority(tqItem* item, tqZoom* zoom, const wxRect* pickRect)
{
    const int kind = tqItemImage::GetPickPriority(item, zoom, pickRect);
    const auto* segment = dynamic_cast<const tqLineSegment*>(item);
    s_point first(0, 0);
    s_point second(0, 0);
    if (!segment || !zoom || !pickRect || !segment->GetFirstPointCoordinates(first) ||
        !segment->GetSecondPointCoordinates(second))
        return kind;
    const wxPoint a = zoom->ModelToDevicePixel(first);
    const wxPoint b = zoom->ModelToDevicePixel(second);
    const wxPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    const wxPoint centre((2 * pickRect->x + pickRect->width - 1) / 2, (2 * pickRect->y + pickRect->height - 1) / 2);
    const int reach = pickRect->width / 2 + 3;
    return std::hypot(centre.x - middle.x, centre.y - middle.y) <= reach ? 3 : kind;
}
