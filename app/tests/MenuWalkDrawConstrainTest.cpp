// The Draw and Constrain menus walked with the keyboard over a small figure (see
// MenuWalk.h).

#include <gtest/gtest.h>

#include "app/tests/MenuWalk.h"

namespace
{
class MenuWalkDrawConstrain : public MenuWalk
{
};

TEST_F(MenuWalkDrawConstrain, EveryEntryRunsAndClosesWhatItOpens)
{
    const char* const kept = "the select tool is current already, and choosing it again keeps it";
    const std::vector<Quiet> quiet = {
        {"EDIT_SELECT_MODE", Selected::Nothing, kept},
        {"EDIT_SELECT_MODE", Selected::Side, kept},
    };
    Walk({"Draw", "Constrain"}, {Selected::Nothing, Selected::Side}, quiet);
}
} // namespace
