#include <gtest/gtest.h>

#include "repository/tests/dialogs/ImportDialogStage.h"

#include <set>

namespace
{
using Dialog = tqLoadFigureFromDBDialog;

class ImportBars : public ImportDialogStage
{
};

TEST_F(ImportBars, CrumbsLongerThanThirteenCharactersAreCut)
{
    auto dialog = MakeDialog(nullptr);
    Dialog::BreadcrumbDisplay& trail = *dialog->GetTopPanel()->breadcrumb;
    trail.Push("Home", 2, 0, 0);
    trail.Push("Thirteen char", 2, 4, -1);
    trail.Push("Fourteen chars", 2, 5, -1);
    ASSERT_EQ(trail.GetCrumbs().size(), 3u);
    EXPECT_EQ(trail.GetCrumbs()[1]->GetLabel(), "Thirteen char");
    EXPECT_EQ(trail.GetCrumbs()[2]->GetLabel(), "Fourteen c...");
    EXPECT_EQ(trail.GetSeparators().size(), 2u);
    EXPECT_TRUE(trail.GetCrumbs()[0]->GetFont().GetUnderlined());
    EXPECT_EQ(trail.GetCrumbs()[1]->kind, 2);
    EXPECT_FALSE(trail.GetCrumbs()[2]->GetFont().GetUnderlined());
    EXPECT_EQ(trail.GetCrumbs()[2]->kind, 3);
    trail.Pop();
    EXPECT_EQ(trail.GetCrumbs()[1]->kind, 3);
    EXPECT_FALSE(trail.GetCrumbs()[1]->GetFont().GetUnderlined());
    EXPECT_EQ(trail.GetSeparators().size(), 1u);
}

TEST_F(ImportBars, PoppingToTheFirstPageDestroysThePagesAboveIt)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    const auto first = dialog->GetMainPanel()->CurrentPage();
    ASSERT_TRUE(dialog->ShowCategory(PanelNamed(*dialog, "Triangles")->GetRecord()->localId, -1));
    ASSERT_TRUE(dialog->ShowCategory(PanelNamed(*dialog, "Right")->GetRecord()->localId, -1));
    ASSERT_EQ(dialog->GetMainPanel()->GetPages().size(), 3u);
    std::set<wxWindow*> destroyed;
    size_t above = 0;
    for (size_t i = 1; i < 3; ++i)
        for (auto* panel : dialog->GetMainPanel()->GetPages()[i])
        {
            ++above;
            panel->Bind(wxEVT_DESTROY, [&destroyed, panel](wxWindowDestroyEvent& event)
                        {
                            if (event.GetEventObject() == panel)
                                destroyed.insert(panel);
                            event.Skip();
                        });
        }
    for (auto* panel : first)
        EXPECT_FALSE(panel->IsShown());
    ASSERT_TRUE(dialog->GetMainPanel()->PopToFirstPage());
    EXPECT_EQ(destroyed.size(), above);
    EXPECT_EQ(dialog->GetMainPanel()->GetPages().size(), 1u);
    EXPECT_EQ(dialog->GetNavigation().PageCount(), 1u);
    for (auto* panel : first)
        EXPECT_TRUE(panel->IsShown());
}

TEST_F(ImportBars, AWideCategoryWidensEveryPanelOfItsPage)
{
    AddCategoryPath("/A");
    AddCategoryPath("/Circumcircles_of_triangles_and_quadrilaterals");
    AddFigure("Circle", "/", {s_point(ZRReal(0), ZRReal(0))});
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    const auto& page = dialog->GetMainPanel()->CurrentPage();
    ASSERT_EQ(page.size(), 3u);
    const int widest = PanelNamed(*dialog, "Circumcircles_of_triangles_and_quadrilaterals")->GetSize().x;
    EXPECT_GT(widest, 250);
    for (auto* panel : page)
    {
        EXPECT_EQ(panel->GetSize().x, widest);
        const int labelWidth = panel->GetNameLabel()->GetSize().x;
        EXPECT_EQ(panel->GetNameLabel()->GetPosition().x, (widest - labelWidth) / 2);
    }
}

