// Editing a value where it is drawn: the editor box that opens over a
// distance's value, what keys, clicks and the palette do in it, the one undo
// step a commit leaves, what Escape and a refused input leave, and what the
// clipboard carries between two editors.

#include "algebra/base/ZRFile.h"
#include "algebra/names/ZRName.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/expressions/tqExpressionAnnotation.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/properties/AngleMode.h"
#include "export/clipboard/ClipboardFormats.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "export/tests/clipboard/XclipReadBack.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"
#include "view/modes/tqEditModes.h"
#include "view/tests/DrawingToolFixture.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Answers the syntax-error box as the test says, and records what it showed.
class AnswerErrorBox : public wxExpectModalBase<wxMessageDialog, AnswerErrorBox>
{
public:
    AnswerErrorBox(int answer, std::function<void()> whileOpen = {})
        : answer(answer), whileOpen(std::move(whileOpen))
    {
    }

    static inline wxString message;
    static inline wxString caption;

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        message = box->GetMessage();
        caption = box->GetCaption();
        if (whileOpen)
            whileOpen();
        return answer;
    }

private:
    int answer;
    std::function<void()> whileOpen;
};

// A segment's two ends with a distance constraint of value 2 between them,
// and the value's editor opened the way the view opens it for the item.
class ValueEditing : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        InstallEditModes();
        distance = AddDistance(wxPoint(150, 250), wxPoint(350, 250), L"2");
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
        wxTheClipboard->Clear();
    }

    std::shared_ptr<tqDistanceConstraint> AddDistance(const wxPoint& from, const wxPoint& to,
                                                      const wchar_t* value)
    {
        const tqItemPtr a = PointAt(from);
        const tqItemPtr b = PointAt(to);
        auto made = std::dynamic_pointer_cast<tqDistanceConstraint>(
            Doc().AddDistanceConstraint(a, b, tqValueObjectPtr(std::wstring(value), 0)).lock());
        Repaint();
        return made;
    }

    void Repaint()
    {
        view->PaintNow();
        Settle();
    }

    // Opens the editor over the item's value and paints it once. The view
    // owns the mode: the step it holds closes when the view lets it go.
    tqDrawView::EditMode* Open(const tqItemPtr& item)
    {
        if (!view->BeginEditOfNewItem(item, nullptr, nullptr, nullptr, false))
            return nullptr;
        auto* mode = dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get());
        view->GetCanvas()->SetFocus();
        Repaint();
        return mode;
    }

    static wxString Text(tqDrawView::EditMode& mode)
    {
        const MUIObject* layout = mode.GetEditor() ? AsMUIObject(mode.GetEditor()->root) : nullptr;
        return layout ? wxString(layout->ToLinearText()) : wxString();
    }
    // The value of the first distance constraint; undo puts back copies of
    // the items, so it is looked up anew.
    std::wstring Value()
    {
        const auto distances = ItemsOf<tqDistanceConstraint>();
        return distances.empty() ? std::wstring() : distances.front()->GetValueExpression(0).Print(15);
    }
    // The editor's formula as read back, so that two layouts of one value
    // compare equal.
    static std::wstring Parsed(tqDrawView::EditMode& mode)
    {
        SymExpression value;
        if (!mode.GetEditor() || !ParseMUIExpression(mode.GetEditor()->root, value, false, false))
            return std::wstring();
        return value.Print(15);
    }

    // Characters on the real keyboard, each painted before the next.
    void Type(const std::string& text)
    {
        static const std::string shifted = "~!@#$%^&*()_+{}|:\"<>?";
        for (const char c : text)
        {
            TypeKey(simulator, c, shifted.find(c) != std::string::npos ? wxMOD_SHIFT : wxMOD_NONE);
        }
        Repaint();
    }
    // Typed into the open editor, then all selected and copied with the
    // real keys.
    void TypeAndCopyAll(const std::string& text)
    {
        Type(text);
        TypeKey(simulator, 'a', wxMOD_CONTROL);
        TypeKey(simulator, 'c', wxMOD_CONTROL);
    }
    // A second distance's value opened, with Ctrl+V pressed in it.
    std::shared_ptr<tqDistanceConstraint> PastedIntoAnotherValue(tqDrawView::EditMode*& editor)
    {
        const auto other = AddDistance(wxPoint(150, 350), wxPoint(350, 350), L"3");
        editor = Open(other);
        if (editor != nullptr)
        {
            TypeKey(simulator, 'v', wxMOD_CONTROL);
            Repaint();
        }
        return other;
    }

    // Enter on the real keyboard; a box it opens unasked fails the test
    // instead of waiting for a person.
    void TypeEnter()
    {
        AnswerErrorBox::message.clear();
        wxTEST_DIALOG((simulator.Char(WXK_RETURN), Settle()), AnswerErrorBox(wxID_CANCEL).Optional());
        EXPECT_EQ(AnswerErrorBox::message, "") << "no box was expected";
    }

    // Enter as the mode meets it: called straight, since the box it may open
    // is modal and the test must answer it while the key is handled.
    static wxKeyEvent Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        key.m_uniChar = code < 128 ? code : 0;
        return key;
    }
    // The current mode handles the key, kept alive for the call as the view
    // keeps it, since a commit may pop it.
    void PressEnter()
    {
        const tqDrawView::ModePtr current = view->GetCurrentMode();
        wxKeyEvent enter = Key(WXK_RETURN);
        current->OnChar(enter);
    }

    bool EditorOpen() const
    {
        return std::dynamic_pointer_cast<tqDrawView::EditMode>(view->GetCurrentMode()) != nullptr;
    }

    std::shared_ptr<tqDistanceConstraint> distance;
};
} // namespace

