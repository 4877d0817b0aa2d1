// The outlook-bar dialog: its pages chosen on the bar, their headlines, and
// the Apply and Help buttons of the shown page.

#include <gtest/gtest.h>

#include "cmake/TestFolders.h"
#include "render/svg/ResourceLocator.h"
#include "widgets/tests/WindowTestSupport.h"
#include "widgets/wxOutBar.h"

#include <memory>
#include <wx/stattext.h>

namespace
{
const wxString Resources = TestFolders::WidgetsResources;

class FolderLocator : public ResourceLocator
{
public:
    wxString GetResourcePath(const wxString& name) const override { return Resources + "/" + name; }
};

// Counts what the dialog's buttons ask of it.
class CountingPage : public wxOutbarPanel
{
public:
    CountingPage(wxWindow* parent) : wxOutbarPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(100, 100)) {}
    void Apply() override { ++applied; }
    void Help() override { ++helped; }
    int applied = 0;
    int helped = 0;
};

// Five pages, the second without a headline of its own, the first chosen.
class OutbarDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        ResourceLocator::Install(std::make_shared<FolderLocator>());
        dialog = new wxOutbarDialog(nullptr, wxID_ANY, "Outbar", wxSize(600, 400),
                                    wxOutbarDialog::ApplyButton | wxOutbarDialog::HelpButton);
        for (int i = 0; i < 5; ++i)
        {
            pages[i] = new CountingPage(dialog->GetPageHost());
            ASSERT_TRUE(dialog->AddPage("art_print.png", Labels[i], pages[i],
                                        i == 1 ? wxString() : Labels[i] + " page"));
        }
        dialog->Show();
        dialog->SelectPageByLabel("First");
    }

    void TearDown() override
    {
        dialog->Destroy();
        Settle();
        ResourceLocator::Install(nullptr);
    }

    wxOutBarItem* Item(int index) const
    {
        return dynamic_cast<wxOutBarItem*>(dialog->FindWindow(wxOutbarDialog::FirstItemId + index));
    }

    static void Click(wxOutBarItem* item)
    {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetEventObject(item);
        item->GetEventHandler()->ProcessEvent(down);
    }

    void Press(int id)
    {
        wxCommandEvent pressed(wxEVT_BUTTON, id);
        pressed.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(pressed);
    }

    const wxString Labels[5] = {"First", "Second", "Third", "Fourth", "Fifth"};
    wxOutbarDialog* dialog = nullptr;
    CountingPage* pages[5] = {};
};

TEST_F(OutbarDialog, ClickingTheThirdItemShowsItsPageUnderItsHeadline)
{
    EXPECT_EQ(dialog->GetCurrentPage(), 0);
    EXPECT_TRUE(pages[0]->IsShown());
    EXPECT_EQ(dialog->GetHeadline()->GetLabel(), "First page");
    Click(Item(2));
    EXPECT_EQ(dialog->GetCurrentPage(), 2);
    EXPECT_TRUE(pages[2]->IsShown());
    EXPECT_FALSE(pages[0]->IsShown());
    EXPECT_EQ(dialog->GetHeadline()->GetLabel(), "Third page");
    EXPECT_TRUE(Item(2)->IsSelected());
    EXPECT_FALSE(Item(0)->IsSelected());
    EXPECT_EQ(dialog->GetOutBar()->GetCurrent(), Item(2));
}

TEST_F(OutbarDialog, APageWithoutAHeadlineShowsItsLabel)
{
    Click(Item(1));
    EXPECT_EQ(dialog->GetHeadline()->GetLabel(), "Second");
}

TEST_F(OutbarDialog, ApplyAndHelpActOnTheShownPage)
{
    Click(Item(3));
    Press(wxID_APPLY);
    Press(wxID_HELP);
    EXPECT_EQ(pages[3]->applied, 1);
    EXPECT_EQ(pages[3]->helped, 1);
    EXPECT_EQ(pages[0]->applied + pages[0]->helped, 0);
}

TEST_F(OutbarDialog, ClickingTheSelectedItemChangesNothing)
{
    Click(Item(4));
    pages[4]->Hide();
    Click(Item(4));
    EXPECT_FALSE(pages[4]->IsShown()) << "the page was not shown again";
    EXPECT_EQ(dialog->GetCurrentPage(), 4);
}

TEST_F(OutbarDialog, ItemsAre120By70AndTheBarScrollsOverAllOfThem)
{
    EXPECT_EQ(Item(0)->GetSize(), wxSize(120, 70));
    EXPECT_EQ(dialog->GetOutBar()->GetCount(), 5);
    EXPECT_EQ(dialog->GetOutBar()->GetVirtualSize().y, 5 * 70);
}

TEST_F(OutbarDialog, AnUnreadablePictureOrASeventeenthPageAddsNothing)
{
    EXPECT_FALSE(dialog->AddPage("no_such_picture.png", "Missing", nullptr, ""));
    EXPECT_EQ(dialog->GetPageCount(), 5);
    for (int i = 5; i < wxOutbarDialog::MaxPages; ++i)
        ASSERT_TRUE(dialog->AddPage("art_print.png", wxString::Format("Page %d", i), nullptr, ""));
    EXPECT_FALSE(dialog->AddPage("art_print.png", "Too many", nullptr, ""));
    EXPECT_EQ(dialog->GetPageCount(), wxOutbarDialog::MaxPages);
}

// Outside the items' ids, or on a dialog without pages, a choice is ignored.
TEST(OutbarDialogWithoutPages, IgnoresChoices)
{
    auto* dialog = new wxOutbarDialog(nullptr, wxID_ANY, "Empty", wxSize(300, 200), 0);
    wxCommandEvent choice(wxEVT_CHOICE, wxOutbarDialog::FirstItemId);
    dialog->GetEventHandler()->ProcessEvent(choice);
    EXPECT_EQ(dialog->GetCurrentPage(), 0);
    EXPECT_EQ(dialog->FindWindow(wxID_APPLY), nullptr);
    EXPECT_NE(dialog->FindWindow(wxID_OK), nullptr);
    dialog->Destroy();
}
} // namespace
