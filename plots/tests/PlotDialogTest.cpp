// The dialog that chooses what a plot shows: the document's variables, the
// entries that depend on the chosen one, the run, and the record it writes.

#include <gtest/gtest.h>

#include "dialogs/tests/FieldDriver.h"
#include "document/items/tqVisualOutputData.h"
#include "plots/edit/tqPlotDialog.h"
#include "plots/tests/PlotEditFixture.h"

#include <wx/listbox.h>

namespace
{
constexpr const char* Start = "PLOT_VAR_START";
constexpr const char* End = "PLOT_VAR_END";

std::vector<wxString> ListEntries(wxWindow& dialog)
{
    std::vector<wxString> entries;
    auto* list = Find<wxListBox>(dialog, "PLOT_EXPRESSIONS");
    if (list)
        for (unsigned index = 0; index < list->GetCount(); ++index)
            entries.push_back(list->GetString(index));
    return entries;
}

std::vector<wxString> SelectedEntries(wxWindow& dialog)
{
    std::vector<wxString> selected;
    auto* list = Find<wxListBox>(dialog, "PLOT_EXPRESSIONS");
    wxArrayInt indexes;
    if (list)
        list->GetSelections(indexes);
    for (int index : indexes)
        selected.push_back(list->GetString(index));
    return selected;
}

void SelectEntries(wxWindow& dialog, const std::vector<wxString>& names)
{
    auto* list = Find<wxListBox>(dialog, "PLOT_EXPRESSIONS");
    ASSERT_NE(list, nullptr);
    for (unsigned index = 0; index < list->GetCount(); ++index)
        list->Deselect(static_cast<int>(index));
    for (const wxString& name : names)
        ASSERT_TRUE(list->SetStringSelection(name)) << name;
}

std::vector<wxString> OutputNames(const tqPlotData& data)
{
    std::vector<wxString> names;
    for (size_t index = 0; index < data.GetResults().size(); ++index)
        names.push_back(data.GetResultName(static_cast<int>(index)));
    return names;
}

class PlotDialog : public PlotEditFixture
{
protected:
    // a over [-2, 2] with f = a^2 - 1 and g = a^3; t over [0, 1] with
    // h = t + a, which depends on both.
    void TwoVariables()
    {
        SetVariables({{L"a", -2, 2}, {L"t", 0, 1}});
        Expression(L"f", L"a^2-1");
        Expression(L"g", L"a^3");
        Expression(L"h", L"t+a");
    }
};

TEST_F(PlotDialog, WithoutVariablesOffersNothingAndCannotBeConfirmed)
{
    tqPlotDialog dialog(document.Get(), nullptr, "Create Plot");
    ASSERT_TRUE(dialog.Load());
    EXPECT_EQ(dialog.GetTitle(), "Create Plot");
    EXPECT_EQ(Find<wxChoice>(dialog, "PLOT_VARIABLES")->GetCount(), 0u);
    EXPECT_TRUE(ListEntries(dialog).empty());
    EXPECT_EQ(FieldText(dialog, Start), "0");
    EXPECT_EQ(FieldText(dialog, End), "0");
    EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
}

TEST_F(PlotDialog, WithoutDocumentDoesNotLoad)
{
    tqPlotDialog dialog(nullptr, nullptr, "Create Plot");
    EXPECT_FALSE(dialog.Load());
    EXPECT_FALSE(dialog.RunCreate(std::make_shared<tqPlotData>()));
}

TEST_F(PlotDialog, OffersTheEntriesOfTheFirstVariableWithItsRange)
{
    TwoVariables();
    tqPlotDialog dialog(document.Get(), nullptr, "Create Plot");
    ASSERT_TRUE(dialog.Load());
    EXPECT_EQ(Find<wxChoice>(dialog, "PLOT_VARIABLES")->GetStringSelection(), "a");
    EXPECT_EQ(ListEntries(dialog), (std::vector<wxString>{"f", "g", "h"}));
    EXPECT_EQ(SelectedEntries(dialog), (std::vector<wxString>{"f"}));
    EXPECT_EQ(FieldText(dialog, Start), "-2");
    EXPECT_EQ(FieldText(dialog, End), "2");
    EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
}

struct SwitchCase
{
    const char* what;
    std::vector<wxString> selectedBefore;
    std::vector<wxString> selectedAfter;
};

class PlotDialogSwitch : public PlotDialog, public ::testing::WithParamInterface<SwitchCase>
{
};

// Of the entries selected for a, those that depend on t stay selected; when
// none does, the first entry is.
TEST_P(PlotDialogSwitch, KeepsTheSelectionsThatStillApply)
{
    TwoVariables();
    Expression(L"k", L"2*t");
    tqPlotDialog dialog(document.Get(), nullptr, "Create Plot");
    ASSERT_TRUE(dialog.Load());
    SelectEntries(dialog, GetParam().selectedBefore);
    ChooseEntry(dialog, "PLOT_VARIABLES", "t");
    EXPECT_EQ(ListEntries(dialog), (std::vector<wxString>{"h", "k"}));
    EXPECT_EQ(SelectedEntries(dialog), GetParam().selectedAfter);
    // Written with the variable's own digits.
    const tqVariable* t = document->GetVariables().GetVariableRef(L"t");
    EXPECT_EQ(FieldText(dialog, Start), wxString(t->GetMinimumText()));
    EXPECT_EQ(FieldText(dialog, End), wxString(t->GetMaximumText()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotDialogSwitch,
                         ::testing::Values(SwitchCase{"OneStillApplies", {"f", "h"}, {"h"}},
                                           SwitchCase{"NoneApplies", {"f", "g"}, {"h"}},
                                           SwitchCase{"NothingWasSelected", {}, {"h"}}),
                         [](const auto& info) { return info.param.what; });

TEST_F(PlotDialog, ARunEndingBelowItsStartIsExchanged)
{
    TwoVariables();
    tqPlotDialog dialog(document.Get(), nullptr, "Create Plot");
    wxString start;
    wxString end;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            SelectEntries(shown, {"f", "g"});
                            TypeInto(shown, Start, "5");
                            TypeInto(shown, End, "1");
                            PressOk(shown);
                            start = FieldText(shown, Start);
                            end = FieldText(shown, End);
                        }});
    driver.Arm();
    auto data = std::make_shared<tqPlotData>();
    data->SetBoundary(1, 2, 3, 4);
    EXPECT_TRUE(dialog.RunCreate(data));
    EXPECT_EQ(start, "1");
    EXPECT_EQ(end, "5");
    EXPECT_EQ(data->GetMinimum(), 1);
    EXPECT_EQ(data->GetMaximum(), 5);
    EXPECT_EQ(data->GetVariable().GetNameText(), L"a");
    EXPECT_EQ(OutputNames(*data), (std::vector<wxString>{"f", "g"}));
    for (const tqResult& output : data->GetResults())
        EXPECT_EQ(output.state, ResultComplete);
    // The next rebuild fits the view to the new curves.
    EXPECT_EQ(data->GetBoundary(), wxRect2DDouble(0, 0, 0, 0));
}