TEST_F(ValueEditing, TheWholeValueIsSelectedAtTheFirstPaintAndTheFirstCharacterReplacesIt)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->GetKind(), ModeKind::EditSymbolic);
    ASSERT_TRUE(mode->GetEditor());
    EXPECT_TRUE(mode->GetEditor()->hasSelection);
    EXPECT_EQ(Text(*mode), "2");

    // A white box with a black frame lies over the value.
    const wxRect box = mode->GetEditRect();
    const wxImage capture = CaptureWindow(view->GetCanvas());
    ASSERT_FALSE(box.IsEmpty());
    const wxPoint frame = box.GetTopLeft() + wxPoint(box.width / 2, 0);
    EXPECT_LT(capture.GetRed(frame.x, frame.y) + capture.GetGreen(frame.x, frame.y), 100) << "black frame";
    const wxPoint inside = box.GetBottomRight() - wxPoint(2, 2);
    EXPECT_EQ(capture.GetRed(inside.x, inside.y), 255) << "white inside";

    Type("5");
    EXPECT_EQ(Text(*mode), "5");
}

TEST_F(ValueEditing, AnArrowKeyKeepsTheValueAndMovesTheCaret)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    TypeKey(simulator, WXK_RIGHT);
    Type("5");
    EXPECT_EQ(Text(*mode), "25");
}

// Nothing of the figure changes while a value is typed: each key repaints
// the box, and the box it replaces when that was larger, never the whole
// canvas; what stays on the screen is what a full repaint shows.
TEST_F(ValueEditing, TypingRepaintsOnlyTheBoxAndLeavesWhatAFullRepaintShows)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    tqCanvas* canvas = view->GetCanvas();
    const wxRect client(canvas->GetClientSize());
    TypeKey(simulator, WXK_RIGHT);
    const wxRect first = mode->GetEditRect();
    wxRect widest = first;
    const int keys[] = {'5', '5', '5', WXK_BACK, WXK_BACK, WXK_BACK};
    for (const int key : keys)
    {
        const wxRect before = mode->GetEditRect();
        PaintCounter paints(canvas);
        TypeKey(simulator, key);
        canvas->Update();
        widest.Union(mode->GetEditRect());
        ASSERT_GE(paints.count, 1) << "key " << key;
        wxRect allowed = before;
        allowed.Union(mode->GetEditRect());
        allowed.Inflate(2);
        EXPECT_TRUE(allowed.Contains(paints.area)) << "key " << key;
        EXPECT_LT(paints.area.width * paints.area.height, client.width * client.height / 10) << "key " << key;
    }
    EXPECT_EQ(Text(*mode), "2");
    EXPECT_GT(widest.width, first.width) << "the box grew while typing";
    EXPECT_EQ(mode->GetEditRect(), first) << "and shrank back";

    // The caret blinks inside the box: the pixels outside it are compared,
    // but for the bands along the right and bottom edges, where the toolkit
    // lays its scroll indicators over the window and fades them in its own
    // time.
    const wxImage typed = CaptureWindow(canvas);
    view->PaintNow();
    const wxImage full = CaptureWindow(canvas);
    ASSERT_EQ(typed.GetSize(), full.GetSize());
    constexpr int indicatorBand = 10;
    const wxRect compared(0, 0, full.GetWidth() - indicatorBand, full.GetHeight() - indicatorBand);
    const int differing =
        CountDiffering(typed, full, [&](int x, int y) { return compared.Contains(x, y) && !first.Contains(x, y); });
    EXPECT_EQ(differing, 0) << "the wider box left no trace";
}

TEST_F(ValueEditing, EnterAppliesTheValueAsOneStepThatUndoTakesBack)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    Type("2*b");
    EXPECT_EQ(Text(*mode), "2*b");
    TypeEnter();
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Value(), L"(b*2)");
    EXPECT_EQ(Steps(), std::vector<wxString>{"Edit Symbolic Value"});
    Doc().GetCommandProcessor()->Undo();
    Settle();
    EXPECT_EQ(Value(), L"2");
}

namespace
{
struct SyntaxErrorCase
{
    const char* what;
    int button;
    bool staysOpen;
};

class SyntaxError : public ValueEditing, public testing::WithParamInterface<SyntaxErrorCase>
{
};
} // namespace

