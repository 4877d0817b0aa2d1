#include <gtest/gtest.h>

#include "widgets/wxHyperLink.h"
#include "widgets/tests/WindowTestSupport.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <vector>

namespace
{
// A link in a frame, its addresses going to a recorder instead of the
// browser.
class HyperLinkWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        wxHyperLink::SetLauncher(
            [this](const wxString& address)
            {
                launched.push_back(address);
                return true;
            });
        // The last test left the pointer over its link, where this test's
        // link appears: a link shown under the pointer starts hovered.
        wxUIActionSimulator().MouseMove(wxPoint(10, 10));
        Settle();
        frame = new wxFrame(nullptr, wxID_ANY, "link", wxPoint(300, 200), wxSize(420, 120));
        panel = new wxPanel(frame);
        frame->Show();
        frame->Raise();
        Settle([this] { return frame->IsShownOnScreen(); }, 200);
    }
    void TearDown() override
    {
        wxHyperLink::SetLauncher(nullptr);
        frame->Destroy();
        Settle();
    }

    wxHyperLink* Make(const wxString& label)
    {
        auto* link = new wxHyperLink(panel, wxID_ANY, label, wxPoint(20, 20));
        Settle([link] { return link->IsShownOnScreen(); }, 100);
        return link;
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    std::vector<wxString> launched;
};

struct AddressCase
{
    const char* label;
    bool opened;
};

class ClickedAddress : public HyperLinkWindow, public testing::WithParamInterface<AddressCase>
{
};

TEST_P(ClickedAddress, OpensOnlyKnownPrefixesWithoutShellCharacters)
{
    wxHyperLink* link = Make(GetParam().label);
    PointerDriver driver(link);
    driver.Click(wxPoint(4, 4));
    // A click soon after the last test's counts as a double click too,
    // which opens the link a second time.
    EXPECT_EQ(!launched.empty(), GetParam().opened);
    for (const wxString& address : launched)
        EXPECT_EQ(address, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickedAddress,
                         testing::Values(AddressCase{"http://example.com/", true},
                                         AddressCase{"https://example.com/a?b=c", true},
                                         AddressCase{"ftp://example.com/file", true},
                                         AddressCase{"mailto:someone@example.com", true},
                                         AddressCase{"www.example.com", false},
                                         AddressCase{"HTTP://EXAMPLE.COM/", false},
                                         AddressCase{"http://example.com/\"x", false},
                                         AddressCase{"http://example.com/a b", false},
                                         AddressCase{"http://example.com/';rm", false},
                                         AddressCase{"file:///etc/passwd", false}, AddressCase{"http://", false}));

TEST_F(HyperLinkWindow, TheAddressReplacesTheLabelWhenSet)
{
    wxHyperLink* link = Make("Our web site");
    link->SetAddress("https://example.com/");
    PointerDriver driver(link);
    driver.Click(wxPoint(4, 4));
    ASSERT_FALSE(launched.empty());
    EXPECT_EQ(launched.back(), "https://example.com/");
}

TEST_F(HyperLinkWindow, ClickedLinksTurnPurpleAndRedAgainWhileHovered)
{
    wxHyperLink* link = Make("www.example.com");
    EXPECT_EQ(link->GetForegroundColour(), wxColour("BLUE"));
    EXPECT_TRUE(link->GetFont().GetUnderlined());
    PointerDriver driver(link);
    driver.MoveTo(wxPoint(4, 4));
    EXPECT_EQ(link->GetForegroundColour(), wxColour("RED"));
    driver.Click(wxPoint(4, 4));
    driver.MoveTo(wxPoint(4, 60));
    EXPECT_EQ(link->GetForegroundColour(), wxColour("PURPLE"));
    driver.MoveTo(wxPoint(4, 4));
    EXPECT_EQ(link->GetForegroundColour(), wxColour("RED"));
    driver.MoveTo(wxPoint(4, 60));
    EXPECT_EQ(link->GetForegroundColour(), wxColour("PURPLE"));
}

TEST_F(HyperLinkWindow, TheBestSizeIsTheLabelsExtent)
{
    wxHyperLink* link = Make("http://example.com/");
    wxClientDC dc(link);
    dc.SetFont(link->GetFont());
    EXPECT_EQ(link->GetBestSize(), dc.GetTextExtent("http://example.com/"));
    EXPECT_EQ(link->GetSize(), link->GetBestSize());
}
} // namespace
