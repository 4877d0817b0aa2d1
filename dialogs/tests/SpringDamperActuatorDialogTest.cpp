// The spring-damper-actuator parameters dialog: what its grid shows of a
// record, what OK hands back, the texts it refuses, and the edit of a real
// item through the image's target.

#include "algebra/scalar/SymScalar.h"
#include "dialogs/DialogsLibrary.h"
#include "dialogs/items/tqDialogsImageDialogs.h"
#include "dialogs/items/tqSpringDamperActuatorDialog.h"
#include "dialogs/tests/FigureScope.h"
#include "document/core/tqDoc.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/results/ExpressionText.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "render/images/mechanics/tqSpringDamperActuatorImages.h"

#include <gtest/gtest.h>
#include <memory>
#include <wx/propgrid/property.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/GridDriver.h"
#include "dialogs/tests/GridRowsShown.h"
#include "dialogs/tests/ModalDriver.h"

namespace
{
SymScalar Scalar(const wxString& text)
{
    SymScalar scalar;
    EXPECT_TRUE(ParseScalarText(text, scalar, 0)) << text;
    return scalar;
}

wxString Text(const SymScalar& value)
{
    return wxString(value.AsString(15));
}

// A spring of natural length 2 and constant k, and a damper and an actuator
// that are not present but hold values of their own.
tqSpringDamperActuatorValues SpringOnly()
{
    tqSpringDamperActuatorValues values;
    values.SetSpring(SymScalar(2), Scalar("k"), true);
    values.SetDamper(Scalar("c/3"), false);
    values.SetActuator(SymScalar(7), Scalar("d"), SymScalar(0), false);
    return values;
}

tqSpringDamperActuatorDialog& Shown(wxDialog& dialog)
{
    return dynamic_cast<tqSpringDamperActuatorDialog&>(dialog);
}

// Clicks OK the way the button does, within the step, so that a message box
// it raises is answered by the caller's expectation.
void PressOk(wxDialog& dialog)
{
    auto* ok = dialog.FindWindow(wxID_OK);
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(ok);
    ok->GetEventHandler()->ProcessEvent(click);
}

void SetSwitch(wxDialog& dialog, const wxString& name, bool on)
{
    Shown(dialog).GetGrid()->SetPropertyValue(name, on);
}

class SpringDamperActuatorDialogTest : public ::testing::Test
{
protected:
    // Shows the dialog on the record, runs the steps, ends with the button
    // and answers what ShowModal answered; read holds GetValues after OK.
    int Run(const tqSpringDamperActuatorValues& values, std::vector<ModalDriver::Step> steps,
            int endButton = wxID_OK)
    {
        tqSpringDamperActuatorDialog dialog(nullptr, values, "Parameters");
        ModalDriver driver(std::move(steps), endButton);
        driver.Arm();
        const int answer = dialog.ShowModal();
        EXPECT_TRUE(driver.Found());
        if (answer == wxID_OK)
            dialog.GetValues(read);
        return answer;
    }

    tqSpringDamperActuatorValues read;
};
} // namespace

