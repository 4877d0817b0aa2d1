// A drag of free points joined by segments moves the dragged points alone
// and repaints what follows them. Over a table of drags, undos, redos and
// zooms, driven by the real pointer, the figure must come out as the same
// drags give it when every step solves the figure whole: the same places,
// the same written text; and the canvas must show what a paint of the
// whole canvas shows.

#include "algebra/tests/CaseName.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tests/EditedFigures.h"
#include "fileformat/tqDocIO.h"
#include "geometry/engine/EngineFacade.h"
#include "view/tests/SelectToolFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
enum class Act
{
    // The select tool presses on the point and moves it by the offset in
    // four steps; the canvas is compared before the release.
    Drag,
    Undo,
    Redo,
    ZoomIn
};

struct Gesture
{
    Act act;
    size_t point = 0;
    wxPoint offset;
};

struct FreeDragCase
{
    const char* what;
    std::vector<Gesture> gestures;
};

void PrintTo(const FreeDragCase& c, std::ostream* out)
{
    *out << c.what;
}

// A grid of points: pairs of neighbours joined by segments, a chain of
// three whose middle point ends two segments, and a point alone.
constexpr int Columns = 4;
constexpr int Rows = 3;
const std::vector<std::pair<size_t, size_t>> SegmentEnds{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {9, 10}};

class FreePointDrag : public SelectToolFixture, public ::testing::WithParamInterface<FreeDragCase>
{
protected:
    void SetUp() override
    {
        SelectToolFixture::SetUp();
        InstallDocumentStorage();
        // The twin solves the figure whole at every step.
        twin->GetEngine()->SetFreeTranslations(false);
        Build();
        Resolve(*twin);
    }

    void Build()
    {
        tqDocUndo step(&Doc(), "Build");
        step.unchanged = false;
        tqDocUndo twinStep(twin.Get(), "Build");
        twinStep.unchanged = false;
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
            {
                const s_point at = Model(wxPoint(90 + 90 * column, 90 + 80 * row));
                points.push_back(Doc().AddPoint(at, ZRReal(0)).lock());
                twinPoints.push_back(twin->AddPoint(at, ZRReal(0)).lock());
            }
        for (const auto& [first, second] : SegmentEnds)
        {
            Doc().AddLineSegment(points[first], points[second]);
            twin->AddLineSegment(twinPoints[first], twinPoints[second]);
        }
    }

    void Settled()
    {
        view->PaintNow();
        Settle();
    }

    wxPoint PixelOf(const tqItemPtr& point) { return Zoom().ModelToDevicePixel(PositionOf(point)); }

    void ExpectAsFullyRepainted(const std::string& when)
    {
        EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
        Settle();
        const wxImage shown = CaptureWindow(view->GetCanvas());
        view->PaintNow();
        Settle();
        const wxImage full = CaptureWindow(view->GetCanvas());
        ASSERT_EQ(shown.GetSize(), full.GetSize());
        EXPECT_EQ(CountDifferingInFigure(shown, full), 0) << when;
    }

    void ExpectAsTheTwin(const std::string& when)
    {
        for (size_t i = 0; i < points.size(); ++i)
        {
            const s_point place = PositionOf(points[i]);
            const s_point twinPlace = PositionOf(twinPoints[i]);
            EXPECT_EQ(place.x.Value(), twinPlace.x.Value()) << when << ", point " << i;
            EXPECT_EQ(place.y.Value(), twinPlace.y.Value()) << when << ", point " << i;
        }
        EXPECT_EQ(FigureText(Doc()), FigureText(*twin)) << when;
    }

    // The written text from the first item on: the twin has no name.
    static std::wstring FigureText(tqDoc& document)
    {
        const std::wstring text = SettledText(document);
        const size_t items = text.find(L"<!--");
        return items == std::wstring::npos ? text : text.substr(items);
    }

    // The pointer drags the point in the view; the twin's selection is
    // dragged by the same model steps, as the drag mode makes them.
    void DragPoint(size_t index, const wxPoint& offset, const std::string& when)
    {
        const wxPoint from = PixelOf(points[index]);
        Press(from);
        twin->SetItemsSelected({twinPoints[index]}, true, true);
        twin->SelectionChanged();
        {
            tqDocUndo drag(twin.Get(), "Drag");
            wxPoint last = from;
            for (int step = 1; step <= 4; ++step)
            {
                const wxPoint to = from + wxPoint(offset.x * step / 4, offset.y * step / 4);
                MoveTo(to);
                twin->DragSelection(Model(last), Model(to), Zoom().DevicePixelToPage(last),
                                    Zoom().DevicePixelToPage(to));
                last = to;
            }
            EXPECT_NE(Doc().GetEngine()->PlacedByFreeTranslation(), nullptr)
                << when << ": the drag solved the figure whole";
            ExpectAsFullyRepainted(when + ", while dragging");
            Release();
            twin->DragSelectedItems();
            drag.unchanged = false;
        }
        ASSERT_NE(PixelOf(points[index]), from) << when << ": nothing moved";
    }

