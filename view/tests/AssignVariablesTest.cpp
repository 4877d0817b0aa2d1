// The view's request for variable values: a dialog with one number row per
// variable, answered through the toolkit's modal test hook.

#include "document/variables/SymVariableArray.h"
#include "view/tests/CommandSupport.h"

#include <ostream>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>

namespace
{
struct Variable
{
    const wchar_t* name;
    double value;
    // What the user types into the variable's row.
    double typed;
};

struct AssignCase
{
    const char* what;
    std::vector<Variable> variables;
    // The rows the grid lists, top to bottom.
    std::vector<wxString> rows;
};

std::ostream& operator<<(std::ostream& out, const AssignCase& value)
{
    return out << value.what;
}

// Reads the grid's rows and types each variable's new value into the row
// of its name.
class AnswerAssignment : public wxExpectModalBase<wxDialog, AnswerAssignment>
{
public:
    AnswerAssignment(const std::vector<Variable>& variables, std::vector<wxString>& rows, wxString& title)
        : variables(variables), rows(&rows), title(&title)
    {
    }

protected:
    int OnInvoked(wxDialog* dialog) const override
    {
        *title = dialog->GetTitle();
        auto* grid = dynamic_cast<wxPropertyGrid*>(dialog->FindWindow("wxPropertyGrid"));
        EXPECT_NE(grid, nullptr);
        if (grid == nullptr)
            return wxID_OK;
        for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it)
            rows->push_back((*it)->GetLabel());
        for (const Variable& variable : variables)
            grid->ChangePropertyValue(wxString(variable.name), wxVariant(variable.typed));
        return wxID_OK;
    }

private:
    std::vector<Variable> variables;
    std::vector<wxString>* rows;
    wxString* title;
};

class AssignVariablesTest : public CommandFixture, public testing::WithParamInterface<AssignCase>
{
protected:
    void SetUp() override { OpenDocument(); }
};
} // namespace

TEST_P(AssignVariablesTest, EachVariableGetsItsOwnTypedValueBack)
{
    const std::vector<Variable>& given = GetParam().variables;
    SymVariableArray variables;
    variables.Resize(static_cast<int32_t>(given.size()));
    for (size_t index = 0; index < given.size(); ++index)
        variables.SetEntry(static_cast<int32_t>(index), SymScalar(given[index].name, ZRReal(given[index].value)));
    std::vector<wxString> rows;
    wxString title;
    if (given.empty())
    {
        int shown = 0;
        {
            const CountingDialogHook hook(shown);
            EXPECT_TRUE(view->AssignVariables(variables));
        }
        EXPECT_EQ(shown, 0);
    }
    else
    {
        wxTEST_DIALOG(EXPECT_TRUE(view->AssignVariables(variables)), AnswerAssignment(given, rows, title));
        EXPECT_EQ(title, "Assign Variables");
    }
    EXPECT_EQ(rows, GetParam().rows);
    ASSERT_EQ(variables.Count(), static_cast<int32_t>(given.size()));
    for (size_t index = 0; index < given.size(); ++index)
        EXPECT_DOUBLE_EQ(variables.EvaluateAt(static_cast<int32_t>(index)).Value(), given[index].typed)
            << wxString(given[index].name);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AssignVariablesTest,
    testing::Values(AssignCase{"none", {}, {}},
                    AssignCase{"one", {{L"t", 2.5, -4.25}}, {"t"}},
                    AssignCase{"unsorted",
                               {{L"c", 1, 30}, {L"a", 2, 10}, {L"b", 3, 20}},
                               {"a", "b", "c"}},
                    AssignCase{"one left as it was", {{L"y", 7, 7}, {L"x", 1, 0.5}}, {"x", "y"}}));
