// The function, locus and trace commands through the view's command table:
// the dialog each asks, what it makes of its answer and the one undo step it
// leaves, or nothing when the selection does not fit or the dialog is
// cancelled.

#include "cmake/TestFolders.h"
#include "dialogs/items/tqEnvelopeDialog.h"
#include "dialogs/items/tqFunctionDialog.h"
#include "dialogs/items/tqLocusDialog.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqText.h"
#include "document/variables/tqVariableContainer.h"
#include "geometry/engine/EngineFacade.h"
#include "view/generators/tqCurveGenerators.h"
#include "view/modes/tqCircleConicModes.h"
#include "view/tests/GeneratorFixture.h"

#include <wx/choice.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

namespace
{
// Answers the next dialog of the class: fills its fields, counts it and
// ends it with the answer.
template <class Dialog>
class Answer : public wxExpectModalBase<Dialog, Answer<Dialog>>
{
public:
    using Fill = std::function<void(Dialog&)>;
    Answer(int& shown, Fill fill, int answer) : shown(&shown), fill(std::move(fill)), answer(answer) {}

protected:
    int OnInvoked(Dialog* dialog) const override
    {
        ++*shown;
        if (fill)
            fill(*dialog);
        return answer;
    }

private:
    int* shown;
    Fill fill;
    int answer;
};

template <class Control>
Control* Find(wxWindow& dialog, const char* name)
{
    auto* control = dynamic_cast<Control*>(dialog.FindWindow(XRCID(name)));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

void Type(wxWindow& dialog, const char* name, const char* text)
{
    if (auto* field = Find<wxTextCtrl>(dialog, name))
        field->ChangeValue(text);
}

void Choose(wxWindow& dialog, const char* name, const char* entry)
{
    if (auto* choice = Find<wxChoice>(dialog, name))
        EXPECT_TRUE(choice->SetStringSelection(entry)) << entry;
}

class CurveCommands : public GeneratorCommands
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(LoadResourcesOnce(TestFolders::DialogsResources,
                                      {"/tq_edit_envelope_dialog.xrc", "/tq_edit_locus_dialog.xrc",
                                       "/tq_choose_function_dialog.xrc"}));
    }

    void SetUp() override
    {
        GeneratorCommands::SetUp();
        // The variable the loci and traces run over.
        Doc().GetEngine()->SetVariables({SymScalar(std::wstring(L"t"), ZRReal(0))});
        Doc().GetVariables().SyncFromEngine();
        items["Text"] = Doc().AddTextBox(wxRect2DDouble(0, 0, 2, 1));
        Settle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    // The command run with its dialog answered; how many dialogs showed.
    template <class Dialog>
    int RunAnswered(const char* command, typename Answer<Dialog>::Fill fill, int answer = wxID_OK)
    {
        int shown = 0;
        wxTEST_DIALOG(Run(command), Answer<Dialog>(shown, std::move(fill), answer).Optional());
        return shown;
    }

    static void Parametric(tqFunctionDialog& dialog)
    {
        Choose(dialog, "EDIT_FUNCTION_TYPE", "Parametric");
        dialog.OnTypeChanged(nullptr);
        Type(dialog, "EDIT_FUNCTION_EQ1", "cos(T)");
        Type(dialog, "EDIT_FUNCTION_EQ2", "sin(T)");
        Type(dialog, "EDIT_FUNCTION_START", "0");
        Type(dialog, "EDIT_FUNCTION_END", "3");
    }
    static void Locus(tqLocusDialog& dialog)
    {
        Choose(dialog, "EDIT_LOCUS_PARAMETRIC_VARIABLE", "t");
        Type(dialog, "EDIT_LOCUS_START_VALUE", "0");
        Type(dialog, "EDIT_LOCUS_END_VALUE", "1");
    }
    static void Trace(tqEnvelopeDialog& dialog)
    {
        Choose(dialog, "EDIT_ENVELOPE_PARAMETRIC_VARIABLE", "t");
        Type(dialog, "EDIT_ENVELOPE_START_VALUE", "0");
        Type(dialog, "EDIT_ENVELOPE_END_VALUE", "1");
        Type(dialog, "EDIT_ENVELOPE_STEP_COUNT", "4");
    }
};

// A locus or trace command on a selection: how many dialogs it asks, the
// undo label (empty when nothing is made) and the kind of the new item.
struct ParameterCase
{
    const char* what;
    const char* command;
    std::vector<std::string> selection;
    int answer;
    int dialogs;
    const char* label;
    std::function<bool(const tqItemPtr&)> isExpected;
};

std::ostream& operator<<(std::ostream& out, const ParameterCase& c)
{
    return out << c.what;
}

class ParameterSelections : public CurveCommands, public testing::WithParamInterface<ParameterCase>
{
};
} // namespace