TEST_P(SyntaxError, IsShownAndOKKeepsTheTextWhileCancelLeavesTheDocumentAlone)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    Type("2*)");
    bool secondEnterSkipped = false;
    // A second Enter while the box is open is passed on, not a second commit.
    const auto enterAgain = [&]
    {
        wxKeyEvent again = Key(WXK_RETURN);
        mode->OnChar(again);
        secondEnterSkipped = again.GetSkipped();
    };
    wxTEST_DIALOG(PressEnter(), AnswerErrorBox(GetParam().button, enterAgain));
    EXPECT_EQ(AnswerErrorBox::message, "There was a syntax error with your input.");
    EXPECT_EQ(AnswerErrorBox::caption, "Input Error");
    EXPECT_TRUE(secondEnterSkipped);
    Settle();
    EXPECT_EQ(EditorOpen(), GetParam().staysOpen);
    if (GetParam().staysOpen)
        EXPECT_EQ(Text(*mode), "2*)");
    EXPECT_EQ(Value(), L"2");
    EXPECT_TRUE(Steps().empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, SyntaxError,
                         testing::Values(SyntaxErrorCase{"OK", wxID_OK, true},
                                         SyntaxErrorCase{"Cancel", wxID_CANCEL, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ValueEditing, EscapeAfterTypingLeavesTheDocumentAsItWasWithNoStep)
{
    Doc().Modify(false);
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    Type("7");
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Value(), L"2");
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(ValueEditing, AClickInsideMovesTheCaretAndAClickOutsideCommits)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    const wxRect box = mode->GetEditRect();
    // Before the value's only character: the typed one goes in front.
    Click(wxPoint(box.x + 3, box.y + box.height / 2));
    Repaint();
    Type("1");
    EXPECT_EQ(Text(*mode), "12");
    EXPECT_TRUE(EditorOpen());
    OutwaitDoubleClick();
    Click(wxPoint(box.x + 3, box.GetBottom() + 80));
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Value(), L"12");
    EXPECT_EQ(Steps(), std::vector<wxString>{"Edit Symbolic Value"});
}

TEST_F(ValueEditing, HomeIsPassedOnToTheView)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    wxKeyEvent home = Key(WXK_HOME);
    mode->OnChar(home);
    EXPECT_TRUE(home.GetSkipped());
    wxKeyEvent letter = Key('x');
    mode->OnChar(letter);
    EXPECT_FALSE(letter.GetSkipped());
}

TEST_F(ValueEditing, AValueNearTheEdgePansTheViewAndPansBackWhenTheEditEnds)
{
    const wxSize client = view->GetCanvas()->GetClientSize();
    const auto edge =
        AddDistance(wxPoint(client.x - 60, client.y - 4), wxPoint(client.x - 2, client.y - 4), L"3");
    const s_vector before = view->GetPan();
    tqDrawView::EditMode* mode = Open(edge);
    ASSERT_TRUE(mode);
    EXPECT_TRUE(mode->IsPanned());
    const wxRect box = mode->GetEditRect();
    EXPECT_TRUE(wxRect(client).Contains(box)) << "the box is shown whole";
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_FALSE(EditorOpen());
    EXPECT_NEAR(view->GetPan().x.Value(), before.x.Value(), 1e-9);
    EXPECT_NEAR(view->GetPan().y.Value(), before.y.Value(), 1e-9);
}

namespace
{
// What the clipboard's owner offers as the formula's expression, read in
// this program; empty when it offers none.
std::wstring ClipboardExpressionText()
{
    wxCustomDataObject data(tqDataObjectFactory::MakeSymExpressionDataFormat());
    if (!wxTheClipboard->Open())
        return std::wstring();
    const bool read = wxTheClipboard->IsSupported(data.GetFormat()) && wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    return read ? tqDataObjectFactory::SymExpressionFromDataObject(data).Print(15) : std::wstring();
}

// The clipboard's text as another program reads it.
wxString ClipboardPlainText()
{
    wxTextDataObject text;
    if (!wxTheClipboard->Open())
        return wxString();
    const bool read = wxTheClipboard->GetData(text);
    wxTheClipboard->Close();
    return read ? text.GetText() : wxString();
}

// How many pixels of the picture are darker than mid grey.
int InkOf(const wxImage& picture)
{
    int ink = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            ink += picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y) < 3 * 128;
    return ink;
}
} // namespace

TEST_F(ValueEditing, CopyInOneEditorAndPasteInAnotherCarriesTheExpression)
{
    distance = AddDistance(wxPoint(150, 120), wxPoint(350, 120), L"x^2+1");
    tqDrawView::EditMode* first = Open(distance);
    ASSERT_TRUE(first);
    wxCommandEvent copy(wxEVT_MENU, wxID_COPY);
    EXPECT_TRUE(first->OnCopy(copy));
    const std::wstring copied = Parsed(*first);
    // The formula goes as the expression it reads as, and as MathML text.
    EXPECT_EQ(ClipboardExpressionText(), copied);
    EXPECT_NE(ClipboardPlainText().find("<math"), wxString::npos) << ClipboardPlainText();
    TypeKey(simulator, WXK_ESCAPE);

    const auto other = AddDistance(wxPoint(150, 350), wxPoint(350, 350), L"3");
    tqDrawView::EditMode* second = Open(other);
    ASSERT_TRUE(second);
    wxCommandEvent paste(wxEVT_MENU, wxID_PASTE);
    EXPECT_TRUE(second->OnPaste(paste));
    Repaint();
    EXPECT_EQ(Parsed(*second), copied);
}

namespace
{
// Whether the text holds a control character.
bool HasControlCharacter(const wxString& text)
{
    return std::any_of(text.begin(), text.end(), [](wxUniChar c) { return c < 32 || c == 127; });
}

void PutOnClipboard(const wxString& text)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}
} // namespace

