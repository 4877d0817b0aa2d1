// The rich-text editor of text boxes, shown on the display and driven with
// the real keyboard and pointer: the default font of new text, the face,
// size, colour, list, style and undo commands, the symbol buttons, and its
// content as XML in and out.

#include "cmake/TestFolders.h"
#include "dialogs/DialogsLibrary.h"
#include "dialogs/tests/FigureScope.h"
#include "dialogs/text/tqTextEditor.h"
#include "document/properties/tqDisplayProperties.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>
#include <wx/cmndata.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/ModalDriver.h"
#include "dialogs/tests/TextEditorDriver.h"

namespace
{
constexpr int TextCategory = 6;
const wxColour DefaultInk(20, 40, 160);

// The toolkit's colour dialog is the desktop's colour selection, from which it
// reads the chosen colour once its loop ends: an answer sets the selection's
// colour through the desktop library's own functions, looked up in the running
// program because its headers are not installed.
struct ChooserColour
{
    double red, green, blue, alpha;
};

void SetChooserColour(wxColourDialog& dialog, const wxColour& colour)
{
    using Selection = void* (*)(void*);
    using Setter = void (*)(void*, const ChooserColour*);
    auto selection =
        reinterpret_cast<Selection>(dlsym(RTLD_DEFAULT, "gtk_color_selection_dialog_get_color_selection"));
    auto set = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "gtk_color_selection_set_current_rgba"));
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(set, nullptr);
    const ChooserColour value{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0};
    set(selection(dialog.GetHandle()), &value);
}

// Answers the colour dialog: checks the colour it opens on, records its
// custom colour 0, and chooses a colour with a custom colour set.
class AnswerColourDialog : public wxExpectModalBase<wxColourDialog, AnswerColourDialog>
{
public:
    AnswerColourDialog(const wxColour& expected, const wxColour& chosen, const wxColour& custom, wxColour& seenCustom)
        : expected(expected), chosen(chosen), custom(custom), seenCustom(&seenCustom)
    {
    }

protected:
    int OnInvoked(wxColourDialog* dialog) const override
    {
        wxColourData& data = dialog->GetColourData();
        EXPECT_EQ(data.GetColour(), expected);
        *seenCustom = data.GetCustomColour(0);
        data.SetColour(chosen);
        SetChooserColour(*dialog, chosen);
        data.SetCustomColour(0, custom);
        return wxID_OK;
    }

private:
    wxColour expected;
    wxColour chosen;
    wxColour custom;
    wxColour* seenCustom;
};

class TextEditorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        wxInitAllImageHandlers();
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(wxString(TestFolders::DialogsResources) + "/tq_symbols_dialog.xrc"));
    }

    void SetUp() override { tqDisplayProperties::SetTextColourDefault(DefaultInk, TextCategory); }
    void TearDown() override { tqTextEditor::FreeSharedColourData(); }

    // A shown editor with a text area of the size.
    std::unique_ptr<tqTextEditor> Open(int width = 300, int height = 120)
    {
        auto editor = std::make_unique<tqTextEditor>();
        EXPECT_TRUE(editor->Create(nullptr, wxID_ANY, "Edit Text", wxDefaultPosition, wxDefaultSize,
                                   wxDEFAULT_DIALOG_STYLE, "dialogBox", width, height));
        editor->Show();
        Settle([&] { return editor->IsShownOnScreen(); });
        Settle();
        return editor;
    }

    static wxRichTextAttr StyleAt(tqTextEditor& editor, long position)
    {
        wxRichTextAttr style;
        EXPECT_TRUE(editor.GetTextCtrl()->GetStyle(position, style));
        return style;
    }

    // Chooses the entry of a box as its list does. The toolkit's read-only
    // box opens a list of its own that the simulator cannot reach: the
    // value is set and the box's choice event posted.
    static void Choose(wxComboBox* box, const wxString& value)
    {
        box->SetValue(value);
        wxCommandEvent chosen(wxEVT_COMBOBOX, box->GetId());
        chosen.SetEventObject(box);
        chosen.SetString(value);
        box->GetEventHandler()->ProcessEvent(chosen);
        Settle();
    }

    FigureScope scope;
};

