#include <gtest/gtest.h>

#include "widgets/awxButton.h"
#include "widgets/awxRadioButtonBox.h"
#include "widgets/tests/WindowTestSupport.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Exposes the look a button shows and its size.
template <class Button>
class Inspected : public Button
{
public:
    using Button::Button;
    int State() const { return this->state; }
    wxSize ButtonSize() const { return {this->width, this->height}; }
};

using Button = Inspected<awxButton>;
using CheckButton = Inspected<awxCheckButton>;
using RadioButton = Inspected<awxRadioButton>;

struct Command
{
    int id;
    int value;
};

wxBitmap Square(const wxColour& colour)
{
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

// A frame whose panel holds the buttons and records the commands they send.
class OwnerDrawnButtons : public testing::Test
{
protected:
    void SetUp() override
    {
        // Away from the corner where windows open by default.
        frame = new wxFrame(nullptr, wxID_ANY, "buttons", wxPoint(300, 200), wxSize(320, 200));
        panel = new wxPanel(frame);
        panel->Bind(wxEVT_COMMAND_MENU_SELECTED,
                    [this](wxCommandEvent& event) { commands.push_back({event.GetId(), event.GetInt()}); });
        frame->Show();
        frame->Raise();
        Settle([this] { return frame->IsShownOnScreen(); }, 200);
    }
    void TearDown() override
    {
        driver.reset();
        frame->Destroy();
        Settle();
    }

    template <class Kind, class... Extra>
    Kind* Make(wxWindowID id, const wxPoint& position, Extra... extra)
    {
        auto* button = new Kind(panel, id, position, wxDefaultSize, Square(*wxRED), wxNullBitmap, wxNullBitmap,
                                Square(wxColour(90, 90, 90)), extra...);
        Settle([button] { return button->IsShownOnScreen(); }, 100);
        driver = std::make_unique<PointerDriver>(button);
        driver->MoveTo(wxPoint(-20, -20));
        return button;
    }

    // The driver for another button than the last one made.
    PointerDriver& Drive(wxWindow* button)
    {
        driver = std::make_unique<PointerDriver>(button);
        return *driver;
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    std::unique_ptr<PointerDriver> driver;
    std::vector<Command> commands;
    const wxPoint middle{16, 16};
};

TEST_F(OwnerDrawnButtons, TheDefaultSizeIs32By32)
{
    Button* button = Make<Button>(101, wxPoint(10, 10));
    EXPECT_EQ(button->ButtonSize(), wxSize(32, 32));
    EXPECT_EQ(button->GetSize(), wxSize(32, 32));
}

TEST_F(OwnerDrawnButtons, ALabelWidensAndHeightensTheButton)
{
    Button* button = Make<Button>(101, wxPoint(10, 10));
    button->SetButtonLabel("Point");
    wxClientDC dc(button);
    dc.SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    const int textWidth = dc.GetTextExtent("Point").x;
    const int expectedWidth = textWidth > 32 ? textWidth + 8 : 32;
    EXPECT_EQ(button->ButtonSize(), wxSize(expectedWidth, 32 + 8 + 2));
    EXPECT_EQ(button->GetSize(), button->ButtonSize());
}

TEST_F(OwnerDrawnButtons, AClickSendsTheCommandToTheParent)
{
    Make<Button>(101, wxPoint(10, 10));
    driver->Click(middle);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 101);
}

TEST_F(OwnerDrawnButtons, ARightClickSendsTheCommandLikeALeftClick)
{
    Make<Button>(101, wxPoint(10, 10));
    driver->Click(middle, wxMOUSE_BTN_RIGHT);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 101);
}

// Where the pointer lets go after pressing inside the button.
class ReleasedOutside : public OwnerDrawnButtons, public testing::WithParamInterface<wxPoint>
{
};

TEST_P(ReleasedOutside, SendsNothingAndLeavesTheNormalLook)
{
    Button* button = Make<Button>(101, wxPoint(60, 60));
    driver->MoveTo(middle);
    driver->Down();
    EXPECT_EQ(button->State(), awxButton::Pressed);
    driver->MoveTo(GetParam());
    driver->Up();
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(button->State(), awxButton::Normal);
}

