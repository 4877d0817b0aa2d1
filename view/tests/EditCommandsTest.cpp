// The view's commands on the selection and for the formula editor: hiding,
// showing, stacking, the markup switch, conversions, delete, the symbol,
// operation and caret commands, and the language menu.

#include "dialogs/text/tqSymbolMap.h"
#include "document/core/tqDocDrawOrderList.h"
#include "document/core/tqDocParts.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/tests/DocumentTestSupport.h"
#include "render/images/base/MarkupSwitch.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/msgdlg.h>
#include <wx/sstream.h>
#include <wx/testing.h>

#include <algorithm>
#include <ostream>

namespace
{
// A result that counts how often its evaluation starts.
class CountingResult : public TestItem, public tqItemSymbolicResult
{
public:
    explicit CountingResult(tqDoc& document)
        : tqItemSymbolicResult(document.GetResultManager(), document.GetBackgroundHandler(), tqResultDisplayOptions())
    {
    }
    tqResult GetResult() override { return SymbolicResult().GetResult(false); }
    bool NeedsSymbolicUpdate() override { return IsRestartRequested(); }
    bool UpdateSymbolicResult(EngineFacade&) override
    {
        ++starts;
        SetRestartRequested(false);
        return true;
    }

    int starts = 0;
};

class EditCommands : public CommandFixture
{
protected:
    void SetUp() override { OpenDocument(); }

    static bool Hidden(const tqItemPtr& item) { return !item->IsShown(0, false); }
    int DrawRank(const tqItemPtr& item) { return Doc().GetDrawOrderRanks().at(item); }
    template <class Item> std::vector<std::shared_ptr<Item>> All()
    {
        std::vector<std::shared_ptr<Item>> found;
        for (const auto& [item, rank] : Doc().GetDrawOrderRanks())
            if (auto typed = std::dynamic_pointer_cast<Item>(item))
                found.push_back(typed);
        return found;
    }
    // Held here too, so that it can be asked after the view let it go.
    std::shared_ptr<RecordingMode> SetRecordingMode(int kind)
    {
        auto mode = std::make_shared<RecordingMode>(view, kind);
        // Over a tool of the same kind the view would choose the select tool.
        view->ClearModes();
        view->SetMode(mode);
        return mode;
    }
};

struct HideCase
{
    const char* what;
    bool segment;
    bool axis;
    bool enabled;
};

std::ostream& operator<<(std::ostream& out, const HideCase& c)
{
    return out << c.what;
}

class HideEnabling : public EditCommands, public testing::WithParamInterface<HideCase>
{
};
} // namespace