TEST_F(TextEditorTest, NewTextHasTheTextCategorysDefaultFontAndColour)
{
    const tqDisplayProperties defaults;
    const wxFont font = defaults.GetTextFont(TextCategory);
    const auto editor = Open();
    EXPECT_EQ(editor->GetFontBox()->GetValue(), font.GetFaceName());
    EXPECT_EQ(editor->GetSizeBox()->GetValue(), wxString::Format("%d", font.GetPointSize()));

    TextEditorDriver(*editor).Type("abc");
    ASSERT_EQ(editor->GetTextCtrl()->GetValue(), "abc");
    const wxRichTextAttr typed = StyleAt(*editor, 1);
    EXPECT_EQ(typed.GetFontFaceName(), font.GetFaceName());
    EXPECT_EQ(typed.GetFontSize(), font.GetPointSize());
    EXPECT_EQ(typed.GetTextColour(), DefaultInk);
}

struct FaceCase
{
    const char* what;
    const char* sizeBox;
    bool bold;
    int appliedSize;
};

class TextEditorFaces : public TextEditorTest, public ::testing::WithParamInterface<FaceCase>
{
};

// The face comes in its plain style at the size the size box shows.
TEST_P(TextEditorFaces, ApplyInPlainStyleAtTheSizeBoxsSize)
{
    const FaceCase& c = GetParam();
    const auto editor = Open();
    TextEditorDriver driver(*editor);
    driver.Type("word");
    wxRichTextCtrl* text = editor->GetTextCtrl();
    text->SetSelection(0, 4);
    if (c.bold)
        driver.Press('B', wxMOD_CONTROL);
    ASSERT_EQ(StyleAt(*editor, 1).GetFontWeight() == wxFONTWEIGHT_BOLD, c.bold);
    ASSERT_GT(editor->GetFontBox()->GetCount(), 1u);
    const wxString face = editor->GetFontBox()->GetString(1);
    // The size box is emptied (as the user cannot) and the choice comes
    // before the next update fills it again.
    if (*c.sizeBox == 0)
        editor->GetSizeBox()->ChangeValue(wxEmptyString);
    else
        editor->GetSizeBox()->SetValue(c.sizeBox);
    ASSERT_EQ(editor->GetSizeBox()->GetValue(), c.sizeBox);
    Choose(editor->GetFontBox(), face);
    for (long position = 0; position < 4; ++position)
    {
        const wxRichTextAttr style = StyleAt(*editor, position);
        EXPECT_EQ(style.GetFontFaceName(), face);
        EXPECT_EQ(style.GetFontSize(), c.appliedSize);
        EXPECT_NE(style.GetFontWeight(), wxFONTWEIGHT_BOLD);
    }
    EXPECT_TRUE(text->HasFocus());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditorFaces,
                         ::testing::Values(FaceCase{"EmptySizeBox", "", false, 8},
                                           FaceCase{"BoldText", "14", true, 14}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TextEditorTest, ASizeWithoutSelectionChangesNothing)
{
    const auto editor = Open();
    TextEditorDriver(*editor).Type("abc");
    const wxString before = editor->GetContent();
    Choose(editor->GetSizeBox(), "36");
    EXPECT_EQ(editor->GetContent(), before);
    EXPECT_NE(StyleAt(*editor, 1).GetFontSize(), 36);
}

TEST_F(TextEditorTest, ASizeAppliesToTheSelection)
{
    const auto editor = Open();
    TextEditorDriver(*editor).Type("abc");
    editor->GetTextCtrl()->SetSelection(1, 3);
    Choose(editor->GetSizeBox(), "36");
    EXPECT_NE(StyleAt(*editor, 0).GetFontSize(), 36);
    EXPECT_EQ(StyleAt(*editor, 1).GetFontSize(), 36);
    EXPECT_EQ(StyleAt(*editor, 2).GetFontSize(), 36);
}

TEST_F(TextEditorTest, TheAlphaButtonTypesOneCharacterThatOneUndoRemoves)
{
    const auto editor = Open();
    TextEditorDriver driver(*editor);
    driver.Type("x");
    ASSERT_TRUE(driver.ClickButton("SYMBOL_LC_ALPHA"));
    EXPECT_EQ(editor->GetTextCtrl()->GetValue(), wxString::FromUTF8("x\xCE\xB1"));
    EXPECT_TRUE(editor->GetTextCtrl()->HasFocus()) << "typing goes on in the text";
    driver.Press('Z', wxMOD_CONTROL);
    EXPECT_EQ(editor->GetTextCtrl()->GetValue(), "x");
}

struct ToolCase
{
    const char* tool;
    // Whether the style at the text's second character shows the tool's
    // command carried out.
    bool (*applied)(const wxRichTextAttr&);
};

class TextEditorTools : public TextEditorTest, public ::testing::WithParamInterface<ToolCase>
{
};

// A tool clicked on the selection carries out its command and, once the
// toolbar is refreshed, is shown pressed; another selection shows it
// released.
TEST_P(TextEditorTools, ApplyToTheSelectionAndShowItPressed)
{
    const ToolCase& c = GetParam();
    const auto editor = Open();
    TextEditorDriver driver(*editor);
    driver.Type("abc");
    driver.Press(WXK_RETURN);
    driver.Type("def");
    wxRichTextCtrl* text = editor->GetTextCtrl();
    text->SetSelection(0, 3);
    ASSERT_FALSE(c.applied(StyleAt(*editor, 1)));
    ASSERT_TRUE(driver.ClickTool(c.tool));
    EXPECT_TRUE(c.applied(StyleAt(*editor, 1)));
    EXPECT_FALSE(c.applied(StyleAt(*editor, 5))) << "the other paragraph is left";
    wxToolBar* bar = editor->GetToolBar2();
    const int id = XRCID(c.tool);
    EXPECT_TRUE(Settle([&] { return bar->GetToolState(id); }));
    text->SetSelection(5, 7);
    EXPECT_TRUE(Settle([&] { return !bar->GetToolState(id); }));
}

bool IsBold(const wxRichTextAttr& style)
{
    return style.GetFontWeight() == wxFONTWEIGHT_BOLD;
}
bool IsItalic(const wxRichTextAttr& style)
{
    return style.GetFontStyle() == wxFONTSTYLE_ITALIC;
}
bool IsUnderlined(const wxRichTextAttr& style)
{
    return style.GetFontUnderlined();
}
bool IsCentred(const wxRichTextAttr& style)
{
    return style.GetAlignment() == wxTEXT_ALIGNMENT_CENTRE;
}
bool IsRight(const wxRichTextAttr& style)
{
    return style.GetAlignment() == wxTEXT_ALIGNMENT_RIGHT;
}
bool IsJustified(const wxRichTextAttr& style)
{
    return style.GetAlignment() == wxTEXT_ALIGNMENT_JUSTIFIED;
}
bool IsBulleted(const wxRichTextAttr& style)
{
    return style.GetBulletStyle() == wxTEXT_ATTR_BULLET_STYLE_STANDARD;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditorTools,
                         ::testing::Values(ToolCase{"TE_BOLD", IsBold}, ToolCase{"TE_ITALICS", IsItalic},
                                           ToolCase{"TE_UNDERLINED", IsUnderlined},
                                           ToolCase{"TE_ALIGN_CENTER", IsCentred},
                                           ToolCase{"TE_ALIGN_RIGHT", IsRight},
                                           ToolCase{"TE_ALIGN_FULL", IsJustified},
                                           ToolCase{"TE_LIST_BULLETED", IsBulleted}),
                         [](const auto& info) { return std::string(info.param.tool); });

struct StyleKeyCase
{
    char key;
    bool (*applied)(const wxRichTextAttr&);
};

class TextEditorStyleKeys : public TextEditorTest, public ::testing::WithParamInterface<StyleKeyCase>
{
};

// Control with the key styles the selection, and pressed again takes the
// style off.
TEST_P(TextEditorStyleKeys, ToggleTheStyleOfTheSelection)
{
    const StyleKeyCase& c = GetParam();
    const auto editor = Open();
    TextEditorDriver driver(*editor);
    driver.Type("abc");
    editor->GetTextCtrl()->SetSelection(1, 3);
    driver.Press(c.key, wxMOD_CONTROL);
    EXPECT_FALSE(c.applied(StyleAt(*editor, 0)));
    EXPECT_TRUE(c.applied(StyleAt(*editor, 1)));
    EXPECT_TRUE(c.applied(StyleAt(*editor, 2)));
    driver.Press(c.key, wxMOD_CONTROL);
    EXPECT_FALSE(c.applied(StyleAt(*editor, 1)));
    EXPECT_EQ(editor->GetTextCtrl()->GetValue(), "abc");
}

INSTANTIATE_TEST_SUITE_P(Keys, TextEditorStyleKeys,
                         ::testing::Values(StyleKeyCase{'B', IsBold}, StyleKeyCase{'I', IsItalic},
                                           StyleKeyCase{'U', IsUnderlined}),
                         [](const auto& info) { return std::string(1, info.param.key); });

// Left alignment, which new text has, is shown pressed until another
// alignment is chosen, and chosen again it comes back.
TEST_F(TextEditorTest, LeftAlignmentIsShownAndChosenBack)
{
    const auto editor = Open();
    TextEditorDriver driver(*editor);
    driver.Type("abc");
    editor->GetTextCtrl()->SetSelection(0, 3);
    wxToolBar* bar = editor->GetToolBar2();
    const int left = XRCID("TE_ALIGN_LEFT");
    ASSERT_TRUE(driver.ClickTool("TE_ALIGN_RIGHT"));
    EXPECT_TRUE(Settle([&] { return !bar->GetToolState(left); }));
    ASSERT_TRUE(driver.ClickTool("TE_ALIGN_LEFT"));
    EXPECT_EQ(StyleAt(*editor, 1).GetAlignment(), wxTEXT_ALIGNMENT_LEFT);
    EXPECT_TRUE(Settle([&] { return bar->GetToolState(left); }));
}

// The face box follows the selection: the face of the text under it.
TEST_F(TextEditorTest, TheFaceAndSizeBoxesFollowTheSelection)
{
    const auto editor = Open();
    TextEditorDriver driver(*editor);
    driver.Type("ab");
    wxRichTextCtrl* text = editor->GetTextCtrl();
    const wxString face = editor->GetFontBox()->GetString(1);
    wxRichTextAttr other;
    other.SetFont(wxFont(wxFontInfo(24).FaceName(face)));
    text->SetStyleEx(wxRichTextRange(1, 2), other, 0);
    text->SetSelection(1, 2);
    EXPECT_TRUE(Settle([&] { return editor->GetFontBox()->GetValue() == face; }));
    EXPECT_TRUE(Settle([&] { return editor->GetSizeBox()->GetValue() == "24"; }));
    text->SetSelection(0, 1);
    EXPECT_TRUE(Settle([&] { return editor->GetSizeBox()->GetValue() == "10"; }));
}

// Cut, copy and paste through their keys, and the undo and paste tools
// enabled only when there is something to undo or paste.
TEST_F(TextEditorTest, ClipboardKeysMoveTextAndToolsFollowWhatCanBeDone)
{
    const auto editor = Open();
    TextEditorDriver driver(*editor);
    wxToolBar* bar = editor->GetToolBar();
    EXPECT_TRUE(Settle([&] { return !bar->GetToolEnabled(XRCID("TE_UNDO")); }));
    driver.Type("abc");
    EXPECT_TRUE(Settle([&] { return bar->GetToolEnabled(XRCID("TE_UNDO")); }));
    wxRichTextCtrl* text = editor->GetTextCtrl();
    text->SetSelection(0, 1);
    driver.Press('X', wxMOD_CONTROL);
    EXPECT_EQ(text->GetValue(), "bc");
    EXPECT_TRUE(Settle([&] { return bar->GetToolEnabled(XRCID("TE_PASTE")); }));
    text->SetInsertionPointEnd();
    driver.Press('V', wxMOD_CONTROL);
    EXPECT_EQ(text->GetValue(), "bca");
    text->SetSelection(0, 2);
    driver.Press('C', wxMOD_CONTROL);
    text->SetInsertionPointEnd();
    driver.Press('V', wxMOD_CONTROL);
    EXPECT_EQ(text->GetValue(), "bcabc");
}

TEST_F(TextEditorTest, ControlZUndoesAndControlYRedoes)
{
    const auto editor = Open();
    TextEditorDriver driver(*editor);
    driver.Type("ab");
    driver.Press('Z', wxMOD_CONTROL);
    EXPECT_EQ(editor->GetTextCtrl()->GetValue(), "a");
    driver.Press('Y', wxMOD_CONTROL);
    EXPECT_EQ(editor->GetTextCtrl()->GetValue(), "ab");
}

TEST_F(TextEditorTest, TheListCommandSwitchesTheCaretsParagraphsBullets)
{
    const auto editor = Open();
    TextEditorDriver driver(*editor);
    driver.Type("item");
    wxRichTextCtrl* text = editor->GetTextCtrl();
    wxRichTextAttr numbered;
    numbered.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD);
    numbered.SetLeftIndent(60, 60);
    text->SetStyleEx(wxRichTextRange(0, 4), numbered, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    text->SetInsertionPoint(2);
    Settle();
    auto bullets = [&] { return StyleAt(*editor, 1).GetBulletStyle(); };
    ASSERT_NE(bullets(), wxTEXT_ATTR_BULLET_STYLE_NONE);
    ASSERT_TRUE(driver.ClickTool("TE_LIST_BULLETED"));
    EXPECT_EQ(bullets(), wxTEXT_ATTR_BULLET_STYLE_NONE);
    ASSERT_TRUE(driver.ClickTool("TE_LIST_BULLETED"));
    EXPECT_EQ(bullets(), wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    EXPECT_EQ(text->GetValue(), "item");
}

// The dialog opens on the selection's colour, and the custom colour set in
// one editor is offered by the next.
TEST_F(TextEditorTest, TheColourDialogOpensOnTheSelectionAndKeepsCustomColours)
{
    const wxColour custom(1, 2, 3);
    wxColour seen;
    {
        const auto editor = Open();
        TextEditorDriver driver(*editor);
        driver.Type("red");
        editor->GetTextCtrl()->SetSelection(0, 3);
        wxTEST_DIALOG(EXPECT_TRUE(driver.ClickTool("TE_TEXT_COLOR")),
                      AnswerColourDialog(DefaultInk, *wxRED, custom, seen));
        EXPECT_EQ(StyleAt(*editor, 1).GetTextColour(), *wxRED);
    }
    const auto next = Open();
    TextEditorDriver driver(*next);
    driver.Type("blue");
    next->GetTextCtrl()->SetSelection(0, 4);
    wxTEST_DIALOG(EXPECT_TRUE(driver.ClickTool("TE_TEXT_COLOR")),
                  AnswerColourDialog(DefaultInk, *wxBLUE, custom, seen));
    EXPECT_EQ(seen, custom);
    EXPECT_EQ(StyleAt(*next, 1).GetTextColour(), *wxBLUE);
}

// Counts the error messages logged while it is the log target.
class ErrorCount : public wxLog
{
public:
    ErrorCount() : previous(wxLog::SetActiveTarget(this)) {}
    ~ErrorCount() override { wxLog::SetActiveTarget(previous); }
    ErrorCount(const ErrorCount&) = delete;
    ErrorCount& operator=(const ErrorCount&) = delete;

    int errors = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Error)
            ++errors;
    }

private:
    wxLog* previous;
};

