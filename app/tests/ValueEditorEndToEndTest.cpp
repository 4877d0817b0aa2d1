// The value editor in the program's own frame: the tab of a drawing closed,
// by its close button or its menu, while a value is typed ends the edit as
// leaving it does and then closes the drawing, unless the ended edit left a
// conflict to resolve; and the slope and direction of a line chosen from the
// Annotate menu open the editor on the new annotation's formula.

#include "document/core/tqDoc.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocTestSupport.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqFramePage.h"
#include "view/modes/tqEditMode.h"
#include "view/modes/tqResolveConflictMode.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/cmdproc.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>
#include <string>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"
#include "widgets/tests/PopupDriver.h"

namespace
{
// Answers the question whether to save the closing drawing with No, and
// lets the test look at the frame while the question is open.
class DontSave : public wxExpectModalBase<wxMessageDialog, DontSave>
{
public:
    explicit DontSave(std::function<void()> whileOpen) : whileOpen(std::move(whileOpen)) {}

    static inline int asked = 0;

protected:
    int OnInvoked(wxMessageDialog*) const override
    {
        ++asked;
        whileOpen();
        return wxID_NO;
    }

private:
    std::function<void()> whileOpen;
};

// How the tab is closed.
enum class Closing
{
    CloseButton,
    TabMenu,
};

// A triangle in a new drawing: three points and three sides.
class ValueEditorEndToEnd : public PaneDrawingFrame
{
protected:
    void SetUp() override
    {
        PaneDrawingFrame::SetUp();
        if (HasFatalFailure())
            return;
        a = Point(middle + wxPoint(-120, 80));
        b = Point(middle + wxPoint(120, 80));
        c = Point(middle + wxPoint(0, -100));
        ab = document->AddLineSegment(a, b).lock();
        bc = document->AddLineSegment(b, c).lock();
        ca = document->AddLineSegment(c, a).lock();
        view->PaintNow();
        Settle();
    }

    // A drawing the test closed is not closed again.
    void TearDown() override
    {
        const wxDocVector open = manager->GetDocumentsVector();
        if (std::find(open.begin(), open.end(), document) == open.end())
        {
            canvas.reset();
            document = nullptr;
            view = nullptr;
        }
        PaneDrawingFrame::TearDown();
    }

    tqItemPtr Point(const wxPoint& pixel) { return document->AddPoint(Model(pixel), ZRReal(0)).lock(); }

    void Select(const std::vector<tqItemPtr>& items)
    {
        document->SetItemsSelected(std::vector<tqItemWeakPtr>(items.begin(), items.end()), true, true);
        document->SelectionChanged();
        view->PaintNow();
        Settle();
    }

    tqDrawView::EditMode* Editor() const
    {
        return dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get());
    }

    // Characters on the real keyboard, into the focused canvas.
    void Type(const std::string& text)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        for (const char character : text)
        {
            keys.Char(character);
            Settle();
        }
        view->PaintNow();
        Settle();
    }

    wxAuiNotebook& Tabs() { return *static_cast<wxAuiNotebook*>(frame->GetNotebook()); }

    // Where the tab strip shows the page's tab, on the screen.
    wxRect TabOnScreen(wxWindow* page)
    {
        for (wxWindow* child : Tabs().GetChildren())
            if (auto* strip = dynamic_cast<wxAuiTabCtrl*>(child))
                for (size_t index = 0; index < strip->GetPageCount(); ++index)
                    if (strip->GetPage(index).window == page)
                        return wxRect(strip->ClientToScreen(strip->GetPage(index).rect.GetPosition()),
                                      strip->GetPage(index).rect.GetSize());
        ADD_FAILURE() << "no tab for the page";
        return {};
    }

    // The drawing's tab closed as the user does: a left click on the close
    // button at the right end of the selected tab, or Close from the tab's
    // menu.
    void CloseTab(Closing how)
    {
        // The canvas's counter goes first: the canvas may close.
        canvas.reset();
        const wxRect tab = TabOnScreen(view->GetPage());
        if (how == Closing::CloseButton)
        {
            keys.MouseMove(wxPoint(tab.GetRight() - 9, tab.y + tab.height / 2));
            Settle();
            keys.MouseClick();
            Settle();
            return;
        }
        PopupDriver driver(&Tabs(), wxID_CLOSE);
        keys.MouseMove(wxPoint(tab.x + tab.width / 3, tab.y + tab.height / 2));
        Settle();
        keys.MouseClick(wxMOUSE_BTN_RIGHT);
        Settle([&] { return driver.opened == 1; }, 100);
        Settle();
        EXPECT_EQ(driver.opened, 1) << "the tab's menu opened";
    }

    size_t Documents() const { return manager->GetDocumentsVector().size(); }

    wxUIActionSimulator keys;
    tqItemPtr a, b, c, ab, bc, ca;
};

class TabClosing : public ValueEditorEndToEnd, public testing::WithParamInterface<Closing>
{
};

std::string ClosingName(const testing::TestParamInfo<Closing>& info)
{
    return info.param == Closing::CloseButton ? "close_button" : "tab_menu";
}
} // namespace

