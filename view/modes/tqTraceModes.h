#pragma once

#include "algebra/numbers/ZRReal.h"
#include "view/modes/tqPointLineModes.h"

#include <vector>

// The tracing tools: a press on a curve starts a trace, the preview point
// then runs along the curve after the pointer, and a second press (or the
// release of a drag) ends it; the traced part becomes the tool's result.
// With several curves through the start, moving near one of them traces
// that one. The tools make no points themselves: the points found at the
// two ends are handed on with the traced part.
class tqDrawView::TraceCurveMode : public tqDrawView::DrawPointMode
{
public:
    using DrawPointMode::DrawPointMode;

    // The classes of traced curve.
    enum CurveType
    {
        NoCurve = -1,
        Circle = 0,
        Ellipse = 1,
        Parabola = 2,
        Hyperbola = 3,
        NonCartesianCurve = 5,
        FunctionGraph = 6
    };

    bool TracksPointer() override { return !dragged; }
    // Undo while a trace is under way drops the trace.
    void OnUndo(wxCommandEvent& event) override;
    wxString GetPendingStep() override { return PointStep(static_cast<bool>(startPoint)); }
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::TraceCurve; }
    void Cancel() override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;

    // Makes the item of the traced part, which runs in increasing parameter
    // order from the start to the end.
    virtual void MakeResult(const tqItemWeakPtr& traced, ZRReal start, ZRReal end, bool whole,
                            const tqItemWeakPtr& first, const tqItemWeakPtr& second) = 0;

    bool IsTracing() const { return static_cast<bool>(startPoint) && !curve.expired(); }
    tqItemWeakPtr GetCurve() const { return curve; }
    int GetCurveType() const { return curveType; }
    int GetSnapMask() const { return snapMask; }

protected:
    // Whether the item's engine object is a curve that can be traced.
    static bool IsTraceable(const tqItemPtr& item);
    // The point item within the pick box about the pixel, if any.
    tqItemWeakPtr PointAt(const wxPoint& pixel) const;
    // Traces the curve from the press on.
    void ChooseCurve(const tqItemWeakPtr& chosen);
    // Follows the pointer to the candidate it comes near.
    void UpdateCurve(const wxPoint& pixel);
    // The model point of the curve nearest the position; the parameter
    // starts the search and receives the point's parameter.
    bool Project(const s_point& position, s_point& onCurve, ZRReal& parameter) const;
    // On a closed curve, which way the trace left its start.
    void FollowDirection(const ZRReal& previous, const ZRReal& next);
    void Finish();

    bool dragged = false;
    s_point pressPosition{0, 0};
    RefCountPtr startPoint;
    bool traced = false;
    std::vector<tqItemWeakPtr> candidates;
    tqItemWeakPtr curve;
    int curveType = NoCurve;
    ZRReal startParameter{0};
    ZRReal currentParameter{0};
    bool decreasing = false;
    tqItemWeakPtr startItem;
    tqItemWeakPtr endItem;

private:
    // Set while the pointer handling of the point tool runs for an event
    // whose press or release this tool has already handled.
    bool stepsHandled = false;
};

// The arc tool: the traced part becomes an arc.
class tqDrawView::DrawArcMode : public tqDrawView::TraceCurveMode
{
public:
    using TraceCurveMode::TraceCurveMode;

    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::DrawArc; }
    void MakeResult(const tqItemWeakPtr& traced, ZRReal start, ZRReal end, bool whole, const tqItemWeakPtr& first,
                    const tqItemWeakPtr& second) override;
};

// The curve-approximation tool: the traced part becomes a polyline along it.
class tqDrawView::DrawCurveApproximationMode : public tqDrawView::TraceCurveMode
{
public:
    using TraceCurveMode::TraceCurveMode;

    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::DrawCurveApproximation; }
    void MakeResult(const tqItemWeakPtr& traced, ZRReal start, ZRReal end, bool whole, const tqItemWeakPtr& first,
                    const tqItemWeakPtr& second) override;
};