TEST_P(HideEnabling, KeepsTheAxesFromBeingHidden)
{
    const HideCase& c = GetParam();
    const tqItemPtr segment = Segment(0, 0, 3, 1);
    const tqItemPtr axis = Doc().EnsureHorizontalAxis().lock();
    std::vector<tqItemPtr> selected;
    if (c.segment)
        selected.push_back(segment);
    if (c.axis)
        selected.push_back(axis);
    Select(selected);
    EXPECT_EQ(Enabled("VIEW_HIDE"), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, HideEnabling,
                         testing::Values(HideCase{"nothing selected", false, false, false},
                                         HideCase{"a segment", true, false, true},
                                         HideCase{"the axis alone", false, true, false},
                                         HideCase{"the axis with a segment", true, true, false}));

TEST_F(EditCommands, HidingItemsAlreadyHiddenRecordsNothingButClearsTheSelection)
{
    const tqItemPtr point = Point(1, 1);
    Select({point});
    Send("VIEW_HIDE");
    ASSERT_TRUE(Hidden(point));
    const std::vector<wxString> before = Steps();
    ASSERT_EQ(before.back(), "Hide Selected Items");
    Select({point});

    Send("VIEW_HIDE");

    EXPECT_EQ(Steps(), before);
    EXPECT_FALSE(point->IsSelected());
}

TEST_F(EditCommands, ShowBringsBackEveryHiddenItemInOneStep)
{
    const tqItemPtr first = Point(1, 1);
    const tqItemPtr second = Point(2, 2);
    EXPECT_FALSE(Enabled("VIEW_SHOW")) << "nothing is hidden yet";
    Select({first, second});
    Send("VIEW_HIDE");
    const size_t steps = Steps().size();
    ASSERT_TRUE(Enabled("VIEW_SHOW"));

    Send("VIEW_SHOW");

    EXPECT_FALSE(Hidden(first));
    EXPECT_FALSE(Hidden(second));
    EXPECT_EQ(Steps().size(), steps + 1);
    EXPECT_EQ(Steps().back(), "Show Hidden Items");
    EXPECT_FALSE(Enabled("VIEW_SHOW"));
}

TEST_F(EditCommands, BringingForwardMovesEachSelectedItemOnePlace)
{
    std::vector<tqItemPtr> points;
    for (int i = 0; i < 4; ++i)
        points.push_back(Point(i, 0));
    std::vector<tqItemPtr> order;
    for (const auto& [item, rank] : Doc().GetDrawOrderRanks())
        order.push_back(item);
    std::sort(order.begin(), order.end(), [&](const tqItemPtr& a, const tqItemPtr& b) { return DrawRank(a) < DrawRank(b); });
    ASSERT_GE(order.size(), 4u);

    // The front item stays where it is.
    const tqItemPtr front = order.back();
    Select({front});
    Send("BRING_FORWARD");
    EXPECT_EQ(DrawRank(front), int(order.size()) - 1);
    EXPECT_EQ(Steps().back(), "Arrange");

    // Two items with others between them each pass their next neighbour.
    const tqItemPtr first = order[0];
    const tqItemPtr third = order[2];
    Select({first, third});
    Send("BRING_FORWARD");
    EXPECT_EQ(DrawRank(first), 1);
    EXPECT_EQ(DrawRank(third), 3);

    Send("SEND_TO_BACK");
    EXPECT_EQ(DrawRank(first), 0);
    EXPECT_EQ(DrawRank(third), 1);
}

TEST_F(EditCommands, StackingWithNothingSelectedStillRecordsItsStep)
{
    Point(1, 1);
    Doc().DeselectAll();
    const size_t steps = Steps().size();
    Send("BRING_TO_FRONT");
    EXPECT_EQ(Steps().size(), steps + 1);
    EXPECT_EQ(Steps().back(), "Arrange");
}

TEST_F(EditCommands, TheMarkupSwitchPressedTwiceGivesTheFormerLook)
{
    const tqItemPtr a = Point(-3, 0);
    const tqItemPtr b = Point(3, 0);
    ASSERT_TRUE(Doc().AddDistanceMeasure(a, b, 1, nullptr, nullptr, false).lock());
    const wxImage before = CaptureWindow(view->GetCanvas());
    ASSERT_FALSE(IsMarkupShown());

    Send("VIEW_TOGGLE_MARKUP");
    EXPECT_TRUE(IsMarkupShown());
    Send("VIEW_TOGGLE_MARKUP");

    EXPECT_FALSE(IsMarkupShown());
    const wxImage after = CaptureWindow(view->GetCanvas());
    ASSERT_EQ(before.GetSize(), after.GetSize());
    EXPECT_EQ(CountDifferingInFigure(after, before), 0);
}

TEST_F(EditCommands, BothSymbolicRealCommandsToggleAndOnlyTheRightDirectionIsEnabled)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr measure = Doc().AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
    const auto unrelated = std::make_shared<CountingResult>(Doc());
    unrelated->SetRestartRequested(false);
    Doc().AddItem(unrelated);
    ASSERT_TRUE(measure);
    ASSERT_EQ(measure->GetCalculationMode(), 0);
    Select({measure});
    EXPECT_TRUE(Enabled("EDIT_CONVERT_SYMBOLIC_TO_REAL"));
    EXPECT_FALSE(Enabled("EDIT_CONVERT_REAL_TO_SYMBOLIC"));
    const int starts = unrelated->starts;

    Send("EDIT_CONVERT_SYMBOLIC_TO_REAL");

    EXPECT_EQ(Steps().back(), "Convert to Real");
    EXPECT_GT(unrelated->starts, starts) << "every result starts again";
    ASSERT_EQ(All<tqDistanceMeasure>().size(), 1u);
    const std::shared_ptr<tqDistanceMeasure> real = All<tqDistanceMeasure>()[0];
    EXPECT_EQ(real->GetCalculationMode(), 1);
    Select({real});
    EXPECT_FALSE(Enabled("EDIT_CONVERT_SYMBOLIC_TO_REAL"));
    EXPECT_TRUE(Enabled("EDIT_CONVERT_REAL_TO_SYMBOLIC"));

    // Either command converts the way the item allows.
    Send("EDIT_CONVERT_SYMBOLIC_TO_REAL");
    EXPECT_EQ(Steps().back(), "Convert to Symbolic");

    view->SetBusy(true);
    EXPECT_FALSE(Enabled("EDIT_CONVERT_SYMBOLIC_TO_REAL"));
    EXPECT_FALSE(Enabled("EDIT_CONVERT_REAL_TO_SYMBOLIC"));
    view->SetBusy(false);
    Select({All<tqDistanceMeasure>()[0], a});
    EXPECT_FALSE(Enabled("EDIT_CONVERT_REAL_TO_SYMBOLIC")) << "only one item at a time";
    EXPECT_FALSE(Enabled("EDIT_CONVERT_SYMBOLIC_TO_REAL"));
}