TEST_F(ValueEditing, CtrlCAndCtrlVCarryTheTypedExpressionToAnotherValue)
{
    tqDrawView::EditMode* first = Open(distance);
    ASSERT_TRUE(first);
    TypeAndCopyAll("2*a");
    Repaint();
    EXPECT_EQ(Text(*first), "2*a") << "the keys insert nothing";
    const std::wstring copied = Parsed(*first);
    EXPECT_EQ(ClipboardExpressionText(), copied);
    TypeKey(simulator, WXK_ESCAPE);
    ASSERT_FALSE(EditorOpen());
    EXPECT_EQ(Value(), L"2");

    tqDrawView::EditMode* second = nullptr;
    const auto other = PastedIntoAnotherValue(second);
    ASSERT_TRUE(second);
    EXPECT_EQ(Parsed(*second), copied) << "the paste replaces the selected value with the expression";
    TypeEnter();
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(other->GetValueExpression(0).Print(15), L"(a*2)");
}

TEST_F(ValueEditing, CtrlXTakesTheSelectionOrTheWholeValue)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    Type("12+b");
    // Shift+Left twice selects "+b", as a text field would.
    for (int press = 0; press < 2; ++press)
    {
        TypeKey(simulator, WXK_LEFT, wxMOD_SHIFT);
    }
    TypeKey(simulator, 'x', wxMOD_CONTROL);
    Repaint();
    EXPECT_EQ(Text(*mode), "12");
    EXPECT_EQ(ClipboardExpressionText(), L"b");

    // With nothing selected the whole value goes.
    TypeKey(simulator, 'x', wxMOD_CONTROL);
    Repaint();
    EXPECT_EQ(Text(*mode), "");
    EXPECT_EQ(ClipboardExpressionText(), L"12");
    TypeKey(simulator, 'v', wxMOD_CONTROL);
    Repaint();
    EXPECT_EQ(Text(*mode), "12");
}

TEST_F(ValueEditing, CtrlCWithNothingSelectedCopiesTheWholeValueAndCtrlASelectsItAgain)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    Type("7*c");
    ASSERT_FALSE(mode->GetEditor()->hasSelection);
    const std::wstring typed = Parsed(*mode);
    TypeKey(simulator, 'c', wxMOD_CONTROL);
    EXPECT_EQ(ClipboardExpressionText(), typed);
    TypeKey(simulator, 'a', wxMOD_CONTROL);
    Type("5");
    EXPECT_EQ(Text(*mode), "5") << "the typed character replaces the whole selected value";
}

namespace
{
// Control keys other than the clipboard's are no text.
struct ControlKeyCase
{
    const char* what;
    int key;
    int modifiers;
};

class ControlKeys : public ValueEditing, public testing::WithParamInterface<ControlKeyCase>
{
};
} // namespace

TEST_P(ControlKeys, InsertNothing)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    Type("4");
    TypeKey(simulator, GetParam().key, GetParam().modifiers);
    Repaint();
    Type("1");
    EXPECT_EQ(Text(*mode), "41");
    TypeEnter();
    EXPECT_EQ(Value(), L"41");
}