class TextEditorUnreadable : public TextEditorTest, public ::testing::WithParamInterface<const char*>
{
};

// A new box has no text yet; a damaged one is shown empty, as the box
// draws it, without messages.
TEST_P(TextEditorUnreadable, ContentOpensEmptyWithoutMessages)
{
    const auto editor = Open();
    wxRichTextAttr defaults;
    defaults.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)));
    defaults.SetTextColour(*wxBLACK);
    {
        const ErrorCount log;
        editor->SetContent(wxString::FromUTF8(GetParam()), defaults);
        wxLog::FlushActive();
        EXPECT_EQ(log.errors, 0);
    }
    EXPECT_EQ(editor->GetTextCtrl()->GetValue(), "");
    TextEditorDriver(*editor).Type("new");
    EXPECT_EQ(editor->GetTextCtrl()->GetValue(), "new");
    EXPECT_EQ(editor->GetSizeBox()->GetValue(), "12");
}

INSTANTIATE_TEST_SUITE_P(Texts, TextEditorUnreadable,
                         ::testing::Values("", "<richtext version=\"1.0\"><paragraphlayout", "plain words"));

struct AreaCase
{
    const char* what;
    wxSize requested;
    wxSize made;
};

class TextEditorAreas : public TextEditorTest, public ::testing::WithParamInterface<AreaCase>
{
};

