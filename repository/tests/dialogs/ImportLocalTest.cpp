#include <gtest/gtest.h>

#include "repository/tests/dialogs/ImportDialogStage.h"

#include "export/tests/clipboard/XclipReadBack.h"
#include "repository/tests/OtherProgram.h"

#include <wx/clipbrd.h>

namespace
{
using Dialog = tqLoadFigureFromDBDialog;

class ImportLocal : public ImportDialogStage
{
protected:
    ImportLocal() : view(document.Get()) { TriangleGallery(); }
    ~ImportLocal() override
    {
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
    }

    // Browses to the figure and imports it with the Import button; true when
    // the run ended with OK.
    bool ImportThroughTheDialog(Dialog& dialog, const wxString& figure)
    {
        return RunImportDialog(dialog,
                               [&]
                               {
                                   DoubleClickPanel(PanelNamed(dialog, "Triangles"));
                                   DoubleClickPanel(PanelNamed(dialog, "Right"));
                                   ClickPanel(PanelNamed(dialog, figure));
                                   ClickInMiddle(dialog.GetBottomPanel()->selectButton);
                                   LetIdle();
                                   ClickInMiddle(dialog.GetBottomPanel()->selectButton);
                               });
    }

    // The view's part of the import: the figure's fragment pasted into the
    // document, then the dialog finishes.
    void PasteAndFinish(Dialog& dialog)
    {
        const std::vector<uint8_t>& data = dialog.GetImportedFragment();
        ASSERT_FALSE(data.empty());
        ASSERT_TRUE(tqDocIO::ReadFragment(*document, data.data(), data.size(), true));
        dialog.FinishImport(*document);
    }