INSTANTIATE_TEST_SUITE_P(Keys, ControlKeys,
                         testing::Values(ControlKeyCase{"tab", WXK_TAB, wxMOD_NONE},
                                         ControlKeyCase{"ctrl_b", 'b', wxMOD_CONTROL},
                                         ControlKeyCase{"ctrl_e", 'e', wxMOD_CONTROL},
                                         ControlKeyCase{"ctrl_k", 'k', wxMOD_CONTROL}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace
{
// Text with line breaks, tabs and other control characters, pasted.
struct PastedControlCase
{
    const char* what;
    const char* text;
    const char* shown;
};

class PastedControls : public ValueEditing, public testing::WithParamInterface<PastedControlCase>
{
};
} // namespace

TEST_P(PastedControls, LeaveNoControlCharacter)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    PutOnClipboard(wxString::FromUTF8(GetParam().text));
    TypeKey(simulator, 'v', wxMOD_CONTROL);
    Repaint();
    EXPECT_EQ(Text(*mode), GetParam().shown);
    EXPECT_FALSE(HasControlCharacter(Text(*mode)));
}

INSTANTIATE_TEST_SUITE_P(Texts, PastedControls,
                         testing::Values(PastedControlCase{"trailing_line_break", "2*a\r\n", "2*a"},
                                         PastedControlCase{"line_break_inside", "2*\na", "2* a"},
                                         PastedControlCase{"tabs", "a\t\tb", "a b"},
                                         PastedControlCase{"bell_and_escape", "a\007b\033", "ab"},
                                         PastedControlCase{"only_breaks", "\n\t\n", "2"}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace
{
// MathML text from another program: the content form is read as an
// expression, the presentation form as a layout, anything else as text.
struct PastedTextCase
{
    const char* what;
    const char* text;
    const char* shown;
};

class PastedText : public ValueEditing, public testing::WithParamInterface<PastedTextCase>
{
};
} // namespace

TEST_P(PastedText, IsReadInTheFirstFormThatFits)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(GetParam().text));
    wxTheClipboard->Close();
    wxCommandEvent paste(wxEVT_MENU, wxID_PASTE);
    mode->OnPaste(paste);
    Repaint();
    EXPECT_EQ(Text(*mode), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PastedText,
    testing::Values(
        PastedTextCase{"Content", "<math><apply><plus/><ci>y</ci><cn>4</cn></apply></math>", "4+y"},
        PastedTextCase{"Presentation", "<math><mrow><mi>y</mi><mo>-</mo><mn>7</mn></mrow></math>", "y-7"},
        PastedTextCase{"Plain", "y*3", "y*3"}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
// What a palette button or key leaves in an editor that starts empty.
struct FilterCase
{
    const char* what;
    int requestKind;
    std::vector<EditCommand> commands;
    const char* shown;
};

EditCommand Code(int code, int x = 0)
{
    EditCommand command;
    command.code = code;
    command.x = x;
    return command;
}

EditCommand Typed(char c)
{
    return Code(EditCommand::InsertTypedCharacter, c);
}

class CommandFilters : public ValueEditing, public testing::WithParamInterface<FilterCase>
{
};
} // namespace

TEST_P(CommandFilters, LetThroughOnlyWhatTheEditorTakes)
{
    const FilterCase& c = GetParam();
    std::shared_ptr<tqDrawView::EditMode> mode;
    auto request = std::make_shared<tqEditRequestSymbolic>(distance);
    if (c.requestKind == tqEditRequest::Label)
        mode = std::make_shared<tqDrawView::EditLabelMode>(view, request, nullptr, nullptr);
    else
        mode = std::make_shared<tqDrawView::EditOutputNameMode>(view, request, nullptr, nullptr);
    view->PushMode(mode);
    Repaint();
    ASSERT_TRUE(mode->GetEditor());
    // Whatever the editor started with is replaced by the first character.
    for (const EditCommand& command : c.commands)
        mode->QueueCommand(command);
    Repaint();
    EXPECT_EQ(Text(*mode), c.shown);
    mode->Abandon();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandFilters,
    testing::Values(
        FilterCase{"LabelTakesText", tqEditRequest::Label, {Typed('a'), Typed('b')}, "ab"},
        FilterCase{"LabelIgnoresUpAndDown",
                   tqEditRequest::Label,
                   {Typed('a'), Code(EditCommand::CursorUp), Code(EditCommand::CursorDown), Typed('b')},
                   "ab"},
        FilterCase{"LabelIgnoresThePalette",
                   tqEditRequest::Label,
                   {Typed('a'), Code(EditCommand::Fraction), Code(EditCommand::SquareRoot),
                    Code(EditCommand::AbsoluteValue), Code(EditCommand::Parentheses),
                    Code(EditCommand::Piecewise), Code(EditCommand::Subscript),
                    Code(EditCommand::Superscript, 1), Code(EditCommand::MultiplicationDot), Typed('b')},
                   "ab"},
        FilterCase{"NameDropsPlusAndMinus",
                   tqEditRequest::OutputName,
                   {Typed('a'), Typed('+'), Typed('-'), Typed('b')},
                   "ab"},
        FilterCase{"NameIgnoresTheFraction",
                   tqEditRequest::OutputName,
                   {Typed('a'), Code(EditCommand::Fraction), Typed('b')},
                   "ab"},
        FilterCase{"NameTakesTheSubscript",
                   tqEditRequest::OutputName,
                   {Typed('a'), Code(EditCommand::SelectLeft), Code(EditCommand::Subscript), Typed('1')},
                   "a[1]"}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct NameCase
{
    const char* text;
    bool name;
};

class OutputNames : public testing::TestWithParam<NameCase>
{
};
} // namespace

TEST_P(OutputNames, HoldOnlyLettersDigitsUnderscoresAndBrackets)
{
    EXPECT_EQ(tqDrawView::EditOutputNameMode::IsNameText(GetParam().text), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputNames,
                         testing::Values(NameCase{"x[1]", true}, NameCase{"a_b2", true}, NameCase{"Z9", true},
                                         NameCase{"a+b", false}, NameCase{"a-b", false},
                                         NameCase{"a b", false}, NameCase{"a/b", false},
                                         NameCase{"(a)", false}));

TEST_F(ValueEditing, ANegativeRadiusShowsTheValidatorsMessageAndTheEditorStaysWithTheText)
{
    const tqItemPtr centre = PointAt(wxPoint(250, 150));
    const tqItemPtr rim = PointAt(wxPoint(300, 150));
    const tqItemPtr circle = Doc().AddCircle(centre, rim).lock();
    ASSERT_TRUE(circle);
    const tqItemPtr radius =
        Doc().AddCircleRadiusConstraint(circle, tqValueObjectPtr(std::wstring(L"1"), 0)).lock();
    ASSERT_TRUE(radius);
    Repaint();
    stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    tqDrawView::EditMode* mode = Open(radius);
    ASSERT_TRUE(mode);
    Type("-3");
    wxTEST_DIALOG(PressEnter(), AnswerErrorBox(wxID_OK));
    EXPECT_EQ(AnswerErrorBox::message, "Input must be a positive value.");
    Settle();
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Text(*mode), "-3");
    EXPECT_EQ(radius->GetValueExpression(0).Print(15), L"1");
    EXPECT_TRUE(Steps().empty());
}

namespace
{
// Two distance measures named d and q, whose outputs the name editor renames.
class OutputNameEditing : public ValueEditing
{
protected:
    void SetUp() override
    {
        ValueEditing::SetUp();
        d = Measure(wxPoint(120, 380), wxPoint(320, 380), L"d");
        q = Measure(wxPoint(120, 80), wxPoint(320, 80), L"q");
        Repaint();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    tqItemPtr Measure(const wxPoint& from, const wxPoint& to, const wchar_t* name)
    {
        tqResultDisplayOptions options;
        options.SetRequestedName(ZRName::FromText(name));
        return Doc().AddDistanceMeasure(PointAt(from), PointAt(to), 0, nullptr, &options, false).lock();
    }

    tqDrawView::EditMode* OpenName(const tqItemPtr& item)
    {
        auto request = std::make_shared<tqEditRequestOutputName>(item);
        request->textBox = wxRect(200, 300, 30, 18);
        if (!view->StartEdit(request, nullptr, nullptr, nullptr, false))
            return nullptr;
        auto* mode = dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get());
        view->GetCanvas()->SetFocus();
        Repaint();
        return mode;
    }

    static std::wstring Name(const tqItemPtr& item)
    {
        ZRName name;
        return item->GetResultName(name) ? name.Text() : std::wstring();
    }

    tqItemPtr d, q;
};

struct RenameCase
{
    const char* what;
    const char* typed;
    // The name afterwards; the typed one when the rename is taken.
    const wchar_t* name;
};

class Renames : public OutputNameEditing, public testing::WithParamInterface<RenameCase>
{
};
} // namespace

TEST_P(Renames, TakeNamesOfLettersDigitsUnderscoresAndBracketsAsOneStep)
{
    tqDrawView::EditMode* mode = OpenName(d);
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->GetKind(), ModeKind::EditOutputName);
    EXPECT_EQ(Text(*mode), "d");
    Type(GetParam().typed);
    TypeEnter();
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Name(d), GetParam().name);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Edit Output Name"});
}

INSTANTIATE_TEST_SUITE_P(Names, Renames,
                         testing::Values(RenameCase{"Subscripted", "x[1]", L"x[1]"},
                                         RenameCase{"UnderscoreAndDigit", "a_b2", L"a_b2"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(OutputNameEditing, ATakenNameIsRefusedAndTheEditorKeepsIt)
{
    tqDrawView::EditMode* mode = OpenName(d);
    ASSERT_TRUE(mode);
    Type("q");
    wxTEST_DIALOG(PressEnter(), AnswerErrorBox(wxID_OK));
    EXPECT_EQ(AnswerErrorBox::message, "There was a syntax error with your input.");
    Settle();
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Text(*mode), "q");
    EXPECT_EQ(Name(d), L"d");
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_TRUE(Steps().empty());
}

TEST_F(ValueEditing, APairTypedWithoutBracketsIsACoordinateWhenTheValueIsOne)
{
    const tqItemPtr point = PointAt(wxPoint(250, 400));
    const tqItemPtr coordinate =
        Doc().AddCoordinateConstraint(point, tqValueObjectPtr(std::wstring(L"(1,2)"), 0)).lock();
    ASSERT_TRUE(coordinate);
    Repaint();
    auto request = std::make_shared<tqEditRequestSymbolic>(coordinate);
    request->textBox = wxRect(260, 380, 40, 18);
    request->vectorValue = 1;
    ASSERT_TRUE(view->StartEdit(request, nullptr, nullptr, nullptr, false));
    view->GetCanvas()->SetFocus();
    Repaint();
    Type("3, 4");
    TypeEnter();
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(coordinate->GetValueExpression(0).Print(15), L"(3,4)");
}

TEST_F(ValueEditing, AnAnnotationWhoseTextWasDeletedIsNotCommittedAndEscapeKeepsIt)
{
    LayoutOptions options;
    const RefCountPtr layout = SymExpression(SymScalar(L"t", ZRReal(1))).Object()->BuildLayout(options);
    const auto annotation = Doc().AddAnnotationExpression(2, 2, layout).lock();
    ASSERT_TRUE(annotation);
    Repaint();
    stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    auto request = std::make_shared<tqEditRequestAnnotation>(annotation);
    request->textBox = wxRect(200, 200, 30, 18);
    ASSERT_TRUE(view->StartEdit(request, nullptr, nullptr, nullptr, false));
    auto* mode = dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get());
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->GetKind(), ModeKind::EditAnnotation);
    view->GetCanvas()->SetFocus();
    Repaint();
    EXPECT_EQ(Text(*mode), "t");
    TypeKey(simulator, WXK_BACK);
    Repaint();
    EXPECT_EQ(Text(*mode), "");
    TypeEnter();
    EXPECT_TRUE(EditorOpen()) << "Enter does nothing on an empty annotation";
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_FALSE(EditorOpen());
    EXPECT_TRUE(Steps().empty());
    const auto kept = ItemsOf<tqExpressionAnnotation>();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(wxString(AsMUIObject(kept.front()->GetLabelObject())->ToLinearText()), "t");
}

namespace
{
// A triangle drawn as three points and three sides, constrained through the
// view's commands as the user does it.
class ConstrainAndType : public ValueEditing
{
protected:
    void Select(const std::vector<tqItemWeakPtr>& items)
    {
        Doc().SetItemsSelected(items, true, true);
        Doc().SelectionChanged();
    }

    void Run(const char* command)
    {
        wxCommandEvent event(wxEVT_MENU, XRCID(command));
        view->ProcessEvent(event);
        Settle();
        Repaint();
    }
};
} // namespace

TEST_F(ConstrainAndType, ANewDistanceIsTypedAtOnceAndEscapeOnTheNextTakesItBack)
{
    const tqItemPtr a = PointAt(wxPoint(120, 330));
    const tqItemPtr b = PointAt(wxPoint(320, 330));
    const tqItemPtr c = PointAt(wxPoint(220, 180));
    Doc().AddLineSegment(a, b);
    Doc().AddLineSegment(b, c);
    Doc().AddLineSegment(c, a);
    Repaint();
    const size_t distancesBefore = ItemsOf<tqDistanceConstraint>().size();
    stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();

    Select({a, b});
    Run("CONSTRAIN_DISTANCE");
    ASSERT_TRUE(EditorOpen()) << "the editor opens over the new value at once";
    auto* mode = dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get());
    ASSERT_TRUE(mode);
    view->GetCanvas()->SetFocus();
    Settle();
    const wxRect box = mode->GetEditRect();
    Type("3");
    EXPECT_EQ(Text(*mode), "3");
    TypeEnter();
    Repaint();
    EXPECT_FALSE(EditorOpen());
    EXPECT_NEAR(Distance(PositionOf(a), PositionOf(b)), 3.0, 1e-9);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Distance Constraint"});
    EXPECT_EQ(ItemsOf<tqDistanceConstraint>().size(), distancesBefore + 1);
    EXPECT_TRUE(HasInkNear(CaptureWindow(view->GetCanvas()),
                           wxPoint(box.x + box.width / 2, box.y + box.height / 2), box.height))
        << "the value is drawn where it was typed";

    Select({b, c});
    Run("CONSTRAIN_DISTANCE");
    ASSERT_TRUE(EditorOpen());
    view->GetCanvas()->SetFocus();
    Settle();
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(ItemsOf<tqDistanceConstraint>().size(), distancesBefore + 1) << "the second constraint is gone";
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Distance Constraint"});
}

namespace
{
struct SelectingCase
{
    const char* what;
    bool drag;
};

class PointerSelection : public ValueEditing, public testing::WithParamInterface<SelectingCase>
{
};
} // namespace

TEST_P(PointerSelection, AShiftClickOrADragSelectsWhatTheNextCharacterReplaces)
{
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    Type("123");
    const wxRect box = mode->GetEditRect();
    const wxPoint start(box.x + 3, box.y + box.height / 2);
    const wxPoint end(box.GetRight() - 3, start.y);
    if (GetParam().drag)
        Drag(start, end);
    else
    {
        Click(start);
        OutwaitDoubleClick();
        HoldShift();
        Click(end);
        ReleaseShift();
    }
    Repaint();
    EXPECT_TRUE(mode->GetEditor()->hasSelection);
    Type("9");
    EXPECT_EQ(Text(*mode), "9");
}

INSTANTIATE_TEST_SUITE_P(Ways, PointerSelection,
                         testing::Values(SelectingCase{"ShiftClick", false}, SelectingCase{"Drag", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ValueEditing, InDegreeModePastedTrigonometryOfRadiansArrivesInDegrees)
{
    AlgebraParser parser(true);
    SymExpression sine = parser.Parse(L"sin(pi/6)", false);
    ASSERT_TRUE(sine.Object());
    const RefCountPtr blob = sine.WriteBlob();
    const ZRBufObject* bytes = ZRBufObject::From(blob);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(wxTheClipboard->Open());
    auto* offered = new wxCustomDataObject(wxDataFormat("SymExpression"));
    offered->SetData(static_cast<size_t>(bytes->Length()), bytes->Data());
    wxTheClipboard->SetData(offered);
    wxTheClipboard->Close();

    SetCurrentAngleMode(1);
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    wxCommandEvent paste(wxEVT_MENU, wxID_PASTE);
    mode->OnPaste(paste);
    Repaint();
    const wxString shown = Text(*mode);
    SetCurrentAngleMode(0);
    EXPECT_TRUE(shown.Contains("30")) << shown;
    EXPECT_FALSE(shown.Contains("pi")) << shown;
}

TEST_F(ValueEditing, CtrlCOffersTheExpressionItsMathMLAndAPictureOfItsInkInThatOrder)
{
    distance = AddDistance(wxPoint(150, 120), wxPoint(350, 120), L"x^2+1");
    tqDrawView::EditMode* mode = Open(distance);
    ASSERT_TRUE(mode);
    const wxString shown = Text(*mode);
    TypeKey(simulator, 'c', wxMOD_CONTROL);

    const std::vector<std::string> targets = XclipOfferedTargets();
    const size_t expression = XclipPlaceOf(targets, {"SymExpression"});
    const size_t text = XclipPlaceOf(targets, XclipTextTargets());
    const size_t picture = XclipPlaceOf(targets, {"image/svg+xml"});
    ASSERT_LT(picture, targets.size());
    EXPECT_LT(expression, text);
    EXPECT_LT(text, picture);
    EXPECT_EQ(ClipboardExpressionText(), Parsed(*mode));

    // Another program's XML reader takes the text as it arrives.
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const std::string mathML = XclipReadTarget("UTF8_STRING");
    EXPECT_EQ(mathML.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><math", 0), 0u) << mathML;
    XclipSaveBytes(folder, "formula.xml", mathML);
    const consumers::Run parsed = consumers::Execute(
        {"/usr/bin/python3", "-c", "import sys, xml.dom.minidom as m; m.parse(sys.argv[1])",
         folder.File("formula.xml")},
        folder.Path());
    EXPECT_TRUE(parsed.Succeeded()) << parsed.output;

    // Another program draws the picture: the formula's ink on white.
    const std::string svg = XclipReadTarget("image/svg+xml");
    ASSERT_FALSE(svg.empty());
    XclipSaveBytes(folder, "formula.svg", svg);
    const consumers::Run run = consumers::Execute(
        {"rsvg-convert", "-b", "white", "-o", folder.File("formula.png"), folder.File("formula.svg")},
        folder.Path());
    ASSERT_TRUE(run.Succeeded()) << "rsvg-convert (librsvg2-bin): " << run.output;
    wxImage drawn;
    ASSERT_TRUE(drawn.LoadFile(folder.File("formula.png"), wxBITMAP_TYPE_PNG));
    EXPECT_GT(InkOf(drawn), 20) << "the formula's characters";
    EXPECT_TRUE(EditorOpen()) << "the copy leaves the editor as it was";
    EXPECT_EQ(Text(*mode), shown);
}

TEST_F(ValueEditing, TypedTextThatReadsAsNoExpressionGoesAsItsMathMLAloneAndPastesBack)
{
    tqDrawView::EditMode* first = Open(distance);
    ASSERT_TRUE(first);
    TypeAndCopyAll("2*");
    const std::vector<std::string> targets = XclipOfferedTargets();
    EXPECT_EQ(XclipPlaceOf(targets, {"SymExpression"}), targets.size());
    EXPECT_EQ(XclipPlaceOf(targets, {"image/svg+xml"}), targets.size());
    EXPECT_LT(XclipPlaceOf(targets, XclipTextTargets()), targets.size());
    TypeKey(simulator, WXK_ESCAPE);

    tqDrawView::EditMode* second = nullptr;
    PastedIntoAnotherValue(second);
    ASSERT_TRUE(second);
    EXPECT_EQ(Text(*second), "2*");
}

namespace
{
// An angle constraint of pi/3 between two sides from one corner, its value
// typed anew in either angle mode.
struct AngleEditCase
{
    const char* name;
    int angleMode;
    const wchar_t* shown;
    const char* typed;
    double radians;
};

class AngleValueEditing : public ValueEditing, public testing::WithParamInterface<AngleEditCase>
{
protected:
    void TearDown() override
    {
        SetCurrentAngleMode(0);
        ValueEditing::TearDown();
    }

    // The angle at the corner between the two sides, whichever way round.
    double CornerAngle()
    {
        const s_point o = PositionOf(corner);
        const s_point p = PositionOf(first);
        const s_point q = PositionOf(second);
        const double u = std::atan2((p.y - o.y).Value(), (p.x - o.x).Value());
        const double v = std::atan2((q.y - o.y).Value(), (q.x - o.x).Value());
        const double between = std::fabs(u - v);
        return between > std::numbers::pi ? 2 * std::numbers::pi - between : between;
    }

    tqItemPtr corner;
    tqItemPtr first;
    tqItemPtr second;
};
} // namespace

TEST_P(AngleValueEditing, ShowsTheAngleModesFormAndTheFigureTakesTheAngleInRadians)
{
    const AngleEditCase& k = GetParam();
    corner = PointAt(wxPoint(150, 400));
    first = PointAt(wxPoint(350, 400));
    second = PointAt(wxPoint(250, 227));
    const tqItemPtr sideA = Doc().AddLineSegment(corner, first).lock();
    const tqItemPtr sideB = Doc().AddLineSegment(corner, second).lock();
    const tqItemPtr angle =
        Doc().AddAngleConstraint(bzAngleQuadrant(true, true), sideA, sideB, tqValueObjectPtr(std::wstring(L"pi/3"), 0))
            .lock();
    ASSERT_TRUE(angle);
    Repaint();
    ASSERT_NEAR(CornerAngle(), std::numbers::pi / 3, 1e-9);
    stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();

    SetCurrentAngleMode(k.angleMode);
    tqDrawView::EditMode* mode = Open(angle);
    ASSERT_TRUE(mode);
    EXPECT_EQ(Text(*mode), k.shown);
    Type(k.typed);
    TypeEnter();
    Repaint();
    EXPECT_FALSE(EditorOpen());
    EXPECT_NEAR(CornerAngle(), k.radians, 1e-9);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Edit Symbolic Value"});
}

INSTANTIATE_TEST_SUITE_P(Modes, AngleValueEditing,
                         testing::Values(AngleEditCase{"Degrees", 1, L"60", "45", std::numbers::pi / 4},
                                         AngleEditCase{"Radians", 0, L"(\u03c0)/(3)", "1/2", 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });
