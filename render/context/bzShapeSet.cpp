#include "render/context/bzShapeSet.h"

#include "render/context/RectGeometry.h"
#include "render/context/bzShapeSquares.h"
#include "render/context/bzShapes.h"

#include <algorithm>

namespace
{
template <class Family>
std::shared_ptr<bzShapeSet::Shape> MakePolygon(wxRealPolygon points, int width)
{
    const size_t count = points.GetCount();
    points.Close();
    return std::make_shared<Family>(points, count, width);
}

template <class Family>
std::shared_ptr<bzShapeSet::Shape> MakePolygon(int n, const wxPoint pointArray[], int dx, int dy, int width)
{
    wxRealPolygon points;
    for (int i = 0; i < n; ++i)
        points.AddPoint(wxRealPoint(pointArray[i].x + dx, pointArray[i].y + dy));
    return MakePolygon<Family>(points, width);
}

template <class Family>
std::shared_ptr<bzShapeSet::Shape> MakePolygon(const wxPointList& pointList, int dx, int dy, int width)
{
    wxRealPolygon points;
    for (wxPointList::const_iterator it = pointList.begin(); it != pointList.end(); ++it)
        points.AddPoint(wxRealPoint((*it)->x + dx, (*it)->y + dy));
    return MakePolygon<Family>(points, width);
}
} // namespace

void bzShapeSet::ShapeList::AddSolidRect(const wxRect& r)
{
    shapes.push_back(std::make_shared<SolidRect>(r));
}

void bzShapeSet::ShapeList::AddSegment(int x1, int y1, int x2, int y2, int width)
{
    shapes.push_back(std::make_shared<Segment>(x1, y1, x2, y2, width));
}

void bzShapeSet::ShapeList::AddCircle(int cx, int cy, int r, int width)
{
    shapes.push_back(std::make_shared<Circle>(cx, cy, r, width));
}

void bzShapeSet::ShapeList::AddSolidCircle(int cx, int cy, int r, int width)
{
    shapes.push_back(std::make_shared<SolidCircle>(cx, cy, r, width));
}

void bzShapeSet::ShapeList::AddArc(int x1, int y1, int x2, int y2, int xc, int yc, int width)
{
    shapes.push_back(std::make_shared<Arc>(x1, y1, x2, y2, xc, yc, width));
}

void bzShapeSet::ShapeList::AddEllipticalArc(int x, int y, int w, int h, int x1, int y1, int x2, int y2,
                                             double start, double end, int width)
{
    shapes.push_back(std::make_shared<EllipticalArc>(wxRect(x, y, w, h), x1, y1, x2, y2, start, end, width));
}

void bzShapeSet::ShapeList::AddPolygon(int n, const wxPoint points[], int dx, int dy, int width)
{
    shapes.push_back(MakePolygon<Polygon>(n, points, dx, dy, width));
}

void bzShapeSet::ShapeList::AddPolygon(const wxPointList& points, int dx, int dy, int width)
{
    shapes.push_back(MakePolygon<Polygon>(points, dx, dy, width));
}

void bzShapeSet::ShapeList::AddPolyLine(int n, const wxPoint points[], int dx, int dy, int width)
{
    shapes.push_back(MakePolygon<PolyLine>(n, points, dx, dy, width));
}

void bzShapeSet::ShapeList::AddPolyLine(const wxPointList& points, int dx, int dy, int width)
{
    shapes.push_back(MakePolygon<PolyLine>(points, dx, dy, width));
}

void bzShapeSet::ShapeList::AddSolidPolygon(int n, const wxPoint points[], int dx, int dy, int width)
{
    shapes.push_back(MakePolygon<SolidPolygon>(n, points, dx, dy, width));
}

void bzShapeSet::ShapeList::AddSolidPolygon(const wxPointList& points, int dx, int dy, int width)
{
    shapes.push_back(MakePolygon<SolidPolygon>(points, dx, dy, width));
}

wxRect bzShapeSet::ShapeList::GetBounds() const
{
    wxRect bounds(0, 0, 0, 0);
    for (const auto& shape : shapes)
        RectUnion(bounds, shape->GetBounds());
    return bounds;
}

bool bzShapeSet::ShapeList::IntersectsRect(const wxRect& pick, bool outlineOnly) const
{
    for (const auto& shape : shapes)
        if (shape->IntersectsRect(pick, outlineOnly))
            return true;
    return false;
}

void bzShapeSet::ShapeList::MarkSquares(bzShapeSquares& squares) const
{
    for (const auto& shape : shapes)
        shape->MarkSquares(squares);
}

void bzShapeSet::ShapeList::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    for (const auto& shape : shapes)
        shape->DrawHighlight(dc, colour, extraWidth);
}

void bzShapeSet::ShapeList::Offset(int dx, int dy) const
{
    for (const auto& shape : shapes)
        shape->Offset(dx, dy);
}

void bzShapeSet::StartRecording(int target)
{
    currentShapes = ShapeList();
    shapesByTarget.clear();
    currentTarget = target;
    recording = true;
    drewWithoutShapes = false;
}

void bzShapeSet::StopRecording()
{
    if (!currentShapes.IsEmpty())
        FileCurrentShapes();
    recording = false;
}

void bzShapeSet::SetTarget(int target)
{
    if (!recording || target == currentTarget)
        return;
    FileCurrentShapes();
    const ShapeList* earlier = FindTarget(target);
    currentShapes = earlier ? *earlier : ShapeList();
    currentTarget = target;
}

