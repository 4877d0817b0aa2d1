// The canvas's scroll bars move the view's transform. The scroll events
// reach the canvas as the toolkit delivers them: the bars of this toolkit
// theme have no arrows or troughs that the simulated pointer could aim at
// reliably.

#include "document/items/tqPoint.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

namespace
{
struct ScrollCase
{
    const char* what;
    wxEventType type;
    int orient;
    int position;  // of the bar before the event
    int eventPosition;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const ScrollCase& c)
{
    return out << c.what;
}

class Scrolling : public ViewFixture, public testing::WithParamInterface<ScrollCase>
{
};

constexpr int Thumb = 100;
constexpr int Range = 1000;
}

TEST_P(Scrolling, SetsTheBarAndMovesTheOrigin)
{
    const ScrollCase& c = GetParam();
    OpenDocument();
    tqCanvas* canvas = view->GetCanvas();
    canvas->SetScrollbar(c.orient, c.position, Thumb, Range);
    view->m_scrollOrigin = s_vector(7, -3);
    const double origin = c.orient == wxHORIZONTAL ? 7 : -3;

    wxScrollWinEvent scroll(c.type, c.eventPosition, c.orient);
    scroll.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(scroll);

    EXPECT_EQ(canvas->GetScrollPos(c.orient), c.expected);
    const s_vector& moved = view->GetZoom()->GetOrigin();
    EXPECT_DOUBLE_EQ((c.orient == wxHORIZONTAL ? moved.x : moved.y).Value(), -(c.expected + origin));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Scrolling,
    testing::Values(ScrollCase{"top", wxEVT_SCROLLWIN_TOP, wxVERTICAL, 500, 0, 0},
                    ScrollCase{"bottom stops a thumb short of the range", wxEVT_SCROLLWIN_BOTTOM, wxVERTICAL, 500, 0,
                               Range - Thumb},
                    ScrollCase{"line down is a tenth of the thumb", wxEVT_SCROLLWIN_LINEDOWN, wxVERTICAL, 500, 0, 510},
                    ScrollCase{"line up", wxEVT_SCROLLWIN_LINEUP, wxHORIZONTAL, 500, 0, 490},
                    ScrollCase{"page down is a thumb", wxEVT_SCROLLWIN_PAGEDOWN, wxHORIZONTAL, 500, 0, 600},
                    ScrollCase{"page up below zero stops at zero", wxEVT_SCROLLWIN_PAGEUP, wxVERTICAL, 50, 0, 0},
                    ScrollCase{"page down past the end stops at the end", wxEVT_SCROLLWIN_PAGEDOWN, wxHORIZONTAL,
                               850, 0, Range - Thumb},
                    ScrollCase{"dragging the thumb takes its place", wxEVT_SCROLLWIN_THUMBTRACK, wxHORIZONTAL, 0, 321,
                               321},
                    ScrollCase{"a negative thumb place is zero", wxEVT_SCROLLWIN_THUMBRELEASE, wxVERTICAL, 300, -5,
                               0}));

namespace
{
// A distance measured between two points whose middle lies beyond the
// canvas's right edge, by its offset in pixels from that edge, and the
// change of the canvas's width: the distance's label is drawn only where
// the canvas shows it.
struct ResizeCase
{
    const char* what;
    int beyondEdge;
    int growth;
};

std::ostream& operator<<(std::ostream& out, const ResizeCase& c)
{
    return out << c.what;
}

class ScrollingAfterResize : public ViewFixture, public testing::WithParamInterface<ResizeCase>
{
};

struct Bar
{
    int position;
    int thumb;
    int range;
    bool operator==(const Bar&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Bar& b)
{
    return out << "position " << b.position << ", thumb " << b.thumb << ", range " << b.range;
}

Bar BarOf(const wxWindow* canvas, int orient)
{
    return {canvas->GetScrollPos(orient), canvas->GetScrollThumb(orient), canvas->GetScrollRange(orient)};
}
} // namespace

// The scroll area a size event gives is the one measured afresh for the
// new size: a label the canvas's growth brings into view counts in it, and
// one its shrinking leaves out does not.
TEST_P(ScrollingAfterResize, GivesTheAreaMeasuredAfreshForTheNewSize)
{
    const ResizeCase& c = GetParam();
    OpenDocument();
    tqCanvas* canvas = view->GetCanvas();
    view->PaintNow();
    const wxSize client = canvas->GetClientSize();
    const tqZoom& zoom = *view->GetZoom();
    tqDoc& doc = *view->GetDoc();
    const int middle = client.x + c.beyondEdge;
    const tqItemPtr left = doc.AddPoint(zoom.DevicePixelToModel(wxPoint(middle - 200, client.y / 2)), ZRReal(0)).lock();
    const tqItemPtr right = doc.AddPoint(zoom.DevicePixelToModel(wxPoint(middle + 200, client.y / 3)), ZRReal(0)).lock();
    doc.AddDistanceMeasure(left, right, 0, nullptr, nullptr, true);
    view->PaintNow();
    view->UpdateScrollbars();

    const wxSize size = canvas->GetSize();
    canvas->SetSize(size.x + c.growth, size.y);
    wxSizeEvent resized(canvas->GetSize(), canvas->GetId());
    resized.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(resized);
    const Bar horizontal = BarOf(canvas, wxHORIZONTAL);
    const Bar vertical = BarOf(canvas, wxVERTICAL);
    view->UpdateScrollbars();
    EXPECT_EQ(horizontal, BarOf(canvas, wxHORIZONTAL));
    EXPECT_EQ(vertical, BarOf(canvas, wxVERTICAL));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollingAfterResize,
                         testing::Values(ResizeCase{"grown over the label", 600, 900},
                                         ResizeCase{"grown short of the label", 900, 300},
                                         ResizeCase{"shrunk away from the label", 600, -300}));
