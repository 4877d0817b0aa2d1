#include <gtest/gtest.h>

#include "cmake/TestFolders.h"
#include "widgets/tests/WindowTestSupport.h"
#include "widgets/wxOutBar.h"

#include <wx/frame.h>
#include <wx/stattext.h>

#include <vector>

namespace
{
const wxString Picture = wxString(TestFolders::WidgetsResources) + "/art_print.png";
const char* const BlankIcon[] = {"1 1 1 1", "  c None", " "};

// A page that notes what the dialog's buttons asked of it.
class RecordingPage : public wxOutbarPanel
{
public:
    RecordingPage(wxWindow* parent, std::vector<wxString>& calls, const wxString& name)
        : wxOutbarPanel(parent), calls(calls), name(name)
    {
    }
    void Apply() override { calls.push_back("Apply " + name); }
    void Help() override { calls.push_back("Help " + name); }

private:
    std::vector<wxString>& calls;
    wxString name;
};

class CategoryDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        dialog = new wxOutbarDialog(nullptr, wxID_ANY, "Preferences", wxSize(600, 400),
                                    wxOutbarDialog::ApplyButton | wxOutbarDialog::HelpButton);
        dialog->SetPosition(wxPoint(100, 100));
        for (int page = 0; page < 5; ++page)
        {
            const wxString label = wxString::Format("Category %d", page);
            pages.push_back(new RecordingPage(dialog->GetPageHost(), calls, label));
            const wxString headline = page == 3 ? wxString() : wxString::Format("Headline %d", page);
            ASSERT_TRUE(dialog->AddPage(Picture, label, pages.back(), headline));
        }
        dialog->Layout();
        dialog->Show();
        Settle([this] { return dialog->IsShownOnScreen(); }, 200);
    }
    void TearDown() override
    {
        dialog->Destroy();
        Settle();
    }

    wxOutBarItem* Item(int index) const
    {
        return dynamic_cast<wxOutBarItem*>(dialog->GetOutBar()->FindWindow(wxOutbarDialog::FirstItemId + index));
    }

    wxOutbarDialog* dialog = nullptr;
    std::vector<wxOutbarPanel*> pages;
    std::vector<wxString> calls;
};

TEST_F(CategoryDialog, ClickingAnItemShowsItsPageUnderItsHeadline)
{
    dialog->SelectPageByLabel("Category 0");
    EXPECT_EQ(dialog->GetCurrentPage(), 0);
    EXPECT_TRUE(pages[0]->IsShown());
    EXPECT_TRUE(Item(0)->IsSelected());

    PointerDriver pointer(Item(2));
    pointer.Click(wxPoint(60, 30));
    EXPECT_EQ(dialog->GetCurrentPage(), 2);
    EXPECT_TRUE(pages[2]->IsShown());
    EXPECT_FALSE(pages[0]->IsShown());
    EXPECT_EQ(dialog->GetHeadline()->GetLabel(), "Headline 2");
    EXPECT_TRUE(Item(2)->IsSelected());
    EXPECT_FALSE(Item(0)->IsSelected());
}

TEST_F(CategoryDialog, APageWithoutAHeadlineShowsItsLabel)
{
    dialog->SelectPageByLabel("Category 3");
    EXPECT_EQ(dialog->GetHeadline()->GetLabel(), "Category 3");
}

TEST_F(CategoryDialog, ApplyAndHelpActOnTheShownPage)
{
    dialog->SelectPageByLabel("Category 1");
    wxCommandEvent apply(wxEVT_BUTTON, wxID_APPLY);
    dialog->FindWindow(wxID_APPLY)->GetEventHandler()->ProcessEvent(apply);
    dialog->SelectPageByLabel("Category 4");
    wxCommandEvent help(wxEVT_BUTTON, wxID_HELP);
    dialog->FindWindow(wxID_HELP)->GetEventHandler()->ProcessEvent(help);
    EXPECT_EQ(calls, (std::vector<wxString>{"Apply Category 1", "Help Category 4"}));
}

TEST_F(CategoryDialog, TheBarScrollsSeventyPixelsPerItemAndHoldsSixteenPages)
{
    EXPECT_EQ(Item(0)->GetSize(), wxSize(120, 70));
    EXPECT_EQ(dialog->GetOutBar()->GetVirtualSize().y, 5 * 70);
    for (int page = 5; page < 16; ++page)
    {
        ASSERT_TRUE(dialog->AddPage(Picture, wxString::Format("Category %d", page),
                                    new wxOutbarPanel(dialog->GetPageHost()), ""));
        EXPECT_EQ(dialog->GetOutBar()->GetVirtualSize().y, (page + 1) * 70);
    }
    EXPECT_FALSE(dialog->AddPage(Picture, "Seventeenth", new wxOutbarPanel(dialog->GetPageHost()), ""));
    EXPECT_EQ(dialog->GetPageCount(), 16);
    EXPECT_EQ(dialog->GetOutBar()->GetCount(), 16);
}

