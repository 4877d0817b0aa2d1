// The dialog that chooses what a table lists: the entries offered for the
// chosen variable, the checks of the row count and the limits, and the
// record it writes for a new and an existing table.

#include <gtest/gtest.h>

#include "dialogs/tests/FieldDriver.h"
#include "document/items/tqVisualOutputData.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/tests/ResultTestSupport.h"
#include "plots/edit/tqTableDialog.h"
#include "plots/tests/PlotEditFixture.h"

#include <wx/listbox.h>

namespace
{
constexpr const char* Rows = "TABLE_ROW_COUNT";
constexpr const char* Start = "TABLE_VAR_START";
constexpr const char* End = "TABLE_VAR_END";

std::vector<wxString> ListedEntries(wxWindow& dialog, bool selectedOnly)
{
    std::vector<wxString> entries;
    auto* list = Find<wxListBox>(dialog, "TABLE_EXPRESSIONS");
    for (unsigned index = 0; list && index < list->GetCount(); ++index)
        if (!selectedOnly || list->IsSelected(static_cast<int>(index)))
            entries.push_back(list->GetString(index));
    return entries;
}

std::vector<wxString> OutputNames(const tqTableData& data)
{
    std::vector<wxString> names;
    for (size_t index = 0; index < data.GetResults().size(); ++index)
        names.push_back(data.GetResultName(static_cast<int>(index)));
    return names;
}

class TableDialog : public PlotEditFixture
{
protected:
    // x over [0, 1] with y = x^2 and z = x^3; t over [0, 2] with w = t + 1
    // and h = t + x, which depends on both.
    void Figure()
    {
        SetVariables({{L"t", 0, 2}, {L"x", 0, 1}});
        Expression(L"y", L"x^2");
        Expression(L"z", L"x^3");
        Expression(L"w", L"t+1");
        Expression(L"h", L"t+x");
    }
};

// The result name the document gave a measurement.
wxString ResultName(const tqItemPtr& item)
{
    auto* result = dynamic_cast<tqItemSymbolicResult*>(item.get());
    return result ? result->GetResultName() : wxString();
}

TEST_F(TableDialog, NeverOffersAMeasuredEquationAndListsExpressionsAfterMeasurements)
{
    Figure();
    // A circle of radius x: its area depends on x, and so does its equation.
    const tqItemPtr circle = document->AddCircle(Point(0, 0), Point(2, 0)).lock();
    ASSERT_TRUE(circle);
    ASSERT_TRUE(document->AddCircleRadiusConstraint(circle, tqValueObjectPtr(Parsed(L"x"), 0)).lock());
    const tqItemPtr area = document->AddAreaMeasure(circle, 0, nullptr, nullptr, false).lock();
    const tqItemPtr equation = document->AddEquationMeasure(circle, 1, 0, nullptr, nullptr, 0, true).lock();
    ASSERT_TRUE(area && equation);
    document->UpdateSymbolicResults(true);
    for (const tqItemPtr& measure : {area, equation})
        ASSERT_TRUE(Settle(
            [&]
            {
                tqResult found;
                return document->FindMeasurementResult(ResultName(measure), found) && found.value.HasValue();
            },
            500))
            << ResultName(measure);
    tqTableDialog dialog(document.Get(), nullptr, "Create Table");
    ASSERT_TRUE(dialog.LoadFromResource());
    ChooseEntry(dialog, "TABLE_VARIABLES", "x");
    EXPECT_EQ(ListedEntries(dialog, false), (std::vector<wxString>{ResultName(area), "h", "y", "z"}))
        << "equation " << ResultName(equation);
}

TEST_F(TableDialog, OffersTheEntriesThatDependOnTheChosenVariableAndKeepsTheSelectionsThatStay)
{
    Figure();
    tqTableDialog dialog(document.Get(), nullptr, "Create Table");
    ASSERT_TRUE(dialog.LoadFromResource());
    // The first variable, t, is chosen.
    EXPECT_EQ(ListedEntries(dialog, false), (std::vector<wxString>{"h", "w"}));
    Find<wxListBox>(dialog, "TABLE_EXPRESSIONS")->SetStringSelection("h");
    ChooseEntry(dialog, "TABLE_VARIABLES", "x");
    EXPECT_EQ(ListedEntries(dialog, false), (std::vector<wxString>{"h", "y", "z"}));
    EXPECT_EQ(ListedEntries(dialog, true), (std::vector<wxString>{"h"}));
    Find<wxListBox>(dialog, "TABLE_EXPRESSIONS")->Deselect(0);
    Find<wxListBox>(dialog, "TABLE_EXPRESSIONS")->SetStringSelection("z");
    ChooseEntry(dialog, "TABLE_VARIABLES", "t");
    // z is not offered for t: the first entry is chosen.
    EXPECT_EQ(ListedEntries(dialog, true), (std::vector<wxString>{"h"}));
    EXPECT_EQ(FieldText(dialog, End).ToStdString().substr(0, 1), "2");
}

struct RowCase
{
    const char* what;
    const char* rows;
    bool accepted;
};

class TableDialogRows : public TableDialog, public testing::WithParamInterface<RowCase>
{
};

TEST_P(TableDialogRows, AreAnIntegerFromOneTo5000)
{
    const RowCase& c = GetParam();
    Figure();
    tqTableDialog dialog(document.Get(), nullptr, "Create Table");
    bool keptOpen = false;
    bool focused = false;
    long from = -1;
    long to = -1;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            TypeInto(shown, Rows, c.rows);
                            if (c.accepted)
                                return;
                            wxTEST_DIALOG(PressOk(shown),
                                          ExpectMessageBox("The number of rows in a table must be an integer "
                                                           "greater than zero and less than 5001.",
                                                           "Table Error"));
                            keptOpen = shown.IsModal();
                            auto* field = Find<wxTextCtrl>(shown, Rows);
                            focused = wxWindow::FindFocus() == field;
                            field->GetSelection(&from, &to);
                        }},
                       c.accepted ? wxID_OK : wxID_CANCEL);
    driver.Arm();
    auto data = std::make_shared<tqTableData>();
    EXPECT_EQ(dialog.EditNew(data), c.accepted);
    if (c.accepted)
    {
        EXPECT_EQ(data->GetRows(), 5000);
        return;
    }
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(focused);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, static_cast<long>(strlen(c.rows)));
    EXPECT_TRUE(data->GetResults().empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, TableDialogRows,
                         testing::Values(RowCase{"Most", "5000", true}, RowCase{"TooMany", "5001", false},
                                         RowCase{"None", "0", false}, RowCase{"Fraction", "2.5", false}),
                         [](const auto& info) { return info.param.what; });

