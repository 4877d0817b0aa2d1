#include "app/panels/tqToolPanelVariables.h"
#include "algebra/poly/SymFunction.h"
#include "app/tests/FrameFixture.h"
#include "app/tests/SteppedClock.h"
#include "document/core/tqDoc.h"
#include "document/undo/tqDocUndo.h"
#include "document/undo/tqDocXmlCommandProcessor.h"
#include "document/variables/tqFunctionVariable.h"
#include "document/variables/tqVariable.h"
#include "fileformat/tqDocIO.h"
#include "geometry/engine/EngineFacade.h"
#include "view/core/tqDrawView.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
struct PositionCase
{
    double value, minimum, maximum;
    int position;
};

class SliderPosition : public testing::TestWithParam<PositionCase>
{
};

TEST_P(SliderPosition, IsTheTruncatedShareOfTheRange)
{
    const PositionCase& c = GetParam();
    EXPECT_EQ(tqToolPanelVariables::SliderPosition(c.value, c.minimum, c.maximum), c.position);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderPosition,
                         testing::Values(PositionCase{5, 0, 10, 500}, PositionCase{0.0019, 0, 1, 1},
                                         PositionCase{-1, 0, 10, 0}, PositionCase{12, 0, 10, 1000},
                                         PositionCase{3, 3, 3, 0}, PositionCase{1, 2, -2, 0},
                                         PositionCase{-1.5, -2, 2, 125}));

struct RangeCase
{
    const char* what;
    double value, minimum, maximum;
    bool widen;
    double value2, minimum2, maximum2;
};

std::ostream& operator<<(std::ostream& out, const RangeCase& c)
{
    return out << c.what;
}

class RangeRule : public testing::TestWithParam<RangeCase>
{
};

TEST_P(RangeRule, OrdersTheEndsThenWidensOrClamps)
{
    RangeCase c = GetParam();
    tqToolPanelVariables::ApplyRange(c.value, c.minimum, c.maximum, c.widen);
    EXPECT_DOUBLE_EQ(c.value, c.value2);
    EXPECT_DOUBLE_EQ(c.minimum, c.minimum2);
    EXPECT_DOUBLE_EQ(c.maximum, c.maximum2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeRule,
    testing::Values(RangeCase{"a value above widens", 12, 0, 10, true, 12, 0, 12},
                    RangeCase{"a value below widens", -1, 0, 10, true, -1, -1, 10},
                    RangeCase{"an end above pulls the value up", 3, 5, 10, false, 5, 5, 10},
                    RangeCase{"an end below pulls it down", 8, 0, 6, false, 6, 0, 6},
                    RangeCase{"a minimum above the maximum swaps", 7, 12, 10, false, 10, 10, 12},
                    RangeCase{"a value inside stays", 4, 0, 10, false, 4, 0, 10}));

// The pane of the real frame over a document with the variables "a" (3 in
// 0..10) and "b" (1 in 0..2), "a" selected.
class VariablesPane : public Frame
{
protected:
    void SetUp() override
    {
        Frame::SetUp();
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_NE(document, nullptr);
        {
            // The engine knows them, so the document keeps them after each
            // step; made as a step of its own, so undoing comes back to them.
            tqDocUndo step(document, "Variables");
            document->GetEngine()->SetVariables(
                {SymScalar(std::wstring(L"a"), ZRReal(3)), SymScalar(std::wstring(L"b"), ZRReal(1))});
            document->GetVariables().SyncFromEngine();
            Range(L"a", 0, 10);
            Range(L"b", 0, 2);
            step.unchanged = false;
        }
        pane = dynamic_cast<tqToolPanelVariables*>(
            frame->GetDockingManager().FindPaneById(XRCID("wxID_PANEL_VARIABLES_AUI")).window);
        ASSERT_NE(pane, nullptr);
        clock = InstallSteppedClock(*pane);
        tqToolPanelUpdate update;
        update.kind = 2;
        update.document = document;
        frame->UpdateToolPanel(XRCID("wxID_PANEL_VARIABLES_AUI"), update);
        list = Control<wxListCtrl>("wxID_PV_LIST");
        ASSERT_EQ(list->GetItemCount(), 2);
        Select("a");
    }

    // The edits leave the document changed; closing it must not ask.
    void TearDown() override
    {
        if (document != nullptr)
            document->Modify(false);
        Frame::TearDown();
    }

    void Range(const std::wstring& name, double minimum, double maximum)
    {
        tqVariable* variable = document->GetVariables().GetVariableRef(name);
        ASSERT_NE(variable, nullptr);
        variable->SetBounds(ZRReal(minimum), ZRReal(maximum));
        variable->SetAnimationDuration(4);
        document->GetVariables().UpdateVariable(name);
    }

    template <class Kind> Kind* Control(const char* id)
    {
        return dynamic_cast<Kind*>(wxWindow::FindWindowById(XRCID(id), pane));
    }

    // The list's selection notice as a click gives it: the simulator's
    // clicks on the list's rows do not reach the generic list under the
    // virtual display, so the notice is sent through the list.
    void Select(const wxString& name) { ListNotice(list, name, wxEVT_LIST_ITEM_SELECTED); }
    static void ListNotice(wxListCtrl* in, const wxString& name, wxEventType type)
    {
        const long row = in->FindItem(-1, name);
        ASSERT_GE(row, 0);
        wxListEvent notice(type, in->GetId());
        notice.SetEventObject(in);
        wxListItem item;
        item.SetId(row);
        item.SetText(name);
        notice.m_item = item;
        notice.m_itemIndex = row;
        in->GetEventHandler()->ProcessEvent(notice);
    }

    tqVariable& Variable(const std::wstring& name = L"a") { return document->GetVariables().Variables()[name]; }
    double Value(const std::wstring& name = L"a") { return Variable(name).GetNumber().Value(); }
    size_t Steps() { return document->GetCommandProcessor()->GetCommands().GetCount(); }
    wxString LastStep()
    {
        wxCommand* last = document->GetCommandProcessor()->GetCurrentCommand();
        return last != nullptr ? last->GetName() : wxString();
    }

    // The field's Enter as typing ends it.
    void Type(const char* field, const wxString& text)
    {
        auto* control = Control<wxTextCtrl>(field);
        ASSERT_NE(control, nullptr);
        control->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, control->GetId());
        enter.SetEventObject(control);
        enter.SetString(text);
        control->GetEventHandler()->ProcessEvent(enter);
    }

    void Button(const char* id)
    {
        wxCommandEvent click(wxEVT_BUTTON, XRCID(id));
        click.SetEventObject(Control<wxWindow>(id));
        Control<wxWindow>(id)->GetEventHandler()->ProcessEvent(click);
    }

    void Idle(long milliseconds)
    {
        StepPaneClock(*pane, *clock, milliseconds);
    }

    void Scroll(wxEventType type, int position)
    {
        auto* slider = Control<wxSlider>("wxID_PVD_SLIDER");
        slider->SetValue(position);
        wxScrollEvent scroll(type, slider->GetId(), position);
        scroll.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(scroll);
    }

    tqDoc* document = nullptr;
    tqToolPanelVariables* pane = nullptr;
    SteppedClock* clock = nullptr;
    wxListCtrl* list = nullptr;
};

TEST_F(VariablesPane, ListsTheVariablesAndShowsTheSelectedOne)
{
    EXPECT_EQ(list->GetItemText(0), "a");
    EXPECT_EQ(list->GetItemText(1, 2), "-");
    EXPECT_EQ(Control<wxStaticText>("wxID_PVD_NAME")->GetLabel(), "a");
    EXPECT_EQ(Control<wxSlider>("wxID_PVD_SLIDER")->GetValue(), 300);
    EXPECT_TRUE(Control<wxTextCtrl>("wxID_PVD_VALUE")->IsEnabled());
}

