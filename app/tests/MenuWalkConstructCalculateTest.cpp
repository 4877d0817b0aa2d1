// The Construct and Calculate menus walked with the keyboard over a small
// figure (see MenuWalk.h), also with the measurement selected, whose result
// settings the Calculate menu holds.

#include <gtest/gtest.h>

#include "app/tests/MenuWalk.h"

namespace
{
class MenuWalkConstructCalculate : public MenuWalk
{
};

TEST_F(MenuWalkConstructCalculate, EveryEntryRunsAndClosesWhatItOpens)
{
    const char* const same = "recalculates every result, which shows the same values in a figure that did not change";
    const std::vector<Quiet> quiet = {
        {"CALC_GO", Selected::Nothing, same},
        {"CALC_GO", Selected::Side, same},
        {"CALC_GO", Selected::Measurement, same},
    };
    Walk({"Construct", "Calculate"}, {Selected::Nothing, Selected::Side, Selected::Measurement}, quiet);
}
} // namespace
