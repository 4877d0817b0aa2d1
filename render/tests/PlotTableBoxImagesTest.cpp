// Plot and table boxes on the stage: their frames, titles and inner areas,
// the writes their drawing makes into the boxes, and the undo steps around
// their editors.

#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/tests/VisualOutputWindowFakes.h"
#include "render/images/boxes/EllipsizeText.h"
#include "render/images/boxes/tqPlotTableBoxImages.h"
#include "render/tests/FakeBoxEditors.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
wxColour PixelAt(const wxImage& shot, int x, int y)
{
    return wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y));
}

struct FitCase
{
    const char* what;
    const char* text;
    // The width is that of this text, less the shortfall.
    const char* widthOf;
    int shortfall;
    const char* fitted;
};

class FittedTexts : public testing::TestWithParam<FitCase>
{
};

TEST_P(FittedTexts, KeepTheLongestPrefixThatFitsWithAnEllipsis)
{
    const FitCase& c = GetParam();
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)));
    const int width = dc.GetTextExtent(c.widthOf).GetWidth() - c.shortfall;
    EXPECT_EQ(EllipsizeText(c.text, &dc, width), wxString(c.fitted));
}

TEST(EllipsizedText, NeedsAContext)
{
    EXPECT_EQ(EllipsizeText("Wonderful", nullptr, 1000), wxString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FittedTexts,
    testing::Values(FitCase{"Fits", "Plot of A vs x", "Plot of A vs x", 0, "Plot of A vs x"},
                    FitCase{"Shortened", "Plot of A vs x", "Plot o...", 0, "Plot o..."},
                    FitCase{"OneCharacter", "Wide", "W...", 0, "W..."},
                    FitCase{"EllipsisOnly", "Wide", "...", 0, "..."},
                    FitCase{"Nothing", "Wide", "...", 1, ""}, FitCase{"EmptyFits", "", "", 0, ""},
                    FitCase{"FourOfNine", "Wonderful", "Wond...", 0, "Wond..."},
                    FitCase{"JustShortOfFive", "Wonderful", "Wonde...", 1, "Wond..."}),
    [](const auto& info) { return std::string(info.param.what); });

struct InsetCase
{
    const char* what;
    wxRect box;
    int inset;
    wxRect inner;
};

class BoxInsets : public testing::TestWithParam<InsetCase>
{
};

TEST_P(BoxInsets, TakeAtMostHalfTheSize)
{
    EXPECT_EQ(InsetBoxArea(GetParam().box, GetParam().inset), GetParam().inner);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxInsets,
                         testing::Values(InsetCase{"Wide", {10, 20, 100, 60}, 5, {15, 25, 90, 50}},
                                         InsetCase{"EightWide", {10, 20, 8, 60}, 5, {14, 25, 0, 50}},
                                         InsetCase{"Small", {0, 0, 7, 9}, 5, {3, 4, 1, 1}},
                                         InsetCase{"Table", {0, 0, 20, 20}, 2, {2, 2, 16, 16}}),
                         [](const auto& info) { return std::string(info.param.what); });

struct TitleCase
{
    const char* what;
    wxRect box;
    wxSize title;
    bool shown;
    int margin;
    wxRect inner;
};

class BoxTitles : public testing::TestWithParam<TitleCase>
{
};

// A table box's inner area is the box shrunk by 2.
TEST_P(BoxTitles, AreShownWhereTheyFitAndAlwaysTakeTheirRoom)
{
    const TitleCase& c = GetParam();
    const BoxTitlePlace place = PlaceBoxTitle(c.box, InsetBoxArea(c.box, 2), c.title);
    EXPECT_EQ(place.shown, c.shown);
    EXPECT_EQ(place.margin, c.margin);
    EXPECT_EQ(place.inner, c.inner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxTitles,
    testing::Values(TitleCase{"FifteenInTwenty", {0, 0, 100, 20}, {40, 15}, true, 1, {2, 19, 96, 0}},
                    TitleCase{"NineteenInTwenty", {0, 0, 100, 20}, {40, 19}, false, 1, {2, 23, 96, 0}},
                    TitleCase{"Roomy", {0, 0, 100, 100}, {40, 20}, true, 2, {2, 26, 96, 72}},
                    TitleCase{"TooWide", {0, 0, 100, 100}, {101, 10}, false, 1, {2, 14, 96, 84}}),
    [](const auto& info) { return std::string(info.param.what); });

// A plot box and a table box over fake windows.
class VisualBoxes : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        ZoomTo(1);
    }

    std::shared_ptr<tqPlotBox> AddPlot(const wxRect2DDouble& rect)
    {
        auto data = std::make_shared<tqPlotData>();
        data->SetBoundary(-2, -1, 4, 2);
        return std::dynamic_pointer_cast<tqPlotBox>(
            Tool("Insert Plot", [&] { return document->AddPlotBox(rect, data); }));
    }

    std::shared_ptr<tqTableBox> AddTable(const wxRect2DDouble& rect)
    {
        return std::dynamic_pointer_cast<tqTableBox>(Tool(
            "Insert Table", [&] { return document->AddTableBox(rect, std::make_shared<tqTableData>()); }));
    }

    static void SetTitle(tqItem& box, const wxString& title, int transparency)
    {
        tqDisplayProperties props = box.GetDisplayProperties();
        tqPlotProperties plot = props.GetPlotProperties(30);
        plot.title = title;
        plot.titleFont = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
        props.SetPlotProperties(plot);
        tqTableProperties table = props.GetTableProperties(31);
        table.title = title;
        table.titleFont = plot.titleFont;
        props.SetTableProperties(table);
        props.SetTransparency(transparency);
        box.SetDisplayProperties(props);
    }

    wxRect Device(tqResizeableBox& box) { return box.GetDeviceRect(zoom); }

    FakeWindowFactoryScope windows;
    tqPlotBoxImage plotImage{2};
    tqTableBoxImage tableImage{2};
};

