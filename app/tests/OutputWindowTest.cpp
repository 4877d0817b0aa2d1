// The output notebook under a figure: which results get a page, when pages
// go, what the tabs and pages show, and what reaches the view.

#include "app/output/tqOutputWindow.h"
#include "app/tests/FrameFixture.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/items/tqPoint.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqFramePage.h"

#include "widgets/tests/WindowTestSupport.h"

#include <vector>

namespace
{
// Records what the output window asks of its view.
class RecordingOutputListener : public tqOutputWindow::Handler
{
public:
    void OnOutputActivated(const tqItemWeakPtr& item, int output) override
    {
        activated.push_back({item.lock(), output});
    }
    void OnRefresh() override {}
    void OnHide() override { ++hides; }
    void OnShow() override { ++shows; }

    std::vector<std::pair<tqItemPtr, int>> activated;
    int hides = 0;
    int shows = 0;
};

// Counts a window's paints from now on.
class PaintCountingPage
{
public:
    explicit PaintCountingPage(wxWindow* window) : window(window)
    {
        window->Bind(wxEVT_PAINT, &PaintCountingPage::OnPaint, this);
    }
    ~PaintCountingPage() { window->Unbind(wxEVT_PAINT, &PaintCountingPage::OnPaint, this); }

    int count = 0;

private:
    void OnPaint(wxPaintEvent& event)
    {
        ++count;
        event.Skip();
    }

    wxWindow* window;
};

class OutputWindowFixture : public Frame
{
protected:
    void SetUp() override
    {
        // Room for the figure and a pane of a quarter of its height.
        frameSize = wxSize(1200, 1000);
        Frame::SetUp();
        tqOutputPaneFactory::Install(&tqOutputWindow::MakeForView);
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_NE(document, nullptr);
        view = dynamic_cast<tqDrawView*>(document->GetFirstView());
        ASSERT_NE(view, nullptr);
        output = dynamic_cast<tqOutputWindow*>(view->GetOutputPane());
        ASSERT_NE(output, nullptr);
        Settle();
    }
    void TearDown() override
    {
        for (wxDocument* open : manager->GetDocumentsVector())
            open->Modify(false);
        Frame::TearDown();
        tqOutputPaneFactory::Install(nullptr);
    }

    // A distance measure between two new points, its result asking for the
    // output window or not.
    tqItemPtr Measure(bool inWindow, double y = 1.0)
    {
        const tqItemPtr a = document->AddPoint(s_point(-2.0, y), 0.001).lock();
        const tqItemPtr b = document->AddPoint(s_point(2.0, y), 0.001).lock();
        tqResultDisplayOptions options;
        options.Set(tqResultDisplayOptions::ShownInOutputWindow, inWindow);
        options.Set(tqResultDisplayOptions::ShownInOutputWindowIfTooBig, inWindow);
        return document->AddDistanceMeasure(a, b, 1, nullptr, &options, false).lock();
    }
    void Draw()
    {
        view->GetCanvas()->Refresh(false);
        view->GetCanvas()->Update();
        ::Settle();
    }
    size_t Pages() const { return output->GetNotebook() ? output->GetNotebook()->GetPageCount() : 0; }
    bool PaneShown() const { return view->GetPage()->IsSplit(); }
    tqOutputWindow::MeasurementPage* Page(size_t index) const
    {
        return dynamic_cast<tqOutputWindow::MeasurementPage*>(output->GetNotebook()->GetPage(index));
    }
    // Closes the tab as its close button does: the notebook asks, then
    // deletes the page.
    void CloseTab(size_t index)
    {
        tqOutputWindow::Notebook* notebook = output->GetNotebook();
        wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, notebook->GetId());
        close.SetSelection(static_cast<int>(index));
        close.SetEventObject(notebook);
        notebook->GetEventHandler()->ProcessEvent(close);
        if (close.IsAllowed())
            notebook->DeletePage(index);
        ::Settle();
    }
    static bool AsksForWindow(const tqItemPtr& item)
    {
        return item->GetResultAt(0).displayOptions.IsShownInOutputWindow();
    }

