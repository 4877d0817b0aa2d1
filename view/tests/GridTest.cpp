// The background of the figure: the grid, the paper's outline and the
// ticks and labels of the axes.

#include "document/items/tqDrawServices.h"
#include "document/items/tqLineAxis.h"
#include "document/properties/CategoryDefaults.h"
#include "render/context/bzDC.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/cmdproc.h>
#include <wx/dcmemory.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;

class Background : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        Doc().GetPageSetup().SetPaperSize(wxSize(210, 297));
        view->PaintNow();
        Settle();
    }
    void TearDown() override { FreeDefaultTable(); }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }
    wxImage PaintWith(const std::function<void(bzDC&)>& paint)
    {
        return PaintIntoBitmap(*view, paint);
    }
    wxImage Paint()
    {
        return PaintWith([this](bzDC& dc) { view->Draw(dc); });
    }
    // The topmost row with a pixel that is not white, -1 for none.
    static int TopInk(const wxImage& image)
    {
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (Inked(image, x, y))
                    return y;
        return -1;
    }
    static bool Inked(const wxImage& image, int x, int y)
    {
        return image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255;
    }
    void ToggleGrid()
    {
        wxCommandEvent event;
        view->OnViewToggleGrid(event);
    }
};
} // namespace

TEST_F(Background, ToggleGridCyclesAxesAndGrid)
{
    view->GetAxisProperties().SetVisible(false);
    view->GetGridProperties().SetVisible(false);
    const std::vector<std::pair<bool, bool>> expected{{true, false}, {true, true}, {false, false}};
    for (const auto& [axes, grid] : expected)
    {
        ToggleGrid();
        EXPECT_EQ(view->GetAxesProperties().GetVisible(11), axes);
        EXPECT_EQ(view->GetGridProperties().GetVisible(9), grid);
    }
    EXPECT_TRUE(Doc().IsModified());
}

struct LabelCase
{
    const char* what;
    int units;
    double spacing;
    double pos;
    const wchar_t* expected;
};

std::ostream& operator<<(std::ostream& out, const LabelCase& c)
{
    return out << c.what;
}

class AxisLabels : public testing::TestWithParam<LabelCase>
{
};

