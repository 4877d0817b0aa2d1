#pragma once

#include "document/items/tqItemVisitor.h"
#include "document/undo/tqDocUndo.h"
#include "document/variables/tqSystemVariableHandler.h"
#include "view/core/tqDrawViewMode.h"

#include <wx/timer.h>

#include <memory>
#include <set>
#include <vector>

class gobject;
class tqItemTarget;

// The default tool: clicks and a dragged rectangle select, a press on an
// item drags the selection, a double click or a typed character edits in
// place and the arrow keys nudge the selection. A new single selection
// flashes the items it was built from and shows the free parameters behind
// the selected measurements.
class tqDrawView::SelectMode : public tqDrawView::Mode
{
public:
    // The drag handles of a single selected infinite line or function graph.
    class LineInfinite;
    class Function;

    // Turns the parent highlight off again, once.
    class ItemParentHiglightOffTimer : public wxTimer
    {
    public:
        explicit ItemParentHiglightOffTimer(tqDoc* document) : document(document) {}
        void Notify() override;

    private:
        tqDoc* document;
    };

    explicit SelectMode(tqDrawView* view);
    ~SelectMode() override;

    void OnIdle(wxIdleEvent& event) override;
    void OnKeyDown(wxKeyEvent& event) override;
    void OnKeyUp(wxKeyEvent& event) override;
    void OnChar(wxKeyEvent& event) override;
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::Select; }
    void Deactivate() override;
    void Reset() override;
    // Draws the system-variable items of the selected measurements; the view
    // calls it for a printed page too.
    virtual void DrawSystemVariables(bzDC& dc, tqZoom* zoom);

    // Modifier bits of MarqueeSelect.
    static constexpr unsigned ControlBit = 1;
    static constexpr unsigned ShiftBit = 2;
    static constexpr unsigned FinalBit = 4;

    void ClickSelect(const std::shared_ptr<tqItemTarget>& target, wxMouseEvent event);
    // Selects what the band from the press to the point holds.
    void MarqueeSelect(int x, int y, unsigned modifiers);
    void MarqueeSelectForEvent(int x, int y, wxMouseEvent& event);
    void OnSelectionChanged(tqDoc* doc, const wxPoint* point, bool final);
    void RecordPickPoint(const std::shared_ptr<tqItemTarget>& target, const wxPoint& pixel);
    void UpdateSystemVariables(tqDoc* doc);

    // The view reads it when it copies the figure to the clipboard; the
    // settings command sets it again.
    bool systemVariablesDrawn = false;
    bool smartboard = false;

    bool IsMarqueeActive() const { return marqueeActive; }
    const tqSystemVariableHandler& GetSystemVariableHandler() const { return systemVariableHandler; }
    bool IsHighlightTimerRunning() const { return parentHighlightTimer.IsRunning(); }
    // The handle of the single selected infinite line; null without one.
    const std::shared_ptr<LineInfinite>& GetLineHandle() const { return lineHandle; }
    // The handle of the single selected function graph; null without one.
    const std::shared_ptr<Function>& GetFunctionHandle() const { return functionHandle; }

private:
    // The normalised, inclusive rectangle of the marquee.
    wxRect MarqueeRect() const;
    void CloseKeyStep();

    std::shared_ptr<tqItemTarget> pressedTarget;
    bool clickPending = false;
    wxPoint pressPoint{0, 0};
    std::shared_ptr<wxKeyEvent> startKey;
    std::shared_ptr<LineInfinite> lineHandle;
    std::shared_ptr<Function> functionHandle;
    bool functionDragging = false;
    bool lineDragging = false;
    bool marqueeActive = false;
    bool buttonPressed = false;
    bool doubleClicked = false;
    bool busy = false;
    wxPoint marqueeStart{0, 0};
    wxPoint marqueeEnd{0, 0};
    wxPoint lastPointer{0, 0};
    ItemParentHiglightOffTimer parentHighlightTimer;
    tqSystemVariableHandler systemVariableHandler;
    std::unique_ptr<tqDocUndo> keyUndo;
};

// The items a selected item was built from, which flash when it becomes the
// single selection: its parents; a curve approximation's points and sides; a
// perimeter's chain of points and the segments between them.
class SecondarySelectionParentFinder : public tqItemVisitor
{
public:
    SecondarySelectionParentFinder(tqDoc* document, const tqItemWeakPtr& selected);

    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    void Visit(tqCurveApproximation& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) override;

    std::vector<tqItemWeakPtr> GetParents() const { return parents; }

private:
    bool IsSelected(const tqItemWeakPtr& self) const;

    tqDoc* document;
    tqItemWeakPtr selected;
    std::vector<tqItemWeakPtr> parents;
};

// The segments whose two end points are both among the given engine points.
class SegmentFinder : public tqItemVisitor
{
public:
    explicit SegmentFinder(std::set<const gobject*> points) : points(std::move(points)) {}

    void Visit(tqLineSegment& item, const tqItemWeakPtr& self) override;
    const std::vector<tqItemWeakPtr>& GetList() const { return found; }

private:
    std::set<const gobject*> points;
    std::vector<tqItemWeakPtr> found;
};

// Makes the select tool the view's default.
void InstallSelectTool();
