// The mechanics commands through the view's command table: when each is
// enabled, the inputs with their fresh values and value editor, the
// spring-damper-actuator parameters dialog and its defaults, and the
// velocity and acceleration chosen by the kind of constraint.

#include "algebra/expr/SymExpression.h"
#include "dialogs/items/tqSpringDamperActuatorDialog.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/tqLineSegment.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/quantities/tqDirection.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/mechanics/MassObject.h"
#include "view/core/ModeKinds.h"
#include "view/tests/DrawingToolFixture.h"
#include "view/tests/ValueTyping.h"

#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <map>
#include <string>

namespace
{
// A and B 3 units apart on the x axis, C 4 units above A and D above B:
// the segments AB and CD are parallel, AB and AC meet at A. The segment EF
// carries a distance, a slope, a direction and an angle constraint's
// worth of lines elsewhere.
class MechanicsCommands : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        items["A"] = Point(0, 0);
        items["B"] = Point(3, 0);
        items["C"] = Point(0, 4);
        items["D"] = Point(3, 4);
        items["AB"] = Doc().AddLineSegment(items["A"], items["B"]).lock();
        items["AC"] = Doc().AddLineSegment(items["A"], items["C"]).lock();
        items["CD"] = Doc().AddLineSegment(items["C"], items["D"]).lock();
        Settle();
        for (const auto& [name, item] : items)
            EXPECT_TRUE(item) << name;
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    tqItemPtr Point(double x, double y) { return Doc().AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock(); }
    void Select(const std::vector<std::string>& names)
    {
        std::vector<tqItemWeakPtr> selected;
        for (const std::string& name : names)
            selected.push_back(items.at(name));
        Doc().SetItemsSelected(selected, true, true);
        Doc().SelectionChanged();
    }
    bool Enabled(const char* command)
    {
        wxUpdateUIEvent update(XRCID(command));
        view->ProcessEvent(update);
        return update.GetSetEnabled() && update.GetEnabled();
    }
    // A value editor is open: the plain text control or an edit mode.
    bool Editing()
    {
        const int kind = view->GetCurrentModeKind();
        return view->GetInPlaceEditor() || kind == ModeKind::EditSymbolic || kind == ModeKind::EditExpression;
    }
    static std::wstring Text(const SymExpression& expression) { return expression.Print(15); }

    std::map<std::string, tqItemPtr> items;
};

struct EnablingCase
{
    const char* what;
    const char* command;
    std::vector<std::string> selection;
    bool enabled;
};

class MechanicsEnabling : public MechanicsCommands, public testing::WithParamInterface<EnablingCase>
{
};

