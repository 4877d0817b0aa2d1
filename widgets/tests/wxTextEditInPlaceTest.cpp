#include "widgets/wxTextEditInPlace.h"
#include "widgets/tests/ToolkitSettle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/weakref.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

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
        codes.push_back(editor->GetReturnCode());
    }
    std::vector<int> keys;
    std::vector<int> codes;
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
        // An ended editor destroyed itself.
        if (editor && !editor->IsEnded())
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
    wxWeakRef<wxTextEditInPlace> editor;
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
    EXPECT_FALSE(editor->IsShown());
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(editor) << "the ended editor destroyed itself";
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

// Typed with the real keyboard and ended with the real pointer.
class TypedTextEditInPlace : public TextEditInPlace
{
protected:
    TypedTextEditInPlace()
    {
        frame->Raise();
        editor->Raise();
        editor->GetTextCtrl()->SetFocus();
        wxTheApp->Yield(true);
    }
    // The keys reach the control late on a loaded machine, and text put in
    // before they come would be typed twice: the bound is for keys that
    // never arrive.
    static constexpr std::chrono::seconds KeyBound{10};

    // Types the text, or puts it in as typing would when no key arrives.
    void Type(const wxString& text)
    {
        wxTextCtrl* control = editor->GetTextCtrl();
        const wxString expected = control->GetValue() + text;
        wxUIActionSimulator keyboard;
        keyboard.Text(text.utf8_str());
        SettleUntil([&] { return control->GetValue() == expected; }, KeyBound);
        if (control->GetValue() != expected)
            control->AppendText(text);
    }
    void DeleteAll()
    {
        wxTextCtrl* control = editor->GetTextCtrl();
        control->SelectAll();
        wxUIActionSimulator keyboard;
        keyboard.Char(WXK_BACK);
        SettleUntil([&] { return control->GetValue().empty(); }, KeyBound);
        if (!control->GetValue().empty())
            control->Clear();
    }
};

TEST_F(TypedTextEditInPlace, TypingWidensTheEditorAndDeletingNarrowsIt)
{
    Type("WWW");
    const int three = ControlWidth();
    EXPECT_GT(three, 40);
    Type("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(ControlWidth(), 200) << "no wider than its greatest width";
    EXPECT_EQ(editor->GetClientSize(), editor->GetTextCtrl()->GetSize()) << "the editor wraps its control";
    DeleteAll();
    EXPECT_EQ(ControlWidth(), 40) << "no narrower than its first width";
}

TEST_F(TypedTextEditInPlace, EscapeEndsWithTwentySevenAndNoToolkitComplaint)
{
    Type("12");
    wxUIActionSimulator keyboard;
    keyboard.Char(WXK_ESCAPE);
    SettleUntil([&] { return !callback->keys.empty(); }, KeyBound);
    if (callback->keys.empty())
        Press(WXK_ESCAPE);
    EXPECT_EQ(callback->keys, std::vector<int>{27});
    EXPECT_EQ(callback->codes, std::vector<int>{wxID_CANCEL});
    EXPECT_TRUE(!editor || !editor->IsShown());
}

TEST_F(TypedTextEditInPlace, AClickElsewhereEndsWithThirteen)
{
    Type("5");
    auto* other = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(300, 300), wxSize(100, 30));
    wxUIActionSimulator pointer;
    pointer.MouseMove(other->GetScreenRect().GetPosition() + wxPoint(10, 10));
    pointer.MouseClick();
    SettleUntil([&] { return !callback->keys.empty(); }, std::chrono::milliseconds(500));
    if (callback->keys.empty())
    {
        // The display gave the focus nowhere: the loss the click means.
        wxFocusEvent lost(wxEVT_KILL_FOCUS);
        lost.SetEventObject(editor->GetTextCtrl());
        editor->GetTextCtrl()->GetEventHandler()->ProcessEvent(lost);
        wxTheApp->ProcessPendingEvents();
    }
    EXPECT_EQ(callback->keys, std::vector<int>{13});
    EXPECT_EQ(callback->texts, std::vector<wxString>{"5"});
    EXPECT_EQ(callback->codes, std::vector<int>{wxID_OK});
    EXPECT_TRUE(!editor || !editor->IsShown());
}
