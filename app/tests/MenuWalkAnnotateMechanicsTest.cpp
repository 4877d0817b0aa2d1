// The Annotate and Mechanics menus walked with the keyboard over a small
// figure (see MenuWalk.h), also with a point and with the distance
// constraint selected, which the mechanics inputs and outputs take.

#include <gtest/gtest.h>

#include "app/tests/MenuWalk.h"

namespace
{
class MenuWalkAnnotateMechanics : public MenuWalk
{
};

TEST_F(MenuWalkAnnotateMechanics, EveryEntryRunsAndClosesWhatItOpens)
{
    Walk({"Annotate", "Mechanics"}, {Selected::Nothing, Selected::Side, Selected::Point, Selected::Constraint});
}
} // namespace
