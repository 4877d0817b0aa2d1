// The File and Help menus walked with the keyboard over a small figure (see
// MenuWalk.h), and Exit, which closes the frame, on its own.

#include <gtest/gtest.h>

#include "app/tests/MenuWalk.h"

namespace
{
class MenuWalkFile : public MenuWalk
{
};

TEST_F(MenuWalkFile, EveryEntryOfFileAndHelpRunsAndClosesWhatItOpens)
{
    Walk({"File", "Help"}, {Selected::Nothing, Selected::Side});
}

class MenuWalkExit : public MenuWalk
{
protected:
    void SetUp() override
    {
        MenuWalk::SetUp();
        frame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == frame)
                destroyed = true;
            event.Skip();
        });
        wxMenuItem* item = frame->GetMenuBar()->FindItem(wxID_EXIT);
        ASSERT_NE(item, nullptr);
        exit.menu = size_t(frame->GetMenuBar()->FindMenu("File"));
        exit.path = {item};
        exit.label = current = "File > Exit";
    }

    MenuEntry exit;
    bool destroyed = false;
};

TEST_F(MenuWalkExit, ExitAsksAboutUnsavedChangesAndEscapeKeepsTheFrame)
{
    Restore(Selected::Side);
    const size_t dialogs = events.shown.size();
    ASSERT_TRUE(Start(exit));
    EXPECT_EQ(events.shown.size(), dialogs + 1) << "Exit asked nothing";
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(DocumentIsOpen());
    EXPECT_TRUE(document->IsModified());
    Complaints("File > Exit");
}

TEST_F(MenuWalkExit, ExitClosesTheFrameAndItsSavedDrawing)
{
    Restore(Selected::Nothing);
    ASSERT_TRUE(Start(exit));
    ASSERT_TRUE(WaitFor([&] { return destroyed; }, 5000)) << "Exit left the frame open";
    // The frame and its drawing are gone; the fixture has nothing to close.
    frame = nullptr;
    document = nullptr;
    view = nullptr;
    EXPECT_TRUE(manager->GetDocumentsVector().empty());
    Complaints("File > Exit");
}
} // namespace
