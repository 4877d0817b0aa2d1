#pragma once

#include "view/core/ModeKinds.h"
#include "view/core/tqDrawView.h"

#include <wx/cursor.h>
#include <wx/event.h>

// An interaction mode: the tool the user picked, to which the view hands
// every mouse, key and character event of its canvas. The view owns its
// modes; a mode keeps a plain pointer back to its view (null for none, and
// then it does nothing).
class tqDrawView::Mode
{
public:
    explicit Mode(tqDrawView* view) : view(view) {}
    virtual ~Mode() = default;
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    // Whether the overlay follows the pointer, so that the view repaints
    // when the pointer enters or leaves and hides the overlay outside.
    virtual bool TracksPointer();

    // Events, offered to the mode before (or instead of) the view.
    virtual void OnUndo(wxCommandEvent& event);
    virtual void OnIdle(wxIdleEvent& event);
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnKeyUp(wxKeyEvent& event);
    // A mode that leaves Backspace and Delete to the view skips the event.
    virtual void OnChar(wxKeyEvent& event);
    virtual void OnMouse(wxMouseEvent& event);
    virtual void OnOperation(wxCommandEvent& event);

    // Edit commands; true when the mode handled them.
    virtual bool OnDelete(wxCommandEvent& event);
    virtual bool OnCopy(wxCommandEvent& event);
    virtual bool OnCut(wxCommandEvent& event);
    virtual bool OnPaste(wxCommandEvent& event);

    // What the mode shows of itself.
    virtual wxString GetStatusText();
    virtual void DrawOverlay(bzDC& dc, tqZoom* zoom);
    virtual int GetKind() = 0;
    virtual wxCursor GetCursor();

    // Its life on the stack.
    virtual void Activate();
    virtual void Deactivate();
    virtual void Cancel();
    virtual void Reset();

protected:
    // The default of Undo and the key events: the toolkit goes on with them.
    static void SkipEvent(wxEvent& event);
    // Shift keeps a drawn object straight: the event moves onto the
    // horizontal or the vertical through the anchor pixel, whichever is
    // nearer to the pointer's direction from it.
    static void ConstrainToAxis(wxMouseEvent& event, const wxPoint& anchor);

    tqDrawView* view;
};
