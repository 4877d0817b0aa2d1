// The output pane under the canvas as the view handles it: the command that
// splits the page, the sash the view keeps, the pane held hidden while a
// constraint conflict is resolved, and the pane's own requests.

#include "view/core/tqCanvas.h"
#include "view/core/tqFramePage.h"
#include "view/core/tqOutputPane.h"
#include "view/tests/CommandSupport.h"

#include <wx/notebook.h>
#include <wx/panel.h>

namespace
{
// An output pane as the shell's is: a notebook of the page with a page per
// result; it keeps the view's listener so a test can ask as the pane does.
class OutputPaneViewTestPane : public wxNotebook, public tqOutputPane
{
public:
    explicit OutputPaneViewTestPane(wxWindow* parent) : wxNotebook(parent, wxID_ANY) { Hide(); }

    wxWindow* GetWindow() override { return this; }
    void UpdateOnIdle() override {}
    void SetListener(std::shared_ptr<Listener> given) override { listener = std::move(given); }
    bool HasPages() const override { return GetPageCount() > 0; }
    void AddResultPage() { AddPage(new wxPanel(this), "result"); }

    std::shared_ptr<Listener> listener;
};

class OutputPaneView : public CommandFixture
{
protected:
    OutputPaneView()
    {
        tqOutputPaneFactory::Install(
            [this](wxWindow* parent, tqDoc*)
            {
                pane = new OutputPaneViewTestPane(parent);
                return pane;
            });
        OpenDocument();
        Settle();
    }
    ~OutputPaneView() override { tqOutputPaneFactory::Install(nullptr); }

    void Toggle(bool show)
    {
        wxCommandEvent command(wxEVT_MENU, XRCID("VIEW_OUTPUT"));
        command.SetInt(show ? 1 : 0);
        view->ProcessEvent(command);
        Settle();
    }
    bool Split() { return view->GetPage()->IsSplit(); }
    State OutputCommand()
    {
        wxUpdateUIEvent update(XRCID("VIEW_OUTPUT"));
        view->ProcessEvent(update);
        return State{update.GetSetEnabled(), update.GetEnabled(), update.GetSetChecked(), update.GetChecked()};
    }

    OutputPaneViewTestPane* pane = nullptr;
};
}

TEST_F(OutputPaneView, TheFirstShowGivesThePaneTheLowestQuarterOfTheCanvas)
{
    ASSERT_NE(pane, nullptr);
    tqFramePage* page = view->GetPage();
    view->GetCanvas()->SetSize(page->GetClientSize().GetWidth(), 800);
    const int pageHeight = page->GetClientSize().GetHeight();
    wxCommandEvent command(wxEVT_MENU, XRCID("VIEW_OUTPUT"));
    command.SetInt(1);
    view->ProcessEvent(command);
    EXPECT_TRUE(Split());
    EXPECT_EQ(view->GetOutputSashPosition(), -200);
    EXPECT_EQ(page->GetSashPosition(), pageHeight - 200);
    EXPECT_TRUE(pane->IsShown());
    EXPECT_TRUE(OutputCommand().checked);
}

TEST_F(OutputPaneView, ShowingAgainRestoresTheDraggedSash)
{
    Toggle(true);
    tqFramePage* page = view->GetPage();
    page->SetSashPosition(120);
    Settle();
    Toggle(false);
    EXPECT_FALSE(Split());
    EXPECT_FALSE(pane->IsShown());
    EXPECT_FALSE(OutputCommand().checked);
    Toggle(true);
    EXPECT_TRUE(Split());
    EXPECT_EQ(page->GetSashPosition(), 120);
}

struct HeldCase
{
    const char* what;
    bool shownBefore;
    bool hasPages;
    bool shownAfter;
};

std::ostream& operator<<(std::ostream& out, const HeldCase& c)
{
    return out << c.what;
}

class OutputPaneHeld : public OutputPaneView, public testing::WithParamInterface<HeldCase>
{
};

TEST_P(OutputPaneHeld, IsHiddenAndDisabledWhileAConflictIsResolved)
{
    const HeldCase& c = GetParam();
    if (c.hasPages)
        pane->AddResultPage();
    if (c.shownBefore)
        Toggle(true);
    view->SetBusy(true);
    Settle();
    EXPECT_FALSE(Split());
    const State during = OutputCommand();
    EXPECT_TRUE(during.enabledSet);
    EXPECT_FALSE(during.enabled);
    // The pane's own requests wait until the resolution ends.
    pane->listener->OnShow();
    Settle();
    EXPECT_FALSE(Split());
    view->SetBusy(false);
    Settle();
    EXPECT_EQ(Split(), c.shownAfter);
    EXPECT_TRUE(OutputCommand().enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputPaneHeld,
                         testing::Values(HeldCase{"shown with pages", true, true, true},
                                         HeldCase{"hidden with pages", false, true, true},
                                         HeldCase{"shown without pages", true, false, false}));

struct RequestCase
{
    const char* what;
    bool shownBefore;
    bool show;
    bool shownAfter;
};

std::ostream& operator<<(std::ostream& out, const RequestCase& c)
{
    return out << c.what;
}

class OutputPaneRequest : public OutputPaneView, public testing::WithParamInterface<RequestCase>
{
};

TEST_P(OutputPaneRequest, GoesTheWayOfTheCommand)
{
    const RequestCase& c = GetParam();
    if (c.shownBefore)
        Toggle(true);
    if (c.show)
        pane->listener->OnShow();
    else
        pane->listener->OnHide();
    Settle();
    EXPECT_EQ(Split(), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputPaneRequest,
                         testing::Values(RequestCase{"show a hidden pane", false, true, true},
                                         RequestCase{"hide a shown pane", true, false, false},
                                         RequestCase{"show a shown pane", true, true, true},
                                         RequestCase{"hide a hidden pane", false, false, false}));

TEST_F(OutputPaneView, AnActivatedOutputBecomesTheOnlySelectedItem)
{
    const tqItemPtr a = Point(1, 1);
    const tqItemPtr b = Point(2, 2);
    Select({a});
    pane->listener->OnOutputActivated(b, 0);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    pane->listener->OnRefresh();
    EXPECT_FALSE(b->IsSelected());
}