    ImportStandInView view;
};

TEST_F(ImportLocal, HandsExactlyTheFiguresDataToTheViewAndLeavesTheClipboardAlone)
{
    Point(7, 7);
    Point(8, 1);
    // What the user copied elsewhere stays on the clipboard.
    ForeignClipboardOwner other;
    ASSERT_TRUE(other.Take("the user's own text"));
    auto dialog = MakeDialog(&view);
    ASSERT_TRUE(ImportThroughTheDialog(*dialog, "Pythagoras"));
    const std::vector<uint8_t>& expected = figureData["Pythagoras"];
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(dialog->GetImportedFragment(), expected);
    EXPECT_TRUE(other.Owns());
    EXPECT_EQ(other.Losses(), 0);
    EXPECT_EQ(XclipReadTarget("UTF8_STRING"), "the user's own text");
    EXPECT_EQ(dialog->GetOldPoints().size(), 2u);
    EXPECT_EQ(dialog->GetImportedFileName(), "Pythagoras.qv");
}

TEST_F(ImportLocal, EveryPastedPointHasItsLabelPlacedAlsoOneSharingAnXCoordinate)
{
    const tqItemPtr old = Point(0, 5);
    auto dialog = MakeDialog(&view);
    ASSERT_TRUE(ImportThroughTheDialog(*dialog, "Thales"));
    PasteAndFinish(*dialog);
    const auto points = AllItemsOf<tqPoint>(*document);
    ASSERT_EQ(points.size(), 4u);
    ASSERT_EQ(view.placed.size(), 3u);
    for (const tqPoint* placed : view.placed)
        EXPECT_NE(placed, old.get());
}

TEST_F(ImportLocal, ANeverSavedDocumentIsNamedAfterTheFigure)
{
    auto dialog = MakeDialog(&view);
    ASSERT_TRUE(ImportThroughTheDialog(*dialog, "Isosceles right"));
    PasteAndFinish(*dialog);
    EXPECT_EQ(document->GetFilename(), "Isosceles right.qv");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ImportLocal, ASavedDocumentKeepsItsName)
{
    document->SetFilename("/work/kept.qv", false);
    document->SetDocumentSaved(true);
    auto dialog = MakeDialog(&view);
    ASSERT_TRUE(ImportThroughTheDialog(*dialog, "Thales"));
    PasteAndFinish(*dialog);
    EXPECT_EQ(document->GetFilename(), "/work/kept.qv");
}

TEST_F(ImportLocal, AFigureNameWithPathSeparatorsNamesNoFolder)
{
    AddFigure("a/b\\c", "/Triangles/Right/", {s_point(ZRReal(1), ZRReal(1))});
    auto dialog = MakeDialog(&view);
    ASSERT_TRUE(ImportThroughTheDialog(*dialog, "a/b\\c"));
    EXPECT_EQ(dialog->GetImportedFileName(), "a_b_c.qv");
}

TEST_F(ImportLocal, WithoutAViewNothingIsImportedAndTheDialogStaysOpen)
{
    auto dialog = MakeDialog(nullptr);
    bool stayed = false;
    EXPECT_FALSE(RunImportDialog(*dialog,
                                 [&]
                                 {
                                     DoubleClickPanel(PanelNamed(*dialog, "Triangles"));
                                     DoubleClickPanel(PanelNamed(*dialog, "Right"));
                                     DoubleClickPanel(PanelNamed(*dialog, "Thales"));
                                     EXPECT_FALSE(dialog->ImportSelectedFigure());
                                     stayed = dialog->IsModal();
                                 }));
    EXPECT_TRUE(stayed);
}

// From the root to a figure and into the document, as the user goes.
TEST_F(ImportLocal, EndToEnd)
{
    Point(-3, 2);
    auto dialog = MakeDialog(&view);
    const bool imported = RunImportDialog(
        *dialog,
        [&]
        {
            DoubleClickPanel(PanelNamed(*dialog, "Triangles"));
            DoubleClickPanel(PanelNamed(*dialog, "Right"));
            EXPECT_EQ(CrumbLabels(*dialog), (std::vector<wxString>{"Home", "Triangles", "Right"}));
            const auto& page = dialog->GetMainPanel()->CurrentPage();
            ASSERT_EQ(page.size(), 3u);
            const int available = dialog->GetMainPanel()->GetClientSize().x - 40;
            const int cell = available / (available / 250);
            for (size_t i = 0; i < page.size(); ++i)
                EXPECT_EQ(page[i]->GetPosition(), wxPoint((cell - 250) / 2 + 20 + int(i) * cell, 20));
            // The capture: each thumbnail's dark middle inside its frame.
            const wxImage capture = CaptureWindow(dialog->GetMainPanel());
            for (auto* panel : page)
            {
                const wxRect rect = panel->GetRect();
                const wxPoint middle(rect.x + rect.width / 2,
                                     rect.y + panel->GetNameLabel()->GetRect().GetBottom() + 1 + 5 + 75 / 2);
                EXPECT_EQ(wxColour(capture.GetRed(middle.x, middle.y), capture.GetGreen(middle.x, middle.y),
                                   capture.GetBlue(middle.x, middle.y)),
                          wxColour(20, 120, 40));
            }
            auto* pythagoras = PanelNamed(*dialog, "Pythagoras");
            ClickPanel(pythagoras);
            EXPECT_EQ(PixelAt(pythagoras, wxPoint(5, pythagoras->GetClientSize().y - 5)), wxColour(100, 100, 150));
            ClickInMiddle(dialog->GetBottomPanel()->selectButton);
            LetIdle();
            ASSERT_EQ(dialog->GetMainPanel()->CurrentPage().size(), 1u);
            EXPECT_EQ(dialog->GetMainPanel()->CurrentPage()[0]->GetKind(), 3);
            ClickInMiddle(dialog->GetBottomPanel()->selectButton);
        });
    ASSERT_TRUE(imported);
    PasteAndFinish(*dialog);
    EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), 4u);
    EXPECT_EQ(view.placed.size(), 3u);
    dialog.reset();

    // A second dialog over the same store: Back, Home and Reload.
    auto second = MakeDialog(&view);
    EXPECT_FALSE(RunImportDialog(*second,
                                 [&]
                                 {
                                     DoubleClickPanel(PanelNamed(*second, "Triangles"));
                                     DoubleClickPanel(PanelNamed(*second, "Right"));
                                     ClickInMiddle(second->GetTopPanel()->backButton);
                                     LetIdle();
                                     EXPECT_EQ(CrumbLabels(*second), (std::vector<wxString>{"Home", "Triangles"}));
                                     ClickInMiddle(second->GetTopPanel()->homeButton);
                                     LetIdle();
                                     EXPECT_EQ(PageNames(*second), (std::vector<wxString>{"Triangles"}));
                                     second->ReloadCurrent();
                                     LetIdle();
                                     EXPECT_EQ(PageNames(*second), (std::vector<wxString>{"Triangles"}));
                                     EXPECT_EQ(CrumbLabels(*second), (std::vector<wxString>{"Home"}));
                                 }));
}
} // namespace