TEST_P(TextEditorAreas, AreAtLeastFortyEachWay)
{
    const AreaCase& c = GetParam();
    const auto editor = Open(c.requested.x, c.requested.y);
    EXPECT_EQ(editor->GetTextCtrl()->GetMinSize(), c.made);
    EXPECT_GE(editor->GetTextCtrl()->GetSize().y, c.made.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditorAreas,
                         ::testing::Values(AreaCase{"Small", {10, 30}, {40, 40}},
                                           AreaCase{"Narrow", {39, 80}, {40, 80}},
                                           AreaCase{"Large", {320, 200}, {320, 200}}),
                         [](const auto& info) { return std::string(info.param.what); });

// What one editor gives, another shows with the same characters, fonts,
// colours and paragraph styles.
TEST_F(TextEditorTest, ContentGivenIsContentRestored)
{
    const auto first = Open();
    TextEditorDriver driver(*first);
    driver.Type("plain bold");
    wxRichTextCtrl* text = first->GetTextCtrl();
    text->SetSelection(6, 10);
    driver.Press('B', wxMOD_CONTROL);
    Choose(first->GetSizeBox(), "18");
    wxRichTextAttr green;
    green.SetTextColour(wxColour(0, 128, 0));
    text->SetStyleEx(wxRichTextRange(0, 5), green, wxRICHTEXT_SETSTYLE_WITH_UNDO);
    ASSERT_TRUE(first->GetTextCtrl()->ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_RIGHT));
    const wxString xml = first->GetContent();
    ASSERT_FALSE(xml.IsEmpty());

    const auto second = Open();
    wxRichTextAttr defaults;
    defaults.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)));
    defaults.SetTextColour(*wxBLACK);
    second->SetContent(xml, defaults);
    ASSERT_EQ(second->GetTextCtrl()->GetValue(), "plain bold");
    for (long position = 0; position < 10; ++position)
    {
        SCOPED_TRACE(position);
        const wxRichTextAttr was = StyleAt(*first, position);
        const wxRichTextAttr is = StyleAt(*second, position);
        EXPECT_EQ(is.GetFontFaceName(), was.GetFontFaceName());
        EXPECT_EQ(is.GetFontSize(), was.GetFontSize());
        EXPECT_EQ(is.GetFontWeight(), was.GetFontWeight());
        EXPECT_EQ(is.GetTextColour(), was.GetTextColour());
        EXPECT_EQ(is.GetAlignment(), was.GetAlignment());
    }
    EXPECT_EQ(StyleAt(*second, 7).GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(StyleAt(*second, 1).GetTextColour(), wxColour(0, 128, 0));
    EXPECT_EQ(second->GetContent(), xml);
    EXPECT_EQ(second->GetFontBox()->GetValue(), defaults.GetFont().GetFaceName());
    EXPECT_EQ(second->GetSizeBox()->GetValue(), "12");
}
} // namespace