INSTANTIATE_TEST_SUITE_P(Sides, ReleasedOutside,
                         testing::Values(wxPoint(50, 16), wxPoint(16, 50), wxPoint(-10, 16), wxPoint(16, -10)));

TEST_F(OwnerDrawnButtons, ACheckButtonClickedTwiceSendsOneThenZeroAndEndsInTheHoverLook)
{
    CheckButton* button = Make<CheckButton>(102, wxPoint(10, 10));
    driver->Click(middle);
    EXPECT_TRUE(button->IsChecked());
    EXPECT_EQ(button->State(), awxButton::Pressed);
    driver->Click(middle);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].value, 1);
    EXPECT_EQ(commands[1].value, 0);
    EXPECT_FALSE(button->IsChecked());
    EXPECT_EQ(button->State(), awxButton::Hover);
}

TEST_F(OwnerDrawnButtons, ARadioButtonReleasesTheChosenOneOfItsGroup)
{
    auto* box = new awxRadioButtonBox(panel, wxID_ANY);
    RadioButton* first = Make<RadioButton>(201, wxPoint(10, 10), box);
    RadioButton* second = Make<RadioButton>(202, wxPoint(60, 10), box);
    Drive(first).Click(middle);
    ASSERT_EQ(commands.size(), 1u);
    // Clicked again, the chosen button sends its command once more and stays
    // pressed: its receiver decides what a second choice means.
    driver->Click(middle);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].id, 201);
    EXPECT_TRUE(first->IsPressed());
    EXPECT_TRUE(first->IsChecked());
    EXPECT_FALSE(second->IsPressed());
    // The pointer leaving it keeps its look.
    driver->MoveTo(wxPoint(-20, -20));
    EXPECT_EQ(first->State(), awxButton::Pressed);

    Drive(second).Click(middle);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[2].id, 202);
    EXPECT_FALSE(first->IsPressed());
    EXPECT_FALSE(first->IsChecked());
    EXPECT_TRUE(second->IsPressed());
}

TEST_F(OwnerDrawnButtons, TheBoxSelectsByIdWithoutCommands)
{
    auto* box = new awxRadioButtonBox(panel, wxID_ANY);
    RadioButton* first = Make<RadioButton>(201, wxPoint(10, 10), box);
    RadioButton* second = Make<RadioButton>(202, wxPoint(60, 10), box);
    box->Select(202);
    EXPECT_FALSE(first->IsPressed());
    EXPECT_TRUE(second->IsPressed());
    box->Select(999);
    EXPECT_TRUE(second->IsPressed());
    box->ReleaseAll();
    EXPECT_FALSE(second->IsPressed());
    EXPECT_TRUE(commands.empty());
}

TEST_F(OwnerDrawnButtons, ADisabledPressedButtonComesBackPressed)
{
    Button* button = Make<Button>(101, wxPoint(10, 10));
    EXPECT_TRUE(button->Press());
    EXPECT_FALSE(button->Press());
    EXPECT_TRUE(button->Enable(false));
    EXPECT_EQ(button->State(), awxButton::Disabled);
    EXPECT_FALSE(button->IsPressed());
    button->Enable(true);
    EXPECT_TRUE(button->IsPressed());
}

// A button disabled from each look: it says it is disabled and shows the
// disabled image; enabled again it says so and shows the look it had.
struct EnablingCase
{
    const char* name;
    // Brings the button into the look the case starts from.
    void (*prepare)(awxButton& button, PointerDriver& driver);
    int look;
};

class EnablingFromALook : public OwnerDrawnButtons, public testing::WithParamInterface<EnablingCase>
{
};

