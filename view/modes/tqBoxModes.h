#pragma once

#include "view/core/tqDrawViewMode.h"

#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <functional>

// The tools that insert a box by dragging its rectangle: a dashed frame
// follows the pointer, and the release asks for the box's content and adds
// it as one step. Each tool places one box; the selection tool follows.
class tqResizeableBoxMode : public tqDrawView::Mode
{
public:
    using Mode::Mode;

    void OnMouse(wxMouseEvent& event) override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    // Asks for the content and adds the box over the dragged rectangle;
    // called once a rectangle has been dragged.
    virtual void CreateBox() = 0;

protected:
    // The step of the box under the label around the document operation,
    // which answers whether it made the box; all views are brought up to
    // date whatever it answers.
    void RecordBox(const wxString& label, const std::function<bool(tqDoc& doc, const wxRect2DDouble& page)>& add);
    // The dragged rectangle on the page; empty without a transform.
    wxRect2DDouble PageRect() const;

    wxPoint start;
    wxPoint current;
    wxPoint last;

private:
    // With Shift held the box is a square of the longer side, in the drag's direction.
    void KeepSquare();
    void MoveCorner(const wxPoint& position, bool square);
};

class tqTextMode : public tqResizeableBoxMode
{
public:
    using tqResizeableBoxMode::tqResizeableBoxMode;

    void CreateBox() override;
    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::Text; }
    wxCursor GetCursor() override;

    // The largest text box on the page (a Letter page), and the smallest at
    // 100 %, in pixels: a box lower than the minimum width is one line high.
    static constexpr double LargestPageWidth = 215.9;
    static constexpr double LargestPageHeight = 279.4;
    static constexpr int SmallestWidth = 80;
    static constexpr int OneLineHeight = 24;
};

class tqPictureMode : public tqResizeableBoxMode
{
public:
    using tqResizeableBoxMode::tqResizeableBoxMode;

    void CreateBox() override;
    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::Picture; }
    wxCursor GetCursor() override;
};

class tqPlotMode : public tqResizeableBoxMode
{
public:
    using tqResizeableBoxMode::tqResizeableBoxMode;

    void CreateBox() override;
    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::Plot; }
    wxCursor GetCursor() override;
};

class tqTableMode : public tqResizeableBoxMode
{
public:
    using tqResizeableBoxMode::tqResizeableBoxMode;

    void CreateBox() override;
    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::Table; }
    wxCursor GetCursor() override;
};

// Whether a rich text holds anything but line ends between its tags.
bool RichTextHasContent(const wxString& xml);
