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
    // Undo takes back the unfinished step the mode holds and leaves the
    // event handled; a mode that holds none skips it, and the document's
    // history undoes its last step.
    virtual void OnUndo(wxCommandEvent& event);
    // Redo goes on to the document's history, skipped, unless the mode
    // holds an unfinished step: the history's states are not restored
    // under it.
    virtual void OnRedo(wxCommandEvent& event);
    virtual void OnIdle(wxIdleEvent& event);
    // A mode handles the keys it uses and skips the rest, so that the keys
    // of the menus (Ctrl+S, Alt+F, ...) reach the frame: the toolkit offers
    // a key to the menus only when the focused canvas skipped it.
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnKeyUp(wxKeyEvent& event);
    // A mode that leaves Backspace and Delete to the view skips them too.
    virtual void OnChar(wxKeyEvent& event);
    virtual void OnMouse(wxMouseEvent& event);
    virtual void OnOperation(wxCommandEvent& event);

    // Edit commands; true when the mode handled them.
    virtual bool OnDelete(wxCommandEvent& event);
    virtual bool OnCopy(wxCommandEvent& event);
    virtual bool OnCut(wxCommandEvent& event);
    virtual bool OnPaste(wxCommandEvent& event);

    // The name of the unfinished step the mode holds, which Undo takes back
    // before the document's history does ("Point" for a tool between its
    // clicks); empty when it holds none. The Edit menu's Undo names it.
    virtual wxString GetPendingStep();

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
    // The pending step of a tool that has placed the first point of its
    // object and waits for the next: "Point" while it is under way.
    static wxString PointStep(bool underWay);
    // Shift keeps a drawn object straight: the event moves onto the
    // horizontal or the vertical through the anchor pixel, whichever is
    // nearer to the pointer's direction from it.
    static void ConstrainToAxis(wxMouseEvent& event, const wxPoint& anchor);

    tqDrawView* view;
};