TEST_P(TabClosing, EndsTheEditThenClosesTheDrawing)
{
    Select({a, b});
    Choose("wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_DISTANCE");
    ASSERT_NE(Editor(), nullptr) << "the new distance's value is open for typing";
    Type("3");

    // When the drawing asks to be saved, the edit has ended with its
    // value applied.
    bool editing = true;
    std::wstring value;
    DontSave::asked = 0;
    const auto look = [&]
    {
        if (DontSave::asked > 1)
            return;
        editing = Editor() != nullptr;
        const auto distances = AllItemsOf<tqDistanceConstraint>(*document);
        if (!distances.empty())
            value = distances.front()->GetValueExpression(0).Print(15);
    };
    // An edit left open on the closing page would change the drawing after
    // the answer, and the question would come again.
    wxTEST_DIALOG(CloseTab(GetParam()), DontSave(look), DontSave(look).Optional());
    EXPECT_EQ(DontSave::asked, 1);
    EXPECT_FALSE(editing) << "the edit was still open on the closing page";
    EXPECT_EQ(value, L"3");
    EXPECT_EQ(Documents(), 0u);
    EXPECT_EQ(Tabs().GetPageCount(), 0u);
}

TEST_P(TabClosing, IsRefusedWhileTheEndedEditLeavesAConflict)
{
    // A rigid triangle: its three sides' lengths held.
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
        ASSERT_TRUE(
            document->AddDistanceConstraint(from, to, tqValueObjectPtr(std::wstring(L"4"), 0)).lock());
    view->PaintNow();
    Settle();
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select) << "three sides alone do not conflict";
    // Its angle at a: the editor opens, and the figure is solved when it
    // ends.
    Select({ab, ca});
    Choose("wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_ANGLE");
    ASSERT_NE(Editor(), nullptr);

    // No question whether to save: the drawing is not closing.
    DontSave::asked = 0;
    wxTEST_DIALOG(CloseTab(GetParam()), DontSave([] {}).Optional(), DontSave([] {}).Optional());
    EXPECT_EQ(DontSave::asked, 0);
    ASSERT_EQ(Documents(), 1u) << "the drawing stayed open";
    EXPECT_EQ(Editor(), nullptr);
    auto* conflict = dynamic_cast<ResolveConstraintConflictMode*>(view->GetCurrentMode().get());
    ASSERT_NE(conflict, nullptr) << "the conflict is shown to be resolved";
    EXPECT_EQ(Tabs().GetPageCount(), 1u);
    EXPECT_EQ(AllItemsOf<tqAngleConstraint>(*document).size(), 1u);

    // Giving the angle up ends the resolution; then the tab closes.
    RCCDialog* dialog = conflict->GetDialog();
    ASSERT_NE(dialog, nullptr);
    wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
    ASSERT_NE(cancel, nullptr);
    dialog->Raise();
    Settle();
    // The button goes with the dialog, so the click is not counted on it.
    keys.MouseMove(cancel->GetScreenRect().GetPosition() + cancel->GetScreenRect().GetSize() / 2);
    Settle();
    keys.MouseClick();
    Settle();
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_TRUE(AllItemsOf<tqAngleConstraint>(*document).empty());
    wxTEST_DIALOG(CloseTab(GetParam()), DontSave([] {}).Optional());
    EXPECT_EQ(Documents(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, TabClosing, testing::Values(Closing::CloseButton, Closing::TabMenu),
                         ClosingName);

namespace
{
// A command of the Annotate menu with its mnemonic.
struct AnnotateCase
{
    const char* what;
    char mnemonic;
    int directionFlag;
};

class AnnotateMenu : public ValueEditorEndToEnd, public testing::WithParamInterface<AnnotateCase>
{
};
} // namespace

TEST_P(AnnotateMenu, OpensTheEditorOnTheNewAnnotation)
{
    // The side is picked with the pointer, away from its middle.
    OutwaitDoubleClick();
    const wxPoint from = Pixel(PositionOf(b));
    const wxPoint to = Pixel(PositionOf(c));
    CanvasClick(from + (to - from) / 3);
    ASSERT_EQ(document->GetSelectionCount(), 1);
    ASSERT_TRUE(ab->IsSelected() || bc->IsSelected() || ca->IsSelected());

    // Alt+T opens Annotate, the entry's letter chooses it.
    ASSERT_TRUE(OpenMenuWithKey('t')) << "Alt+T opened no menu";
    keys.Char(GetParam().mnemonic);
    Settle([&] { return Editor() != nullptr; }, 100);
    view->PaintNow();
    Settle();

    const auto made = AllItemsOf<tqDirectionAnnotation>(*document);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front()->GetDirectionKind(), GetParam().directionFlag);
    tqDrawView::EditMode* editor = Editor();
    ASSERT_NE(editor, nullptr) << "the editor opened";
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::EditAnnotation);

    // What is typed becomes the annotation's formula.
    Type("k");
    keys.Char(WXK_RETURN);
    Settle();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(made.front()->GetLabelText(), "k");
}

INSTANTIATE_TEST_SUITE_P(Entries, AnnotateMenu,
                         testing::Values(AnnotateCase{"slope", 's', 0}, AnnotateCase{"direction", 'r', 1}),
                         [](const auto& info) { return std::string(info.param.what); });