TEST_F(EditCommands, DeleteGoesToAnEditThatTakesIt)
{
    const tqItemPtr point = Point(1, 1);
    Select({point});
    const auto mode = SetRecordingMode(ModeKind::EditSymbolic);
    mode->takesDelete = true;
    const size_t steps = Steps().size();

    Send("EDIT_DELETE");

    EXPECT_EQ(mode->deletes, 1);
    EXPECT_EQ(All<tqPoint>().size(), 1u);
    EXPECT_EQ(Steps().size(), steps);
}

TEST_F(EditCommands, DeleteRemovesTheSelectionAndResetsTheTool)
{
    const tqItemPtr point = Point(1, 1);
    const tqItemPtr kept = Point(2, 2);
    const auto mode = SetRecordingMode(ModeKind::Select);
    Select({point});

    Send("EDIT_DELETE");
    EXPECT_EQ(All<tqPoint>(), std::vector<std::shared_ptr<tqPoint>>{std::dynamic_pointer_cast<tqPoint>(kept)});
    EXPECT_EQ(Steps().back(), "Remove Items");
    EXPECT_EQ(mode->resets, 1);

    Doc().DeselectAll();
    Send("EDIT_DELETE");
    EXPECT_EQ(mode->resets, 2) << "the tool resets with nothing selected too";
}

namespace
{
struct SymbolCase
{
    const char* command;
    wxChar character;
};

std::ostream& operator<<(std::ostream& out, const SymbolCase& c)
{
    return out << c.command;
}

class Symbols : public EditCommands, public testing::WithParamInterface<SymbolCase>
{
};
} // namespace

