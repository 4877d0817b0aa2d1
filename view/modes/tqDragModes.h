#pragma once

#include "view/core/tqDrawViewMode.h"

#include <memory>
#include <optional>

// Drags the whole drawing: pans the view, or moves the figure's origin in it
// as one undoable step per drag. A command installs it (the left button
// drags); the view pushes it for a right-button drag in any tool.
class tqDrawView::DragGridMode : public tqDrawView::Mode
{
public:
    DragGridMode(tqDrawView* view, bool panView, bool startedByCommand);

    // The body of the pan and move-geometry commands: installs the mode
    // unless the current tool already is one that drags the same way.
    static void ChooseFromCommand(tqDrawView* view, bool panView);

    void OnKeyDown(wxKeyEvent& event) override;
    void OnKeyUp(wxKeyEvent& event) override;
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    int GetKind() override;
    wxCursor GetCursor() override;

    void SetPanView(bool pan);
    // Moves by the pixel offset; false without a transform.
    virtual bool DragStep(int dx, int dy);

    bool IsPanning() const { return panView; }
    // Whether a drag step has been applied; the view reads it when it ends
    // a right-button drag, so that the release opens no context menu.
    bool HasMoved() const { return moved; }

private:
    void Refresh();
    void EndMoveStep();

    bool panView;
    int lastX = 0;
    int lastY = 0;
    bool dragging = false;
    bool moved = false;
    // Whether the drag under way has panned: its end draws the figure
    // anew for the window.
    bool panned = false;
    bool startedByCommand;
    // The figure's page extent, measured at the first step of a pan and
    // kept for the steps after it: panning leaves the figure where it is
    // on the page, and measuring it records every item's shapes anew.
    std::optional<wxRealRect> panExtent;
    // Set while Control turned a moving tool into a panning one, so that
    // only releasing Control turns it back.
    bool panByControl = false;
    std::unique_ptr<tqDocUndo> moveStep;
};

// Drags the selected items. The selection tool pushes it at the press; the
// pointer's motion is only stored and the document moves once per idle
// event, so that a burst of motion costs one step. It pops itself at the
// release, and the whole drag is one undoable step.
class tqDrawView::DragMode : public tqDrawView::Mode
{
public:
    DragMode(tqDrawView* view, const wxPoint& press);

    void OnIdle(wxIdleEvent& event) override;
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    int GetKind() override;

    // Moves the selection from the old pixel to the new one; false when
    // the document refused or there is no transform.
    virtual bool DragStep(const wxPoint& from, const wxPoint& to);
    virtual void BeginDrag();
    virtual void EndDrag();

private:
    // Ends the drag and takes the mode off the stack, which may destroy it:
    // nothing may follow the call.
    void Finish();

    wxPoint lastPixel;
    wxPoint currentPixel;
    bool moved = false;
    std::unique_ptr<tqDocUndo> dragStep;
};

// Pushed when the pointer comes into the canvas with the left button held:
// the user drags something in from another window, and the tool below sees
// nothing of that drag. It takes itself off at the first event with the
// left button up.
class tqDrawView::DragFromOutsideMode : public tqDrawView::Mode
{
public:
    explicit DragFromOutsideMode(tqDrawView* view) : Mode(view) {}

    void OnMouse(wxMouseEvent& event) override;
    int GetKind() override;
};

// Gives the view its drag-grid mode for right-button drags and its mode for
// drags that come in from outside.
void InstallDragModes();
