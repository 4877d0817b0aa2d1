#pragma once

#include "view/core/tqDrawViewMode.h"

#include <wx/gdicmn.h>

// The rectangle dragged on the canvas zooms the view onto it or, with the
// scale flag, scales the figure so that it fills the window. The view pushes
// the mode over the current tool, and the release pops it again.
class tqZoomSelectMode : public tqDrawView::Mode
{
public:
    tqZoomSelectMode(tqDrawView* view, bool scale) : Mode(view), scale(scale) {}

    void OnMouse(wxMouseEvent& event) override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::ZoomSelect; }
    wxCursor GetCursor() override;

private:
    // Follows the pointer to the position; the canvas shows the new rectangle.
    void MoveCorner(const wxPoint& position);
    void Apply(const wxRect& rect);

    wxPoint start;
    wxPoint current;
    wxPoint last;
    bool scale;
};