TEST_F(SpringDamperActuatorDialogTest, ARecordWithOnlyTheSpringShowsAllThreeParts)
{
    tqSpringDamperActuatorDialog dialog(nullptr, SpringOnly(), "Parameters");
    wxPropertyGrid* grid = dialog.GetGrid();
    for (const char* category : {"SPRING_", "DAMPER_", "ACTUATOR_"})
    {
        wxPGProperty* row = grid->GetPropertyByName(category);
        ASSERT_NE(row, nullptr) << category;
        EXPECT_TRUE(row->IsCategory());
    }
    EXPECT_EQ(grid->GetPropertyByName("SPRING_")->GetLabel(), "Spring");
    EXPECT_EQ(grid->GetPropertyByName("ACTUATOR_VELOCITY")->GetLabel(), "Velocity");
    EXPECT_TRUE(grid->GetPropertyValue("SPRING_ENABLED").GetBool());
    EXPECT_FALSE(grid->GetPropertyValue("DAMPER_ENABLED").GetBool());
    EXPECT_FALSE(grid->GetPropertyValue("ACTUATOR_ENABLED").GetBool());
    EXPECT_EQ(grid->GetPropertyValueAsString("SPRING_LENGTH"), "2");
    EXPECT_EQ(grid->GetPropertyValueAsString("SPRING_CONSTANT"), "k");
    EXPECT_EQ(grid->GetPropertyValueAsString("DAMPER_DAMPING"), Text(Scalar("c/3")));
    EXPECT_EQ(grid->GetPropertyValueAsString("ACTUATOR_FORCE"), "7");
    EXPECT_EQ(grid->GetPropertyValueAsString("ACTUATOR_DISTANCE"), "d");
    EXPECT_EQ(grid->GetPropertyValueAsString("ACTUATOR_VELOCITY"), "0");
    EXPECT_EQ(grid->GetSize().x, 400);
    EXPECT_EQ(grid->GetParent(), &dialog);
}

// At the default font the grid is as tall as its rows: the actuator's last
// row shows without scrolling, and the buttons below the grid.
TEST_F(SpringDamperActuatorDialogTest, EveryRowShowsWithoutScrolling)
{
    tqSpringDamperActuatorDialog dialog(nullptr, SpringOnly(), "Parameters");
    dialog.Show();
    Settle();
    wxPropertyGrid* grid = dialog.GetGrid();
    EXPECT_TRUE(RowsNotShown(*grid).empty()) << "first hidden row: " << RowsNotShown(*grid).front();
    EXPECT_TRUE(InsideItsWindow(*grid));
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(InsideItsWindow(*ok));
    EXPECT_GE(ok->GetScreenRect().y, grid->GetScreenRect().GetBottom());
    dialog.Hide();
}

TEST_F(SpringDamperActuatorDialogTest, AClearedPartComesBackClearWithZeroValues)
{
    ASSERT_EQ(Run(SpringOnly(), {[](wxDialog& dialog) { SetSwitch(dialog, "SPRING_ENABLED", false); }}), wxID_OK);
    SymScalar length(5), constant(5), damping(5);
    EXPECT_FALSE(read.GetSpring(length, constant));
    EXPECT_EQ(Text(length), "0");
    EXPECT_EQ(Text(constant), "0");
    // The damper was never enabled: its record value is not handed back.
    EXPECT_FALSE(read.GetDamper(damping));
    EXPECT_EQ(Text(damping), "0");
}

TEST_F(SpringDamperActuatorDialogTest, TypedTextsAreStoredAsExpressions)
{
    ASSERT_EQ(Run(SpringOnly(),
                  {[](wxDialog& dialog)
                   {
                       GridDriver grid(Shown(dialog).GetGrid());
                       EXPECT_TRUE(grid.Type("SPRING_CONSTANT", "k/2"));
                       SetSwitch(dialog, "ACTUATOR_ENABLED", true);
                       EXPECT_TRUE(grid.Type("ACTUATOR_FORCE", "3*m"));
                   }}),
              wxID_OK);
    SymScalar length, constant, force, distance, velocity;
    ASSERT_TRUE(read.GetSpring(length, constant));
    EXPECT_EQ(Text(constant), Text(Scalar("k/2")));
    EXPECT_EQ(Text(length), "2");
    ASSERT_TRUE(read.GetActuator(force, distance, velocity));
    EXPECT_EQ(Text(force), Text(Scalar("3*m")));
    EXPECT_EQ(Text(distance), "d");
}

