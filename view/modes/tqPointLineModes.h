#pragma once

#include "algebra/base/RefCountObject.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"
#include "view/core/tqDrawViewMode.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class tqPoint;

// The point tool, and the base of every tool that builds an object point by
// point: a preview point follows the pointer, snapped onto the point, curve
// or crossing under it, and each left-button release places or reuses one
// point there.
class tqDrawView::DrawPointMode : public tqDrawView::Mode
{
public:
    using Mode::Mode;

    bool TracksPointer() override { return true; }
    // Subclasses end their own pointer handling here, so that the preview,
    // the snapping, the highlighting and the read-out stay the same.
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::DrawPoint; }
    wxCursor GetCursor() override;

    // The press and release steps of the tool's gesture, called before the
    // preview moves.
    virtual void OnLeftDown(wxMouseEvent& event);
    virtual void OnLeftUp(wxMouseEvent& event);

    // The point at the pixel: the existing point under it, or a new one on
    // the object or at the crossing of the two objects under it, or free.
    // Empty without a view, a transform or a document.
    std::weak_ptr<tqPoint> AddPointAt(const wxPoint& pixel);
    // Draws an engine point as a point item; bit 0 of the flags leaves out
    // the incidence signs to the selected items.
    void DrawPreviewPoint(bzDC* dc, const RefCountPtr& point, int flags);
    std::weak_ptr<tqPoint> GetLastPoint() const { return lastPoint; }
    // How many points AddPointAt has added to the document (not reused), so
    // that a commit, or a tool that embeds this one, knows whether it
    // changed the document.
    int AddedPoints() const { return addedPoints; }
    // Puts the preview point where a tool that embeds this one wants the
    // next press to start.
    void SetPreviewPoint(RefCountPtr point) { previewPoint = std::move(point); }

protected:
    // Undo while an object is under way drops it instead of undoing the
    // document.
    void CancelOrPassUndo(wxCommandEvent& event, bool underWay);
    // Follows the pointer away from an object's start, pressed at the model
    // position: with Shift the pointer keeps to an axis through it. Answers
    // whether the pointer has been dragged away from the start.
    bool FollowFromStart(wxMouseEvent& event, const RefCountPtr& start, const s_point& press);

    std::optional<s_line> snapLine;
    RefCountPtr previewPoint;
    std::weak_ptr<tqPoint> lastPoint;
    int snapMask = 127;
    bool highlightTargets = true;

private:
    int addedPoints = 0;
};

// The segment tool: click, move, click; or press, drag, release.
class tqDrawView::DrawLineMode : public tqDrawView::DrawPointMode
{
public:
    using DrawPointMode::DrawPointMode;

    bool TracksPointer() override { return !dragged; }
    // Undo while a segment is under way drops it instead of undoing the document.
    void OnUndo(wxCommandEvent& event) override;
    wxString GetPendingStep() override { return PointStep(IsUnderWay()); }
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::DrawLineSegment; }
    void Cancel() override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;

    bool IsUnderWay() const { return static_cast<bool>(startPoint); }

protected:
    // Joins two point items into the object; answers the object item.
    using Joiner = std::function<tqItemWeakPtr(const tqItemWeakPtr& start, const tqItemWeakPtr& end)>;
    // The press step: ends the object under way with the commit, or starts
    // one at the preview point, whose preview runs from there to the
    // pointer as a segment or a vector.
    void Press(wxMouseEvent& event, bool vector, const std::function<bool(wxMouseEvent&)>& commit);
    // The release step: ends a dragged object with the commit.
    void Release(wxMouseEvent& event, const std::function<bool(wxMouseEvent&)>& commit);
    // Places the end points of the object under way and joins them, in one
    // step under the label; false when no object was made. The step is
    // recorded when the document changed: a step that added points but made
    // no object too, so that Undo takes the points away again, but not one
    // that only found the object joining two existing points.
    bool CommitJoin(wxMouseEvent& event, const wxString& label, const Joiner& join, tqItemWeakPtr* made,
                    bool keepPoints);
    bool CommitSegment(wxMouseEvent& event);

    bool dragged = false;
    s_point pressPosition{0, 0};
    RefCountPtr previewSegment;
    RefCountPtr startPoint;
    tqItemWeakPtr lastEndItem;
    tqItemWeakPtr lastSegment;
    tqItemWeakPtr lastStartItem;
    tqItemWeakPtr lastEndPointItem;
};

// The vector tool: the segment tool's gestures, making vectors.
class tqDrawView::DrawVectorMode : public tqDrawView::DrawLineMode
{
public:
    using DrawLineMode::DrawLineMode;

    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::DrawVector; }
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;
    tqItemWeakPtr GetLastVector() const { return lastVector; }

protected:
    bool CommitVector(wxMouseEvent& event);

    tqItemWeakPtr lastVector;
};

// The polygon tool: a chain of segments, each vertex ending one side and
// starting the next, closed into a polygon once it returns to its first
// vertex after three sides or more.
class tqDrawView::DrawPolyLineMode : public tqDrawView::DrawLineMode
{
public:
    using DrawLineMode::DrawLineMode;

    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::DrawPolygon; }
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;

protected:
    // After a side ended: keeps it in the chain and either closes the
    // polygon or starts the next side at the vertex just placed.
    void EndSide(wxMouseEvent& event);
    bool TryPolygon();

    std::vector<tqItemWeakPtr> segments;
};

// The infinite-line tool: through two positions, clicked or dragged, made
// incident to the existing points it was drawn through. It places no points.
class tqDrawView::DrawLineInfiniteMode : public tqDrawView::Mode
{
public:
    using Mode::Mode;

    bool TracksPointer() override { return state != Dragging; }
    // Undo between the two clicks drops the line under way.
    void OnUndo(wxCommandEvent& event) override;
    wxString GetPendingStep() override { return PointStep(state == AwaitingSecondClick); }
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::DrawLineInfinite; }
    wxCursor GetCursor() override;
    void Cancel() override;

    enum State
    {
        Idle = 0,
        Pressed = 1,
        Dragging = 2,
        AwaitingSecondClick = 3
    };
    int GetState() const { return state; }
    tqItemWeakPtr GetLastLine() const { return lastLine; }

protected:
    // Makes the line through the anchor and the position; false when none was made.
    bool CommitLine(const s_point& position);
    // Ends the gesture with the commit.
    void Finish(const s_point& position);
    // The point under the pointer, selected while it is there; the
    // position moves onto it.
    void TrackHoverPoint(tqDoc& doc, tqZoom& zoom, s_point& position);
    // The gesture's next state for the event.
    void Step(const wxMouseEvent& event, tqZoom& zoom, const s_point& position);
    void UpdatePreview(const s_point& position);

    tqItemWeakPtr hoverPoint;
    // Whether this event's TrackHoverPoint changed what is selected.
    bool hoverChanged = false;
    tqItemWeakPtr firstPoint;
    tqItemWeakPtr lastLine;
    s_point anchor{0, 0};
    RefCountPtr previewLine;
    int state = Idle;
};