struct RefusedCase
{
    const char* what;
    const char* start;
    const char* end;
    const char* message;
};

class PlotDialogRefuses : public PlotDialog, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(PlotDialogRefuses, TheRunWithTheStartSelected)
{
    const RefusedCase& c = GetParam();
    TwoVariables();
    tqPlotDialog dialog(document.Get(), nullptr, "Create Plot");
    bool keptOpen = false;
    bool focused = false;
    long from = -1;
    long to = -1;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            TypeInto(shown, Start, c.start);
                            TypeInto(shown, End, c.end);
                            wxTEST_DIALOG(PressOk(shown), ExpectMessageBox(c.message, "Plot Error"));
                            keptOpen = shown.IsModal();
                            auto* field = Find<wxTextCtrl>(shown, Start);
                            focused = wxWindow::FindFocus() == field;
                            field->GetSelection(&from, &to);
                        }},
                       wxID_CANCEL);
    driver.Arm();
    auto data = std::make_shared<tqPlotData>();
    EXPECT_FALSE(dialog.RunCreate(data));
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(focused);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, static_cast<long>(strlen(c.start)));
    EXPECT_TRUE(data->GetResults().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotDialogRefuses,
    ::testing::Values(RefusedCase{"TextStart", "abc", "1", "The domain must be numeric."},
                      RefusedCase{"TextEnd", "1", "x", "The domain must be numeric."},
                      RefusedCase{"EmptyRun", "2", "2", "The start of the domain must be less than its end."}),
    [](const auto& info) { return info.param.what; });

TEST_F(PlotDialog, RefusesToPlotNothing)
{
    TwoVariables();
    tqPlotDialog dialog(document.Get(), nullptr, "Create Plot");
    bool keptOpen = false;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            SelectEntries(shown, {});
                            wxTEST_DIALOG(PressOk(shown), ExpectMessageBox("Please select at least one measurement "
                                                                           "to plot.",
                                                                           "Plot Error"));
                            keptOpen = shown.IsModal();
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_FALSE(dialog.RunCreate(std::make_shared<tqPlotData>()));
    EXPECT_TRUE(keptOpen);
}

TEST_F(PlotDialog, EditShowsThePlotsChoicesWithItsVariableFixed)
{
    TwoVariables();
    auto data = std::make_shared<tqPlotData>();
    {
        tqPlotDialog create(document.Get(), nullptr, "Create Plot");
        ModalDriver driver({[&](wxDialog& shown)
                            {
                                SelectEntries(shown, {"g", "h"});
                                TypeInto(shown, Start, "-1.5");
                                TypeInto(shown, End, "0.25");
                            }});
        driver.Arm();
        ASSERT_TRUE(create.RunCreate(data));
    }
    tqPlotDialog edit(document.Get(), nullptr, "Edit Plot");
    std::vector<wxString> selected;
    bool choiceEnabled = true;
    wxString start;
    wxString end;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            selected = SelectedEntries(shown);
                            choiceEnabled = Find<wxChoice>(shown, "PLOT_VARIABLES")->IsEnabled();
                            start = FieldText(shown, Start);
                            end = FieldText(shown, End);
                            SelectEntries(shown, {"f"});
                        }});
    driver.Arm();
    EXPECT_TRUE(edit.RunEdit(data));
    EXPECT_EQ(selected, (std::vector<wxString>{"g", "h"}));
    EXPECT_FALSE(choiceEnabled);
    EXPECT_EQ(start, "-1.5");
    EXPECT_EQ(end, "0.25");
    EXPECT_EQ(OutputNames(*data), (std::vector<wxString>{"f"}));
    EXPECT_EQ(data->GetMinimum(), -1.5);
    EXPECT_EQ(data->GetMaximum(), 0.25);
}

TEST_F(PlotDialog, CancelLeavesTheRecord)
{
    TwoVariables();
    auto data = std::make_shared<tqPlotData>();
    tqPlotDialog dialog(document.Get(), nullptr, "Create Plot");
    ModalDriver driver({[&](wxDialog& shown) { TypeInto(shown, Start, "1"); }}, wxID_CANCEL);
    driver.Arm();
    EXPECT_FALSE(dialog.RunCreate(data));
    EXPECT_TRUE(data->GetResults().empty());
    EXPECT_EQ(data->GetMaximum(), 10);
}
} // namespace