TEST_F(VariablesPane, ATypedValueOutsideTheRangeWidensItInOneStep)
{
    const size_t before = Steps();
    Type("wxID_PVD_VALUE", "12");
    EXPECT_DOUBLE_EQ(Value(), 12);
    EXPECT_DOUBLE_EQ(Variable().GetMaximum().Value(), 12);
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(LastStep(), "Set Variable Value");
}

TEST_F(VariablesPane, TypedEndsPullTheValueAndSwap)
{
    Type("wxID_PVD_VALUE_MIN", "5");
    EXPECT_DOUBLE_EQ(Value(), 5);
    EXPECT_EQ(LastStep(), "Set Variable Minimum Value");
    Type("wxID_PVD_VALUE_MIN", "20");
    EXPECT_DOUBLE_EQ(Variable().GetMinimum().Value(), 10);
    EXPECT_DOUBLE_EQ(Variable().GetMaximum().Value(), 20);
    EXPECT_DOUBLE_EQ(Value(), 10);
}

TEST_F(VariablesPane, TheSameValueOrNoNumberRecordsNothingAndRestoresTheField)
{
    const size_t before = Steps();
    const wxString shown = Control<wxTextCtrl>("wxID_PVD_VALUE")->GetValue();
    for (const char* text : {"3", "abc", "1e9"})
    {
        Type("wxID_PVD_VALUE", text);
        EXPECT_EQ(Steps(), before) << text;
        EXPECT_EQ(Control<wxTextCtrl>("wxID_PVD_VALUE")->GetValue(), shown) << text;
        EXPECT_DOUBLE_EQ(Value(), 3) << text;
    }
}

TEST_F(VariablesPane, ADragMovesTheValueAtEveryStepAndCountsOnceOnRelease)
{
    const size_t before = Steps();
    Scroll(wxEVT_SCROLL_THUMBTRACK, 500);
    EXPECT_DOUBLE_EQ(Value(), 5);
    Scroll(wxEVT_SCROLL_THUMBTRACK, 700);
    EXPECT_DOUBLE_EQ(Value(), 7);
    EXPECT_EQ(Steps(), before);
    Scroll(wxEVT_SCROLL_THUMBRELEASE, 800);
    Scroll(wxEVT_SCROLL_CHANGED, 800);
    EXPECT_DOUBLE_EQ(Value(), 8);
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(LastStep(), "Set Variable Value");
}

TEST_F(VariablesPane, EndThenUndoBringsTheValueBack)
{
    const size_t before = Steps();
    Button("wxID_PVD_END");
    EXPECT_DOUBLE_EQ(Value(), 10);
    EXPECT_EQ(Steps(), before + 1);
    // Already at the end: nothing to record.
    Button("wxID_PVD_END");
    EXPECT_EQ(Steps(), before + 1);
    document->GetCommandProcessor()->Undo();
    EXPECT_DOUBLE_EQ(Value(), 3);
    Button("wxID_PVD_BEGINNING");
    EXPECT_DOUBLE_EQ(Value(), 0);
    EXPECT_EQ(LastStep(), "Set Variable Value");
}

// When the snapshot of a typed value, stored to be written later, is
// written: when the toolkit is idle, when the next step begins, or when the
// history is asked to undo before either.
enum class WrittenBy
{
    Idle,
    NextStep,
    Undo
};

class TypedValueHistory : public VariablesPane, public testing::WithParamInterface<WrittenBy>
{
protected:
    // The document as saved (compressed, so equal bytes are equal texts).
    std::string Saved()
    {
        wxMemoryOutputStream stream;
        EXPECT_TRUE(tqDocIO::SaveDocument(*document, stream, true));
        std::string text(stream.GetLength(), '\0');
        stream.CopyTo(text.data(), text.size());
        return text;
    }
};