TEST_P(MechanicsEnabling, FollowsTheSelectionType)
{
    Select(GetParam().selection);
    EXPECT_EQ(Enabled(GetParam().command), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MechanicsEnabling,
    testing::Values(EnablingCase{"force_on_a_point", "MECHANICS_APPLIED_FORCE", {"A"}, true},
                    EnablingCase{"mass_on_a_segment", "MECHANICS_MASS", {"AB"}, false},
                    EnablingCase{"torque_on_a_segment", "MECHANICS_APPLIED_TORQUE", {"AB"}, true},
                    EnablingCase{"moment_on_a_point", "MECHANICS_MOMENT", {"A"}, false},
                    // One segment has the two-points code, but a spring joins two
                    // selected items, which it does not take from the segment's ends.
                    EnablingCase{"spring_on_one_segment", "MECHANICS_SPRING", {"AB"}, false},
                    EnablingCase{"spring_between_two_points", "MECHANICS_SPRING", {"A", "B"}, true},
                    EnablingCase{"actuator_between_lines", "MECHANICS_ACTUATOR", {"AB", "CD"}, true},
                    EnablingCase{"damper_on_a_point", "MECHANICS_DAMPER", {"A"}, false},
                    EnablingCase{"velocity_on_a_point", "MECHANICS_VELOCITY_ACCELERATION", {"A"}, false},
                    EnablingCase{"pin_reaction_point_and_line", "MECHANICS_PIN_REACTION_REAL", {"C", "AB"}, true},
                    EnablingCase{"pin_reaction_two_points", "MECHANICS_PIN_REACTION_SYMBOLIC", {"A", "B"}, false},
                    EnablingCase{"velocity_measure_of_a_point", "MECHANICS_VELOCITY_ACCELERATION_REAL", {"A"}, true},
                    EnablingCase{"velocity_measure_of_two_points", "MECHANICS_VELOCITY_ACCELERATION_SYMBOLIC",
                                 {"A", "B"}, false}),
    [](const testing::TestParamInfo<EnablingCase>& info) { return std::string(info.param.what); });

TEST_F(MechanicsCommands, NothingIsEnabledWithoutADocument)
{
    tqDrawView bare;
    wxUpdateUIEvent update(XRCID("MECHANICS_MASS"));
    bare.OnUpdateMechanicsCommand(update);
    EXPECT_TRUE(update.GetSetEnabled());
    EXPECT_FALSE(update.GetEnabled());
}

// Sets the dialog's part switches, then answers it.
class AnswerSpringDialog : public wxExpectModalBase<tqSpringDamperActuatorDialog, AnswerSpringDialog>
{
public:
    AnswerSpringDialog(std::map<wxString, bool> switches, int answer, std::vector<wxString>* titles)
        : switches(std::move(switches)), answer(answer), titles(titles)
    {
    }

protected:
    int OnInvoked(tqSpringDamperActuatorDialog* dialog) const override
    {
        titles->push_back(dialog->GetTitle());
        for (const auto& [name, on] : switches)
            dialog->GetGrid()->SetPropertyValue(name, on);
        return answer;
    }

private:
    std::map<wxString, bool> switches;
    int answer;
    std::vector<wxString>* titles;
};

// What a spring command makes between two items, with the dialog's
// switches changed as given: the parts present and the spring's natural
// length.
struct SpringCase
{
    const char* what;
    const char* command;
    std::vector<std::string> selection;
    std::map<wxString, bool> switches;
    bool spring;
    bool damper;
    bool actuator;
    double length;
};

class MechanicsSprings : public MechanicsCommands, public testing::WithParamInterface<SpringCase>
{
};

TEST_P(MechanicsSprings, TakeTheDialogsPartsWithTheirDefaults)
{
    const SpringCase& current = GetParam();
    Select(current.selection);
    std::vector<wxString> titles;
    std::vector<tqItemPtr> added;
    wxTEST_DIALOG(added = Added([&] { Run(current.command); }),
                  AnswerSpringDialog(current.switches, wxID_OK, &titles));
    EXPECT_EQ(titles, std::vector<wxString>{"Spring-Damper-Actuator Parameters"});
    ASSERT_EQ(added.size(), 1u);
    const auto made = std::dynamic_pointer_cast<tqSpringDamperActuator>(added[0]);
    ASSERT_TRUE(made);
    tqSpringDamperActuatorValues values;
    made->ReadValues(values);
    SymScalar length, constant, coefficient, force, distance, velocity;
    ASSERT_EQ(values.GetSpring(length, constant), current.spring);
    ASSERT_EQ(values.GetDamper(coefficient), current.damper);
    ASSERT_EQ(values.GetActuator(force, distance, velocity), current.actuator);
    if (current.spring)
    {
        EXPECT_NEAR(length.Value().Value(), current.length, 1e-9);
        EXPECT_NEAR(constant.Value().Value(), 1.0, 1e-12);
    }
    if (current.damper)
        EXPECT_NEAR(coefficient.Value().Value(), 1.0, 1e-12);
    if (current.actuator)
        for (const SymScalar* value : {&force, &distance, &velocity})
            EXPECT_NEAR(value->Value().Value(), 1.0, 1e-12);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Spring-Damper-Actuator"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MechanicsSprings,
    testing::Values(
        SpringCase{"spring_between_points", "MECHANICS_SPRING", {"A", "B"}, {}, true, false, false, 3.0},
        SpringCase{"spring_between_parallel_lines", "MECHANICS_SPRING", {"AB", "CD"}, {}, true, false, false, 4.0},
        SpringCase{"spring_between_meeting_lines", "MECHANICS_SPRING", {"AB", "AC"}, {}, true, false, false, 0.0},
        SpringCase{"damper_alone", "MECHANICS_DAMPER", {"A", "B"}, {}, false, true, false, 0.0},
        SpringCase{"damper_with_the_actuator_enabled", "MECHANICS_DAMPER", {"A", "B"},
                   {{"ACTUATOR_ENABLED", true}}, false, true, true, 0.0},
        SpringCase{"actuator_alone", "MECHANICS_ACTUATOR", {"A", "D"}, {}, false, false, true, 0.0},
        SpringCase{"all_three", "MECHANICS_SPRING_DAMPER_ACTUATOR", {"B", "D"}, {}, true, true, true, 4.0},
        SpringCase{"all_three_with_the_damper_disabled", "MECHANICS_SPRING_DAMPER_ACTUATOR", {"A", "B"},
                   {{"DAMPER_ENABLED", false}}, true, false, true, 3.0}),
    [](const testing::TestParamInfo<SpringCase>& info) { return std::string(info.param.what); });

TEST_F(MechanicsCommands, ASpringOfOneSegmentAsksNothingAndMakesNothing)
{
    Select({"AB"});
    // Any dialog shown here fails the test as unexpected.
    wxTestingModalHook hook(__FILE__, __LINE__, __func__);
    EXPECT_TRUE(Added([&] { Run("MECHANICS_SPRING"); }).empty());
    hook.CheckUnmetExpectations();
    EXPECT_TRUE(Steps().empty());
}

TEST_F(MechanicsCommands, ASpringDialogCancelledCreatesNothing)
{
    Select({"A", "B"});
    std::vector<wxString> titles;
    std::vector<tqItemPtr> added;
    wxTEST_DIALOG(added = Added([&] { Run("MECHANICS_SPRING"); }), AnswerSpringDialog({}, wxID_CANCEL, &titles));
    EXPECT_EQ(titles.size(), 1u);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(Steps().empty());
}

// A constraint made for the test, and what velocity the command gives it:
// a new variable of the name series, or a pair of them.
struct MotionCase
{
    const char* what;
    std::function<tqItemWeakPtr(tqDoc&, std::map<std::string, tqItemPtr>&)> constrain;
    int32_t series;
    bool pair;
    const wchar_t* letters;
};

class MechanicsMotion : public MechanicsCommands, public testing::WithParamInterface<MotionCase>
{
};

TEST_P(MechanicsMotion, NamesTheVelocityAfterTheConstraintsQuantity)
{
    const MotionCase& current = GetParam();
    const tqItemPtr constraint = current.constrain(Doc(), items).lock();
    ASSERT_TRUE(constraint);
    Settle();
    stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    Doc().SetItemsSelected({constraint}, true, true);
    Doc().SelectionChanged();
    EXPECT_TRUE(Enabled("MECHANICS_VELOCITY_ACCELERATION"));
    // The names the series offer now are the ones the command takes.
    EngineFacade& facade = *Doc().GetEngine();
    std::wstring expectedVelocity;
    std::wstring expectedAcceleration = L"0";
    if (current.pair)
    {
        std::vector<ZRName> names;
        ASSERT_TRUE(facade.NextNameArray(current.series, names));
        ASSERT_GE(names.size(), 2u);
        expectedVelocity = Text(SymExpression(SymVector(SymScalar(names[0], ZRReal(1)), SymScalar(names[1], ZRReal(1)))));
        expectedAcceleration = Text(SymExpression(SymVector(SymScalar(0), SymScalar(0))));
    }

    const std::vector<tqItemPtr> added = Added([&] { Run("MECHANICS_VELOCITY_ACCELERATION"); });
    ASSERT_EQ(added.size(), 1u);
    const auto motion = std::dynamic_pointer_cast<tqVelocityAcceleration>(added[0]);
    ASSERT_TRUE(motion);
    SymExpression velocity;
    SymExpression acceleration;
    ASSERT_TRUE(motion->GetValues(velocity, acceleration));
    // A single name is asked of its series by the command itself: it
    // starts with one of the series' letters.
    if (current.pair)
        EXPECT_EQ(Text(velocity), expectedVelocity);
    else
        EXPECT_NE(std::wstring(current.letters).find(Text(velocity).substr(0, 1)), std::wstring::npos)
            << Text(velocity);
    EXPECT_EQ(Text(acceleration), expectedAcceleration);
}

tqValueObjectPtr Value(double value)
{
    return tqValueObjectPtr(SymExpression(SymScalar(ZRReal(value))), GetCurrentAngleMode());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MechanicsMotion,
    testing::Values(
        MotionCase{"slope", [](tqDoc& doc, auto& items)
                   { return doc.AddDirectionConstraint(items["AC"], tqDirection::Slope, Value(0)); },
                   15, false, L"vw"},
        MotionCase{"direction", [](tqDoc& doc, auto& items)
                   { return doc.AddDirectionConstraint(items["AC"], tqDirection::Direction, Value(1)); },
                   16, false, L"\x3C9"},
        MotionCase{"distance", [](tqDoc& doc, auto& items)
                   { return doc.AddDistanceConstraint(items["A"], items["D"], Value(5)); },
                   15, false, L"vw"},
        MotionCase{"coordinate", [](tqDoc& doc, auto& items)
                   {
                       return doc.AddCoordinateConstraint(
                           items["D"],
                           tqValueObjectPtr(SymExpression(SymVector(SymScalar(3), SymScalar(4))), GetCurrentAngleMode()));
                   },
                   19, true, L""}),
    [](const testing::TestParamInfo<MotionCase>& info) { return std::string(info.param.what); });

TEST_F(MechanicsCommands, AMassStartsAtOneAndItsValueIsTypedInItsOwnStep)
{
    Select({"A"});
    const std::vector<tqItemPtr> added = Added([&] { Run("MECHANICS_MASS"); });
    ASSERT_EQ(added.size(), 1u);
    const auto mass = std::dynamic_pointer_cast<tqMass>(added[0]);
    ASSERT_TRUE(mass && mass->GetMassObject());
    EXPECT_EQ(Text(SymExpression(mass->GetMassObject()->parameter())).substr(0, 1), L"m");
    EXPECT_NEAR(mass->GetMassObject()->parameter().Value().Value(), 1.0, 1e-12);
    // The value editor is open over the select tool; the step waits for it.
    EXPECT_TRUE(Steps().empty());
    ASSERT_TRUE(Editing());
    TypeIntoValue(*view, simulator, '5');
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Mass"});
    EXPECT_NEAR(mass->GetMassObject()->parameter().Value().Value(), 5.0, 1e-12);
}

TEST_F(MechanicsCommands, EscapeOnANewMassTakesTheMassBack)
{
    Select({"A"});
    const std::vector<tqItemPtr> added = Added([&] { Run("MECHANICS_MASS"); });
    ASSERT_EQ(added.size(), 1u);
    ASSERT_TRUE(Editing());
    TypeIntoValue(*view, simulator, WXK_ESCAPE);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(ItemsOf<tqMass>().empty());
}

TEST_F(MechanicsCommands, AMassOnASegmentMakesNothing)
{
    Select({"AB"});
    EXPECT_TRUE(Added([&] { Run("MECHANICS_MASS"); }).empty());
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(Editing());
}
// An empty figure, whose document has made no engine facade yet.
class MechanicsWithoutEngine : public DrawingToolFixture
{
};

TEST_F(MechanicsWithoutEngine, AMassNeedsTheEngineFacade)
{
    ASSERT_EQ(Doc().ExistingEngine(), nullptr);
    EXPECT_TRUE(Added([&] { Run("MECHANICS_MASS"); }).empty());
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(Doc().ExistingEngine(), nullptr);
}
} // namespace
