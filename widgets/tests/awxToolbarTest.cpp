#include <gtest/gtest.h>

#include "widgets/awxButton.h"
#include "widgets/awxRadioButtonBox.h"
#include "widgets/awxToolbar.h"
#include "widgets/tests/WindowTestSupport.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include <array>
#include <vector>

namespace
{
// A panel in a frame with a toolbar of three radio buttons, the way the tool
// panels show their tools; the frame's menu handler hears the buttons.
class ToolbarOfRadioButtons : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tools", wxPoint(300, 200), wxSize(320, 200));
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); });
        auto* panel = new wxPanel(frame);
        toolbar = new awxToolbar(panel, wxID_ANY, wxPoint(10, 10), wxSize(120, 40));
        auto* box = new awxRadioButtonBox(panel, wxID_ANY);
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 16, 16), 0, 0, 200);
        for (int index = 0; index < 3; ++index)
            buttons[index] = new awxRadioButton(toolbar, 301 + index, wxPoint(4 + 36 * index, 4), wxDefaultSize,
                                                wxBitmap(image), wxNullBitmap, wxNullBitmap, wxNullBitmap, box);
        frame->Show();
        frame->Raise();
        Settle([this] { return buttons[2]->IsShownOnScreen(); }, 200);
    }
    void TearDown() override
    {
        frame->Destroy();
        Settle();
    }

    int PressedCount() const
    {
        int count = 0;
        for (const awxRadioButton* button : buttons)
            count += button->IsPressed() ? 1 : 0;
        return count;
    }

    wxFrame* frame = nullptr;
    awxToolbar* toolbar = nullptr;
    std::array<awxRadioButton*, 3> buttons{};
    std::vector<int> commands;
};

TEST_F(ToolbarOfRadioButtons, ClicksSendTheIdsInOrderWithOnePressedAtATime)
{
    for (awxRadioButton* button : buttons)
    {
        PointerDriver driver(button);
        driver.Click(wxPoint(16, 16));
        EXPECT_TRUE(button->IsPressed());
        EXPECT_EQ(PressedCount(), 1);
        driver.MoveTo(wxPoint(16, 60));
    }
    EXPECT_EQ(commands, (std::vector<int>{301, 302, 303}));
}

TEST_F(ToolbarOfRadioButtons, TheBackgroundIsTheButtonFace)
{
    const wxImage capture = CaptureWindow(toolbar);
    ASSERT_TRUE(capture.IsOk());
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxPoint between(110, 36);
    EXPECT_EQ(wxColour(capture.GetRed(between.x, between.y), capture.GetGreen(between.x, between.y),
                       capture.GetBlue(between.x, between.y)),
              wxColour(face.Red(), face.Green(), face.Blue()));
}
} // namespace