TEST_F(VisualBoxes, APlotBoxEightPixelsWideShrinksItsInnerAreaByFourPerSide)
{
    const std::shared_ptr<tqPlotBox> box = AddPlot(wxRect2DDouble(100, 80, 7, 60));
    ASSERT_TRUE(box);
    const wxRect r = Device(*box);
    ASSERT_EQ(r.width, 8);
    const bzShapeSet shapes = DrawAlone(plotImage, box);
    EXPECT_EQ(box->GetPlotRect(), wxRect(r.x + 4, r.y + 5, 0, r.height - 10));
    EXPECT_EQ(ShapeKinds(shapes, BoxFrameSubpart), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(ShapeBounds(shapes, BoxFrameSubpart, 0), r);
}

TEST_F(VisualBoxes, APlotDrawsItsTitleFrameAndLayersAtTheViewsSizeAndAlpha)
{
    const std::shared_ptr<tqPlotBox> box = AddPlot(wxRect2DDouble(-150, -100, 150, 100));
    ASSERT_TRUE(box);
    SetTitle(*box, "Plot", 0);
    ZoomTo(2);
    canvas.Wipe();
    document->Modify(false);
    const size_t entries = Entries().size();
    DrawAlone(plotImage, box);
    EXPECT_FALSE(document->IsModified()) << "what the drawing stores in the box is no edit";
    EXPECT_EQ(Entries().size(), entries);
    const wxRect r = Device(*box);
    EXPECT_EQ(box->GetScale(), 2.0);
    // The title in 24 points, with its margins, above the layers.
    wxMemoryDC& memory = canvas.MemoryDC();
    memory.SetFont(wxFont(wxFontInfo(24).Family(wxFONTFAMILY_SWISS)));
    const int th = memory.GetTextExtent("Plot").GetHeight();
    const wxRect inner(r.x + 5, r.y + 5 + th + 2 * (th / 10), r.width - 10,
                       r.height - 10 - th - 2 * (th / 10));
    EXPECT_EQ(box->GetPlotRect(), inner);
    ASSERT_EQ(windows.factory->plots.size(), 1u);
    const FakePlotWindow& window = *windows.factory->plots[0];
    EXPECT_EQ(window.drawn, (std::array<int, 4>{inner.x, inner.y, inner.width, inner.height}));
    EXPECT_EQ(window.drawnAlpha, 255);
    EXPECT_EQ(window.drawnScale, 2.0);
    // The layers see the boundary in the inner area's pixels.
    EXPECT_DOUBLE_EQ(box->GetPlotData()->GetXScale(), inner.width / 4.0);
    EXPECT_DOUBLE_EQ(window.handedXScale, inner.width / 4.0) << "the window takes the record fitted to the box";
    EXPECT_EQ(box->GetPlotData()->GetPlotProperties().title, "Plot");
    // The frame is three pixels wide around the box's edge, white inside.
    const wxImage shot = canvas.Snapshot();
    const int x = r.x + r.width / 3;
    for (int y = r.y - 1; y <= r.y + 1; ++y)
        EXPECT_EQ(PixelAt(shot, x, y), *wxBLACK) << y;
    EXPECT_EQ(PixelAt(shot, x, r.y + 2), *wxWHITE);
    EXPECT_EQ(PixelAt(shot, x, r.y - 2), *wxWHITE);
    bool titleInk = false;
    for (int y = r.y + 5; y < inner.y; ++y)
        for (int tx = r.x + 5; tx < r.GetRight() - 5; ++tx)
            titleInk = titleInk || RenderTestCanvas::IsInk(shot, tx, y);
    EXPECT_TRUE(titleInk);
}

TEST_F(VisualBoxes, APlotAtHalfTransparencyDrawsItsLayersAtHalfAlpha)
{
    const std::shared_ptr<tqPlotBox> box = AddPlot(wxRect2DDouble(-150, -100, 150, 100));
    ASSERT_TRUE(box);
    SetTitle(*box, "", 50);
    DrawAlone(plotImage, box);
    EXPECT_EQ(windows.factory->plots[0]->drawnAlpha, 127);
    const wxRect r = Device(*box);
    EXPECT_EQ(box->GetPlotRect(), InsetBoxArea(r, 5)) << "no title takes no room";
}

TEST_F(VisualBoxes, ATableTitleSitsOnTheLabelColourAndTheCellsGetTheAlpha)
{
    const std::shared_ptr<tqTableBox> box = AddTable(wxRect2DDouble(-150, -100, 150, 100));
    ASSERT_TRUE(box);
    SetTitle(*box, "Table", 50);
    ASSERT_EQ(windows.factory->tables.size(), 1u);
    FakeTableWindow& grid = *windows.factory->tables[0];
    grid.state.colours.fill(wxColour(0, 0, 0));
    grid.state.colours[tqTableWindow::LabelBackgroundColour] = wxColour(200, 220, 240);
    canvas.Wipe();
    document->Modify(false);
    DrawAlone(tableImage, box);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(box->GetScale(), 1.0);
    EXPECT_EQ(grid.drawnState.colours[tqTableWindow::CellTextColour].Alpha(), 127);
    EXPECT_EQ(grid.state.colours[tqTableWindow::CellTextColour].Alpha(), 255)
        << "the grid's own colours stay";
    const wxRect r = Device(*box);
    const wxImage shot = canvas.Snapshot();
    EXPECT_EQ(PixelAt(shot, r.x + 4, r.GetBottom() - 4), wxColour(200, 220, 240));
}

TEST_F(VisualBoxes, ATableWithoutTitleIsWhiteInside)
{
    const std::shared_ptr<tqTableBox> box = AddTable(wxRect2DDouble(-150, -100, 150, 100));
    ASSERT_TRUE(box);
    windows.factory->tables[0]->state.colours.fill(wxColour(0, 0, 0));
    windows.factory->tables[0]->state.colours[tqTableWindow::LabelBackgroundColour] = wxColour(200, 220, 240);
    canvas.Wipe();
    const bzShapeSet shapes = DrawAlone(tableImage, box);
    const wxRect r = Device(*box);
    EXPECT_EQ(PixelAt(canvas.Snapshot(), r.x + 4, r.GetBottom() - 4), *wxWHITE);
    EXPECT_EQ(windows.factory->tables[0]->drawnFlags, 0);
    EXPECT_EQ(ShapeKinds(shapes, BoxFrameSubpart), std::vector<std::string>{"SolidRect"});
}

struct EditCase
{
    const char* what;
    bool table;
    bool confirm;
    bool replace;
};

class BoxEdits : public VisualBoxes, public testing::WithParamInterface<EditCase>
{
};

TEST_P(BoxEdits, RecordOneStepWhenConfirmedAndGiveBackTheRecordWhenCancelled)
{
    const EditCase& c = GetParam();
    const FakeBoxEditorsScope editors;
    editors.editors->confirm = c.confirm;
    editors.editors->replace = c.replace;
    const std::shared_ptr<tqResizeableBox> box =
        c.table ? std::shared_ptr<tqResizeableBox>(AddTable(wxRect2DDouble(-150, -100, 150, 100)))
                : std::shared_ptr<tqResizeableBox>(AddPlot(wxRect2DDouble(-150, -100, 150, 100)));
    ASSERT_TRUE(box);
    tqItemImage& image = c.table ? static_cast<tqItemImage&>(tableImage) : plotImage;
    const wxRect r = Device(*box);
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(box, &r, BoxFrameSubpart);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->EditsValueOnActivate());
    const auto plot = std::dynamic_pointer_cast<tqPlotBox>(box);
    const auto table = std::dynamic_pointer_cast<tqTableBox>(box);
    const tqVisualOutputData* record = plot
                                           ? static_cast<const tqVisualOutputData*>(plot->GetPlotData().get())
                                           : table->GetTableData().get();
    const double maximum = record->GetMaximum();
    const size_t entries = Entries().size();

    EXPECT_FALSE(target->Edit(document.Get(), &zoom));
    EXPECT_EQ(editors.editors->opened, 1);
    const wxString title = plot ? plot->GetPlotData()->GetPlotProperties().title
                                : table->GetTableData()->GetTableProperties().title;
    const wxString stored = plot ? box->GetDisplayProperties().GetPlotProperties(30).title
                                 : box->GetDisplayProperties().GetTableProperties(31).title;
    const tqVisualOutputData* kept = plot ? static_cast<const tqVisualOutputData*>(plot->GetPlotData().get())
                                          : table->GetTableData().get();
    if (!c.confirm)
    {
        EXPECT_EQ(kept, record) << "the box keeps its own record";
        EXPECT_EQ(Entries().size(), entries);
        EXPECT_EQ(title, "");
        EXPECT_EQ(stored, "");
        EXPECT_EQ(record->GetMaximum(), maximum);
        if (table)
            EXPECT_EQ(table->GetTableData()->GetRows(), 0);
        return;
    }
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), c.table ? "Edit Table" : "Edit Plot");
    EXPECT_EQ(title, "Edited");
    EXPECT_EQ(stored, "Edited");
    if (plot)
    {
        EXPECT_EQ(editors.editors->shownRange, wxRect2DDouble(-2, -1, 4, 2));
        EXPECT_EQ(editors.editors->shownBox, r);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxEdits,
                         testing::Values(EditCase{"PlotCancelled", false, false, false},
                                         EditCase{"PlotConfirmed", false, true, false},
                                         EditCase{"PlotCancelledInANewRecord", false, false, true},
                                         EditCase{"PlotConfirmedInANewRecord", false, true, true},
                                         EditCase{"TableCancelled", true, false, false},
                                         EditCase{"TableConfirmed", true, true, false},
                                         EditCase{"TableCancelledInANewRecord", true, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(VisualBoxes, TheBoxesAreInTheImageTable)
{
    const std::shared_ptr<tqPlotBox> plot = AddPlot(wxRect2DDouble(0, 0, 50, 50));
    const std::shared_ptr<tqTableBox> table = AddTable(wxRect2DDouble(0, 0, 50, 50));
    EXPECT_TRUE(dynamic_cast<tqPlotBoxImage*>(ImageOf(plot)));
    EXPECT_TRUE(dynamic_cast<tqTableBoxImage*>(ImageOf(table)));
}
} // namespace
