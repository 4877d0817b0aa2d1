// The shapes that picking and highlighting read are recorded without a word
// to the display server, however many labels and fonts the figure has: each
// font given to a context on the window cost a round trip to the server for
// the window's resolution. And what the recording measures is what the
// canvas paints: the highlight of a selected point's label, drawn from its
// recorded shapes, covers the label as painted. The shapes kept across a
// shrinking of the canvas are the ones a recording afresh gives.

#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "view/tests/DrawingToolFixture.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <map>
#include <set>
#include <tuple>
#include <typeinfo>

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

namespace
{
// A figure laid out about the edges of a canvas that shrinks by Shrink
// pixels each way: items well inside it, across its new edges and beyond them,
// each kind of item that a recording cuts to the visible part or leaves
// out beyond it.
struct ShrinkFigure
{
    const char* what;
    std::function<void(tqDoc&, const std::function<tqItemPtr(int, int)>&, wxSize)> build;
};

std::ostream& operator<<(std::ostream& out, const ShrinkFigure& f)
{
    return out << f.what;
}

constexpr int Shrink = 100;

void Labelled(tqDoc& doc, const tqItemPtr& point)
{
    const auto label = std::make_shared<tqLabel>();
    label->SetParent(point, 0);
    doc.AddItem(label);
}

void MeasuresAndLabels(tqDoc& doc, const std::function<tqItemPtr(int, int)>& at, wxSize client)
{
    const int right = client.x - Shrink;
    const int bottom = client.y - Shrink;
    for (const int dx : {-200, -90, -40, -10, 0, 10, 50})
    {
        const tqItemPtr a = at(right + dx, 40 + (dx + 200) / 3);
        const tqItemPtr b = at(right + dx + 70, 120 + (dx + 200) / 4);
        doc.AddDistanceMeasure(a, b, 0, nullptr, nullptr, true);
        doc.AddCoordinateMeasure(b, 0, nullptr, nullptr, true);
        Labelled(doc, a);
        const tqItemPtr c = at(40 + (dx + 200), bottom + dx);
        const tqItemPtr d = at(100 + (dx + 200), bottom + dx / 2 + 20);
        doc.AddDistanceMeasure(c, d, 0, nullptr, nullptr, true);
        Labelled(doc, d);
    }
}

void CurvesAndLines(tqDoc& doc, const std::function<tqItemPtr(int, int)>& at, wxSize client)
{
    const int right = client.x - Shrink;
    const int bottom = client.y - Shrink;
    doc.AddCircle(at(right - 40, bottom - 40), at(right - 10, bottom - 40));
    doc.AddCircle(at(100, 100), at(130, 100));
    doc.AddLineSegment(at(right - 150, 60), at(right + 30, 200));
    doc.AddLineSegment(at(80, 80), at(200, 160));
    doc.AddVector(at(160, bottom - 20), at(240, bottom + 30));
    doc.AddLineInfinite(s_line(ZRReal(1), ZRReal(2), ZRReal(-3)), {});
    doc.AddPolygonFromPoints({at(right - 80, 200)->GetEngineObject(), at(right + 40, 220)->GetEngineObject(),
                              at(right - 30, 280)->GetEngineObject()},
                             {});
    doc.AddPolygonFromPoints({at(200, 200)->GetEngineObject(), at(250, 215)->GetEngineObject(),
                              at(225, 260)->GetEngineObject()},
                             {});
    doc.AddHyperbola(at(260, 120), at(300, 120), at(280, 150));
    doc.AddEllipse(at(right - 70, bottom + 10), at(right + 10, bottom + 10), at(right - 30, bottom + 40));
}

class ShrunkShapes : public DrawingToolFixture, public testing::WithParamInterface<ShrinkFigure>
{
protected:
    // Every item's targets with their bounds and counts of shapes, as the
    // shape cache answers now.
    std::map<const tqItem*, std::vector<std::tuple<int, wxRect, size_t>>> Recorded()
    {
        const tqShapeCache& cache = view->GetShapeCache();
        std::map<const tqItem*, std::vector<std::tuple<int, wxRect, size_t>>> recorded;
        for (const tqItemPtr& item : ItemsOf<tqItem>())
        {
            auto& targets = recorded[item.get()];
            bzShapeSet shapes;
            if (!cache.GetItemShapes(item, shapes))
                continue;
            std::set<int> keys;
            shapes.GetTargets(keys);
            for (const int key : keys)
            {
                const bzShapeSet::ShapeList* list = shapes.GetTargetShapes(key);
                targets.emplace_back(key, shapes.GetTargetBounds(key), list ? list->GetCount() : 0);
            }
        }
        return recorded;
    }
};
} // namespace

