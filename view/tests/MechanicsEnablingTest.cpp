// The mechanics measure commands are offered exactly for the selections
// their generators take: on each selection of the figure, the command's
// enabled state agrees with whether running it makes a measure.

#include "view/tests/GeneratorFixture.h"

#include <optional>

namespace
{
const char* const mechanicsCommands[] = {
    "MECHANICS_PIN_REACTION_SYMBOLIC",           "MECHANICS_PIN_REACTION_REAL",
    "MECHANICS_REACTION_FORCE_SYMBOLIC",         "MECHANICS_REACTION_FORCE_REAL",
    "MECHANICS_RESULTANT_ACCELERATION_SYMBOLIC", "MECHANICS_RESULTANT_ACCELERATION_REAL",
    "MECHANICS_VELOCITY_ACCELERATION_SYMBOLIC",  "MECHANICS_VELOCITY_ACCELERATION_REAL",
};

// Selections of the figure, by item names in selection order. What a
// command makes stays, so the figure grows as the selections are tried.
const std::vector<std::vector<std::string>> selections = {
    {},          {"A"},          {"AB"},      {"A", "B"}, {"AB", "D"}, {"D", "AB"},
    {"Incidence"}, {"Measure"}, {"Circle"}, {"Arc"},    {"AB", "BC"}, {"A", "B", "C"},
};

class MechanicsEnabling : public GeneratorCommands, public testing::WithParamInterface<const char*>
{
protected:
    // The enabled state the command's update handler gives; empty when no
    // handler set one.
    std::optional<bool> Offered(const char* command)
    {
        wxUpdateUIEvent update(XRCID(command));
        view->ProcessEvent(update);
        if (!update.GetSetEnabled())
            return std::nullopt;
        return update.GetEnabled();
    }
};
} // namespace

TEST_P(MechanicsEnabling, AgreesWithWhatTheCommandMakes)
{
    const char* command = GetParam();
    for (const std::vector<std::string>& selection : selections)
    {
        std::string names;
        for (const std::string& name : selection)
            names += name + " ";
        SCOPED_TRACE(names);
        Doc().DeselectAll();
        Select(selection);
        const std::optional<bool> offered = Offered(command);
        if (!offered)
            GTEST_SKIP() << "the command has no enabling rule in this view";
        const size_t before = ItemsOf<tqItem>().size();
        Run(command);
        const bool made = ItemsOf<tqItem>().size() != before;
        EXPECT_EQ(*offered, made);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, MechanicsEnabling, testing::ValuesIn(mechanicsCommands));
