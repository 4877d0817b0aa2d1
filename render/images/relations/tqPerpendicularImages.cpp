#include "render/images/relations/tqPerpendicularImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/tqLine.h"
#include "document/items/tqRelationItems.h"
#include "numeric/intersections.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/transform/tqZoom.h"

#include <limits>
#include <wx/pen.h>

namespace
{
bzAngleQuadrant QuadrantOfPlacement(uint16_t placement)
{
    return bzAngleQuadrant((placement & 0xff) != 0, (placement >> 8) != 0);
}

uint16_t PlacementOfQuadrant(const bzAngleQuadrant& quadrant)
{
    return static_cast<uint16_t>((quadrant.firstDirection ? 1 : 0) | (quadrant.secondDirection ? 1 << 8 : 0));
}

// The quadrant of index i: the first flag in bit 0, the second in bit 1.
bzAngleQuadrant QuadrantOfIndex(int i)
{
    return bzAngleQuadrant((i & 1) != 0, ((i >> 1) & 1) != 0);
}

// The side along one line: its way from the corner, reversed against the
// line's own, and its ends in the order seen from the corner.
tqRightAngleSide LineSide(const tqLine& line, bool along)
{
    tqRightAngleSide side;
    const s_vector direction = line.GetDirection().unit();
    s_point first(0, 0);
    s_point second(0, 0);
    const bool hasFirst = line.GetFirstPointCoordinates(first);
    const bool hasSecond = line.GetSecondPointCoordinates(second);
    side.direction = along ? direction : direction.negated();
    side.nearEnd = along ? first : second;
    side.hasNearEnd = along ? hasFirst : hasSecond;
    side.farEnd = along ? second : first;
    side.hasFarEnd = along ? hasSecond : hasFirst;
    return side;
}

// How far ahead of the corner the side's far end lies: without one, without
// limit; -1 when it is not ahead.
ZRReal RoomAhead(const s_point& corner, const tqRightAngleSide& side)
{
    if (!side.hasFarEnd)
        return ZRReal(std::numeric_limits<double>::infinity());
    const s_vector ahead = s_vector_sub(side.farEnd, corner);
    return s_vector_dot(ahead, side.direction) > ZRReal(0) ? ahead.length() : ZRReal(-1);
}

// Every item of a document holds its category's style as its own, so a
// style of its own is one the user set apart from the category's.
bool HasOwnLineStyle(const tqDisplayProperties& props, int category)
{
    const tqDisplayProperties defaults;
    return props.IsSet(PropertySelector(DP_LINE_STYLE)) &&
           props.GetLineStyle(category) != defaults.GetLineStyle(category);
}

s_point Along(const s_point& from, ZRReal distance, const s_vector& direction)
{
    return s_point(s_vector_add(from, s_vector_scale_left(distance, direction)));
}
} // namespace

void tqPerpendicularImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLock locked(item);
    if (!dc || !dc->GetDC() || !zoom || !locked)
        return;
    tqRightAngleGeometry geometry;
    if (!ComputeGeometry(dc, zoom, *locked.Get(), geometry))
        return;
    dc->shapes.SetTarget(0);
    const s_point a = zoom->ModelToDevice(geometry.a);
    const s_point b = zoom->ModelToDevice(geometry.b);
    const s_point c = zoom->ModelToDevice(geometry.c);
    const tqDCStateScope state(dc);
    const tqDisplayProperties& props = locked->GetDisplayProperties();
    const int category = locked->GetCategory();
    dc->SetPen(MakeScaledLinePen(props, category, zoom));
    dc->DrawSegment(a, b);
    dc->DrawSegment(b, c);
    dc->SetPen(*wxTRANSPARENT_PEN);
    if (geometry.extension1.present || geometry.extension2.present)
    {
        wxPen dashed = MakeScaledLinePen(props, category, zoom);
        if (!HasOwnLineStyle(props, category))
            tqDisplayProperties::ApplyLineStyleToPen(dashed, wxPENSTYLE_LONG_DASH);
        dc->SetPen(dashed);
        for (const tqRightAngleExtension* extension : {&geometry.extension1, &geometry.extension2})
            if (extension->present)
                dc->DrawSegment(zoom->ModelToDevice(extension->start), zoom->ModelToDevice(extension->end));
        dc->SetPen(*wxTRANSPARENT_PEN);
    }
    const wxRect icon(zoom->ModelToDevicePixel(geometry.b), wxSize(0, 0));
    DrawListIcon(dc, locked.Get(), &icon);
}

bool tqPerpendicularImage::GetCorner(const tqItem& item, s_point& corner)
{
    tqLine* first = nullptr;
    tqLine* second = nullptr;
    if (!GetLines(item, first, second) || !first || !second)
        return false;
    int flag = 0;
    corner = s_line_intersect(first->GetNumericLine(), second->GetNumericLine(), flag, s_point(0, 0));
    // Flag 1: parallel lines apart, without a common point.
    return flag != 1;
}