    tqDoc* document = nullptr;
    tqDrawView* view = nullptr;
    tqOutputWindow* output = nullptr;
};
}

TEST_F(OutputWindowFixture, AResultThatDoesNotAskNeverGetsAPage)
{
    Measure(false);
    for (int drawing = 0; drawing < 3; ++drawing)
        Draw();
    EXPECT_EQ(Pages(), 0u);
    EXPECT_TRUE(output->IsEmpty());
    EXPECT_FALSE(PaneShown());
}

TEST_F(OutputWindowFixture, DrawingAgainRepaintsThePageAndAddsNoSecond)
{
    Measure(true);
    Draw();
    ASSERT_EQ(Pages(), 1u);
    EXPECT_FALSE(output->IsEmpty());
    EXPECT_TRUE(PaneShown());
    PaintCountingPage paints(Page(0));
    for (int drawing = 0; drawing < 3; ++drawing)
        Draw();
    EXPECT_EQ(Pages(), 1u);
    EXPECT_GE(paints.count, 1);
}

TEST_F(OutputWindowFixture, ClosingTheLastTabHidesTheNotebookAndClearsTheFlag)
{
    const tqItemPtr measure = Measure(true);
    Draw();
    ASSERT_EQ(Pages(), 1u);
    CloseTab(0);
    EXPECT_EQ(Pages(), 0u);
    EXPECT_TRUE(output->IsEmpty());
    EXPECT_FALSE(AsksForWindow(measure));
    EXPECT_FALSE(PaneShown());
    Draw();
    EXPECT_EQ(Pages(), 0u);
}

struct StaleCase
{
    const char* what;
    bool deleteItem;
};

std::ostream& operator<<(std::ostream& out, const StaleCase& c)
{
    return out << c.what;
}

class OutputWindowStale : public OutputWindowFixture, public testing::WithParamInterface<StaleCase>
{
};

TEST_P(OutputWindowStale, ThePageGoesAtTheNextUpdateAndTheLastHidesTheNotebook)
{
    // Held weakly, as the pages hold them, so that a deleted item is gone.
    const tqItemWeakPtr kept = Measure(true, 1.0);
    const tqItemWeakPtr gone = Measure(true, 3.0);
    Draw();
    ASSERT_EQ(Pages(), 2u);
    auto drop = [&](const tqItemWeakPtr& weak)
    {
        const tqItemPtr item = weak.lock();
        ASSERT_TRUE(item);
        if (GetParam().deleteItem)
        {
            document->DeselectAll();
            item->SetSelected(true);
            document->RemoveSelectedItems();
        }
        else
        {
            tqResultDisplayOptions options;
            item->GetResultDisplayOptions(options);
            options.SetShownInOutputWindow(false);
            item->SetResultDisplayOptions(options);
        }
    };
    drop(gone);
    document->UpdateAllViews();
    Draw();
    ASSERT_EQ(Pages(), 1u);
    EXPECT_EQ(Page(0)->GetItem().lock(), kept.lock());
    EXPECT_TRUE(PaneShown());
    drop(kept);
    document->UpdateAllViews();
    Draw();
    EXPECT_EQ(Pages(), 0u);
    EXPECT_FALSE(PaneShown());
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputWindowStale,
                         testing::Values(StaleCase{"deleted", true}, StaleCase{"option cleared", false}));

TEST_F(OutputWindowFixture, SelectingAnOutputBringsItsPageForwardWithoutEcho)
{
    const tqItemPtr first = Measure(true, 1.0);
    const tqItemPtr second = Measure(true, 3.0);
    // The pages stand in the order their results first asked for them,
    // which the evaluations' timing decides: they are counted once the
    // workers are done.
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    Draw();
    ASSERT_EQ(Pages(), 2u);
    const int firstPage = Page(0)->GetItem().lock() == first ? 0 : 1;
    const int secondPage = 1 - firstPage;
    ASSERT_EQ(Page(secondPage)->GetItem().lock(), second);
    output->GetNotebook()->SetSelection(secondPage);
    ::Settle();
    auto listener = std::make_shared<RecordingOutputListener>();
    output->SetHandler(listener);
    output->SelectOutput(first, 0);
    ::Settle();
    EXPECT_EQ(output->GetNotebook()->GetSelection(), firstPage);
    EXPECT_TRUE(listener->activated.empty());
    // A page the user picks is reported.
    output->GetNotebook()->SetSelection(secondPage);
    ::Settle();
    ASSERT_EQ(listener->activated.size(), 1u);
    EXPECT_EQ(listener->activated[0].first, second);
}

