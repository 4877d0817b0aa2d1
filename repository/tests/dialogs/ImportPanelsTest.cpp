#include <gtest/gtest.h>

#include "repository/tests/dialogs/ImportDialogStage.h"

namespace
{
using Dialog = tqLoadFigureFromDBDialog;

class ImportPanels : public ImportDialogStage
{
};

TEST_F(ImportPanels, AFigureWithoutThumbnailIsThirtyAndItsLabelHigh)
{
    auto dialog = MakeDialog(nullptr);
    auto figure = std::make_unique<tqRepositoryFigure>();
    figure->name = "No picture";
    auto* panel = new Dialog::FigureDisplayPanel(dialog->GetMainPanel(), std::move(figure));
    panel->Layout();
    EXPECT_EQ(panel->GetSize().y, 30 + panel->GetNameLabel()->GetSize().y);
    EXPECT_EQ(panel->GetSize().x, 250);
    EXPECT_EQ(panel->GetNameLabel()->GetPosition(), wxPoint(5, 5));
    EXPECT_EQ(panel->GetNameLabel()->GetFont().GetPointSize(), 17);
}

struct CountCase
{
    int numFigures;
    const char* label;
};

class CategoryCounts : public testing::TestWithParam<CountCase>
{
};

TEST_P(CategoryCounts, ShowTheCountTheStoreGave)
{
    tqRepositoryCategory category;
    category.name = "Triangles";
    category.numFigures = GetParam().numFigures;
    EXPECT_EQ(Dialog::CategoryDisplayPanel::LabelText(category), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Counts, CategoryCounts,
                         testing::Values(CountCase{-1, "Triangles"}, CountCase{-2, "Triangles"},
                                         CountCase{0, "Triangles (0)"}, CountCase{12, "Triangles (12)"}));

TEST_F(ImportPanels, ACategoryNameWiderThan250WrapsAndMakesThePanelTaller)
{
    auto dialog = MakeDialog(nullptr);
    auto make = [&](const wxString& name)
    {
        auto category = std::make_unique<tqRepositoryCategory>();
        category->name = name;
        auto* panel = new Dialog::CategoryDisplayPanel(dialog->GetMainPanel(), std::move(category));
        panel->Layout();
        return panel;
    };
    auto* narrow = make("Circles");
    auto* wide = make("Circles through three points of a triangle and their centres");
    EXPECT_LE(wide->GetNameLabel()->GetSize().x, 250);
    EXPECT_GT(wide->GetSize().y, narrow->GetSize().y);
    EXPECT_GT(wide->GetNameLabel()->GetLabel().Freq('\n'), 0u);
    // The folder picture fixes the rest of the height.
    const wxBitmap& folder = Dialog::Icon("folder.png");
    ASSERT_TRUE(folder.IsOk());
    EXPECT_EQ(narrow->GetSize().y, folder.GetHeight() + narrow->GetNameLabel()->GetSize().y + 20);
}

TEST_F(ImportPanels, ACutAndSelectedPanelIsPaintedInTheCutColour)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    auto* triangles = PanelNamed(*dialog, "Triangles");
    ASSERT_NE(triangles, nullptr);
    ClickPanel(triangles);
    ASSERT_EQ(dialog->GetSelectedPanel(), triangles);
    const wxPoint inside(8, triangles->GetClientSize().y - 4);
    EXPECT_EQ(PixelAt(triangles, inside), wxColour(100, 100, 150));
    dialog->SetCutPanel(triangles);
    triangles->Update();
    EXPECT_EQ(PixelAt(triangles, inside), wxColour(200, 200, 200));
    dialog->SelectPanel(nullptr);
    triangles->Update();
    EXPECT_EQ(PixelAt(triangles, inside), wxColour(200, 200, 200));
    dialog->SetCutPanel(nullptr);
    triangles->Update();
    EXPECT_EQ(PixelAt(triangles, inside), *wxWHITE);
}

TEST_F(ImportPanels, DoubleClickingTheCutCategorySelectsItInsteadOfOpeningIt)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    auto* triangles = PanelNamed(*dialog, "Triangles");
    ASSERT_NE(triangles, nullptr);
    dialog->SetCutPanel(triangles);
    DoubleClickPanel(triangles);
    EXPECT_EQ(dialog->GetMainPanel()->GetPages().size(), 1u);
    EXPECT_EQ(dialog->GetSelectedPanel(), triangles);
    dialog->SetCutPanel(nullptr);
    DoubleClickPanel(triangles);
    EXPECT_EQ(dialog->GetMainPanel()->GetPages().size(), 2u);
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Equilateral", "Right"}));
}

TEST_F(ImportPanels, DoubleClickingAFigureWhenChoosingACategoryDoesNothing)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr, 1);
    ShowRoot(*dialog);
    DoubleClickPanel(PanelNamed(*dialog, "Triangles"));
    DoubleClickPanel(PanelNamed(*dialog, "Right"));
    ASSERT_EQ(dialog->GetMainPanel()->GetPages().size(), 3u);
    auto* figure = PanelNamed(*dialog, "Thales");
    ASSERT_NE(figure, nullptr);
    DoubleClickPanel(figure);
    EXPECT_EQ(dialog->GetMainPanel()->GetPages().size(), 3u);
    EXPECT_EQ(dialog->GetNavigation().history.size(), 3u);
    EXPECT_EQ(dialog->GetSelectedPanel(), figure);
}

TEST_F(ImportPanels, TheDetailPanelShowsHeaderPictureAndFooterInTurn)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    DoubleClickPanel(PanelNamed(*dialog, "Triangles"));
    DoubleClickPanel(PanelNamed(*dialog, "Right"));
    DoubleClickPanel(PanelNamed(*dialog, "Pythagoras"));
    const auto& page = dialog->GetMainPanel()->CurrentPage();
    ASSERT_EQ(page.size(), 1u);
    auto* detail = dynamic_cast<Dialog::FigureDetailDisplayPanel*>(page[0]);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetHeaderText()->GetLabel(), "Three, four, five");
    EXPECT_EQ(detail->GetFooterText()->GetLabel(), "The right angle at the origin");
    const int headerBottom = detail->GetHeaderText()->GetRect().GetBottom() + 1;
    EXPECT_EQ(detail->GetFooterText()->GetPosition().y, headerBottom + 300 + 20);
    EXPECT_EQ(detail->GetSize().x, dialog->GetMainPanel()->GetClientSize().x - 40);
    // The picture's dark middle, drawn centred below the header.
    const wxPoint middle(detail->GetClientSize().x / 2, headerBottom + 10 + 150);
    EXPECT_EQ(PixelAt(detail, middle), wxColour(20, 120, 40));
    EXPECT_EQ(CrumbLabels(*dialog), (std::vector<wxString>{"Home", "Triangles", "Right", "Pythagoras"}));
    EXPECT_EQ(dialog->GetBottomPanel()->selectButton->GetLabel(), "Import");
}
} // namespace
