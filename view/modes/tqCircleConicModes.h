#pragma once

#include "view/modes/tqPointLineModes.h"

// The circle tool: a press at the centre, then a press elsewhere or a
// release after dragging away makes the circle through that point. A click
// without movement keeps the centre.
class tqDrawView::DrawCircleMode : public tqDrawView::DrawPointMode
{
public:
    explicit DrawCircleMode(tqDrawView* view);

    // While the rim is dragged the preview stays, wherever the pointer is.
    bool TracksPointer() override { return !dragged; }
    // Undo with the centre placed drops the circle under way.
    void OnUndo(wxCommandEvent& event) override;
    wxString GetPendingStep() override { return PointStep(static_cast<bool>(startPoint)); }
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::DrawCircle; }
    void Cancel() override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;

    // Makes the circle from the centre through the event's pixel; false
    // when none was made.
    virtual bool Commit(wxMouseEvent& event);

protected:
    // The model position of the press that fixed the centre.
    s_point pressPosition{0, 0};
    // The centre; empty while no object is under way.
    RefCountPtr startPoint;

private:
    bool dragged = false;
    RefCountPtr previewCircle;
};

// The n-gon tool: drawn as a circle, centre then vertex, and previewed as
// the circle through the pointer; the regular n-gon comes from its
// generator.
class tqDrawView::DrawNgonMode : public tqDrawView::DrawCircleMode
{
public:
    explicit DrawNgonMode(tqDrawView* view);

    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::DrawNgon; }
    // Ends the n-gon under way whatever was made, so it always answers false.
    bool Commit(wxMouseEvent& event) override;
};

// The ellipse and hyperbola tools: the two foci, then a point on the curve.
class tqDrawView::DrawCentralConicMode : public tqDrawView::DrawPointMode
{
public:
    // hyperbola: 0 draws ellipses, 1 hyperbolas.
    DrawCentralConicMode(tqDrawView* view, int hyperbola);

    bool TracksPointer() override { return true; }
    // Undo with a focus placed drops the conic under way.
    void OnUndo(wxCommandEvent& event) override;
    wxString GetPendingStep() override { return PointStep(firstFocus || secondFocus); }
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override;
    void Cancel() override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;

private:
    bool Commit(wxMouseEvent& event);

    s_point firstPressPosition{0, 0};
    s_point secondPressPosition{0, 0};
    RefCountPtr previewConic;
    RefCountPtr previewAxis;
    RefCountPtr firstFocus;
    RefCountPtr secondFocus;
    int hyperbola;
};

// The parabola tool: the focus, then the vertex.
class tqDrawView::DrawParabolaMode : public tqDrawView::DrawPointMode
{
public:
    explicit DrawParabolaMode(tqDrawView* view);

    bool TracksPointer() override { return true; }
    // Undo with the focus placed drops the parabola under way.
    void OnUndo(wxCommandEvent& event) override;
    wxString GetPendingStep() override { return PointStep(static_cast<bool>(startPoint)); }
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::DrawParabola; }
    void Cancel() override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;

private:
    bool Commit(wxMouseEvent& event);

    s_point pressPosition{0, 0};
    RefCountPtr previewConic;
    RefCountPtr startPoint;
};