TEST_P(TypedValueHistory, UndoAndRedoGiveTheSavedTextsBeforeAndAfter)
{
    // Shown once: the first display starts the history afresh.
    auto* view = dynamic_cast<tqDrawView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    view->PaintNow();
    auto* history = document->GetCommandProcessor();
    const size_t before = Steps();
    const std::string start = Saved();
    Type("wxID_PVD_VALUE", "7");
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(LastStep(), "Set Variable Value");
    const std::string typed = Saved();
    std::string last = typed;
    auto* steps = dynamic_cast<tqDocXmlCommandProcessor*>(history);
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->HasPending());
    // The paint that shows the value, and the axes' flag that every paint
    // of the figure makes sure of, leave the snapshot to be written.
    view->PaintNow();
    view->SyncAxesFlag();
    EXPECT_TRUE(steps->HasPending());
    EXPECT_EQ(Saved(), typed);
    if (GetParam() == WrittenBy::Idle)
    {
        wxTheApp->ProcessPendingEvents();
        EXPECT_FALSE(steps->HasPending());
    }
    if (GetParam() == WrittenBy::NextStep)
    {
        Type("wxID_PVD_VALUE", "9");
        last = Saved();
        ASSERT_TRUE(history->Undo());
        EXPECT_EQ(Saved(), typed);
        EXPECT_DOUBLE_EQ(Value(), 7);
    }
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(Saved(), start);
    EXPECT_DOUBLE_EQ(Value(), 3);
    ASSERT_TRUE(history->Redo());
    EXPECT_EQ(Saved(), typed);
    EXPECT_DOUBLE_EQ(Value(), 7);
    if (GetParam() == WrittenBy::NextStep)
    {
        ASSERT_TRUE(history->Redo());
        EXPECT_EQ(Saved(), last);
    }
    // What idle time writes after all this changes nothing.
    wxTheApp->ProcessPendingEvents();
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(Saved(), GetParam() == WrittenBy::NextStep ? typed : start);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedValueHistory,
                         testing::Values(WrittenBy::Idle, WrittenBy::NextStep, WrittenBy::Undo));

TEST_F(VariablesPane, LockingIsAStepOfItsName)
{
    Button("wxID_PVD_LOCKED");
    EXPECT_TRUE(Variable().IsLocked());
    EXPECT_EQ(LastStep(), "Lock Variable");
    Button("wxID_PVD_LOCKED");
    EXPECT_FALSE(Variable().IsLocked());
    EXPECT_EQ(LastStep(), "Unlock Variable");
}

TEST_F(VariablesPane, ModeZeroReachesTheMaximumInItsDurationAndComesBack)
{
    Variable().SetBounds(ZRReal(0), ZRReal(1));
    Variable().SetValue(SymScalar(ZRReal(0.25)));
    document->GetVariables().UpdateVariable(L"a");
    const size_t before = Steps();
    Button("wxID_PVD_PLAY");
    EXPECT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Playing);
    Idle(2000);
    EXPECT_NEAR(Value(), 0.5, 1e-9);
    Idle(1999);
    EXPECT_NEAR(Value(), 0.99975, 1e-9);
    Idle(1);
    EXPECT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Stopped);
    EXPECT_DOUBLE_EQ(Value(), 0.25);
    EXPECT_EQ(Steps(), before);
}

TEST_F(VariablesPane, PauseWhileStoppedDoesNothingAndPlayResumesWhereItPaused)
{
    Button("wxID_PVD_PAUSE");
    EXPECT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Stopped);
    Button("wxID_PVD_PLAY");
    Idle(1000);
    EXPECT_NEAR(Value(), 2.5, 1e-9);
    Button("wxID_PVD_PAUSE");
    EXPECT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Paused);
    Idle(1000);
    EXPECT_NEAR(Value(), 2.5, 1e-9);
    Button("wxID_PVD_PLAY");
    EXPECT_NEAR(Value(), 2.5, 1e-9);
    Idle(400);
    EXPECT_NEAR(Value(), 3.5, 1e-9);
    Button("wxID_PVD_STOP");
    EXPECT_DOUBLE_EQ(Value(), 3);
}

