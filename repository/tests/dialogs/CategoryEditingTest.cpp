#include <gtest/gtest.h>

#include "repository/tests/dialogs/ImportDialogStage.h"

#include "dialogs/tests/ModalDriver.h"
#include "repository/store/tqLocalFigureRepository.h"

#include <wx/textdlg.h>
#include <wx/uiaction.h>

namespace
{
using Dialog = tqLoadFigureFromDBDialog;

// Answers the toolkit's text question with the text, or with Cancel.
class AnswerTextQuestion : public wxExpectModalBase<wxTextEntryDialog, AnswerTextQuestion>
{
public:
    AnswerTextQuestion(const wxString& caption, const wxString& prompt, const wxString& text, int answer = wxID_OK)
        : caption(caption), prompt(prompt), text(text), answer(answer)
    {
    }

protected:
    int OnInvoked(wxTextEntryDialog* question) const override
    {
        EXPECT_EQ(question->GetTitle(), caption);
        question->SetValue(text);
        return answer;
    }

private:
    wxString caption, prompt, text;
    int answer;
};

class CategoryEditing : public ImportDialogStage
{
protected:
    void SetUp() override
    {
        TriangleGallery();
        dialog = MakeDialog(nullptr);
        ShowRoot(*dialog);
        rows = std::make_unique<GalleryRows>(GalleryPath());
    }

    wxWindow* Button(int id) const { return dialog->FindWindow(id); }

    void Click(int id)
    {
        wxWindow* button = Button(id);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsShown()) << id;
        ClickInMiddle(button);
        LetIdle();
    }

    void Open(const wxString& name)
    {
        auto* panel = PanelNamed(*dialog, name);
        ASSERT_NE(panel, nullptr) << name;
        DoubleClickPanel(panel);
    }

    void Select(const wxString& name)
    {
        auto* panel = PanelNamed(*dialog, name);
        ASSERT_NE(panel, nullptr) << name;
        ClickPanel(panel);
        ASSERT_EQ(dialog->GetSelectedPanel(), panel);
    }

    // A click on the page's empty corner clears the selection.
    void SelectNothing()
    {
        wxWindow* area = dialog->GetMainPanel();
        PointerDriver pointer(area);
        pointer.Click(wxPoint(area->GetClientSize().x - 5, area->GetClientSize().y - 5));
        LetIdle();
        ASSERT_EQ(dialog->GetSelectedPanel(), nullptr);
    }

    void SearchFor(const wxString& term)
    {
        wxTextCtrl* field = dialog->GetTopPanel()->searchText;
        ClickInMiddle(field);
        // The field starts with its hint, which the typing replaces.
        field->SelectAll();
        wxUIActionSimulator keys;
        keys.Text(term.utf8_str());
        ASSERT_TRUE(Settle([&] { return field->GetValue() == term; }, 100)) << field->GetValue();
        ClickInMiddle(dialog->GetTopPanel()->goButton);
        LetIdle();
    }

    std::string Count(const std::string& sql) { return rows->Value1(sql); }
    std::string ParentOf(const std::string& name)
    {
        return rows->Value1("SELECT parentId FROM categories WHERE name = ?1", {name});
    }

    std::unique_ptr<Dialog> dialog;
    std::unique_ptr<GalleryRows> rows;
};

TEST_F(CategoryEditing, ANewCategoryAppearsOnThePage)
{
    wxTEST_DIALOG(Click(Dialog::ID_ADD_CATEGORY),
                  AnswerTextQuestion("Create Category", "Enter Name for New Category", "Squares"));
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Squares", "Triangles"}));
    EXPECT_EQ(ParentOf("Squares"), "0");
}

TEST_F(CategoryEditing, APercentSignAsksAgainAndCancelLeavesTheStoreAlone)
{
    wxTEST_DIALOG(Click(Dialog::ID_ADD_CATEGORY),
                  AnswerTextQuestion("Create Category", "Enter Name for New Category", "50% off"),
                  ExpectMessageBox("Please don't use percent signs in your category names", "Quorrin"),
                  AnswerTextQuestion("Create Category", "Enter Name for New Category", "", wxID_CANCEL));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM categories"), "3");
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Triangles"}));
}

TEST_F(CategoryEditing, ADuplicateNameIsRefusedAndAskedAgain)
{
    wxTEST_DIALOG(Click(Dialog::ID_ADD_CATEGORY),
                  AnswerTextQuestion("Create Category", "Enter Name for New Category", "triangles"),
                  ExpectMessageBox("Sorry, a category of that name already exists", "Quorrin"),
                  AnswerTextQuestion("Create Category", "Enter Name for New Category", "Circles"));
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Circles", "Triangles"}));
}

