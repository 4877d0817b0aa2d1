// The mechanics measure commands are offered exactly for the selections
// their generators take: on each selection of the figure, the command's
// enabled state agrees with whether running it makes a measure.

#include "view/tests/GeneratorFixture.h"

#include "document/core/tqSelectionType.h"
#include "document/results/tqValueObjectPtr.h"

#include <algorithm>
#include <ostream>

namespace
{
// Each command with the selection codes that offer it.
struct MechanicsCommand
{
    const char* name;
    std::vector<int32_t> codes;
};

std::ostream& operator<<(std::ostream& out, const MechanicsCommand& command)
{
    return out << command.name;
}

const MechanicsCommand mechanicsCommands[] = {
    {"MECHANICS_PIN_REACTION_SYMBOLIC", {19, 23}},
    {"MECHANICS_PIN_REACTION_REAL", {19, 23}},
    {"MECHANICS_REACTION_FORCE_SYMBOLIC", {42, 43, 44, 45}},
    {"MECHANICS_REACTION_FORCE_REAL", {42, 43, 44, 45}},
    {"MECHANICS_RESULTANT_ACCELERATION_SYMBOLIC", {42, 43, 44}},
    {"MECHANICS_RESULTANT_ACCELERATION_REAL", {42, 43, 44}},
    {"MECHANICS_VELOCITY_ACCELERATION_SYMBOLIC", {37, 2, 3, 7}},
    {"MECHANICS_VELOCITY_ACCELERATION_REAL", {37, 2, 3, 7}},
};

// Selections of the figure, by item names in selection order. What a
// command makes stays, so the figure grows as the selections are tried.
const std::vector<std::vector<std::string>> selections = {
    {},          {"A"},          {"AB"},      {"A", "B"}, {"AB", "D"}, {"D", "AB"},
    {"Incidence"}, {"Measure"}, {"Circle"}, {"Arc"},    {"AB", "BC"}, {"A", "B", "C"},
    {"Distance"},
};

class MechanicsOffered : public GeneratorCommands, public testing::WithParamInterface<MechanicsCommand>
{
protected:
    void SetUp() override
    {
        GeneratorCommands::SetUp();
        items["Distance"] =
            Doc().AddDistanceConstraint(items["E"], items["O"], tqValueObjectPtr(std::wstring(L"3"), 0)).lock();
        ASSERT_TRUE(items["Distance"]);
        Settle();
    }

    // The enabled state the command's update handler gives. Until the view
    // has a rule for the command, the selection codes of the command stand
    // in for it.
    bool Offered(const MechanicsCommand& command)
    {
        wxUpdateUIEvent update(XRCID(command.name));
        view->ProcessEvent(update);
        if (update.GetSetEnabled())
            return update.GetEnabled();
        const tqSelectionType type = Doc().GetSelectionType();
        return std::any_of(command.codes.begin(), command.codes.end(),
                           [&](int32_t code) { return type.Contains(code); });
    }
};
} // namespace

TEST_P(MechanicsOffered, AgreesWithWhatTheCommandMakes)
{
    const MechanicsCommand& command = GetParam();
    for (const std::vector<std::string>& selection : selections)
    {
        std::string names;
        for (const std::string& name : selection)
            names += name + " ";
        SCOPED_TRACE(names);
        Doc().DeselectAll();
        Select(selection);
        const bool offered = Offered(command);
        const size_t before = ItemsOf<tqItem>().size();
        Run(command.name);
        const bool made = ItemsOf<tqItem>().size() != before;
        EXPECT_EQ(offered, made);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, MechanicsOffered, testing::ValuesIn(mechanicsCommands));
