#include <gtest/gtest.h>

#include "repository/tests/dialogs/ImportDialogStage.h"

#include <functional>

namespace
{
using Dialog = tqLoadFigureFromDBDialog;
using Place = tqImportNavigation::Place;

class ImportNavigationStage : public ImportDialogStage
{
public:
    void SetUp() override
    {
        TriangleGallery();
        dialog = MakeDialog(nullptr);
        ShowRoot(*dialog);
    }

    // Types the term into the search field with the keyboard and clicks Go.
    void SearchWithGo(const wxString& term)
    {
        wxTextCtrl* field = dialog->GetTopPanel()->searchText;
        ClickInMiddle(field);
        field->SelectAll();
        wxUIActionSimulator keys;
        if (!term.empty())
            keys.Text(term.utf8_str());
        else
            keys.Char(WXK_DELETE);
        Settle([&] { return field->GetValue() == term; }, 100);
        ASSERT_EQ(field->GetValue(), term);
        ClickInMiddle(dialog->GetTopPanel()->goButton);
        LetIdle();
    }

    void Open(const wxString& name)
    {
        auto* panel = PanelNamed(*dialog, name);
        ASSERT_NE(panel, nullptr) << name;
        DoubleClickPanel(panel);
    }

    // The model and the windows agree: one page window per page, one crumb
    // window per crumb, with the model's labels.
    void ExpectMirrored()
    {
        const tqImportNavigation& model = dialog->GetNavigation();
        EXPECT_EQ(dialog->GetMainPanel()->GetPages().size(), model.PageCount());
        const auto labels = CrumbLabels(*dialog);
        ASSERT_EQ(labels.size(), model.crumbs.size());
        for (size_t i = 0; i < labels.size(); ++i)
        {
            EXPECT_EQ(labels[i], model.crumbs[i].label);
            EXPECT_EQ(dialog->GetTopPanel()->breadcrumb->GetCrumbs()[i]->kind, model.LinkKind(i));
        }
    }