TEST_F(CategoryEditing, CutWithNothingSelectedCancelsTheCut)
{
    Open("Triangles");
    Select("Right");
    auto* right = dialog->GetSelectedPanel();
    Click(Dialog::ID_CUT);
    EXPECT_EQ(dialog->GetCutPanel(), right);
    SelectNothing();
    const wxPoint inside(8, right->GetClientSize().y - 4);
    right->Update();
    EXPECT_EQ(PixelAt(right, inside), wxColour(200, 200, 200));
    Click(Dialog::ID_CUT);
    right->Update();
    EXPECT_EQ(dialog->GetCutPanel(), nullptr);
    EXPECT_EQ(PixelAt(right, inside), *wxWHITE);
    EXPECT_EQ(dialog->GetLocalStore().CutCategoryId(), 0);
    Select("Equilateral");
    Click(Dialog::ID_PASTE);
    EXPECT_EQ(ParentOf("Right"), ParentOf("Equilateral"));
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Equilateral", "Right"}));
}

TEST_F(CategoryEditing, CutAndPasteMovesACategoryIntoAnother)
{
    Open("Triangles");
    Select("Right");
    Click(Dialog::ID_CUT);
    Select("Equilateral");
    Click(Dialog::ID_PASTE);
    EXPECT_EQ(ParentOf("Right"), rows->Value1("SELECT id FROM categories WHERE name = 'Equilateral'"));
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Equilateral"}));
    EXPECT_EQ(dialog->GetCutPanel(), nullptr);
}

// Where the cut category Right is pasted: with it still selected on the
// page it was cut on, or, once that page was left, on its own page (the
// current category) with the subcategory selected or nothing.
struct SelfPasteCase
{
    bool opensRight;
    const char* selected;
};

class PasteIntoItself : public CategoryEditing, public ::testing::WithParamInterface<SelfPasteCase>
{
};

TEST_P(PasteIntoItself, IsRefusedAndMovesNothing)
{
    AddCategoryPath("/Triangles/Right/Isosceles");
    Open("Triangles");
    Select("Right");
    Click(Dialog::ID_CUT);
    if (GetParam().opensRight)
    {
        // Leaving the page forgets the cut panel, not the store's cut.
        Click(Dialog::ID_BACK);
        Open("Triangles");
        Open("Right");
        if (*GetParam().selected != '\0')
            Select(GetParam().selected);
    }
    wxTEST_DIALOG(Click(Dialog::ID_PASTE), ExpectMessageBox("You cannot paste a category inside of itself", "Message"));
    EXPECT_EQ(ParentOf("Right"), rows->Value1("SELECT id FROM categories WHERE name = 'Triangles'"));
    EXPECT_EQ(ParentOf("Isosceles"), rows->Value1("SELECT id FROM categories WHERE name = 'Right'"));
    EXPECT_EQ(dialog->GetCutPanel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, PasteIntoItself,
                         ::testing::Values(SelfPasteCase{false, ""}, SelfPasteCase{true, ""},
                                           SelfPasteCase{true, "Isosceles"}));

// A category that holds figures, in it or below it, goes only when the user
// confirms, told how many figures go with it; No keeps everything.
struct BranchDeletion
{
    const char* what;
    int answer;
    const char* remaining;
};

class DeletingABranch : public CategoryEditing, public ::testing::WithParamInterface<BranchDeletion>
{
};

TEST_P(DeletingABranch, AsksFirstNamingHowManyFiguresGo)
{
    Select("Triangles");
    wxTEST_DIALOG(
        Click(Dialog::ID_DELETE),
        ExpectMessageBox("The category \"Triangles\" holds 4 figures, in it or in its subcategories. "
                         "Delete the category and all of them with it?",
                         "Quorrin", GetParam().answer));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM figures") + "/" + Count("SELECT COUNT(*) FROM categories"),
              GetParam().remaining);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeletingABranch,
                         ::testing::Values(BranchDeletion{"No", wxID_NO, "4/3"},
                                           BranchDeletion{"Yes", wxID_YES, "0/0"}),
                         [](const ::testing::TestParamInfo<BranchDeletion>& info)
                         { return std::string(info.param.what); });

TEST_F(CategoryEditing, DeletingACategoryWithOneFigureSaysSo)
{
    Open("Triangles");
    Select("Equilateral");
    wxTEST_DIALOG(
        Click(Dialog::ID_DELETE),
        ExpectMessageBox("The category \"Equilateral\" holds 1 figure, in it or in its subcategories. "
                         "Delete the category and the figure with it?",
                         "Quorrin", wxID_YES));
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Right"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM figures"), "3");
}

TEST_F(CategoryEditing, AnEmptyBranchIsDeletedWithoutAQuestion)
{
    AddCategoryPath("/Empty");
    AddCategoryPath("/Empty/Also empty");
    dialog->ReloadCurrent();
    LetIdle();
    Select("Empty");
    Click(Dialog::ID_DELETE);
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Triangles"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM categories"), "3");
}