TEST_F(VariablesPane, SelectingAnotherVariableStopsAndKeepsTheOldValue)
{
    Button("wxID_PVD_PLAY");
    Idle(800);
    EXPECT_NEAR(Value(), 2, 1e-9);
    Select("b");
    EXPECT_EQ(pane->GetAnimationState(), tqToolPanelVariables::Stopped);
    EXPECT_NEAR(Value(), 2, 1e-9);
    EXPECT_EQ(Control<wxStaticText>("wxID_PVD_NAME")->GetLabel(), "b");
}

TEST_F(VariablesPane, FifteenSecondsColourAQuarterOfTheClockRed)
{
    const wxImage image = pane->GetDurationImage(15);
    ASSERT_TRUE(image.IsOk());
    auto red = [&](int x, int y) { return image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 60; };
    // Inside the face, near the centre (11, 13): up-right is red, the other
    // three quarters are not.
    EXPECT_TRUE(red(14, 10));
    EXPECT_FALSE(red(8, 10));
    EXPECT_FALSE(red(8, 16));
    EXPECT_FALSE(red(14, 16));
    int reds = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            reds += red(x, y) ? 1 : 0;
    const wxImage thirty = pane->GetDurationImage(30);
    int half = 0;
    for (int y = 0; y < thirty.GetHeight(); ++y)
        for (int x = 0; x < thirty.GetWidth(); ++x)
            half += thirty.GetRed(x, y) > 150 && thirty.GetGreen(x, y) < 60 ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(reds) / half, 0.5, 0.12);
}

// The faces are drawn when first asked for, each into its own second's
// place: asked for out of order, more seconds colour more of the face, none
// colours nothing, and a face asked for again is the one drawn first.
TEST_F(VariablesPane, EachSecondShowsItsOwnShareOfTheClock)
{
    auto reds = [](const wxImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                count += image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 60 ? 1 : 0;
        return count;
    };
    const int order[] = {45, 1, 60, 0, 30, 15};
    std::map<int, wxImage> faces;
    for (const int second : order)
        faces[second] = pane->GetDurationImage(second);
    EXPECT_EQ(reds(faces[0]), 0);
    int before = -1;
    for (const auto& [second, face] : faces)
    {
        SCOPED_TRACE(second);
        ASSERT_TRUE(face.IsOk());
        EXPECT_GT(reds(face), before);
        before = reds(face);
        const wxImage again = pane->GetDurationImage(second);
        EXPECT_EQ(std::memcmp(again.GetData(), face.GetData(), size_t(face.GetWidth()) * face.GetHeight() * 3), 0);
    }
}

TEST_F(VariablesPane, ConflictNoticesDisableAndEnableTheControls)
{
    tqToolPanelUpdate update;
    update.kind = 1;
    frame->UpdateToolPanel(XRCID("wxID_PANEL_VARIABLES_AUI"), update);
    EXPECT_FALSE(list->IsEnabled());
    EXPECT_FALSE(Control<wxTextCtrl>("wxID_PVD_VALUE")->IsEnabled());
    update.kind = 0;
    frame->UpdateToolPanel(XRCID("wxID_PANEL_VARIABLES_AUI"), update);
    EXPECT_TRUE(list->IsEnabled());
    update.kind = 3;
    frame->UpdateToolPanel(XRCID("wxID_PANEL_VARIABLES_AUI"), update);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(Control<wxTextCtrl>("wxID_PVD_VALUE")->GetValue(), "");
}
// The same document with the user functions f(X) = X² and g(X) = 2X + 1,
// its Functions tab filled.
class VariablesFunctions : public VariablesPane
{
protected:
    void SetUp() override
    {
        VariablesPane::SetUp();
        if (HasFatalFailure())
            return;
        const SymScalar x(ZRName::FromText(L"X"), ZRReal(0));
        {
            tqDocUndo step(document, "Functions");
            document->GetEngine()->SetFunctions({Function(L"f", x * x, x), Function(L"g", SymScalar(2) * x + 1, x)});
            document->GetFunctions().SyncFromEngine();
            step.unchanged = false;
        }
        tqToolPanelUpdate update;
        update.kind = 2;
        update.document = document;
        frame->UpdateToolPanel(XRCID("wxID_PANEL_VARIABLES_AUI"), update);
        functions = Control<wxListCtrl>("wxID_FUNCTION_LIST");
        field = Control<wxTextCtrl>("wxID_FUNCTION_VALUE");
        ASSERT_NE(functions, nullptr);
        ASSERT_NE(field, nullptr);
    }

