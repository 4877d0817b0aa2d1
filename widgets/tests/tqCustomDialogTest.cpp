#include "widgets/tqCustomDialog.h"
#include "widgets/tests/ModalStep.h"
#include "widgets/wxHyperLink.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/stattext.h>

#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/WindowTestSupport.h"

namespace
{
// Runs the box, hands it to the step inside its loop and answers its result.
int Show(tqCustomDialog& dialog, const std::function<void(wxDialog*)>& step)
{
    ModalStep hook(step);
    return dialog.ShowModal();
}

std::vector<int> ButtonIds(wxWindow* dialog)
{
    std::vector<int> ids;
    for (wxWindow* child : dialog->GetChildren())
        if (dynamic_cast<wxButton*>(child))
            ids.push_back(child->GetId());
    return ids;
}

struct ButtonCase
{
    const char* second;
    bool cancel;
    std::vector<int> buttons;
    int pressed;
};

class CustomDialogButtons : public testing::TestWithParam<ButtonCase>
{
};

TEST_P(CustomDialogButtons, ShowsTheAskedButtonsAndAnswersThePressedOne)
{
    tqCustomDialog dialog(nullptr, "Title", "Message", "Yes", GetParam().second, GetParam().cancel, false);
    std::vector<int> buttons;
    const int answer = Show(dialog,
                            [&](wxDialog* shown)
                            {
                                buttons = ButtonIds(shown);
                                PressButton(shown, GetParam().pressed);
                            });
    EXPECT_EQ(buttons, GetParam().buttons);
    EXPECT_EQ(answer, GetParam().pressed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CustomDialogButtons,
                         testing::Values(ButtonCase{"", false, {5430}, 5430},
                                         ButtonCase{"", true, {5430, wxID_CANCEL}, wxID_CANCEL},
                                         ButtonCase{"No", false, {5430, 5431}, 5431},
                                         ButtonCase{"No", true, {5430, 5431, wxID_CANCEL}, 5430},
                                         ButtonCase{"No", true, {5430, 5431, wxID_CANCEL}, wxID_CANCEL}));

struct KeyCase
{
    const char* what;
    const char* second;
    bool cancel;
    int key;
    int answer;
};

class CustomDialogKeys : public testing::TestWithParam<KeyCase>
{
};

// The key pressed on the real keyboard once the box shows.
TEST_P(CustomDialogKeys, AnswerWithTheirButton)
{
    tqCustomDialog dialog(nullptr, "Title", "<p>Message</p>", "Yes", GetParam().second, GetParam().cancel, true);
    const int answer = Show(dialog,
                            [&](wxDialog* shown)
                            {
                                shown->Raise();
                                Settle([&] { return shown->IsActive(); }, 100);
                                wxUIActionSimulator keys;
                                keys.Char(GetParam().key);
                                Settle([&] { return !shown->IsModal(); }, 200);
                            });
    EXPECT_EQ(answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomDialogKeys,
    testing::Values(KeyCase{"EscapeWithCancel", "No", true, WXK_ESCAPE, wxID_CANCEL},
                    KeyCase{"EscapeIsNo", "No", false, WXK_ESCAPE, tqCustomDialog::SecondButtonId},
                    KeyCase{"EscapeOnTheOnlyButton", "", false, WXK_ESCAPE, tqCustomDialog::FirstButtonId},
                    KeyCase{"EnterOnTheOnlyButton", "", false, WXK_RETURN, tqCustomDialog::FirstButtonId},
                    KeyCase{"EnterIsYes", "No", true, WXK_RETURN, tqCustomDialog::FirstButtonId}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.what); });

TEST(CustomDialog, APlainMessageIsAStaticText)
{
    tqCustomDialog dialog(nullptr, "Title", "Plain <b>words</b>", "OK", "", false, false);
    wxString shown;
    Show(dialog,
         [&](wxDialog* box)
         {
             auto* text = dynamic_cast<wxStaticText*>(box->FindWindow("staticText"));
             ASSERT_NE(text, nullptr);
             shown = text->GetLabel();
             PressButton(box, 5430);
         });
    EXPECT_EQ(shown, "Plain <b>words</b>");
}

TEST(CustomDialog, AnHtmlMessageIsShownOnTheBoxBackgroundUnlessItHasABody)
{
    tqCustomDialog plain(nullptr, "Title", "<b>bold</b>", "OK", "", false, true);
    plain.SetBackgroundColour(wxColour(0x12, 0x34, 0xab));
    EXPECT_EQ(plain.GetPageText(), "<body bgcolor=\"#1234AB\"><b>bold</b></body>");
    const wxString own = "<html><body bgcolor=\"#ffffff\">text</body></html>";
    tqCustomDialog bodied(nullptr, "Title", own, "OK", "", false, true);
    EXPECT_EQ(bodied.GetPageText(), own);

    wxString parsed;
    wxSize size;
    Show(plain,
         [&](wxDialog* box)
         {
             auto* window = dynamic_cast<wxHtmlWindow*>(box->FindWindow("htmlWindow"));
             ASSERT_NE(window, nullptr);
             parsed = window->ToText();
             size = window->GetSize();
             PressButton(box, 5430);
         });
    EXPECT_EQ(parsed, "bold");
    EXPECT_GT(size.y, 0);
    EXPECT_LT(size.y, 160) << "fitted to its one line";
}

struct LinkCase
{
    const char* address;
    bool opened;
};

class CustomDialogLinks : public testing::TestWithParam<LinkCase>
{
protected:
    CustomDialogLinks()
    {
        wxHyperLink::SetLauncher(
            [this](const wxString& address)
            {
                launched.push_back(address);
                return true;
            });
    }
    ~CustomDialogLinks() override { wxHyperLink::SetLauncher({}); }

    std::vector<wxString> launched;
};

TEST_P(CustomDialogLinks, OnlyWebLinksOpenAndTheBoxStaysOpen)
{
    const wxString message = wxString::Format("<a href=\"%s\">here</a>", GetParam().address);
    tqCustomDialog dialog(nullptr, "Update", message, "OK", "", false, true);
    bool openAfterClick = false;
    const int answer = Show(dialog,
                            [&](wxDialog* box)
                            {
                                auto* window = dynamic_cast<wxHtmlWindow*>(box->FindWindow("htmlWindow"));
                                ASSERT_NE(window, nullptr);
                                wxHtmlLinkInfo link(GetParam().address);
                                wxHtmlLinkEvent event(window->GetId(), link);
                                event.SetEventObject(window);
                                window->GetEventHandler()->ProcessEvent(event);
                                openAfterClick = box->IsModal() && box->IsShown();
                                PressButton(box, 5430);
                            });
    EXPECT_TRUE(openAfterClick);
    EXPECT_EQ(answer, 5430);
    if (GetParam().opened)
        EXPECT_EQ(launched, std::vector<wxString>{GetParam().address});
    else
        EXPECT_TRUE(launched.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CustomDialogLinks,
                         testing::Values(LinkCase{"https://example.com/upgrade", true},
                                         LinkCase{"http://example.com/", true},
                                         LinkCase{"file:///etc/passwd", false},
                                         LinkCase{"javascript:alert(1)", false},
                                         LinkCase{"https://example.com/\x07", false}));

TEST(CustomDialog, TheConnectionHintNamesTheProgram)
{
    const wxString hint = ConnectionHelpText();
    EXPECT_TRUE(hint.StartsWith("Please make sure:<br/><ul>"));
    EXPECT_TRUE(hint.Contains("<li>Any firewall has been set to allow Quorrin to access the internet</li></ul>"));
}
} // namespace
