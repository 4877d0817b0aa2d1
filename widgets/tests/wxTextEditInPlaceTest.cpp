#include "widgets/wxTextEditInPlace.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

namespace
{
class RecordingCallback : public wxTextEditInPlace::Callback
{
public:
    void OnEditEnd(wxTextEditInPlace* editor, int keyCode) override
    {
        keys.push_back(keyCode);
        texts.push_back(editor->GetValue());
    }
    std::vector<int> keys;
    std::vector<wxString> texts;
};

class TextEditInPlace : public testing::Test
{
protected:
    TextEditInPlace() : frame(new wxFrame(nullptr, wxID_ANY, "host", wxPoint(0, 0), wxSize(600, 400)))
    {
        frame->Show();
        callback = std::make_shared<RecordingCallback>();
        editor = new wxTextEditInPlace(frame, wxPoint(50, 60), wxSize(40, 20), 200, *wxNORMAL_FONT, callback.get(),
                                       callback);
        editor->Show();
    }
    ~TextEditInPlace() override
    {
        editor->Destroy();
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    int ControlWidth() const { return editor->GetTextCtrl()->GetClientSize().x; }
    void Press(int key)
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = key;
        down.SetEventObject(editor->GetTextCtrl());
        editor->GetTextCtrl()->GetEventHandler()->ProcessEvent(down);
        // The control hands the key to the editor through the event queue.
        wxTheApp->ProcessPendingEvents();
    }

    wxFrame* frame;
    std::shared_ptr<RecordingCallback> callback;
    wxTextEditInPlace* editor;
};
} // namespace

TEST_F(TextEditInPlace, GrowsWithItsTextUpToItsGreatestWidthAndShrinksBack)
{
    EXPECT_EQ(ControlWidth(), 40);
    editor->SetValue("a longer text that needs more room");
    const int wide = ControlWidth();
    EXPECT_GT(wide, 40);
    EXPECT_LE(wide, 200);
    editor->SetValue(wxString('W', 200));
    EXPECT_EQ(ControlWidth(), 200);
    editor->SetValue("");
    EXPECT_EQ(ControlWidth(), 40);
}

TEST_F(TextEditInPlace, EscapeEndsTheEditOnceAndReleasesTheCallback)
{
    editor->SetValue("3");
    Press(WXK_ESCAPE);
    EXPECT_EQ(callback->keys, std::vector<int>{27});
    EXPECT_EQ(editor->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(callback.use_count(), 1) << "the editor let its callback go";
    Press(WXK_RETURN);
    EXPECT_EQ(callback->keys.size(), 1u) << "told once";
}

TEST_F(TextEditInPlace, EnterOrALossOfFocusEndsTheEditWithItsText)
{
    editor->SetValue("42");
    Press(WXK_RETURN);
    EXPECT_EQ(callback->keys, std::vector<int>{13});
    EXPECT_EQ(callback->texts, std::vector<wxString>{"42"});
    EXPECT_EQ(editor->GetReturnCode(), wxID_OK);
}

TEST_F(TextEditInPlace, ALossOfFocusCountsAsEnter)
{
    wxFocusEvent lost(wxEVT_KILL_FOCUS);
    lost.SetEventObject(editor->GetTextCtrl());
    editor->GetTextCtrl()->GetEventHandler()->ProcessEvent(lost);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(callback->keys, std::vector<int>{13});
    EXPECT_EQ(editor->GetReturnCode(), wxID_OK);
}