    std::unique_ptr<Dialog> dialog;
};

struct NavigationCase
{
    const char* name;
    std::function<void(ImportNavigationStage&)> steps;
    std::function<void(ImportNavigationStage&, Dialog&)> check;
};

class ImportNavigation : public ImportNavigationStage, public testing::WithParamInterface<NavigationCase>
{
};

TEST_P(ImportNavigation, FollowsItsRules)
{
    GetParam().steps(*this);
    GetParam().check(*this, *dialog);
    ExpectMirrored();
}

std::string CaseName(const testing::TestParamInfo<NavigationCase>& info)
{
    return info.param.name;
}

const NavigationCase Cases[] = {
    {"TwoSearchesLeaveOneSearchOnTop",
     [](ImportNavigationStage& stage)
     {
         stage.SearchWithGo("Right");
         stage.SearchWithGo("Thales");
     },
     [](ImportNavigationStage&, Dialog& dialog)
     {
         const tqImportNavigation& model = dialog.GetNavigation();
         EXPECT_EQ(model.PageCount(), 2u);
         EXPECT_EQ(model.history.size(), 2u);
         EXPECT_TRUE(model.OnSearchPage());
         EXPECT_EQ(CrumbLabels(dialog), (std::vector<wxString>{"Home", "Thales"}));
         EXPECT_EQ(PageNames(dialog), (std::vector<wxString>{"Thales"}));
     }},
    {"GoWithAnEmptyFieldSearchesNothing", [](ImportNavigationStage& stage) { stage.SearchWithGo(""); },
     [](ImportNavigationStage&, Dialog& dialog)
     {
         EXPECT_EQ(dialog.GetNavigation().lastSearchTerm, "");
         EXPECT_EQ(dialog.GetNavigation().PageCount(), 1u);
         EXPECT_EQ(dialog.GetNavigation().searchCounter, 100000);
     }},
    {"ReloadingASearchRunsTheLastTermAgain",
     [](ImportNavigationStage& stage)
     {
         stage.SearchWithGo("Thales");
         stage.dialog->GetTopPanel()->searchText->ChangeValue("Pythagoras");
         stage.dialog->ReloadCurrent();
         LetIdle();
     },
     [](ImportNavigationStage&, Dialog& dialog)
     {
         EXPECT_EQ(PageNames(dialog), (std::vector<wxString>{"Thales"}));
         EXPECT_EQ(CrumbLabels(dialog), (std::vector<wxString>{"Home", "Thales"}));
         EXPECT_EQ(dialog.GetNavigation().history.size(), 2u);
     }},
    {"ClickingTheSelectedPanelAgainClearsTheSelection",
     [](ImportNavigationStage&)
     {
         auto* triangles = PanelNamed(*tqLoadFigureFromDBDialog::currentDialog, "Triangles");
         ClickPanel(triangles);
         EXPECT_EQ(tqLoadFigureFromDBDialog::currentDialog->GetSelectedPanel(), triangles);
         ClickPanel(triangles);
     },
     [](ImportNavigationStage&, Dialog& dialog)
     {
         EXPECT_EQ(dialog.GetSelectedPanel(), nullptr);
         EXPECT_EQ(dialog.GetSelectedCategory(), nullptr);
     }},
    {"ReloadingADetailPageShowsItsCategory",
     [](ImportNavigationStage& stage)
     {
         stage.Open("Triangles");
         stage.Open("Right");
         stage.Open("Thales");
         stage.dialog->ReloadCurrent();
         LetIdle();
     },
     [](ImportNavigationStage&, Dialog& dialog)
     {
         EXPECT_EQ(PageNames(dialog), (std::vector<wxString>{"Isosceles right", "Pythagoras", "Thales"}));
         EXPECT_EQ(dialog.GetBottomPanel()->selectButton->GetLabel(), "Select");
         EXPECT_EQ(CrumbLabels(dialog), (std::vector<wxString>{"Home", "Triangles", "Right"}));
     }},
    {"ACrumbClickGoesBackToThatCrumb",
     [](ImportNavigationStage& stage)
     {
         stage.Open("Triangles");
         stage.Open("Right");
         stage.Open("Pythagoras");
         auto* crumb = stage.dialog->GetTopPanel()->breadcrumb->GetCrumbs()[1];
         ClickInMiddle(crumb);
         LetIdle();
     },
     [](ImportNavigationStage&, Dialog& dialog)
     {
         EXPECT_EQ(CrumbLabels(dialog), (std::vector<wxString>{"Home", "Triangles"}));
         EXPECT_EQ(PageNames(dialog), (std::vector<wxString>{"Equilateral", "Right"}));
         EXPECT_EQ(dialog.GetNavigation().PageCount(), 2u);
         // Back selects the category it came from.
         ASSERT_NE(dialog.GetSelectedCategory(), nullptr);
         EXPECT_EQ(dialog.GetSelectedCategory()->name, "Right");
     }},
    {"CommandsWhileBusyDoNothingUntilTheNextIdleEvent",
     [](ImportNavigationStage& stage)
     {
         stage.dialog->Search("Thales");
         ASSERT_TRUE(stage.dialog->GetNavigation().busy);
         stage.dialog->Search("Pythagoras");
         EXPECT_FALSE(stage.dialog->GoBack());
         EXPECT_FALSE(stage.dialog->ShowFigureDetail(PanelNamed(*stage.dialog, "Thales")->GetRecord()->localId, -1));
         EXPECT_FALSE(stage.dialog->ShowCategory(0, 0));
         LetIdle();
         EXPECT_FALSE(stage.dialog->GetNavigation().busy);
         EXPECT_TRUE(stage.dialog->GoBack());
     },
     [](ImportNavigationStage&, Dialog& dialog)
     {
         EXPECT_EQ(dialog.GetNavigation().PageCount(), 1u);
         EXPECT_EQ(CrumbLabels(dialog), (std::vector<wxString>{"Home"}));
         EXPECT_EQ(dialog.GetNavigation().history, (std::vector<Place>{{0, 0}}));
     }},
    {"HomeKeepsTheFirstPageCrumbAndEntry",
     [](ImportNavigationStage& stage)
     {
         stage.Open("Triangles");
         stage.Open("Right");
         ClickInMiddle(stage.dialog->GetTopPanel()->homeButton);
         LetIdle();
     },
     [](ImportNavigationStage&, Dialog& dialog)
     {
         EXPECT_EQ(PageNames(dialog), (std::vector<wxString>{"Triangles"}));
         EXPECT_EQ(CrumbLabels(dialog), (std::vector<wxString>{"Home"}));
         EXPECT_EQ(dialog.GetNavigation().history, (std::vector<Place>{{0, 0}}));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, ImportNavigation, testing::ValuesIn(Cases), CaseName);

class ImportChooser : public ImportDialogStage
{
};

TEST_F(ImportChooser, SelectWithAFigureSelectedEndsWithTheShownCategoryChosen)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr, 1);
    int32_t right = -1;
    const bool chosen = RunImportDialog(*dialog,
                                        [&]
                                        {
                                            DoubleClickPanel(PanelNamed(*dialog, "Triangles"));
                                            auto* panel = PanelNamed(*dialog, "Right");
                                            right = panel->GetRecord()->localId;
                                            DoubleClickPanel(panel);
                                            ClickPanel(PanelNamed(*dialog, "Thales"));
                                            ClickInMiddle(dialog->GetBottomPanel()->selectButton);
                                        });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(dialog->GetChosenCategory(), right);
}

TEST_F(ImportChooser, SelectWithACategorySelectedChoosesThatCategory)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr, 1);
    int32_t triangles = -1;
    const bool chosen = RunImportDialog(*dialog,
                                        [&]
                                        {
                                            auto* panel = PanelNamed(*dialog, "Triangles");
                                            triangles = panel->GetRecord()->localId;
                                            ClickPanel(panel);
                                            ClickInMiddle(dialog->GetBottomPanel()->selectButton);
                                        });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(dialog->GetChosenCategory(), triangles);
}

TEST_F(ImportChooser, CancelEndsTheRunWithFalse)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr, 1);
    EXPECT_FALSE(RunImportDialog(*dialog, [] {}));
}
} // namespace
