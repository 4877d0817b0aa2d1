#pragma once

#include "render/context/bzShapeSet.h"
#include "render/context/bzShapeSquares.h"
#include "render/context/wxRealPolygon.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>

// The recorded hit-test shapes, in device pixels with y down. Each knows its
// bounds (pen included), whether a pick rectangle meets it, how to draw
// itself again as a highlight and how to move. Shapes are held by shared
// pointers made with their concrete type, which delete them by that type.
class bzShapeSet::Shape
{
public:
    virtual wxRect GetBounds() const = 0;
    virtual bool IntersectsRect(const wxRect& pick, bool outlineOnly) const = 0;
    // Draws the shape in the colour with its pen widened by twice extraWidth.
    virtual void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const = 0;
    virtual void Offset(int dx, int dy) = 0;
    // Marks the squares that IntersectsRect, fills counted, meets when
    // asked about each of them widened by the squares' reach.
    virtual void MarkSquares(bzShapeSquares& squares) const = 0;

protected:
    ~Shape() = default;
};

// A filled rectangle: boxes of text, formulas and bitmaps.
class bzShapeSet::SolidRect : public Shape
{
public:
    explicit SolidRect(const wxRect& r) : rect(r) {}
    wxRect GetBounds() const override { return rect; }
    bool IntersectsRect(const wxRect& pick, bool outlineOnly) const override;
    void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const override;
    void Offset(int dx, int dy) override { rect.Offset(dx, dy); }
    void MarkSquares(bzShapeSquares& squares) const override;

private:
    wxRect rect;
};

class bzShapeSet::Segment : public Shape
{
public:
    Segment(int ax, int ay, int bx, int by, int penWidth) : x1(ax), y1(ay), x2(bx), y2(by), width(penWidth) {}
    wxRect GetBounds() const override;
    bool IntersectsRect(const wxRect& pick, bool outlineOnly) const override;
    void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const override;
    void Offset(int dx, int dy) override;
    void MarkSquares(bzShapeSquares& squares) const override;

private:
    int x1, y1, x2, y2;
    int width;
};

// A circle outline: hit near its circumference only.
class bzShapeSet::Circle : public Shape
{
public:
    Circle(int x, int y, int r, int penWidth) : cx(x), cy(y), radius(r), width(penWidth) {}
    wxRect GetBounds() const override;
    bool IntersectsRect(const wxRect& pick, bool outlineOnly) const override;
    void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const override;
    void Offset(int dx, int dy) override;
    void MarkSquares(bzShapeSquares& squares) const override;

protected:
    int cx, cy, radius;
    int width;
};

// A disc: hit anywhere inside unless outlines only are asked for.
class bzShapeSet::SolidCircle : public Circle
{
public:
    using Circle::Circle;
    bool IntersectsRect(const wxRect& pick, bool outlineOnly) const override;
    void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const override;
    void MarkSquares(bzShapeSquares& squares) const override;
};

// A circular arc from the start to the end point, counter-clockwise on the
// screen as the toolkit draws it; coinciding ends make the full circle.
class bzShapeSet::Arc : public Shape
{
public:
    Arc(int ax, int ay, int bx, int by, int xc, int yc, int penWidth)
        : x1(ax), y1(ay), x2(bx), y2(by), cx(xc), cy(yc), width(penWidth)
    {
    }
    wxRect GetBounds() const override;
    bool IntersectsRect(const wxRect& pick, bool outlineOnly) const override;
    void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const override;
    void Offset(int dx, int dy) override;
    void MarkSquares(bzShapeSquares& squares) const override;

private:
    bool IsFullCircle() const { return x1 == x2 && y1 == y2; }
    int FullRadius() const;

    int x1, y1, x2, y2, cx, cy;
    int width;
};

// An arc of the ellipse in a rectangle. Its end points lie on the circle of
// radius width / 2 about the rectangle's centre; bounds and hit test scale y
// about that centre by width / height, work on that circular arc and map
// the bounds back.
class bzShapeSet::EllipticalArc : public Shape
{
public:
    EllipticalArc(const wxRect& ellipseRect, int ax, int ay, int bx, int by, double startDegrees, double endDegrees,
                  int penWidth)
        : x1(ax), y1(ay), x2(bx), y2(by), ellipse(ellipseRect), width(penWidth), start(startDegrees),
          end(endDegrees)
    {
    }
    wxRect GetBounds() const override;
    bool IntersectsRect(const wxRect& pick, bool outlineOnly) const override;
    void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const override;
    void Offset(int dx, int dy) override;
    void MarkSquares(bzShapeSquares& squares) const override;

private:
    bool IsDegenerate() const { return ellipse.width <= 0 || ellipse.height <= 0; }

    int x1, y1, x2, y2;
    wxRect ellipse;
    int width;
    double start, end;
};

// A polygon outline; its points are closed when built.
class bzShapeSet::Polygon : public Shape
{
public:
    Polygon(const wxRealPolygon& closedPoints, size_t pointsBeforeClosing, int penWidth);
    wxRect GetBounds() const override { return bounds; }
    bool IntersectsRect(const wxRect& pick, bool outlineOnly) const override;
    void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const override;
    void Offset(int dx, int dy) override;
    void MarkSquares(bzShapeSquares& squares) const override;
    // The points whose consecutive edges are tested and highlighted.
    virtual unsigned GetPointCount() const { return static_cast<unsigned>(points.GetCount()); }

protected:
    bool EdgesIntersectRect(const wxRect& pick) const;
    std::vector<wxPoint> PixelPoints() const;

    wxRealPolygon points;
    wxRect bounds;
    int width;
    size_t count;
};

// An open polyline: the closing edge is neither tested nor drawn.
class bzShapeSet::PolyLine : public Polygon
{
public:
    using Polygon::Polygon;
    unsigned GetPointCount() const override { return static_cast<unsigned>(count); }
};

class bzShapeSet::SolidPolygon : public Polygon
{
public:
    using Polygon::Polygon;
    bool IntersectsRect(const wxRect& pick, bool outlineOnly) const override;
    void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const override;
    void MarkSquares(bzShapeSquares& squares) const override;
};