bool bzShapeSet::DrewNothing() const
{
    // A target may be filed without shapes: it was set, and nothing of it
    // was drawn.
    return !drewWithoutShapes && currentShapes.IsEmpty() &&
           std::all_of(shapesByTarget.begin(), shapesByTarget.end(),
                       [](const auto& filed) { return filed.second.IsEmpty(); });
}

void bzShapeSet::FileCurrentShapes()
{
    ShapeList& filed = shapesByTarget[currentTarget];
    if (&filed != &currentShapes)
        filed = currentShapes;
}

const bzShapeSet::ShapeList* bzShapeSet::FindTarget(int target) const
{
    const auto found = shapesByTarget.find(target);
    return found == shapesByTarget.end() ? nullptr : &found->second;
}

void bzShapeSet::AddSolidRect(const wxRect& r)
{
    if (recording)
        currentShapes.AddSolidRect(r);
}

void bzShapeSet::AddSegment(int x1, int y1, int x2, int y2, int width)
{
    if (recording)
        currentShapes.AddSegment(x1, y1, x2, y2, width);
}

void bzShapeSet::AddCircle(int cx, int cy, int r, int width)
{
    if (recording)
        currentShapes.AddCircle(cx, cy, r, width);
}

void bzShapeSet::AddSolidCircle(int cx, int cy, int r, int width)
{
    if (recording)
        currentShapes.AddSolidCircle(cx, cy, r, width);
}

void bzShapeSet::AddArc(int x1, int y1, int x2, int y2, int xc, int yc, int width)
{
    if (recording)
        currentShapes.AddArc(x1, y1, x2, y2, xc, yc, width);
}

void bzShapeSet::AddEllipticalArc(int x, int y, int w, int h, int x1, int y1, int x2, int y2, double start,
                                  double end, int width)
{
    if (recording)
        currentShapes.AddEllipticalArc(x, y, w, h, x1, y1, x2, y2, start, end, width);
}

void bzShapeSet::AddPolygon(int n, const wxPoint points[], int dx, int dy, int width)
{
    if (recording)
        currentShapes.AddPolygon(n, points, dx, dy, width);
}

void bzShapeSet::AddPolygon(const wxPointList& points, int dx, int dy, int width)
{
    if (recording)
        currentShapes.AddPolygon(points, dx, dy, width);
}

void bzShapeSet::AddPolyLine(int n, const wxPoint points[], int dx, int dy, int width)
{
    if (recording)
        currentShapes.AddPolyLine(n, points, dx, dy, width);
}

void bzShapeSet::AddPolyLine(const wxPointList& points, int dx, int dy, int width)
{
    if (recording)
        currentShapes.AddPolyLine(points, dx, dy, width);
}

void bzShapeSet::AddSolidPolygon(int n, const wxPoint points[], int dx, int dy, int width)
{
    if (recording)
        currentShapes.AddSolidPolygon(n, points, dx, dy, width);
}

void bzShapeSet::AddSolidPolygon(const wxPointList& points, int dx, int dy, int width)
{
    if (recording)
        currentShapes.AddSolidPolygon(points, dx, dy, width);
}

void bzShapeSet::CollapseToBounds()
{
    if (!recording || currentShapes.IsEmpty())
        return;
    const wxRect bounds = currentShapes.GetBounds();
    currentShapes = ShapeList();
    currentShapes.AddSolidRect(bounds);
}

wxRect bzShapeSet::GetBounds() const
{
    wxRect bounds(0, 0, 0, 0);
    for (const auto& [target, list] : shapesByTarget)
        RectUnion(bounds, list.GetBounds());
    return bounds;
}

wxRect bzShapeSet::GetTargetBounds(int target) const
{
    const ShapeList* list = FindTarget(target);
    return list ? list->GetBounds() : wxRect(0, 0, 0, 0);
}

bool bzShapeSet::IntersectsRect(const wxRect& pick) const
{
    for (const auto& [target, list] : shapesByTarget)
        if (list.IntersectsRect(pick, false))
            return true;
    return false;
}

void bzShapeSet::MarkSquares(bzShapeSquares& squares) const
{
    for (const auto& [target, list] : shapesByTarget)
        list.MarkSquares(squares);
}

bool bzShapeSet::TargetIntersectsRect(const wxRect& pick, int target) const
{
    if (target == -1)
        return IntersectsRect(pick);
    const ShapeList* list = FindTarget(target);
    return list && list->IntersectsRect(pick, false);
}

bool bzShapeSet::TargetOutlineIntersectsRect(const wxRect& pick, int target) const
{
    if (target == -1)
        return IntersectsRect(pick);
    const ShapeList* list = FindTarget(target);
    return list && list->IntersectsRect(pick, true);
}

void bzShapeSet::GetTargets(std::set<int>& targets) const
{
    for (const auto& [target, list] : shapesByTarget)
        targets.insert(target);
}

void bzShapeSet::GetTargetsInRect(std::set<int>& targets, const wxRect& pick) const
{
    for (const auto& [target, list] : shapesByTarget)
        if (list.IntersectsRect(pick, false))
            targets.insert(target);
}

void bzShapeSet::Offset(int dx, int dy) const
{
    for (const auto& [target, list] : shapesByTarget)
        list.Offset(dx, dy);
}

void bzShapeSet::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    for (const auto& [target, list] : shapesByTarget)
        list.DrawHighlight(dc, colour, extraWidth);
}

void bzShapeSet::DrawTargetHighlight(bzDC* dc, wxColour colour, int extraWidth, int target) const
{
    if (target == -1)
        DrawHighlight(dc, colour, extraWidth);
    else if (const ShapeList* list = FindTarget(target))
        list->DrawHighlight(dc, colour, extraWidth);
}