TEST_P(EnablingFromALook, ReportsTheStateAndKeepsTheLook)
{
    Button* button = Make<Button>(101, wxPoint(10, 10));
    GetParam().prepare(*button, *driver);
    ASSERT_EQ(button->State(), GetParam().look);
    const wxImage before = CaptureWindow(button);

    EXPECT_TRUE(button->Enable(false));
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(button->IsThisEnabled());
    EXPECT_EQ(button->State(), awxButton::Disabled);
    const wxImage disabled = CaptureWindow(button);
    EXPECT_EQ(disabled.GetRed(16, 16), 90);
    // Disabling again changes nothing and still answers success.
    EXPECT_TRUE(button->Disable());
    EXPECT_FALSE(button->IsEnabled());

    EXPECT_TRUE(button->Enable(true));
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->State(), GetParam().look);
    const wxImage after = CaptureWindow(button);
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_EQ(memcmp(after.GetData(), before.GetData(), size_t(32) * 32 * 3), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, EnablingFromALook,
    testing::Values(EnablingCase{"Normal", [](awxButton&, PointerDriver&) {}, awxButton::Normal},
                    EnablingCase{"Pressed", [](awxButton& button, PointerDriver&) { button.Press(); },
                                 awxButton::Pressed},
                    EnablingCase{"Hover", [](awxButton&, PointerDriver& driver) { driver.MoveTo(wxPoint(16, 16)); },
                                 awxButton::Hover}),
    [](const testing::TestParamInfo<EnablingCase>& info) { return std::string(info.param.name); });

// The panels grey their tools through the update-UI pass, which goes
// through the toolkit's Enable.
TEST_F(OwnerDrawnButtons, TheUpdateUiPassDisablesAndEnablesTheButton)
{
    Button* button = Make<Button>(101, wxPoint(10, 10));
    bool available = false;
    button->Bind(wxEVT_UPDATE_UI, [&available](wxUpdateUIEvent& event) { event.Enable(available); });
    button->UpdateWindowUI();
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(button->State(), awxButton::Disabled);
    driver->Click(middle);
    EXPECT_TRUE(commands.empty());

    available = true;
    button->UpdateWindowUI();
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->State(), awxButton::Normal);
    driver->MoveTo(wxPoint(-20, -20));
    driver->Click(middle);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 101);
}

TEST_F(OwnerDrawnButtons, ADisabledButtonIgnoresClicks)
{
    Button* button = Make<Button>(101, wxPoint(10, 10));
    button->DisableButton();
    driver->Click(middle);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(button->State(), awxButton::Disabled);
}

TEST_F(OwnerDrawnButtons, HoverPressedAndDisabledLookDifferentFromNormal)
{
    Button* button = Make<Button>(101, wxPoint(10, 10));
    const wxImage normal = CaptureWindow(button);
    ASSERT_TRUE(normal.IsOk());
    EXPECT_EQ(wxColour(normal.GetRed(16, 16), normal.GetGreen(16, 16), normal.GetBlue(16, 16)), *wxRED);

    driver->MoveTo(middle);
    ASSERT_EQ(button->State(), awxButton::Hover);
    const wxImage hover = CaptureWindow(button);
    driver->Down();
    ASSERT_EQ(button->State(), awxButton::Pressed);
    const wxImage pressed = CaptureWindow(button);
    driver->Up();
    driver->MoveTo(wxPoint(-20, -20));
    button->DisableButton();
    const wxImage disabled = CaptureWindow(button);

    const auto sameAsNormal = [&normal](const wxImage& image)
    { return memcmp(image.GetData(), normal.GetData(), size_t(32) * 32 * 3) == 0; };
    EXPECT_FALSE(sameAsNormal(hover));
    EXPECT_FALSE(sameAsNormal(pressed));
    EXPECT_FALSE(sameAsNormal(disabled));
    // The raised frame's face, the sunken image's shift, the grey image.
    EXPECT_EQ(hover.GetRed(2, 2), 232);
    EXPECT_EQ(wxColour(pressed.GetRed(8, 8), pressed.GetGreen(8, 8), pressed.GetBlue(8, 8)), wxColour(232, 232, 232));
    EXPECT_EQ(wxColour(pressed.GetRed(9, 9), pressed.GetGreen(9, 9), pressed.GetBlue(9, 9)), *wxRED);
    EXPECT_EQ(disabled.GetRed(16, 16), 90);
}
} // namespace
