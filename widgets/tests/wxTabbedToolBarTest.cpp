#include <gtest/gtest.h>

#include "widgets/tests/WindowTestSupport.h"
#include "widgets/wxTabbedToolBar.h"

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>

namespace
{
class TabbedToolBar : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tools", wxPoint(100, 100), wxSize(500, 300));
        bar = new wxTabbedToolBar(frame, wxID_ANY);
        frame->Show();
        Settle([this] { return bar->IsShownOnScreen(); }, 200);
    }
    void TearDown() override
    {
        frame->Destroy();
        Settle();
    }

    wxFrame* frame = nullptr;
    wxTabbedToolBar* bar = nullptr;
};

TEST_F(TabbedToolBar, MakesOneNotebookInAPanelOfItsOwn)
{
    wxNotebook* notebook = bar->GetNotebook();
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(bar->GetNotebook(), notebook);
    ASSERT_NE(notebook->GetParent(), nullptr);
    EXPECT_EQ(notebook->GetParent()->GetParent(), bar);
    EXPECT_TRUE(notebook->HasFlag(wxNB_BOTTOM));
}

TEST_F(TabbedToolBar, PagesTakeTheParentsWidthAndThePageHeight)
{
    wxNotebook* notebook = bar->GetNotebook();
    notebook->AddPage(new wxPanel(notebook), "Draw");
    notebook->AddPage(new wxPanel(notebook), "Annotate");
    bar->SetToolWidth(180);
    bar->SetPageHeight(60);
    bar->LayoutNotebook();
    EXPECT_GE(notebook->GetSize().x, frame->GetSize().x);
    EXPECT_GT(notebook->GetSize().y, 60) << "the tabs come below the page";
    EXPECT_EQ(bar->GetToolBitmapSize(), wxSize(180, notebook->GetSize().y));
    for (size_t page = 0; page < notebook->GetPageCount(); ++page)
        EXPECT_EQ(notebook->GetPage(page)->GetPosition(), wxPoint(0, 0));
}
} // namespace
