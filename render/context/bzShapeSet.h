#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

class bzDC;
class bzShapeSquares;

// The recorder inside every drawing context: while an item is drawn it
// collects a device-pixel shape for every primitive under the pick target
// that is current at that moment. Picking, rubber-band selection and
// highlighting work on the recorded shapes afterwards, without drawing the
// item again. Copies share their shape objects.
class bzShapeSet
{
public:
    class Shape;
    class SolidRect;
    class Segment;
    class Circle;
    class SolidCircle;
    class Arc;
    class EllipticalArc;
    class Polygon;
    class PolyLine;
    class SolidPolygon;

    // The shapes of one target in recording order. Copies share the shapes.
    class ShapeList
    {
    public:
        // Builders: each creates one shape and appends it.
        void AddSolidRect(const wxRect& r);
        void AddSegment(int x1, int y1, int x2, int y2, int width);
        void AddCircle(int cx, int cy, int r, int width);
        void AddSolidCircle(int cx, int cy, int r, int width);
        void AddArc(int x1, int y1, int x2, int y2, int xc, int yc, int width);
        void AddEllipticalArc(int x, int y, int w, int h, int x1, int y1, int x2, int y2, double start, double end,
                              int width);
        void AddPolygon(int n, const wxPoint points[], int dx, int dy, int width);
        void AddPolygon(const wxPointList& points, int dx, int dy, int width);
        void AddPolyLine(int n, const wxPoint points[], int dx, int dy, int width);
        void AddPolyLine(const wxPointList& points, int dx, int dy, int width);
        void AddSolidPolygon(int n, const wxPoint points[], int dx, int dy, int width);
        void AddSolidPolygon(const wxPointList& points, int dx, int dy, int width);

        // Whole-list operations.
        // The union of all bounds; (0, 0, 0, 0) for an empty list.
        wxRect GetBounds() const;
        bool IntersectsRect(const wxRect& pick, bool outlineOnly) const;
        void MarkSquares(bzShapeSquares& squares) const;
        void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const;
        void Offset(int dx, int dy) const;

        bool IsEmpty() const { return shapes.empty(); }
        size_t GetCount() const { return shapes.size(); }
        const std::shared_ptr<Shape>& GetShape(size_t index) const { return shapes[index]; }

    private:
        std::vector<std::shared_ptr<Shape>> shapes;
    };

    bzShapeSet() = default;

    // Recording.
    // Empties the current shapes and every filed target, then records for target.
    void StartRecording(int target);
    // Files the current shapes under the current target.
    void StopRecording();
    // Files the current shapes and continues with the earlier shapes of
    // target, so that a target drawn in several stretches keeps them all.
    void SetTarget(int target);
    bool IsRecording() const { return recording; }
    // Switches recording off or on again in the middle of a recording,
    // filing and emptying nothing, so that a part drawn in between leaves no
    // shapes; answers whether it was on. Targets set while it is off are
    // ignored.
    bool SwitchRecording(bool on)
    {
        const bool was = recording;
        drewWithoutShapes = drewWithoutShapes || (was && !on);
        recording = on;
        return was;
    }
    // Whether the recording filed no shape and switched itself off for no
    // part: what it recorded drew nothing (it lay outside what is drawn).
    bool DrewNothing() const;
    int GetTarget() const { return currentTarget; }

    // Builders of the current target's shapes, effective only while recording.
    void AddSolidRect(const wxRect& r);
    void AddSegment(int x1, int y1, int x2, int y2, int width);
    void AddCircle(int cx, int cy, int r, int width);
    void AddSolidCircle(int cx, int cy, int r, int width);
    void AddArc(int x1, int y1, int x2, int y2, int xc, int yc, int width);
    void AddEllipticalArc(int x, int y, int w, int h, int x1, int y1, int x2, int y2, double start, double end,
                          int width);
    void AddPolygon(int n, const wxPoint points[], int dx, int dy, int width);
    void AddPolygon(const wxPointList& points, int dx, int dy, int width);
    void AddPolyLine(int n, const wxPoint points[], int dx, int dy, int width);
    void AddPolyLine(const wxPointList& points, int dx, int dy, int width);
    void AddSolidPolygon(int n, const wxPoint points[], int dx, int dy, int width);
    void AddSolidPolygon(const wxPointList& points, int dx, int dy, int width);
    // Replaces the current shapes by one solid rectangle of their bounds.
    void CollapseToBounds();

    // Queries on the filed targets; the current shapes count once filed.
    wxRect GetBounds() const;
    wxRect GetTargetBounds(int target) const;
    // The shapes filed for the target, null when none were.
    const ShapeList* GetTargetShapes(int target) const { return FindTarget(target); }
    bool IntersectsRect(const wxRect& pick) const;
    // Marks the squares that IntersectsRect meets once widened by the
    // squares' reach, walking the shapes' outlines.
    void MarkSquares(bzShapeSquares& squares) const;
    // Target -1 stands for every target.
    bool TargetIntersectsRect(const wxRect& pick, int target) const;
    bool TargetOutlineIntersectsRect(const wxRect& pick, int target) const;
    void GetTargets(std::set<int>& targets) const;
    void GetTargetsInRect(std::set<int>& targets, const wxRect& pick) const;

    // Moves every filed shape.
    void Offset(int dx, int dy) const;
    void DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const;
    void DrawTargetHighlight(bzDC* dc, wxColour colour, int extraWidth, int target) const;

private:
    void FileCurrentShapes();
    const ShapeList* FindTarget(int target) const;

    bool recording = false;
    bool drewWithoutShapes = false;
    int currentTarget = -1;
    ShapeList currentShapes;
    std::map<int, ShapeList> shapesByTarget;
};