TEST_F(TableDialog, RefusesLimitsThatAreNotNumbers)
{
    Figure();
    tqTableDialog dialog(document.Get(), nullptr, "Create Table");
    bool focused = false;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            TypeInto(shown, Rows, "5");
                            TypeInto(shown, Start, "one");
                            wxTEST_DIALOG(PressOk(shown),
                                          ExpectMessageBox("The variable limits must be numeric.", "Table Error"));
                            focused = wxWindow::FindFocus() == Find<wxTextCtrl>(shown, Start);
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_FALSE(dialog.EditNew(std::make_shared<tqTableData>()));
    EXPECT_TRUE(focused);
}

TEST_F(TableDialog, LimitsGivenDownwardsAreSwappedAndTheOutputsUseTheVariable)
{
    Figure();
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            ChooseEntry(shown, "TABLE_VARIABLES", "x");
                            // h, chosen for t, stays chosen.
                            Find<wxListBox>(shown, "TABLE_EXPRESSIONS")->Deselect(0);
                            Find<wxListBox>(shown, "TABLE_EXPRESSIONS")->SetStringSelection("y");
                            Find<wxListBox>(shown, "TABLE_EXPRESSIONS")->SetStringSelection("z");
                            TypeInto(shown, Rows, "5");
                            TypeInto(shown, Start, "3");
                            TypeInto(shown, End, "1");
                        }});
    driver.Arm();
    const auto data = CreateTableData(document.Get(), nullptr);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetMinimum(), 1);
    EXPECT_EQ(data->GetMaximum(), 3);
    EXPECT_EQ(data->GetRows(), 5);
    EXPECT_EQ(data->GetVariable().GetNameText(), L"x");
    EXPECT_EQ(OutputNames(*data), (std::vector<wxString>{"y", "z"}));
}

TEST_F(TableDialog, WithEverythingDeselectedNoTableIsMade)
{
    Figure();
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto* list = Find<wxListBox>(shown, "TABLE_EXPRESSIONS");
                            for (unsigned index = 0; index < list->GetCount(); ++index)
                                list->Deselect(static_cast<int>(index));
                            TypeInto(shown, Rows, "5");
                        }});
    driver.Arm();
    EXPECT_EQ(CreateTableData(document.Get(), nullptr), nullptr);
}

TEST_F(TableDialog, EditingShowsTheTablesChoicesWithItsVariableFixed)
{
    Figure();
    tqVariable x;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"x", x));
    auto data = std::make_shared<tqTableData>();
    data->SetVariable(x);
    data->SetRange(0.5, 1);
    data->SetRows(4);
    tqResult z;
    ASSERT_TRUE(document->FindExpressionResult("z", z));
    data->AddResult(z);
    wxString start;
    bool choiceEnabled = true;
    wxString chosen;
    std::vector<wxString> selected;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            start = FieldText(shown, Start);
                            chosen = Find<wxChoice>(shown, "TABLE_VARIABLES")->GetStringSelection();
                            choiceEnabled = Find<wxChoice>(shown, "TABLE_VARIABLES")->IsEnabled();
                            selected = ListedEntries(shown, true);
                        }},
                       wxID_CANCEL);
    driver.Arm();
    tqTableDialog dialog(document.Get(), nullptr, "Edit Table");
    EXPECT_FALSE(dialog.EditExisting(data));
    EXPECT_TRUE(start.StartsWith("0.5")) << start;
    EXPECT_EQ(chosen, "x");
    EXPECT_FALSE(choiceEnabled);
    EXPECT_EQ(selected, (std::vector<wxString>{"z"}));
    EXPECT_EQ(OutputNames(*data), (std::vector<wxString>{"z"}));
}

TEST_F(TableDialog, ATableWhoseVariableTheDocumentLostKeepsIt)
{
    Figure();
    const tqVariable lost(ZRName::FromText(L"q"), SymScalar(std::wstring(L"q"), ZRReal(0)), false);
    auto data = std::make_shared<tqTableData>();
    data->SetVariable(lost);
    data->SetRange(0, 1);
    data->SetRows(3);
    tqResult y;
    ASSERT_TRUE(document->FindExpressionResult("y", y));
    data->AddResult(y);
    wxString chosen;
    ModalDriver driver({[&](wxDialog& shown)
                        { chosen = Find<wxChoice>(shown, "TABLE_VARIABLES")->GetStringSelection(); }});
    driver.Arm();
    tqTableDialog dialog(document.Get(), nullptr, "Edit Table");
    dialog.EditExisting(data);
    EXPECT_EQ(chosen, "q");
    EXPECT_EQ(data->GetVariable().GetNameText(), L"q");
    // No entry depends on the lost variable: the table keeps its columns.
    EXPECT_EQ(OutputNames(*data), (std::vector<wxString>{"y"}));
}
} // namespace