TEST_F(ImportBars, EveryPanelOfARowIsAsTallAsItsTallestAndRowsAreTenApart)
{
    AddCategoryPath("/Row");
    AddFigure("a", "/Row/", {s_point(ZRReal(0), ZRReal(0))});
    AddFigure("b", "/Row/", {s_point(ZRReal(0), ZRReal(0))}, "", "", 800);
    AddFigure("c", "/Row/", {s_point(ZRReal(0), ZRReal(0))});
    AddFigure("d", "/Row/", {s_point(ZRReal(0), ZRReal(0))});
    AddFigure("e", "/Row/", {s_point(ZRReal(0), ZRReal(0))});
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    DoubleClickPanel(PanelNamed(*dialog, "Row"));
    const auto& page = dialog->GetMainPanel()->CurrentPage();
    ASSERT_EQ(page.size(), 5u);
    const int available = dialog->GetMainPanel()->GetClientSize().x - 40;
    const int columns = available / 250;
    ASSERT_EQ(columns, 3);
    const int cell = available / columns;
    const int x0 = (cell - 250) / 2 + 20;
    const int tall = PanelNamed(*dialog, "b")->GetSize().y;
    EXPECT_GT(tall, PanelNamed(*dialog, "d")->GetSize().y);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(page[i]->GetSize().y, tall);
        EXPECT_EQ(page[i]->GetPosition(), wxPoint(x0 + i * cell, 20));
    }
    EXPECT_EQ(page[3]->GetPosition(), wxPoint(x0, 20 + tall + 10));
    EXPECT_EQ(page[4]->GetPosition(), wxPoint(x0 + cell, 20 + tall + 10));
    // The capture shows the thumbnails where the grid put them: the
    // picture's dark middle in the middle of each frame.
    auto* b = PanelNamed(*dialog, "b");
    const wxPoint inB(b->GetClientSize().x / 2,
                      b->GetNameLabel()->GetRect().GetBottom() + 1 + 5 +
                          (b->GetClientSize().y - 20 - b->GetNameLabel()->GetRect().GetBottom() - 1) / 2);
    EXPECT_EQ(PixelAt(b, inB), wxColour(20, 120, 40));
}

TEST_F(ImportBars, WithoutAPageTheAreaIsOnlyPlaced)
{
    auto dialog = MakeDialog(nullptr);
    dialog->LayoutPanels();
    const wxSize client = dialog->GetClientSize();
    Dialog::MainPanel* area = dialog->GetMainPanel();
    EXPECT_EQ(area->GetPosition(), wxPoint(0, 60));
    EXPECT_EQ(area->GetSize(), wxSize(client.x, client.y - 100));
    EXPECT_TRUE(area->GetPages().empty());
    EXPECT_EQ(dialog->GetTopPanel()->GetSize(), wxSize(client.x, 60));
    EXPECT_EQ(dialog->GetBottomPanel()->GetPosition(), wxPoint(0, client.y - 40));
}

TEST_F(ImportBars, EditingButtonsStartHiddenAndReconnectShowsOnlyOffline)
{
    auto online = MakeDialog(nullptr);
    Dialog::TopPanel* top = online->GetTopPanel();
    for (wxWindow* button : {top->addCategoryButton, top->deleteButton, top->cutButton, top->pasteButton,
                             top->renameButton, top->reconnectButton})
        EXPECT_FALSE(button->IsShown());
    EXPECT_TRUE(top->backButton->IsShown());
    EXPECT_EQ(top->searchText->GetValue(), "Search");
    EXPECT_EQ(online->GetBottomPanel()->selectButton->GetLabel(), "Select");
    online.reset();
    Dialog::repositoryOnline = false;
    auto offline = MakeDialog(nullptr);
    offline->LayoutPanels();
    top = offline->GetTopPanel();
    EXPECT_TRUE(top->reconnectButton->IsShown());
    EXPECT_FALSE(top->renameButton->IsShown());
    const int m = (60 - top->homeButton->GetSize().y) / 2;
    EXPECT_EQ(top->reconnectButton->GetPosition(),
              wxPoint(top->GetClientSize().x - top->reconnectButton->GetSize().x - m, m - 1));
}

TEST(ImportGrid, APanelWiderThanTheAreaStillGetsOneColumn)
{
    EXPECT_EQ(Dialog::MainPanel::Columns(200, 250), 1);
    EXPECT_EQ(Dialog::MainPanel::Columns(760, 250), 3);
    EXPECT_EQ(Dialog::MainPanel::Columns(760, 0), 1);
}
} // namespace

namespace
{
TEST_F(ImportBars, PicturesComeFromTheArchiveAndAMissingOneIsEmpty)
{
    for (const char* name : {"folder.png", "folder_up.png", "home.png", "folder_new.png", "delete.png", "cut.png",
                             "paste.png", "edit.png", "refresh.png"})
        EXPECT_TRUE(Dialog::LoadIcon(name).IsOk()) << name;
    EXPECT_FALSE(Dialog::LoadIcon("no-such-picture.png").IsOk());
    // Without the archive every button and panel goes without its picture.
    ResourceLocator::Install(std::make_shared<ImportArchiveLocator>("/nonexistent/res.zip"));
    Dialog::ResetProcessState();
    TriangleGallery();
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    EXPECT_FALSE(Dialog::Icon("folder.png").IsOk());
    auto* triangles = PanelNamed(*dialog, "Triangles");
    ASSERT_NE(triangles, nullptr);
    EXPECT_EQ(triangles->GetSize().y, triangles->GetNameLabel()->GetSize().y + 20);
}
} // namespace
