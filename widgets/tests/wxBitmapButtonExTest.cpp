#include <gtest/gtest.h>

#include "widgets/wxBitmapButtonEx.h"
#include "widgets/tests/WindowTestSupport.h"

#include <wx/frame.h>
#include <wx/panel.h>

namespace
{
wxBitmap Square(unsigned char red, unsigned char green, unsigned char blue)
{
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), red, green, blue);
    return wxBitmap(image);
}

bool SameBitmap(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage first = a.ConvertToImage();
    const wxImage second = b.ConvertToImage();
    return first.GetSize() == second.GetSize() &&
           memcmp(first.GetData(), second.GetData(), size_t(first.GetWidth()) * first.GetHeight() * 3) == 0;
}

// Whether the capture holds a pixel of the colour.
bool Shows(const wxImage& capture, const wxColour& colour)
{
    for (int y = 0; y < capture.GetHeight(); ++y)
        for (int x = 0; x < capture.GetWidth(); ++x)
            if (wxColour(capture.GetRed(x, y), capture.GetGreen(x, y), capture.GetBlue(x, y)) == colour)
                return true;
    return false;
}

class TwoLookButton : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "lock", wxPoint(300, 200), wxSize(200, 120));
        auto* panel = new wxPanel(frame);
        button = new wxBitmapButtonEx(panel, wxID_ANY, untoggled, wxPoint(20, 20));
        button->SetUntoggledBitmap(untoggled);
        button->SetToggledBitmap(toggled);
        frame->Show();
        frame->Raise();
        Settle([this] { return button->IsShownOnScreen(); }, 200);
    }
    void TearDown() override
    {
        frame->Destroy();
        Settle();
    }

    const wxBitmap untoggled = Square(0, 160, 0);
    const wxBitmap toggled = Square(200, 0, 0);
    wxFrame* frame = nullptr;
    wxBitmapButtonEx* button = nullptr;
};

TEST_F(TwoLookButton, UntoggledShowsTheUntoggledImageAndTheToggledOneWhilePressed)
{
    EXPECT_TRUE(SameBitmap(button->GetBitmapLabel(), untoggled));
    EXPECT_TRUE(SameBitmap(button->GetBitmapPressed(), toggled));
}

TEST_F(TwoLookButton, ToggledShowsTheToggledImageAndTheUntoggledOneWhilePressed)
{
    button->SetToggled(true);
    button->Update();
    EXPECT_TRUE(SameBitmap(button->GetBitmapLabel(), toggled));
    EXPECT_TRUE(SameBitmap(button->GetBitmapPressed(), untoggled));

    EXPECT_TRUE(Shows(CaptureWindow(button), wxColour(200, 0, 0)));
    PointerDriver driver(button);
    driver.MoveTo(wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2));
    driver.Down();
    const wxImage pressed = CaptureWindow(button);
    driver.Up();
    EXPECT_TRUE(Shows(pressed, wxColour(0, 160, 0)));
    EXPECT_FALSE(Shows(pressed, wxColour(200, 0, 0)));
}
} // namespace