void tqPerpendicularImage::ComputeSymbolPoints(tqZoom*, ZRReal size, tqRightAngleGeometry& geometry)
{
    const s_vector e1 = s_vector_scale_left(size, geometry.side1.direction);
    s_vector n = geometry.side1.direction.unit_perpendicular();
    if (s_vector_dot(n, geometry.side2.direction) < ZRReal(0))
        n = n.negated();
    const s_vector e2 = s_vector_scale_left(size, n);
    geometry.a = s_point(s_vector_add(geometry.corner, e1));
    geometry.b = s_point(s_vector_add(geometry.a, e2));
    geometry.c = s_point(s_vector_add(geometry.corner, e2));
}

bool tqPerpendicularImage::ComputeGeometry(bzDC* dc, tqZoom* zoom, tqItem& item,
                                           tqRightAngleGeometry& geometry)
{
    const ZRReal size = GetSymbolSize(dc, zoom, &item);
    if (!GetCorner(item, geometry.corner) ||
        !PlaceSymbol(item, geometry.corner, size, geometry.side1, geometry.side2))
        return false;
    geometry.extension1 = ComputeExtension(geometry.corner, geometry.side1);
    geometry.extension2 = ComputeExtension(geometry.corner, geometry.side2);
    ComputeSymbolPoints(zoom, size, geometry);
    return true;
}

bool tqPerpendicularImage::SetQuadrant(tqItem& item, const bzAngleQuadrant& quadrant)
{
    auto* perpendicular = dynamic_cast<tqPerpendicular*>(&item);
    if (!perpendicular)
        return false;
    perpendicular->SetPlacement(PlacementOfQuadrant(quadrant));
    return true;
}

bool tqPerpendicularImage::GetQuadrant(const tqItem& item, bzAngleQuadrant& quadrant)
{
    const auto* perpendicular = dynamic_cast<const tqPerpendicular*>(&item);
    if (!perpendicular)
        return false;
    quadrant = QuadrantOfPlacement(perpendicular->GetPlacement());
    return true;
}

bool tqPerpendicularImage::GetLines(const tqItem& item, tqLine*& first, tqLine*& second)
{
    const auto* perpendicular = dynamic_cast<const tqPerpendicular*>(&item);
    if (!perpendicular)
        return false;
    // The lines are the document's; they outlive the drawing that asks.
    first = perpendicular->GetFirstLine().get();
    second = perpendicular->GetSecondLine().get();
    return true;
}

ZRReal tqPerpendicularImage::GetSymbolSize(bzDC* dc, tqZoom* zoom, const tqItem* item)
{
    if (!dc || !zoom || !item)
        return ZRReal(0);
    return zoom->PixelsToModelLength(2 * GetItemCharWidth(dc, zoom, item));
}

bool tqPerpendicularImage::BuildSides(const tqItem& item, const bzAngleQuadrant& quadrant,
                                      tqRightAngleSide& side1, tqRightAngleSide& side2)
{
    tqLine* first = nullptr;
    tqLine* second = nullptr;
    if (!GetLines(item, first, second) || !first || !second)
        return false;
    side1 = LineSide(*first, quadrant.firstDirection);
    side2 = LineSide(*second, quadrant.secondDirection);
    return true;
}

ZRReal tqPerpendicularImage::MeasureRoom(const s_point& corner, const tqRightAngleSide& side1,
                                         const tqRightAngleSide& side2, ZRReal margin)
{
    ZRReal room1 = RoomAhead(corner, side1);
    if (room1 > ZRReal(0))
        room1 = room1 - margin;
    if (!(room1 > ZRReal(0)))
        return ZRReal(-1);
    ZRReal room2 = RoomAhead(corner, side2);
    if (room2 > ZRReal(0))
        room2 = room2 - margin;
    if (!(room2 > ZRReal(0)))
        return ZRReal(-1);
    return room1 < room2 ? room1 : room2;
}

bool tqPerpendicularImage::PlaceSymbol(tqItem& item, const s_point& corner, ZRReal size,
                                       tqRightAngleSide& side1, tqRightAngleSide& side2)
{
    bzAngleQuadrant quadrant;
    const ZRReal margin = ZRReal(0.25) * size;
    if (!GetQuadrant(item, quadrant) || !BuildSides(item, quadrant, side1, side2))
        return false;
    if (MeasureRoom(corner, side1, side2, margin) >= ZRReal(0))
        return true;
    ZRReal room(-1);
    if (!FindBestQuadrant(item, corner, margin, quadrant, side1, side2, room) || !(room > ZRReal(0)))
        return false;
    SetQuadrant(item, quadrant);
    return true;
}