TEST_F(CategoryEditing, DeleteOnASearchPageMakesThePagesBehindFetchAgain)
{
    Open("Triangles");
    Open("Right");
    ASSERT_EQ(PageNames(*dialog).size(), 3u);
    SearchFor("Pythagoras");
    Select("Pythagoras");
    Click(Dialog::ID_DELETE);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM figures WHERE name = 'Pythagoras'"), "0");
    EXPECT_TRUE(PageNames(*dialog).empty());
    // The search page itself was fetched again at once.
    const std::vector<bool>& valid = dialog->GetNavigation().pageValid;
    ASSERT_EQ(valid.size(), 4u);
    EXPECT_EQ(valid, (std::vector<bool>{false, false, false, true}));
    Click(Dialog::ID_BACK);
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Isosceles right", "Thales"}));
}

TEST_F(CategoryEditing, RenamingAFigureOntoATakenNameIsRefused)
{
    Open("Triangles");
    Open("Right");
    const std::vector<wxString> before = PageNames(*dialog);
    Select("Thales");
    wxTEST_DIALOG(Click(Dialog::ID_RENAME), AnswerTextQuestion("Rename", "Enter New Name", "PYTHAGORAS"),
                  ExpectMessageBox("Sorry, a figure of that name already exists", "Quorrin"));
    EXPECT_EQ(PageNames(*dialog), before);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM figures WHERE name = 'Thales'"), "1");
    Select("Thales");
    wxTEST_DIALOG(Click(Dialog::ID_RENAME), AnswerTextQuestion("Rename", "Enter New Name", "Thales of Miletus"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM figures WHERE name = 'Thales of Miletus'"), "1");
}

// A rename onto a name taken where the record lives: reached through the
// pages opened or the search, the record selected, the name typed, the
// refusal shown and the table the record stays in.
struct TakenNameCase
{
    std::vector<const char*> pages;
    const char* search;
    const char* record;
    const char* typed;
    const char* refusal;
    const char* table;
};

class RenameOntoATakenName : public CategoryEditing, public ::testing::WithParamInterface<TakenNameCase>
{
};

TEST_P(RenameOntoATakenName, IsRefused)
{
    const TakenNameCase& c = GetParam();
    for (const char* page : c.pages)
        Open(page);
    if (*c.search != '\0')
        SearchFor(c.search);
    Select(c.record);
    wxTEST_DIALOG(Click(Dialog::ID_RENAME), AnswerTextQuestion("Rename", "Enter New Name", c.typed),
                  ExpectMessageBox(c.refusal, "Quorrin"));
    EXPECT_EQ(rows->Value1(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE name = ?1", {c.record}), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenameOntoATakenName,
    ::testing::Values(TakenNameCase{{}, "Thales", "Thales", "Pythagoras", "Sorry, a figure of that name already exists",
                                    "figures"},
                      TakenNameCase{{"Triangles"}, "", "Right", "Equilateral",
                                    "Sorry, a category of that name already exists", "categories"}));

TEST_F(CategoryEditing, RecordsFromTheOnlineRepositoryAreRefused)
{
    Open("Triangles");
    Open("Right");
    Select("Thales");
    dialog->GetSelectedFigure()->remoteId = 41;
    wxTEST_DIALOG(Click(Dialog::ID_DELETE),
                  ExpectMessageBox("Sorry, you cannot modify figures that you have not created", "Quorrin"));
    // A refusal keeps the selection.
    ASSERT_NE(dialog->GetSelectedFigure(), nullptr);
    wxTEST_DIALOG(Click(Dialog::ID_CUT),
                  ExpectMessageBox("Sorry, you cannot modify figures that you have not created", "Quorrin"));
    EXPECT_EQ(dialog->GetCutPanel(), nullptr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM figures WHERE name = 'Thales'"), "1");
    Click(Dialog::ID_BACK);
    Select("Equilateral");
    dialog->GetSelectedCategory()->localId = -1;
    wxTEST_DIALOG(Click(Dialog::ID_RENAME),
                  ExpectMessageBox("Sorry, you cannot modify categories that you have not created", "Quorrin"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM categories WHERE name = 'Equilateral'"), "1");
}

TEST_F(CategoryEditing, TheButtonsShownFollowThePageKind)
{
    auto shown = [this]
    {
        std::vector<int> ids;
        for (int id : {Dialog::ID_ADD_CATEGORY, Dialog::ID_DELETE, Dialog::ID_CUT, Dialog::ID_PASTE, Dialog::ID_RENAME})
            if (Button(id)->IsShown())
                ids.push_back(id);
        return ids;
    };
    const std::vector<int> all{Dialog::ID_ADD_CATEGORY, Dialog::ID_DELETE, Dialog::ID_CUT, Dialog::ID_PASTE,
                               Dialog::ID_RENAME};
    EXPECT_EQ(shown(), all);
    SearchFor("Thales");
    EXPECT_EQ(shown(), (std::vector<int>{Dialog::ID_DELETE, Dialog::ID_CUT, Dialog::ID_RENAME}));
    Open("Thales");
    EXPECT_TRUE(shown().empty());
    Click(Dialog::ID_BACK);
    EXPECT_EQ(shown(), (std::vector<int>{Dialog::ID_DELETE, Dialog::ID_CUT, Dialog::ID_RENAME}));
    Click(Dialog::ID_BACK);
    EXPECT_EQ(shown(), all);
}
} // namespace
