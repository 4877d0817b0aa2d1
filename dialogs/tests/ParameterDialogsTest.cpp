// The trace and locus dialogs over a real document: what they offer, what
// they refuse and on which field, what they store as the next default, and
// the undo steps their changes make.

#include "dialogs/items/tqEnvelopeDialog.h"
#include "dialogs/items/tqLocusDialog.h"
#include "dialogs/tests/ParameterDialogsFixture.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqParametricCurve.h"

#include <gtest/gtest.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/ModalDriver.h"

namespace
{
constexpr const char* TraceChoice = "EDIT_ENVELOPE_PARAMETRIC_VARIABLE";
constexpr const char* TraceStart = "EDIT_ENVELOPE_START_VALUE";
constexpr const char* TraceEnd = "EDIT_ENVELOPE_END_VALUE";
constexpr const char* TraceSteps = "EDIT_ENVELOPE_STEP_COUNT";
constexpr const char* LocusChoice = "EDIT_LOCUS_PARAMETRIC_VARIABLE";
constexpr const char* LocusStart = "EDIT_LOCUS_START_VALUE";
constexpr const char* LocusEnd = "EDIT_LOCUS_END_VALUE";

wxString Chosen(wxDialog& dialog, const char* name)
{
    auto* choice = FindNamed<wxChoice>(dialog, name);
    return choice ? choice->GetStringSelection() : wxString("<missing>");
}

bool Focused(wxDialog& dialog, const char* name)
{
    return wxWindow::FindFocus() == dialog.FindWindow(wxXmlResource::GetXRCID(name));
}

class ParameterDialogs : public ParameterDialogsFixture
{
protected:
    // A trace of one point over the variable, made by the document.
    tqItemPtr Trace(const wchar_t* variable, double start, double end, int steps)
    {
        const tqItemPtr point = FigureScope::Point(*document, 1, 1);
        return document->AddTrace(SymScalar(std::wstring(variable), ZRReal(0)), start, end, steps, {point}, false)
            .lock();
    }
};

struct StepCountCase
{
    const char* typed;
    int accepted; // 0 when refused
};

class TraceStepCount : public ParameterDialogs, public ::testing::WithParamInterface<StepCountCase>
{
};

TEST_P(TraceStepCount, IsAWholeNumberFromOneTo200)
{
    const StepCountCase& c = GetParam();
    SetVariables({{L"t", 0, 1}});
    tqEnvelopeDialog dialog(document.Get());
    bool keptOpen = false;
    bool focused = false;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            TypeInto(shown, TraceSteps, c.typed);
                            if (c.accepted)
                                return;
                            wxTEST_DIALOG(PressOk(shown),
                                          ExpectMessageBox("<Step Count> must be an integer value between 1 and 200.",
                                                           "Error in <Step Count>"));
                            keptOpen = shown.IsModal();
                            focused = Focused(shown, TraceSteps);
                        }},
                       c.accepted ? wxID_OK : wxID_CANCEL);
    driver.Arm();
    SymScalar variable;
    ZRReal start;
    ZRReal end;
    int steps = 0;
    EXPECT_EQ(dialog.ShowForNew(&variable, &start, &end, &steps), c.accepted != 0);
    EXPECT_TRUE(driver.Ended());
    if (c.accepted)
    {
        EXPECT_EQ(steps, c.accepted);
        EXPECT_EQ(variable.AsString(15), L"t");
        EXPECT_EQ(start.Value(), 0);
        EXPECT_EQ(end.Value(), 1);
    }
    else
    {
        EXPECT_TRUE(keptOpen);
        EXPECT_TRUE(focused);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TraceStepCount,
                         ::testing::Values(StepCountCase{"200", 200}, StepCountCase{"100/2", 50},
                                           StepCountCase{"1", 1}, StepCountCase{"201", 0}, StepCountCase{"0", 0},
                                           StepCountCase{"2.5", 0}, StepCountCase{"n", 0}));