// A size event that shrinks the canvas keeps the shapes that lie inside the
// new visible part: the scroll area, the visible extent and every item's
// shapes are then those that a recording afresh for the new size gives.
TEST_P(ShrunkShapes, AreThoseRecordedAfreshForTheNewSize)
{
    tqCanvas* canvas = view->GetCanvas();
    const wxSize client = canvas->GetClientSize();
    ASSERT_GT(client.x, 3 * Shrink);
    ASSERT_GT(client.y, 3 * Shrink);
    GetParam().build(Doc(), [this](int x, int y) { return PointAt(wxPoint(x, y)); }, client);
    view->PaintNow();
    view->GetShapeCache();
    view->UpdateScrollbars();

    const wxSize size = canvas->GetSize();
    canvas->SetSize(size.x - Shrink, size.y - Shrink);
    wxSizeEvent resized(canvas->GetSize(), canvas->GetId());
    resized.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(resized);
    const int horizontal[] = {canvas->GetScrollPos(wxHORIZONTAL), canvas->GetScrollThumb(wxHORIZONTAL),
                              canvas->GetScrollRange(wxHORIZONTAL)};
    const int vertical[] = {canvas->GetScrollPos(wxVERTICAL), canvas->GetScrollThumb(wxVERTICAL),
                            canvas->GetScrollRange(wxVERTICAL)};
    const wxRect visible = view->GetVisibleExtent();
    const wxRealRect page = view->GetFigurePageExtent();
    const auto kept = Recorded();

    // The document's change drops every shape.
    view->OnUpdate(nullptr, nullptr);
    const auto afresh = Recorded();
    EXPECT_EQ(view->GetVisibleExtent(), visible);
    const wxRealRect pageAfresh = view->GetFigurePageExtent();
    EXPECT_EQ(pageAfresh.x, page.x);
    EXPECT_EQ(pageAfresh.y, page.y);
    EXPECT_EQ(pageAfresh.width, page.width);
    EXPECT_EQ(pageAfresh.height, page.height);
    view->UpdateScrollbars();
    EXPECT_EQ(canvas->GetScrollPos(wxHORIZONTAL), horizontal[0]);
    EXPECT_EQ(canvas->GetScrollThumb(wxHORIZONTAL), horizontal[1]);
    EXPECT_EQ(canvas->GetScrollRange(wxHORIZONTAL), horizontal[2]);
    EXPECT_EQ(canvas->GetScrollPos(wxVERTICAL), vertical[0]);
    EXPECT_EQ(canvas->GetScrollThumb(wxVERTICAL), vertical[1]);
    EXPECT_EQ(canvas->GetScrollRange(wxVERTICAL), vertical[2]);
    ASSERT_EQ(kept.size(), afresh.size());
    for (const auto& [item, targets] : afresh)
    {
        const auto found = kept.find(item);
        ASSERT_NE(found, kept.end());
        EXPECT_EQ(found->second, targets) << "the shapes of a " << typeid(*item).name();
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, ShrunkShapes,
                         testing::Values(ShrinkFigure{"MeasuresAndLabels", MeasuresAndLabels},
                                         ShrinkFigure{"CurvesAndLines", CurvesAndLines}),
                         [](const testing::TestParamInfo<ShrinkFigure>& info) { return info.param.what; });