bool tqPerpendicularImage::FindBestQuadrant(const tqItem& item, const s_point& corner, ZRReal margin,
                                            bzAngleQuadrant& best, tqRightAngleSide& side1,
                                            tqRightAngleSide& side2, ZRReal& room)
{
    room = ZRReal(-1);
    bool found = false;
    for (int i = 0; i < 4; ++i)
    {
        const bzAngleQuadrant quadrant = QuadrantOfIndex(i);
        tqRightAngleSide first;
        tqRightAngleSide second;
        if (!BuildSides(item, quadrant, first, second))
            continue;
        const ZRReal candidate = MeasureRoom(corner, first, second, margin);
        if (candidate > room && candidate >= ZRReal(0))
        {
            room = candidate;
            best = quadrant;
            side1 = first;
            side2 = second;
            found = true;
        }
    }
    return found;
}

tqRightAngleExtension tqPerpendicularImage::ComputeExtension(const s_point& corner,
                                                             const tqRightAngleSide& side)
{
    tqRightAngleExtension extension;
    if (side.hasNearEnd && s_vector_dot(s_vector_sub(corner, side.nearEnd), side.direction) < ZRReal(0))
    {
        extension.present = true;
        extension.start = corner;
        extension.end = side.nearEnd;
    }
    return extension;
}

void tqPerpendicularAnnotationImage::ComputeSymbolPoints(tqZoom*, ZRReal size, tqRightAngleGeometry& geometry)
{
    const s_vector e1 = s_vector_scale_left(size, geometry.side1.direction);
    const s_vector e2 = s_vector_scale_left(size, geometry.side2.direction);
    geometry.a = s_point(s_vector_add(geometry.corner, e1));
    geometry.b = s_point(s_vector_add(geometry.a, e2));
    geometry.c = s_point(s_vector_add(geometry.corner, e2));
}

bool tqPerpendicularAnnotationImage::GetLines(const tqItem& item, tqLine*& first, tqLine*& second)
{
    if (!dynamic_cast<const tqPerpendicularAnnotation*>(&item) ||
        !tqPerpendicularImage::GetLines(item, first, second))
        return false;
    return first && second;
}

bool tqTangencyImage::GetCorner(const tqItem& item, s_point& corner)
{
    const auto* tangency = dynamic_cast<const tqTangency*>(&item);
    if (!tangency)
        return false;
    tqTangency::SymbolFrame frame;
    tangency->ComputeSymbolFrame(frame);
    corner = frame.touchingPoint;
    return true;
}

bool tqTangencyImage::ComputeGeometry(bzDC* dc, tqZoom* zoom, tqItem& item, tqRightAngleGeometry& geometry)
{
    const auto* tangency = dynamic_cast<const tqTangency*>(&item);
    if (!tangency)
        return false;
    tqTangency::SymbolFrame frame;
    tangency->ComputeSymbolFrame(frame);
    const s_point p(frame.firstReference);
    const s_point q(frame.secondReference);
    geometry.corner = frame.touchingPoint;
    geometry.extension1 = {true, p, q};
    const ZRReal half = s_vector_sub(q, p).length() * ZRReal(0.5);
    const s_vector tangent = frame.tangentLine.normal.unit_perpendicular();
    geometry.extension2 = {true, Along(geometry.corner, ZRReal(0) - half, tangent),
                           Along(geometry.corner, half, tangent)};
    const s_vector away = s_vector_sub(p, q);
    for (int i = 0; i < 4; ++i)
    {
        const bzAngleQuadrant quadrant = QuadrantOfIndex(i);
        const s_vector normal = bzAngleQuadrant::Direction(frame.normalLine);
        const s_vector along = bzAngleQuadrant::Direction(frame.tangentLine);
        geometry.side1.direction = quadrant.firstDirection ? normal : normal.negated();
        geometry.side2.direction = quadrant.secondDirection ? along : along.negated();
        if (s_vector_dot(geometry.side1.direction, away) > ZRReal(0))
            break;
    }
    ComputeSymbolPoints(zoom, GetSymbolSize(dc, zoom, &item), geometry);
    return true;
}

bool tqTangencyImage::SetQuadrant(tqItem& item, const bzAngleQuadrant& quadrant)
{
    auto* tangency = dynamic_cast<tqTangency*>(&item);
    if (!tangency)
        return false;
    tangency->SetPlacement(PlacementOfQuadrant(quadrant));
    return true;
}

bool tqTangencyImage::GetQuadrant(const tqItem& item, bzAngleQuadrant& quadrant)
{
    const auto* tangency = dynamic_cast<const tqTangency*>(&item);
    if (!tangency)
        return false;
    quadrant = QuadrantOfPlacement(tangency->GetPlacement());
    return true;
}

bool tqTangencyImage::GetLines(const tqItem&, tqLine*&, tqLine*&)
{
    return false;
}