// Without variables there is nothing to choose, and OK says so on the
// choice; the locus dialog refuses the empty choice likewise.
TEST_F(ParameterDialogs, AnEmptyChoiceIsRefusedOnTheChoice)
{
    struct Run
    {
        const char* choice;
        std::function<bool()> show;
    };
    tqEnvelopeDialog trace(document.Get());
    tqLocusDialog locus(document.Get());
    SymScalar variable;
    ZRReal start;
    ZRReal end;
    int steps = 0;
    const Run runs[] = {{TraceChoice, [&] { return trace.ShowForNew(&variable, &start, &end, &steps); }},
                        {LocusChoice, [&] { return locus.ShowForNew(&variable, &start, &end); }}};
    for (const Run& run : runs)
    {
        unsigned entries = 99;
        bool keptOpen = false;
        bool focused = false;
        ModalDriver driver({[&](wxDialog& shown)
                            {
                                entries = FindNamed<wxChoice>(shown, run.choice)->GetCount();
                                wxTEST_DIALOG(PressOk(shown),
                                              ExpectMessageBox("Please choose a valid <Parametric Variable>.",
                                                               "Error in <Parametric Variable>"));
                                keptOpen = shown.IsModal();
                                focused = Focused(shown, run.choice);
                            }},
                           wxID_CANCEL);
        driver.Arm();
        EXPECT_FALSE(run.show()) << run.choice;
        EXPECT_EQ(entries, 0u) << run.choice;
        EXPECT_TRUE(keptOpen) << run.choice;
        EXPECT_TRUE(focused) << run.choice;
    }
}

// The choice lists the document's variables; the default is matched by its
// exact name first, without regard to case only when no name is the same,
// and a default the document lacks selects the first.
struct DefaultCase
{
    const char* what;
    const char* configured;
    const char* selected;
};

class DefaultVariableSelection : public ParameterDialogs, public ::testing::WithParamInterface<DefaultCase>
{
};

TEST_P(DefaultVariableSelection, PrefersTheExactName)
{
    const DefaultCase& c = GetParam();
    SetVariables({{L"A", 0, 1}, {L"a", 0, 1}, {L"b", 0, 1}});
    tqLocusDialog::SetDefaultVariable(c.configured);
    tqEnvelopeDialog::SetDefaultVariable(c.configured);
    tqLocusDialog locus(document.Get());
    ASSERT_TRUE(locus.Setup(nullptr));
    EXPECT_EQ(Chosen(locus, LocusChoice), c.selected);
    EXPECT_EQ(FindNamed<wxChoice>(locus, LocusChoice)->GetString(0), "A");
    tqEnvelopeDialog trace(document.Get());
    ASSERT_TRUE(trace.Setup(nullptr));
    EXPECT_EQ(Chosen(trace, TraceChoice), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Names, DefaultVariableSelection,
                         ::testing::Values(DefaultCase{"Upper", "A", "A"}, DefaultCase{"Lower", "a", "a"},
                                           DefaultCase{"OtherCase", "B", "b"}, DefaultCase{"Missing", "zz", "A"}),
                         [](const auto& info) { return std::string(info.param.what); });

// With no default the variable last chosen in the variables panel is
// offered.
TEST_F(ParameterDialogs, WithoutADefaultTheCurrentVariableIsOffered)
{
    SetVariables({{L"a", 0, 1}, {L"s", -2, 3}});
    tqEnvelopeDialog::SetDefaultVariable("");
    document->SetCurrentVariable("s");
    tqEnvelopeDialog trace(document.Get());
    ASSERT_TRUE(trace.Setup(nullptr));
    EXPECT_EQ(Chosen(trace, TraceChoice), "s");
    EXPECT_EQ(FieldText(trace, TraceStart), "-2");
    EXPECT_EQ(FieldText(trace, TraceEnd), "3");
    EXPECT_EQ(FieldText(trace, TraceSteps), "50");
}

// Choosing a variable shows its range, unless the range is empty.
TEST_F(ParameterDialogs, ChoosingAVariableShowsItsRange)
{
    SetVariables({{L"a", -3, 4}, {L"c", 2, 2}});
    tqEnvelopeDialog::SetDefaultVariable("a");
    wxString afterA[2];
    wxString afterC[2];
    tqEnvelopeDialog trace(document.Get());
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            afterA[0] = FieldText(shown, TraceStart);
                            afterA[1] = FieldText(shown, TraceEnd);
                            ChooseEntry(shown, TraceChoice, "c");
                            afterC[0] = FieldText(shown, TraceStart);
                            afterC[1] = FieldText(shown, TraceEnd);
                        }});
    driver.Arm();
    SymScalar variable;
    ZRReal start;
    ZRReal end;
    int steps = 0;
    EXPECT_TRUE(trace.ShowForNew(&variable, &start, &end, &steps));
    EXPECT_EQ(afterA[0], "-3");
    EXPECT_EQ(afterA[1], "4");
    EXPECT_EQ(afterC[0], "-3");
    EXPECT_EQ(afterC[1], "4");
    EXPECT_EQ(variable.AsString(15), L"c");
    EXPECT_EQ(Configured("EnvelopeEdit.DefaultEnvelopeVariable"), "c");
}

