// The frame's command that imports a figure from the online repository:
// reachable from the File menu with the keyboard, it opens the import
// dialog, which lists the repository's categories.

#include <gtest/gtest.h>

#include "app/tests/FrameFixture.h"
#include "dialogs/tests/ModalDriver.h"
#include "repository/dialogs/ImportBars.h"
#include "repository/dialogs/ImportPanels.h"
#include "repository/tests/HttpTestSupport.h"
#include "repository/tests/LoopbackHttpServer.h"
#include "repository/tqRepositoryRecords.h"

#include <wx/menu.h>

namespace
{
class FigureImportCommand : public Frame
{
protected:
    void SetUp() override
    {
        Frame::SetUp();
        tqLoadFigureFromDBDialog::ResetProcessState();
        wxConfigBase::Get()->Write("/Online/RepositoryAddress", wxString::FromUTF8(server.Address()));
        server.Answer("<categories><category id=\"12\" numFigures=\"3\"><name>Triangles</name><fullPath>/</fullPath>"
                      "</category><category id=\"13\"><name>Circles</name><fullPath>/</fullPath></category>"
                      "</categories>");
        server.Answer("<figures><figure id=\"5\"><name>Pythagoras</name></figure></figures>");
    }
    void TearDown() override
    {
        tqLoadFigureFromDBDialog::ResetProcessState();
        Frame::TearDown();
    }

    LoopbackHttpServer server;
    CountedPauses pauses;
};

TEST_F(FigureImportCommand, IsEnabledAndOpensTheDialogOnTheRepositorysCategories)
{
    frame->Raise();
    Settle([&] { return frame->IsShownOnScreen(); }, 100);
    frame->UpdateWindowUI();
    wxMenuItem* item = frame->GetMenuBar()->FindItem(XRCID("FILE_LOAD_FIGURE_FROM_LONNIMAR"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsEnabled());

    wxString title;
    std::vector<wxString> names;
    ModalDriver driver({[&](wxDialog& dialog)
                        {
                            title = dialog.GetTitle();
                            auto* import = dynamic_cast<tqLoadFigureFromDBDialog*>(&dialog);
                            ASSERT_NE(import, nullptr);
                            for (auto* panel : import->GetMainPanel()->CurrentPage())
                                names.push_back(panel->GetRecord()->name);
                        }},
                       wxID_CANCEL);
    DriveOnShow show(driver);
    // Alt+F opens the File menu, I starts the entry.
    wxUIActionSimulator keys;
    keys.Char('f', wxMOD_ALT);
    Settle();
    keys.Char('i');
    Settle([&] { return driver.Ended(); }, 1000);
    EXPECT_TRUE(driver.Found());
    EXPECT_TRUE(driver.Ended());
    EXPECT_EQ(title, "Import QV File");
    EXPECT_EQ(names, (std::vector<wxString>{"Circles", "Triangles", "Pythagoras"}));
    ASSERT_GE(server.RequestCount(), 2u);
    EXPECT_NE(server.Requests()[0].target.find("mode=categoryList"), std::string::npos);
}
} // namespace
