// Building the main frame and opening a drawing in it asks the toolkit for
// nothing it warns about: no window is laid out at a size it cannot take.

#include "app/tests/FrameFixture.h"
#include "app/tests/GtkMessages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/WindowTestSupport.h"

namespace
{
// The frame of the program's size on the test's screen, built while the
// messages are collected.
class ToolkitDiagnostics : public Frame
{
protected:
    ToolkitDiagnostics() { frameSize = wxSize(1280, 1024); }

    // Caught from before the frame is built.
    GtkMessages messages;
};

TEST_F(ToolkitDiagnostics, BuildingTheFrameAndOpeningADrawingWarnsOfNothing)
{
    Settle([this] { return frame->IsShownOnScreen(); }, 100);
    frame->RestoreLayout();
    Settle();
    ASSERT_NE(manager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    Settle();
    // A frame too short for the column of panes leaves the Variables pane
    // less than its controls need.
    frame->SetSize(900, 700);
    Settle();
    wxWindow* variables = frame->GetDockingManager().FindPane("Variables").window;
    EXPECT_LT(variables->GetSize().y, variables->GetSizer()->GetMinSize().y);
    const std::vector<std::string> caught = messages.Take();
    std::string all;
    for (const std::string& message : caught)
        all += message + "\n";
    EXPECT_TRUE(caught.empty()) << all;
}
} // namespace