TEST_P(Symbols, ReachTheEditAsTheirCharacterWithoutAKeyCode)
{
    const auto mode = SetRecordingMode(ModeKind::EditExpression);
    EXPECT_TRUE(Send(GetParam().command));
    EXPECT_TRUE(tqSymbolMap::Shared().IsFilled());
    ASSERT_EQ(mode->characters.size(), 1u);
    EXPECT_EQ(mode->characters[0].GetKeyCode(), 0);
    EXPECT_EQ(mode->characters[0].GetUnicodeKey(), GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(Cases, Symbols,
                         testing::Values(SymbolCase{"SYMBOL_GT", '>'}, SymbolCase{"SYMBOL_LT", '<'},
                                         SymbolCase{"SYMBOL_TRIANGLE", 0x0394}, SymbolCase{"SYMBOL_UC_DELTA", 0x0394},
                                         SymbolCase{"SYMBOL_LC_LAMDA", 0x03BB},
                                         SymbolCase{"SYMBOL_MEASURED_ANGLE", 0x2221}));

namespace
{
struct CaretCase
{
    const char* command;
    int keyCode;
    bool shift;
};

std::ostream& operator<<(std::ostream& out, const CaretCase& c)
{
    return out << c.command;
}

class Carets : public EditCommands, public testing::WithParamInterface<CaretCase>
{
};
} // namespace

TEST_P(Carets, ReachTheEditAsArrowKeys)
{
    const auto mode = SetRecordingMode(ModeKind::EditLabel);
    Send(GetParam().command);
    ASSERT_EQ(mode->characters.size(), 1u);
    EXPECT_EQ(mode->characters[0].GetKeyCode(), GetParam().keyCode);
    EXPECT_EQ(mode->characters[0].ShiftDown(), GetParam().shift);
    EXPECT_FALSE(mode->characters[0].ControlDown() || mode->characters[0].AltDown());
}

INSTANTIATE_TEST_SUITE_P(Cases, Carets,
                         testing::Values(CaretCase{"CURSOR_LEFT", 314, false}, CaretCase{"CURSOR_LEFT_SHIFT", 314, true},
                                         CaretCase{"CURSOR_UP", 315, false}, CaretCase{"CURSOR_UP_SHIFT", 315, true},
                                         CaretCase{"CURSOR_RIGHT", 316, false},
                                         CaretCase{"CURSOR_RIGHT_SHIFT", 316, true},
                                         CaretCase{"CURSOR_DOWN", 317, false},
                                         CaretCase{"CURSOR_DOWN_SHIFT", 317, true}));

TEST_F(EditCommands, OperationsReachTheEditUnchanged)
{
    const auto mode = SetRecordingMode(ModeKind::EditAnnotation);
    Send("OPERATION_SQRT");
    Send("OPERATION_SUBSCRIPT");
    EXPECT_EQ(mode->operations, (std::vector<int>{XRCID("OPERATION_SQRT"), XRCID("OPERATION_SUBSCRIPT")}));
}

TEST_F(EditCommands, FormulaCommandsUnderADrawingToolDoNothingAndStopAtTheView)
{
    Send("DRAW_POINT_MODE");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
    const size_t items = Doc().GetDrawOrderRanks().size();
    const std::vector<wxString> steps = Steps();
    for (const char* name : {"SYMBOL_LC_ALPHA", "OPERATION_DIVIDE", "CURSOR_LEFT"})
    {
        SCOPED_TRACE(name);
        int* reached = CountAtFrame(name);
        EXPECT_TRUE(Send(name));
        EXPECT_EQ(*reached, 0);
    }
    EXPECT_EQ(Doc().GetDrawOrderRanks().size(), items);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
}

namespace
{
// Answers the message box and keeps its text and caption.
class AnswerBox : public wxExpectModalBase<wxMessageDialog, AnswerBox>
{
public:
    AnswerBox(wxString& message, wxString& caption) : message(&message), caption(&caption) {}

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        *message = box->GetMessage();
        *caption = box->GetCaption();
        return wxID_OK;
    }

private:
    wxString* message;
    wxString* caption;
};

struct LanguageCase
{
    const char* command;
    long stored; // -1: nothing written
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const LanguageCase& c)
{
    return out << c.command;
}

class Languages : public EditCommands, public testing::WithParamInterface<LanguageCase>
{
protected:
    void SetUp() override
    {
        EditCommands::SetUp();
        wxStringInputStream empty("");
        config = new wxFileConfig(empty);
        previous = wxConfigBase::Set(config);
        config->SetPath("/Settings");
        // Ordered by display name, as the shell lists them.
        host.languages = {{"English", wxLANGUAGE_ENGLISH}, {"Deutsch", wxLANGUAGE_GERMAN}};
    }
    void TearDown() override
    {
        wxConfigBase::Set(previous);
        delete config;
    }

    wxConfigBase* config = nullptr;
    wxConfigBase* previous = nullptr;
};
} // namespace

TEST_P(Languages, StoreTheChoiceForTheNextStart)
{
    const LanguageCase& c = GetParam();
    EXPECT_TRUE(Enabled(c.command));
    wxString message;
    wxString caption;
    wxTEST_DIALOG(Send(c.command), AnswerBox(message, caption));
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(caption, "Language Settings");
    EXPECT_EQ(config->GetPath(), "") << "the root, which the configuration names by the empty path";
    EXPECT_EQ(config->ReadLong("/Locale", -1), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Languages,
    testing::Values(
        LanguageCase{"LANGUAGE_01", wxLANGUAGE_GERMAN, "Quorrin must be restarted for your changes to take effect."},
        LanguageCase{"LANGUAGE_02", wxLANGUAGE_ENGLISH, "Quorrin must be restarted for your changes to take effect."},
        LanguageCase{"LANGUAGE_03", -1, "There was an error trying to set your language."}));

TEST_F(EditCommands, WithoutAConfigurationTheLanguageIsNotStored)
{
    wxConfigBase* previous = wxConfigBase::Set(nullptr);
    wxString message;
    wxString caption;
    wxTEST_DIALOG(Send("LANGUAGE_01"), AnswerBox(message, caption));
    EXPECT_EQ(message, "There was an error trying to set your language.");
    wxConfigBase::Set(previous);
}

TEST_F(EditCommands, TheHideShowToolGoesOnTopOfTheCurrentToolEachTimeAndIsNeverChecked)
{
    ModeFactory::InstallToolMode(ModeKind::HideShow,
                                 [](tqDrawView* owner) { return std::make_shared<TestMode>(owner, ModeKind::HideShow); });
    const auto beneath = SetRecordingMode(ModeKind::DrawPoint);

    Send("VIEW_TOGGLE_SHOW");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::HideShow);
    const tqDrawView::ModePtr first = view->GetCurrentMode();
    Send("VIEW_TOGGLE_SHOW");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::HideShow);
    EXPECT_NE(view->GetCurrentMode(), first) << "another one, without the same-kind rule";
    const State state = Query("VIEW_TOGGLE_SHOW");
    EXPECT_TRUE(state.enabledSet && state.enabled);
    EXPECT_FALSE(state.checkedSet);

    view->PopMode();
    view->PopMode();
    EXPECT_EQ(view->GetCurrentMode(), beneath) << "the tool beneath stayed on the stack";
    ModeFactory::InstallToolMode(ModeKind::HideShow, nullptr);
}
