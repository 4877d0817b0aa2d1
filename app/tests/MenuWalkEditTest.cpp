// The Edit menu walked with the keyboard over a small figure (see
// MenuWalk.h), with nothing, a side, the measurement and the distance
// constraint selected in turn: the conversions need the last two.

#include <gtest/gtest.h>

#include "app/tests/MenuWalk.h"

namespace
{
class MenuWalkEdit : public MenuWalk
{
};

TEST_F(MenuWalkEdit, EveryEntryRunsAndClosesWhatItOpens)
{
    const std::vector<Quiet> quiet = {
        {"EDIT_DELETE", Selected::Nothing,
         "offered whenever no conflict is resolved, as an in-place edit takes it over; nothing to delete"},
        {"EDIT_CLEAR_SELECTION", Selected::Nothing, "offered whenever no conflict is resolved; nothing to clear"},
        {"wxID_PASTE", Selected::Nothing, "offered whenever no conflict is resolved; the walk empties the clipboard"},
        {"wxID_PASTE", Selected::Side, "offered whenever no conflict is resolved; the walk empties the clipboard"},
        {"wxID_PASTE", Selected::Measurement,
         "offered whenever no conflict is resolved; the walk empties the clipboard"},
        {"wxID_PASTE", Selected::Constraint,
         "offered whenever no conflict is resolved; the walk empties the clipboard"},
    };
    Walk({"Edit"}, {Selected::Nothing, Selected::Side, Selected::Measurement, Selected::Constraint}, quiet);
}
} // namespace
