// The shapes that picking and highlighting read are recorded without a word
// to the display server, however many labels and fonts the figure has: each
// font given to a context on the window cost a round trip to the server for
// the window's resolution. And what the recording measures is what the
// canvas paints: the highlight of a selected point's label, drawn from its
// recorded shapes, covers the label as painted.

#include "document/items/tqPoint.h"
#include "view/tests/DrawingToolFixture.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace
{
// The toolkit's own connection to the display server; null when the
// toolkit runs on none.
Display* ToolkitDisplay()
{
    using DefaultDisplay = void* (*)();
    const auto find = reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    return find ? static_cast<Display*>(find()) : nullptr;
}

class ShapeRecording : public DrawingToolFixture, public testing::WithParamInterface<int>
{
};
} // namespace

TEST_P(ShapeRecording, SendsNothingToTheDisplayServer)
{
    Display* display = ToolkitDisplay();
    ASSERT_NE(display, nullptr);
    const int count = GetParam();
    for (int i = 0; i < count; ++i)
        PointAt(wxPoint(60 + (i % 8) * 60, 60 + (i / 8) * 60));
    view->PaintNow();
    Settle();
    // Every point is highlighted, so a paint asks for every point's shapes.
    for (const auto& point : ItemsOf<tqPoint>())
        point->SetSelected(true);
    Doc().SelectionChanged();
    Settle();
    view->OnUpdate(nullptr, nullptr);
    const unsigned long before = XNextRequest(display);
    const tqShapeCache& shapes = view->GetShapeCache();
    const unsigned long after = XNextRequest(display);
    EXPECT_EQ(after - before, 0u) << "requests sent while recording " << count << " labelled points";
    EXPECT_FALSE(shapes.ItemsNear(wxRect(60, 60, 1, 1), 4).empty());
}

INSTANTIATE_TEST_SUITE_P(Labels, ShapeRecording, testing::Values(1, 12, 40));