TEST_F(OutputWindowFixture, AClickOnThePageOfAnUnselectedItemSelectsIt)
{
    const tqItemPtr measure = Measure(true);
    Draw();
    ASSERT_EQ(Pages(), 1u);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    Page(0)->GetEventHandler()->ProcessEvent(click);
    ::Settle();
    EXPECT_TRUE(measure->IsSelected());
    EXPECT_EQ(document->GetSelectionCount(), 1);
}

TEST_F(OutputWindowFixture, ALargeResultScrollsInStepsOfTwentyPixels)
{
    const tqItemPtr measure = Measure(true);
    tqDisplayProperties large = measure->GetDisplayProperties();
    wxFont font = large.GetTextFont(measure->GetCategory());
    font.SetPointSize(300);
    large.SetTextFont(font);
    measure->SetDisplayProperties(large);
    Draw();
    ASSERT_EQ(Pages(), 1u);
    tqOutputWindow::MeasurementPage* page = Page(0);
    page->Refresh();
    page->Update();
    ::Settle();
    int stepX = 0;
    int stepY = 0;
    page->GetScrollPixelsPerUnit(&stepX, &stepY);
    EXPECT_EQ(stepX, 20);
    EXPECT_EQ(stepY, 20);
    EXPECT_GT(page->GetVirtualSize().GetHeight(), page->GetClientSize().GetHeight());
    EXPECT_TRUE(page->HasScrollbar(wxVERTICAL));
}

TEST_F(OutputWindowFixture, ASelectedMeasurementsPageShowsTheRoundedHighlight)
{
    const tqItemPtr measure = Measure(true);
    measure->SetSelected(true);
    document->SelectionChanged();
    Draw();
    ASSERT_EQ(Pages(), 1u);
    tqOutputWindow::MeasurementPage* page = Page(0);
    page->Refresh();
    const wxImage shot = CaptureWindow(page);
    const wxRect laidOut = page->GetLayoutRect();
    ASSERT_FALSE(laidOut.IsEmpty());
    const wxColour highlight = tqDisplayProperties().GetLineColour(7);
    const int middle = laidOut.GetTop() + laidOut.GetHeight() / 2;
    auto at = [&](int x, int y) { return wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)); };
    // The margin left of the result is the highlight; the page right of it
    // stays white.
    EXPECT_EQ(at(laidOut.GetLeft(), middle), highlight);
    ASSERT_LT(laidOut.GetRight() + 3, shot.GetWidth());
    EXPECT_EQ(at(laidOut.GetRight() + 3, middle), *wxWHITE);
}

TEST_F(OutputWindowFixture, IsEmptyWithoutNotebookOrPagesAndNotWithOne)
{
    EXPECT_TRUE(output->IsEmpty());
    Measure(true);
    Draw();
    EXPECT_FALSE(output->IsEmpty());
    CloseTab(0);
    EXPECT_TRUE(output->IsEmpty());
}

class OutputWindowAlone : public Frame
{
};

TEST_F(OutputWindowAlone, HasNoNotebookOnceTheNotebookIsDestroyed)
{
    tqOutputWindow output(nullptr, frame, wxID_ANY);
    ASSERT_NE(output.GetNotebook(), nullptr);
    delete output.GetNotebook();
    EXPECT_EQ(output.GetNotebook(), nullptr);
    EXPECT_TRUE(output.IsEmpty());
    output.RemoveStalePages();
    output.RebuildTabImages();
}
