// The View menu walked with the keyboard over a small figure (see
// MenuWalk.h).

#include <gtest/gtest.h>

#include "app/tests/MenuWalk.h"

namespace
{
class MenuWalkView : public MenuWalk
{
};

TEST_F(MenuWalkView, EveryEntryRunsAndClosesWhatItOpens)
{
    Walk({"View"}, {Selected::Nothing, Selected::Side});
}
} // namespace