TEST_F(CategoryDialog, APictureThatCannotBeReadAddsNothing)
{
    EXPECT_FALSE(dialog->AddPage("no-such-picture.png", "Missing", new wxOutbarPanel(dialog->GetPageHost()), ""));
    EXPECT_EQ(dialog->GetPageCount(), 5);
    EXPECT_EQ(dialog->GetOutBar()->GetCount(), 5);
}

TEST_F(CategoryDialog, ALabelNamingAWindowElsewhereSelectsNothing)
{
    dialog->SelectPageByLabel("Category 1");
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    new wxStaticText(other, wxID_ANY, "text", wxDefaultPosition, wxDefaultSize, 0, "Elsewhere");
    EXPECT_FALSE(dialog->GetOutBar()->SelectByLabel("Elsewhere"));
    dialog->SelectPageByLabel("Elsewhere");
    EXPECT_EQ(dialog->GetCurrentPage(), 1);
    EXPECT_EQ(dialog->GetOutBar()->GetCurrent(), Item(1));
    other->Destroy();
}

// Items on a frame of their own, captured from the screen.
class BarItems : public testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        frame = new wxFrame(nullptr, wxID_ANY, "items", wxPoint(200, 150), wxSize(400, 300));
        bar = new wxOutBar(frame, wxID_ANY);
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        Settle();
    }
    // Adds the item unselected, so both kinds paint the white background.
    template <typename Item> Item* Add(Item* item)
    {
        bar->AddItem(item);
        item->SetSelected(false);
        item->Refresh();
        bar->Layout();
        Settle([item] { return item->IsShownOnScreen(); }, 200);
        return item;
    }
    // The first column where the caption band shows anything but white.
    static int FirstInkColumn(const wxImage& capture)
    {
        for (int x = 0; x < capture.GetWidth(); ++x)
            for (int y = 50; y < 70 && y < capture.GetHeight(); ++y)
                if (capture.GetRed(x, y) < 128)
                    return x;
        return -1;
    }

    wxFrame* frame = nullptr;
    wxOutBar* bar = nullptr;
};

TEST_F(BarItems, AnItemWithoutAnImagePaintsAsAPlainItem)
{
    auto* plain = Add(new wxOutBarItem(bar, 1, wxDefaultPosition, wxDefaultSize, BlankIcon, "Geometry"));
    auto* bare = Add(new wxOutBarItemEx(bar, 2, wxDefaultPosition, wxDefaultSize, nullptr, "Geometry"));
    const wxImage first = CaptureWindow(plain);
    const wxImage second = CaptureWindow(bare);
    ASSERT_TRUE(first.IsOk());
    ASSERT_EQ(first.GetSize(), second.GetSize());
    EXPECT_EQ(memcmp(first.GetData(), second.GetData(), size_t(first.GetWidth()) * first.GetHeight() * 3), 0);
    EXPECT_GE(FirstInkColumn(first), 0) << "the caption is drawn";
}

TEST_F(BarItems, ACaptionWiderThanTheItemStartsAtTheLeftEdge)
{
    auto* wide = Add(new wxOutBarItemEx(bar, 1, wxDefaultPosition, wxDefaultSize,
                                        std::make_unique<wxBitmap>(Picture, wxBITMAP_TYPE_PNG), "WWWWWWWWWWWWWWWW"));
    auto* narrow = Add(new wxOutBarItemEx(bar, 2, wxDefaultPosition, wxDefaultSize,
                                          std::make_unique<wxBitmap>(Picture, wxBITMAP_TYPE_PNG), "Math"));
    EXPECT_LE(FirstInkColumn(CaptureWindow(wide)), 1);
    EXPECT_GT(FirstInkColumn(CaptureWindow(narrow)), 20);
}

TEST_F(BarItems, ResizingAnItemRemakesItsBufferBeforeTheNextPaint)
{
    auto* item = Add(new wxOutBarItemEx(bar, 1, wxDefaultPosition, wxDefaultSize,
                                        std::make_unique<wxBitmap>(Picture, wxBITMAP_TYPE_PNG), "Text"));
    CaptureWindow(item);
    EXPECT_EQ(item->GetBufferSize(), item->GetClientSize());
    item->SetSize(wxSize(150, 90));
    item->Refresh();
    CaptureWindow(item);
    EXPECT_EQ(item->GetBufferSize(), wxSize(150, 90));
}
} // namespace