    static SymFunction Function(const wchar_t* name, const SymScalar& body, const SymScalar& parameter)
    {
        return SymFunction(new SymGenericFunction(ZRName::FromText(name),
                                                  SymFunction(new SymFunctionBody(body, parameter)), true));
    }

    wxString Body(const std::wstring& name)
    {
        tqFunctionVariable function;
        EXPECT_TRUE(document->GetFunctions().GetFunction(name, function));
        return function.GetValueText();
    }

    wxListCtrl* functions = nullptr;
    wxTextCtrl* field = nullptr;
};

TEST_F(VariablesFunctions, ListsEveryFunctionWithItsBody)
{
    ASSERT_EQ(functions->GetItemCount(), 2);
    EXPECT_EQ(functions->GetItemText(0), "f");
    EXPECT_EQ(functions->GetItemText(0, 1), Body(L"f"));
    EXPECT_EQ(functions->GetItemText(1), "g");
    EXPECT_EQ(functions->GetItemText(1, 1), Body(L"g"));
    EXPECT_FALSE(Body(L"f").empty());
    EXPECT_NE(Body(L"f"), Body(L"g"));
    // Nothing is selected yet: there is no body to edit.
    EXPECT_FALSE(field->IsEnabled());
}

TEST_F(VariablesFunctions, SelectingShowsTheBodyAndOnlyItsOwnDeselectionClearsIt)
{
    ListNotice(functions, "g", wxEVT_LIST_ITEM_SELECTED);
    EXPECT_EQ(field->GetValue(), Body(L"g"));
    EXPECT_TRUE(field->IsEnabled());
    ListNotice(functions, "f", wxEVT_LIST_ITEM_DESELECTED);
    EXPECT_EQ(field->GetValue(), Body(L"g"));
    EXPECT_TRUE(field->IsEnabled());
    ListNotice(functions, "g", wxEVT_LIST_ITEM_DESELECTED);
    EXPECT_EQ(field->GetValue(), "");
    EXPECT_FALSE(field->IsEnabled());
    // The variable's controls are not the function's.
    EXPECT_EQ(Control<wxStaticText>("wxID_PVD_NAME")->GetLabel(), "a");
}

struct FunctionTypingCase
{
    const char* typed;
    bool applies; // one step, the new body shown; else no step, the typing kept
};

std::ostream& operator<<(std::ostream& out, const FunctionTypingCase& c)
{
    return out << c.typed;
}

class FunctionTyping : public VariablesFunctions, public testing::WithParamInterface<FunctionTypingCase>
{
};

TEST_P(FunctionTyping, AParsedBodyIsOneStepAndAnUnparsedOneNone)
{
    const FunctionTypingCase& c = GetParam();
    ListNotice(functions, "f", wxEVT_LIST_ITEM_SELECTED);
    const wxString before = Body(L"f");
    const size_t steps = Steps();
    Type("wxID_FUNCTION_VALUE", c.typed);
    if (c.applies)
    {
        EXPECT_EQ(Steps(), steps + 1);
        EXPECT_EQ(LastStep(), "Set Function Value");
        EXPECT_NE(Body(L"f"), before);
        EXPECT_EQ(field->GetValue(), Body(L"f"));
        document->GetCommandProcessor()->Undo();
        EXPECT_EQ(Body(L"f"), before);
    }
    else
    {
        EXPECT_EQ(Steps(), steps);
        EXPECT_EQ(Body(L"f"), before);
        EXPECT_EQ(field->GetValue(), c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FunctionTyping,
                         testing::Values(FunctionTypingCase{"x^3", true}, FunctionTypingCase{"x+a", true},
                                         FunctionTypingCase{"3*", false}, FunctionTypingCase{"(x", false}));
} // namespace