TEST_F(SpringDamperActuatorDialogTest, CancelHandsNothingBack)
{
    tqSpringDamperActuatorDialog dialog(nullptr, SpringOnly(), "Parameters");
    ModalDriver driver({[](wxDialog& shown) { SetSwitch(shown, "SPRING_ENABLED", false); }}, wxID_CANCEL);
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

// A text of an enabled part that does not parse.
struct RefusedText
{
    const char* enabledSwitch;
    const char* row;
    const char* text;
    const char* label;
};

class SpringDamperActuatorRefusal : public SpringDamperActuatorDialogTest,
                                    public ::testing::WithParamInterface<RefusedText>
{
};

TEST_P(SpringDamperActuatorRefusal, IsRefusedUntilItsPartIsDisabled)
{
    const RefusedText& refused = GetParam();
    bool keptOpen = false;
    wxString selected;
    ASSERT_EQ(Run(SpringOnly(),
                  {[&](wxDialog& dialog)
                   {
                       wxPropertyGrid* grid = Shown(dialog).GetGrid();
                       SetSwitch(dialog, refused.enabledSwitch, true);
                       grid->SetPropertyValue(refused.row, wxString(refused.text));
                       grid->SelectProperty("SPRING_ENABLED");
                       wxTEST_DIALOG(PressOk(dialog), ExpectMessageBox("Please enter a valid expression.",
                                                                       wxString("Error in ") + refused.label));
                       keptOpen = dialog.IsModal();
                       if (wxPGProperty* row = grid->GetSelection())
                           selected = row->GetName();
                       SetSwitch(dialog, refused.enabledSwitch, false);
                   }}),
              wxID_OK);
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(selected, refused.row);
    SymScalar value;
    EXPECT_FALSE(read.GetDamper(value));
}

INSTANTIATE_TEST_SUITE_P(Texts, SpringDamperActuatorRefusal,
                         ::testing::Values(RefusedText{"SPRING_ENABLED", "SPRING_CONSTANT", "k/", "Spring Constant"},
                                           RefusedText{"DAMPER_ENABLED", "DAMPER_DAMPING", "", "Damping Coefficient"},
                                           RefusedText{"ACTUATOR_ENABLED", "ACTUATOR_VELOCITY", "v*(2",
                                                       "Velocity"}));

// A linear spring-damper-actuator between two points of a real document,
// edited through the dialog its image's target opens.
TEST(SpringDamperActuatorEndToEnd, TheTargetsDialogSetsTheItemsValuesAsOneUndoStep)
{
    FigureScope scope;
    InitializeDialogsLibrary();
    ASSERT_NE(dynamic_cast<tqDialogsImageDialogs*>(tqImageDialogs::Installed()), nullptr);
    TestDocument document;
    tqItemPtr spring;
    {
        tqDocUndo step(document.Get(), "Figure");
        const tqItemPtr first = FigureScope::Point(*document, 0, 0);
        const tqItemPtr second = FigureScope::Point(*document, 4, 0);
        spring = document->AddSpringDamperActuator(first, second, SpringOnly()).lock();
        step.unchanged = false;
    }
    ASSERT_TRUE(spring);
    // Undo restores the document's items afresh: the item is looked up.
    auto constantOf = [&]
    {
        const auto items = AllItemsOf<tqSpringDamperActuator>(*document);
        EXPECT_EQ(items.size(), 1u);
        tqSpringDamperActuatorValues values;
        if (!items.empty())
            items.front()->ReadValues(values);
        SymScalar length, constant;
        values.GetSpring(length, constant);
        return Text(constant);
    };
    const wxString before = constantOf();

    tqSpringDamperActuatorTarget target(spring, tqSpringDamperActuatorImage::SymbolSubpart, nullptr);
    wxString title;
    ModalDriver driver({[&](wxDialog& dialog)
                        {
                            title = dialog.GetTitle();
                            EXPECT_TRUE(GridDriver(Shown(dialog).GetGrid()).Type("SPRING_CONSTANT", "k/2"));
                        }});
    driver.Arm();
    EXPECT_EQ(target.Edit(document.Get(), nullptr), nullptr);
    EXPECT_TRUE(driver.Found());
    EXPECT_EQ(title, "Spring-Damper-Actuator Parameters");
    EXPECT_EQ(constantOf(), Text(Scalar("k/2")));

    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    EXPECT_EQ(constantOf(), before);
    FreeDialogsLibrary();
    EXPECT_EQ(tqImageDialogs::Installed(), nullptr);
}