TEST_P(AxisLabels, ReadAsTheUnitsSay)
{
    const LabelCase& c = GetParam();
    EXPECT_EQ(tqDrawView::FormatAxisLabel(c.units, c.spacing, c.pos), wxString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisLabels,
    testing::Values(LabelCase{"thirds: pi/3", 3, pi / 3, pi / 3, L"\u03c0/3"},
                    LabelCase{"thirds: 2pi/3", 3, pi / 3, pi / 3 + pi / 3, L"2\u03c0/3"},
                    LabelCase{"thirds: pi", 3, pi / 3, pi / 3 + pi / 3 + pi / 3, L"\u03c0"},
                    LabelCase{"thirds: 4pi/3", 3, pi / 3, 4 * pi / 3, L"4\u03c0/3"},
                    LabelCase{"degrees: 45", 1, pi / 4, pi / 4, L"45\u00b0"},
                    LabelCase{"degrees: one decimal", 1, pi / 4, 0.2, L"11.5\u00b0"},
                    LabelCase{"decimal 0.5: one decimal", 0, 0.5, 1.5, L"1.5"},
                    LabelCase{"decimal 0.05: two", 0, 0.05, 0.15, L"0.15"},
                    LabelCase{"decimal 100000: whole", 0, 100000, 300000, L"300000"},
                    LabelCase{"decimal 200000: a longer label in exponents", 0, 200000, 1400000, L"1.4e+06"},
                    LabelCase{"decimal 200000 itself", 0, 200000, 200000, L"2e+05"},
                    LabelCase{"decimal beyond int", 0, 10, 1e12, L"1e+12"},
                    LabelCase{"radians: 2pi/4 reduces", 2, pi / 4, 2 * pi / 4, L"\u03c0/2"},
                    LabelCase{"radians: -4pi/4", 2, pi / 4, -4 * pi / 4, L"-\u03c0"},
                    LabelCase{"radians: 3pi/1", 2, pi, 3 * pi, L"3\u03c0"},
                    LabelCase{"radians: a spacing beyond pi counts as pi", 2, 2 * pi, 4 * pi, L"4\u03c0"},
                    LabelCase{"sixths summed to just below 3 read pi", 3, pi / 6,
                              pi / 6 + pi / 6 + pi / 6 + pi / 6 + pi / 6 + pi / 6 - 1e-12, L"\u03c0"}));

struct SubdivisionCase
{
    int majorPixels;
    int expected;
};

class Subdivisions : public Background, public testing::WithParamInterface<SubdivisionCase>
{
};

// The drawing rectangle of printing, the paper, is made ten spacings wide
// at one pixel per page unit, and the model scale makes the decimal major
// spacing one model unit of a little more than the given pixels (exactly
// on a boundary the quotient would depend on rounding).
TEST_P(Subdivisions, AutomaticChoosesTheFinestOfTenPixelsAtLeast)
{
    const SubdivisionCase& c = GetParam();
    const double pagePerPixel = Zoom().DeviceOffsetToPage(wxSize(1000, 1000)).x.Value() / 1000;
    Zoom().Zoom(pagePerPixel);
    Doc().GetPageSetup().SetPaperSize(wxSize(10 * c.majorPixels - 1, 10));
    ASSERT_EQ(view->GetDrawingRect(true).width, 10 * c.majorPixels);
    ASSERT_TRUE(Zoom().SetModelScale(1.001 * c.majorPixels));
    ASSERT_NEAR(Zoom().GetGridStep(10 * c.majorPixels, 10, 2).Value(), 1.0, 1e-12);
    EXPECT_EQ(view->GetSubdivisions(999, 10, 2, true), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Subdivisions,
                         testing::Values(SubdivisionCase{100, 10}, SubdivisionCase{50, 5}, SubdivisionCase{25, 2},
                                         SubdivisionCase{19, 0}));

TEST_F(Background, ZeroMarginsDrawOnlyThePaper)
{
    tqDisplayProperties page;
    page.SetVisible(true);
    Doc().GetPageSetup().SetMarginTopLeft(wxPoint(0, 0));
    Doc().GetPageSetup().SetMarginBottomRight(wxPoint(0, 0));
    // The paper's left edge in the window.
    Zoom().MoveModelOriginTo(s_point(0, 0));
    view->CentreOrigin();
    wxRect paper;
    wxRect margin;
    ASSERT_TRUE(view->GetPageRects(paper, margin));
    EXPECT_EQ(margin, paper);
    // Below the paper's top edge.
    const int y = paper.y + 20;
    auto inkedColumns = [&](const wxImage& image)
    {
        int count = 0;
        for (int x = std::max(0, paper.x); x < std::min(image.GetWidth(), paper.x + 60); ++x)
        {
            bool inked = false;
            // The outline may be dashed.
            for (int row = y; row < y + 40; ++row)
                inked = inked || Inked(image, x, row);
            count += inked ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(inkedColumns(PaintWith([&](bzDC& dc) { view->DrawPageBoundaries(dc, page); })), 1);
    Doc().GetPageSetup().SetMarginTopLeft(wxPoint(5, 5));
    EXPECT_EQ(inkedColumns(PaintWith([&](bzDC& dc) { view->DrawPageBoundaries(dc, page); })), 2)
        << "a margin adds its own line";
}

TEST_F(Background, EveryOtherLabelOfACrowdedAxisIsOneLineLower)
{
    auto top = [this](bool alternate)
    {
        return TopInk(PaintWith(
            [&](bzDC& dc)
            { view->DrawAxisLabel(*dc.GetDC(), 0, 100000, 2, 1234567, 200, 100, 3, alternate); }));
    };
    wxBitmap probe(10, 10);
    wxMemoryDC memory(probe);
    const int line = memory.GetTextExtent("1.2e+06").y;
    EXPECT_EQ(top(true) - top(false), line);
}

TEST_F(Background, TheGridTileIsRebuiltOnlyAfterAZoomOrAPenChange)
{
    view->GetGridProperties().SetVisible(true);
    Paint();
    const int built = view->GetGridTileBuilds();
    ASSERT_GE(built, 1);
    Paint();
    EXPECT_EQ(view->GetGridTileBuilds(), built);
    Zoom().Zoom(1.1);
    Paint();
    EXPECT_EQ(view->GetGridTileBuilds(), built + 1);
    view->GetGridProperties().SetLineColour(*wxRED);
    Paint();
    EXPECT_EQ(view->GetGridTileBuilds(), built + 2);
    Paint();
    EXPECT_EQ(view->GetGridTileBuilds(), built + 2);
}

TEST_F(Background, AnAxisDrawnInTheViewCarriesItsLabels)
{
    Doc().EnsureHorizontalAxis();
    Doc().EnsureVerticalAxis();
    view->GetAxisProperties().SetVisible(true);
    view->SyncAxesFlag();
    const wxImage withLabels = Paint();
    const wxPoint origin = Zoom().ModelToDevicePixel(s_point(0, 0));
    // Below the x axis, beside the ticks, between two and twenty pixels down.
    int ink = 0;
    for (int y = origin.y + 4; y < origin.y + 20; ++y)
        for (int x = 0; x < withLabels.GetWidth(); ++x)
            ink += Inked(withLabels, x, y) && std::abs(x - origin.x) > 10 ? 1 : 0;
    EXPECT_GT(ink, 20);
}

TEST_F(Background, ThePaintPublishesThePapersModelRange)
{
    Paint();
    wxRect paper;
    wxRect margin;
    ASSERT_TRUE(view->GetPageRects(paper, margin));
    ZRReal lo(0);
    ZRReal hi(0);
    tqSharedViewValues::GetPageInterval(lo, hi);
    EXPECT_DOUBLE_EQ(lo.Value(), Zoom().DevicePixelToModel(paper.GetTopLeft()).x.Value());
    EXPECT_DOUBLE_EQ(hi.Value(), Zoom().DevicePixelToModel(paper.GetBottomRight()).x.Value());
}

namespace
{
// The axes switches sent as the frame sends its menu commands, and their
// look on the screen.
class AxesSwitches : public CommandFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        Doc().GetPageSetup().SetPaperSize(wxSize(210, 297));
        view->PaintNow();
        Settle();
    }
    void TearDown() override { FreeDefaultTable(); }

    int AxisCount()
    {
        std::weak_ptr<tqLineAxis> first;
        std::weak_ptr<tqLineAxis> second;
        Doc().GetAxes(first, second);
        return (first.expired() ? 0 : 1) + (second.expired() ? 0 : 1);
    }
    // The dark pixels of the canvas on the screen in the band along the
    // x axis where its ticks and labels go, away from the origin and from
    // the vertical axis.
    int AxisInk()
    {
        view->PaintNow();
        const wxImage capture = CaptureWindow(view->GetCanvas());
        const wxPoint origin = view->GetZoom()->ModelToDevicePixel(s_point(0, 0));
        const auto dark = [&](int x, int y)
        { return capture.GetRed(x, y) < 110 && capture.GetGreen(x, y) < 110 && capture.GetBlue(x, y) < 110; };
        int ink = 0;
        for (int y = std::max(0, origin.y - 4); y < std::min(capture.GetHeight(), origin.y + 20); ++y)
            for (int x = 0; x < capture.GetWidth(); ++x)
                ink += std::abs(x - origin.x) > 10 && dark(x, y) ? 1 : 0;
        return ink;
    }
    bool Undo()
    {
        const bool undone = Doc().GetCommandProcessor()->Undo();
        Settle();
        return undone;
    }
};
} // namespace

TEST_F(AxesSwitches, TheAxesSwitchMakesTheAxesOfANewFigureInOneStep)
{
    ASSERT_EQ(AxisCount(), 0);
    ASSERT_EQ(AxisInk(), 0) << "a new figure shows no axes";
    const std::vector<wxString> before = Steps();

    Send("VIEW_AXES");

    EXPECT_EQ(AxisCount(), 2);
    EXPECT_GT(AxisInk(), 100) << "the axis with its ticks and labels";
    std::vector<wxString> expected = before;
    expected.push_back("Show Axes");
    EXPECT_EQ(Steps(), expected);
    EXPECT_TRUE(Query("VIEW_AXES").checked);

    // After that the switch hides and shows them.
    Send("VIEW_AXES");
    EXPECT_EQ(AxisInk(), 0);
    EXPECT_EQ(Steps().back(), "Toggle Axes");
    Send("VIEW_AXES");
    EXPECT_GT(AxisInk(), 100);
    EXPECT_EQ(AxisCount(), 2);

    // One Undo after each toggle, and the one of the first step takes the
    // axes away again.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(AxisCount(), 0);
    EXPECT_EQ(Steps().size(), before.size() + 3) << "the undone steps stay for Redo";
    EXPECT_EQ(AxisInk(), 0) << "the canvas is clean again";
}

TEST_F(AxesSwitches, TheGridCycleMakesTheAxesWhenItTurnsThemOn)
{
    view->GetAxisProperties().SetVisible(false);
    view->GetGridProperties().SetVisible(false);
    ASSERT_EQ(AxisCount(), 0);
    const size_t steps = Steps().size();

    Send("VIEW_TOGGLE_GRID");

    EXPECT_TRUE(Query("VIEW_AXES").checked);
    EXPECT_FALSE(Query("VIEW_GRID").checked);
    EXPECT_EQ(AxisCount(), 2);
    EXPECT_GT(AxisInk(), 100);
    EXPECT_EQ(Steps().size(), steps + 1);
    EXPECT_EQ(Steps().back(), "Toggle Grid");

    ASSERT_TRUE(Undo());
    EXPECT_EQ(AxisCount(), 0);
    EXPECT_EQ(AxisInk(), 0);
}
