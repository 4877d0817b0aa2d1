// A regular pentagon as a user makes and measures it in the main window:
// the Drawing pane's regular polygon dragged from its centre to a corner,
// its count typed as 5, its first side picked and constrained with the
// Constraints pane's Distance to a typed s, the pentagon picked and its
// exact perimeter asked of the Calculations pane. With the preference that
// results go to the output window, the output window's page shows 5·s, a
// formula narrower than the roots it used to show.

#include "algebra/parser/AlgebraParser.h"
#include "app/output/tqOutputWindow.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "geometry/solver/gngon.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"

namespace
{
class NgonPerimeterEndToEnd : public PaneDrawingFrame
{
protected:
    void SetUp() override
    {
        tqOutputPaneFactory::Install(&tqOutputWindow::MakeForView);
        // The preference a user sets for results to go to the output window.
        defaults = tqResultDisplayOptions::GetDefaults();
        tqResultDisplayOptions toWindow = defaults;
        toWindow.Set(tqResultDisplayOptions::ShownInOutputWindow, true);
        tqResultDisplayOptions::SetDefaults(toWindow);
        PaneDrawingFrame::SetUp();
    }

    void TearDown() override
    {
        PaneDrawingFrame::TearDown();
        tqResultDisplayOptions::SetDefaults(defaults);
        tqOutputPaneFactory::Install(nullptr);
    }

    // A key on the real keyboard, into the focused canvas.
    void Key(int code)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char(code);
        Settle();
    }

    // A canvas pixel where a click picks the item: the test finds it from
    // the shapes of the last paint, the user by looking.
    bool PixelPicking(const tqItemPtr& item, wxPoint& found)
    {
        view->PaintNow();
        Settle();
        const wxSize size = view->GetCanvasClientSize();
        for (int y = 4; y < size.y - 4; y += 3)
            for (int x = 4; x < size.x - 4; x += 3)
                if (const auto target = view->GetTargetAt(wxPoint(x, y), 2, 0))
                    if (target->GetItem().lock() == item)
                    {
                        found = wxPoint(x, y);
                        return true;
                    }
        return false;
    }

    tqOutputWindow::MeasurementPage* PageOf(const tqItemPtr& item) const
    {
        auto* output = dynamic_cast<tqOutputWindow*>(view->GetOutputPane());
        tqOutputWindow::Notebook* notebook = output ? output->GetNotebook() : nullptr;
        for (size_t index = 0; notebook && index < notebook->GetPageCount(); ++index)
            if (auto* page = dynamic_cast<tqOutputWindow::MeasurementPage*>(notebook->GetPage(index)))
                if (page->GetItem().lock() == item)
                    return page;
        return nullptr;
    }

    // The width of the output window's label of the measure's result, or of
    // the result holding the typed form instead, in the measure's text
    // style, as the page lays it out.
    static int LabelWidth(const tqItemPtr& measure, const std::wstring& typed = std::wstring())
    {
        tqResult result = measure->GetResultAt(0);
        if (!typed.empty())
        {
            AlgebraParser parser(true);
            result.value.Reset(parser.Parse(typed, false));
        }
        wxBitmap bitmap(1, 1);
        wxMemoryDC memory(bitmap);
        bzDC dc(&memory);
        DrawAttributes attributes = MakeTextStyle(measure.get(), nullptr);
        attributes.mode = measure->GetCalculationMode();
        return tqResultImage()
            .GetLabelRect(&dc, result, wxPoint(0, 0), attributes, LABEL_OUTPUT_WINDOW)
            .width;
    }

    tqResultDisplayOptions defaults;
    wxUIActionSimulator keys;
};
} // namespace

TEST_F(NgonPerimeterEndToEnd, ThePentagonsPerimeterReadsFiveTimesItsSideInTheOutputWindow)
{
    // 1. The regular polygon, dragged from its centre to a corner; its count
    // typed over the tool's n.
    Choose("wxID_PANEL_DRAWING_AUI", "DRAW_NGON_MODE");
    CanvasDrag({middle, middle + wxPoint(30, 0), middle + wxPoint(60, 0), middle + wxPoint(90, 0)});
    Key('5');
    Key(WXK_RETURN);
    const auto ngons = AllItemsOf<tqNgon>(*document);
    ASSERT_EQ(ngons.size(), 1u);
    ASSERT_EQ(ngons[0]->GetCountText(), "5");

    // 2. The first side picked, its length constrained and typed as s.
    Choose("wxID_PANEL_DRAWING_AUI", "EDIT_SELECT_MODE");
    const auto* engine = static_cast<const gngon*>(gobject_ptr_as_gngon(ngons[0]->GetEngineObject()));
    ASSERT_NE(engine, nullptr);
    tqItemPtr first;
    tqItemPtr second;
    for (const auto& point : AllItemsOf<tqPoint>(*document))
    {
        if (as_gobject(point->GetEngineObject()) == engine->PointAt(0))
            first = point;
        if (as_gobject(point->GetEngineObject()) == engine->PointAt(1))
            second = point;
    }
    ASSERT_TRUE(first && second);
    const wxPoint p = Pixel(PositionOf(first));
    const wxPoint q = Pixel(PositionOf(second));
    // A quarter of the way along, clear of the ends and of the midpoint.
    const wxPoint onSide = p + wxPoint((q.x - p.x) / 4, (q.y - p.y) / 4);
    CanvasClick(onSide);
    ASSERT_EQ(document->GetSelectionCount(), 1);
    Choose("wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_DISTANCE");
    Key('s');
    Key(WXK_RETURN);
    ASSERT_FALSE(document->IsUnsolvable());

    // 3. The pentagon picked and its exact perimeter asked for.
    wxPoint onNgon;
    ASSERT_TRUE(PixelPicking(ngons[0], onNgon));
    CanvasClick(onNgon);
    Choose("wxID_PANEL_CALCULATIONS_AUI", "CALC_PERIMETER_SYMBOLIC");
    const auto measures = AllItemsOf<tqAreaPerimeterMeasure>(*document);
    ASSERT_EQ(measures.size(), 1u);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    Settle();

    // 4. The output window's page shows the measure's complete result.
    const tqResult result = measures[0]->GetResultAt(0);
    ASSERT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.value.GetExpression(0).Print(15), L"(s*5)");
    tqOutputWindow::MeasurementPage* page = PageOf(measures[0]);
    ASSERT_NE(page, nullptr);
    page->Refresh();
    page->Update();
    Settle();
    // The page's formula is the label of that result, within a pixel of
    // rounding, inside the highlight's margin (the line width of category
    // 7); the roots it used to show would take it several times as wide.
    const int margin = tqDisplayProperties().GetLineWidth(7);
    const int shown = page->GetLayoutRect().width - 2 * margin;
    EXPECT_NEAR(shown, LabelWidth(measures[0]), 1);
    EXPECT_LT(3 * shown, LabelWidth(measures[0], L"sqrt(10-2*sqrt(5))*sqrt(2*s^2/(5-sqrt(5)))*5/2"));
}