TEST_P(ParameterSelections, MakeTheCurveOrNothing)
{
    const ParameterCase& c = GetParam();
    Select(c.selection);
    int shown = 0;
    const std::vector<tqItemPtr> added = Added([&] {
        shown = std::string(c.command) == "DRAW_LOCUS" ? RunAnswered<tqLocusDialog>(c.command, Locus, c.answer)
                                                       : RunAnswered<tqEnvelopeDialog>(c.command, Trace, c.answer);
    });
    EXPECT_EQ(shown, c.dialogs);
    ExpectMadeOrNothing(added, c.selection.size(), c.label, c.isExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterSelections,
    testing::Values(
        ParameterCase{"locus_of_a_point", "DRAW_LOCUS", {"E"}, wxID_OK, 1, "Add Locus", Is<tqLocus>()},
        ParameterCase{"locus_cancelled", "DRAW_LOCUS", {"E"}, wxID_CANCEL, 1, "", nullptr},
        ParameterCase{"locus_of_two_points", "DRAW_LOCUS", {"A", "E"}, wxID_OK, 0, "", nullptr},
        ParameterCase{"locus_of_a_text", "DRAW_LOCUS", {"Text"}, wxID_OK, 0, "", nullptr},
        ParameterCase{"trace_of_two_points", "DRAW_ENVELOPE", {"A", "E"}, wxID_OK, 1, "Add Trace",
                      Is<tqEnvelope>()},
        ParameterCase{"trace_cancelled", "DRAW_ENVELOPE", {"A"}, wxID_CANCEL, 1, "", nullptr},
        ParameterCase{"trace_of_a_text", "DRAW_ENVELOPE", {"Text"}, wxID_OK, 0, "", nullptr},
        ParameterCase{"trace_of_a_point_and_a_text", "DRAW_ENVELOPE", {"Text", "A"}, wxID_OK, 0, "", nullptr}),
    CaseNameOf());

namespace
{
// A function typed into the dialog: its type entry, equations and bounds,
// and the curve's type code and variable.
struct FunctionCase
{
    const char* what;
    const char* type;
    const char* first;
    const char* second;
    const char* start;
    const char* end;
    int functionType;
    const wchar_t* variable;
};

std::ostream& operator<<(std::ostream& out, const FunctionCase& c)
{
    return out << c.what;
}

class FunctionTypes : public CurveCommands, public testing::WithParamInterface<FunctionCase>
{
};
} // namespace

TEST_P(FunctionTypes, AreACurveInTheirVariableAndItsEquationInOneStep)
{
    const FunctionCase& c = GetParam();
    Install<tqDrawView::DrawCircleMode>();
    const auto fill = [&c](tqFunctionDialog& dialog) {
        Choose(dialog, "EDIT_FUNCTION_TYPE", c.type);
        dialog.OnTypeChanged(nullptr);
        Type(dialog, "EDIT_FUNCTION_EQ1", c.first);
        Type(dialog, "EDIT_FUNCTION_EQ2", c.second);
        Type(dialog, "EDIT_FUNCTION_START", c.start);
        Type(dialog, "EDIT_FUNCTION_END", c.end);
    };
    EXPECT_EQ(RunAnswered<tqFunctionDialog>("DRAW_FUNCTION", fill), 1);
    const auto curves = ItemsOf<tqFunction>();
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0]->GetFunctionType(), c.functionType);
    SymScalar parameter;
    ASSERT_TRUE(curves[0]->GetParameter(parameter));
    EXPECT_EQ(parameter.AsString(15), c.variable);
    EXPECT_EQ(ItemsOf<tqFunctionEquationConstraint>().size(), 1u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Function"});
    EXPECT_EQ(view->GetCurrentModeKind(), 0) << "the select tool follows";
    Doc().GetCommandProcessor()->Undo();
    Settle();
    EXPECT_TRUE(ItemsOf<tqFunction>().empty());
    EXPECT_TRUE(ItemsOf<tqFunctionEquationConstraint>().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionTypes,
    testing::Values(FunctionCase{"cartesian", "Cartesian", "X^2", "", "", "", 0, L"X"},
                    FunctionCase{"polar", "Polar", "1+cos(T)", "", "0", "3", 1, L"T"},
                    FunctionCase{"parametric", "Parametric", "cos(T)", "sin(T)", "0", "3", 2, L"T"}),
    CaseNameOf());

TEST_F(CurveCommands, ACancelledFunctionMakesNothingAndStillGivesTheSelectTool)
{
    Install<tqDrawView::DrawCircleMode>();
    const std::vector<tqItemPtr> added = Added(
        [&] { EXPECT_EQ(RunAnswered<tqFunctionDialog>("DRAW_FUNCTION", Parametric, wxID_CANCEL), 1); });
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(view->GetCurrentModeKind(), 0);
}

TEST_F(CurveCommands, TheEquationConstraintOfSomethingElseMakesNothing)
{
    tqDrawView::FunctionEquationConstraintGenerator generator(items["Circle"]);
    EXPECT_TRUE(generator.NeedsEvaluation());
    EXPECT_TRUE(Added([&] { view->ApplyGenerator(generator); }).empty());
    EXPECT_TRUE(Steps().empty());
}