// Editing a trace: its own values are shown, another variable keeps its
// step count, and OK records one step only when something changed.
TEST_F(ParameterDialogs, AnEditedTraceChangesInOneStepOnlyWhenChanged)
{
    SetVariables({{L"s", 5, 6}, {L"t", 0, 1}});
    tqEnvelopeDialog::SetDefaultVariable("");
    const tqItemPtr item = Trace(L"t", 0.5, 0.75, 10);
    ASSERT_TRUE(item);
    const size_t entries = Entries().size();
    {
        tqEnvelopeDialog unchanged(document.Get());
        ModalDriver driver({});
        driver.Arm();
        EXPECT_TRUE(unchanged.ShowForItem(item));
        EXPECT_EQ(Entries().size(), entries);
    }

    wxString shown[3];
    wxString afterChoice[3];
    tqEnvelopeDialog dialog(document.Get());
    ModalDriver driver({[&](wxDialog& edited)
                        {
                            shown[0] = FieldText(edited, TraceStart);
                            shown[1] = FieldText(edited, TraceEnd);
                            shown[2] = FieldText(edited, TraceSteps);
                            TypeInto(edited, TraceSteps, "30");
                            ChooseEntry(edited, TraceChoice, "s");
                            afterChoice[0] = FieldText(edited, TraceStart);
                            afterChoice[1] = FieldText(edited, TraceEnd);
                            afterChoice[2] = FieldText(edited, TraceSteps);
                            TypeInto(edited, TraceSteps, "20");
                        }});
    driver.Arm();
    EXPECT_TRUE(dialog.ShowForItem(item));
    EXPECT_EQ((std::vector<wxString>{shown[0], shown[1], shown[2]}), (std::vector<wxString>{"0.5", "0.75", "10"}));
    EXPECT_EQ((std::vector<wxString>{afterChoice[0], afterChoice[1], afterChoice[2]}),
              (std::vector<wxString>{"5", "6", "10"}));
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Set Trace Parameters");
    const auto* trace = dynamic_cast<const tqEnvelope*>(item.get());
    EXPECT_EQ(trace->GetVariable().AsString(15), L"s");
    EXPECT_EQ(trace->GetStartValue().Value(), 5);
    EXPECT_EQ(trace->GetEndValue().Value(), 6);
    EXPECT_EQ(trace->GetStepCount().Value(), 20);
    EXPECT_EQ(Configured("EnvelopeEdit.DefaultEnvelopeVariable"), "s");
}

// A new locus over a traced point, then its run edited: the document's own
// step, and the variable's range follows.
TEST_F(ParameterDialogs, ALocusIsMadeAndEditedThroughTheDialog)
{
    SetVariables({{L"t", 0, 1}, {L"u", 0, 2}});
    tqLocusDialog::SetDefaultVariable("");
    const tqItemPtr point = FigureScope::Point(*document, 1, 1);
    SymScalar variable;
    ZRReal start;
    ZRReal end;
    {
        tqLocusDialog dialog(document.Get());
        ModalDriver driver({[&](wxDialog& shown)
                            {
                                ChooseEntry(shown, LocusChoice, "u");
                                TypeInto(shown, LocusEnd, "3/2");
                            }});
        driver.Arm();
        ASSERT_TRUE(dialog.ShowForNew(&variable, &start, &end));
    }
    EXPECT_EQ(Configured("LocusEdit.DefaultLocusVariable"), "u");
    EXPECT_EQ(end.Value(), 1.5);
    const tqItemPtr locus = document->AddLocus(point, variable, start, end, true).lock();
    ASSERT_TRUE(locus);
    auto* curve = dynamic_cast<tqLocus*>(locus.get());
    EXPECT_EQ(curve->GetEnd().Value(), 1.5);

    const size_t entries = Entries().size();
    wxString shown[3];
    tqLocusDialog dialog(document.Get());
    ModalDriver driver({[&](wxDialog& edited)
                        {
                            shown[0] = Chosen(edited, LocusChoice);
                            shown[1] = FieldText(edited, LocusStart);
                            shown[2] = FieldText(edited, LocusEnd);
                            TypeInto(edited, LocusStart, "0.25");
                            TypeInto(edited, LocusEnd, "0.75");
                        }});
    driver.Arm();
    EXPECT_TRUE(dialog.ShowForItem(locus));
    EXPECT_EQ((std::vector<wxString>{shown[0], shown[1], shown[2]}), (std::vector<wxString>{"u", "0.0", "1.5"}));
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Set Curve Parameters");
    EXPECT_EQ(curve->GetStart().Value(), 0.25);
    EXPECT_EQ(curve->GetEnd().Value(), 0.75);
    const tqVariable* range = document->GetVariables().GetVariableRef(L"u");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->GetMinimum().Value(), 0.25);
    EXPECT_EQ(range->GetMaximum().Value(), 0.75);
}
} // namespace