    // An undo or a redo reads the figure anew, which makes its items
    // afresh, in the order they were made.
    void FindPoints()
    {
        points.clear();
        for (const auto& point : ItemsOf<tqPoint>())
            points.push_back(point);
        twinPoints.clear();
        for (const auto& point : AllItemsOf<tqPoint>(*twin))
            twinPoints.push_back(point);
        ASSERT_EQ(points.size(), static_cast<size_t>(Columns * Rows));
        ASSERT_EQ(twinPoints.size(), points.size());
    }

    void Perform(const Gesture& gesture, const std::string& when)
    {
        switch (gesture.act)
        {
        case Act::Drag: DragPoint(gesture.point, gesture.offset, when); break;
        case Act::Undo:
            ASSERT_TRUE(Doc().GetCommandProcessor()->Undo()) << when;
            ASSERT_TRUE(twin->GetCommandProcessor()->Undo()) << when;
            Settle();
            FindPoints();
            break;
        case Act::Redo:
            ASSERT_TRUE(Doc().GetCommandProcessor()->Redo()) << when;
            ASSERT_TRUE(twin->GetCommandProcessor()->Redo()) << when;
            Settle();
            FindPoints();
            break;
        case Act::ZoomIn: Run("VIEW_ZOOM_IN"); break;
        }
    }

    TestDocument twin;
    std::vector<tqItemPtr> points;
    std::vector<tqItemPtr> twinPoints;
};

TEST_P(FreePointDrag, GivesWhatAWholeStepGivesAndShowsWhatAFullRepaintShows)
{
    Settled();
    ExpectAsTheTwin("at the start");
    for (size_t step = 0; step < GetParam().gestures.size(); ++step)
    {
        const std::string when = std::string(GetParam().what) + ", gesture " + std::to_string(step);
        Perform(GetParam().gestures[step], when);
        if (HasFatalFailure())
            return;
        ExpectAsTheTwin(when);
        ExpectAsFullyRepainted(when);
    }
}

using FreePointDragStart = FreePointDrag;

// The start of a drag selects the pressed point, lets go of the point
// selected before and changes the mode: the first step repaints the areas
// of those points and of what the step moved, not the whole canvas, and
// the canvas then shows what a full repaint shows.
TEST_F(FreePointDragStart, RepaintsTheAreasOfTheItemsItChangesAlone)
{
    Settled();
    DragPoint(0, {30, 40}, "the first drag");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(points[0]->IsSelected());
    tqCanvas* canvas = view->GetCanvas();
    const wxRect client(canvas->GetClientSize());
    const wxPoint from = PixelOf(points[5]);
    OutwaitDoubleClick();
    Press(from);
    PaintCounter paints(canvas);
    MoveTo(from + wxPoint(8, 10));
    canvas->Update();
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Drag) << "the drag did not start";
    EXPECT_TRUE(points[5]->IsSelected());
    EXPECT_FALSE(points[0]->IsSelected());
    ASSERT_GE(paints.count, 1);
    EXPECT_LT(paints.area.width * paints.area.height, client.width * client.height / 4)
        << "the drag's start repainted " << paints.area.width << " x " << paints.area.height << " of "
        << client.width << " x " << client.height;
    ExpectAsFullyRepainted("at the drag's start");
    Release();
}

// Successive drags take different points: a press where the last release
// was would be a double click.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreePointDrag,
    ::testing::Values(
        FreeDragCase{"an end of a pair", {{Act::Drag, 0, {30, 40}}}},
        FreeDragCase{"the middle of a chain, then an end of it", {{Act::Drag, 9, {-25, 35}}, {Act::Drag, 10, {40, -20}}}},
        FreeDragCase{"the point alone", {{Act::Drag, 11, {-50, -30}}}},
        FreeDragCase{"drags, undos and redos",
                     {{Act::Drag, 1, {30, 60}},
                      {Act::Drag, 4, {-40, 10}},
                      {Act::Undo},
                      {Act::Drag, 6, {20, -50}},
                      {Act::Undo},
                      {Act::Undo},
                      {Act::Redo},
                      {Act::Drag, 9, {15, 15}}}},
        FreeDragCase{"drags across other segments after a zoom",
                     {{Act::ZoomIn}, {Act::Drag, 2, {-60, 70}}, {Act::Drag, 5, {80, 0}}, {Act::Undo}, {Act::ZoomIn},
                      {Act::Drag, 6, {30, -40}}}}),
    DescribedCaseName());
} // namespace
