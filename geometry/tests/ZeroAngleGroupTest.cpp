#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/zero_angle_group.h"
#include "geometry/tests/SymEdgeTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A point on three lines, each incidence a member of one group.
class ZeroAngleGroupTest : public ::testing::Test
{
protected:
    ZeroAngleGroupTest()
    {
        point = new gpoint(s_point(0, 0));
        engine.add_object(point);
        for (double slope : {0.0, 0.1, 0.2})
        {
            auto* line = new given_line(slope, 1, 0);
            engine.add_object(line);
            lines.push_back(line);
            auto* member = new gincidence(point, line);
            engine.add_object(member);
            members.push_back(member);
            group->members().append(member);
        }
        groups.append(group);
    }

    std::vector<gobject*> angle_ends(size_t index)
    {
        auto* angle = static_cast<edge*>(group->zero_angles().all()[index]);
        return {angle->first(), angle->second()};
    }

    constraint_engine engine;
    gpoint* point = nullptr;
    std::vector<gobject*> lines;
    std::vector<gobject*> members;
    gob_list groups;
    zero_angle_group* group = new zero_angle_group;
};

// Consecutive members' lines are joined by exact zero angles; a second
// build adds none.
TEST_F(ZeroAngleGroupTest, BuildsZeroAnglesBetweenConsecutiveLines)
{
    zero_angle_group::build_all(groups, engine);
    ASSERT_EQ(group->zero_angles().all().size(), 2u);
    EXPECT_EQ(angle_ends(0), (std::vector<gobject*>{lines[0], lines[1]}));
    EXPECT_EQ(angle_ends(1), (std::vector<gobject*>{lines[1], lines[2]}));
    for (gobject* angle : group->zero_angles().all())
    {
        EXPECT_TRUE(static_cast<SymAngle*>(angle)->is_zero_angle());
        EXPECT_FALSE(angle->is_deleted());
    }
    EXPECT_TRUE(group->touches(lines[0]));
    EXPECT_FALSE(group->touches(point));

    zero_angle_group::build_all(groups, engine);
    EXPECT_EQ(group->zero_angles().all().size(), 2u);
}

// Once the engine refuses an angle (here: the same angle exists already),
// the rest of the walk makes none.
TEST_F(ZeroAngleGroupTest, StopsAfterARefusedAngle)
{
    engine.add_object(new SymAngle(lines[0], lines[1], FlaggedSymScalar(SymScalar(0), 0)));
    group->build_zero_angles(engine);
    ASSERT_EQ(group->zero_angles().all().size(), 1u);
    EXPECT_EQ(angle_ends(0), (std::vector<gobject*>{lines[0], lines[1]}));
}

// A selected member is tagged for deletion and selects the zero angles at
// its line; the other members stay.
TEST_F(ZeroAngleGroupTest, SelectedMemberTakesItsZeroAnglesAlong)
{
    zero_angle_group::build_all(groups, engine);
    members[2]->set_status(gobject::SelectedStatus);
    zero_angle_group::mark_all(groups, engine);
    EXPECT_TRUE(members[2]->has_flag(gobject::DeleteMark));
    EXPECT_FALSE(members[1]->has_flag(gobject::DeleteMark));
    EXPECT_FALSE(group->has_flag(gobject::DeleteMark));
    EXPECT_FALSE(group->zero_angles().all()[0]->is_selected());
    EXPECT_TRUE(group->zero_angles().all()[1]->is_selected());
}

// A selected group takes every member along and is tagged itself; purging
// then empties it and drops it from the facade's list.
TEST_F(ZeroAngleGroupTest, SelectedGroupGoesWithItsMembers)
{
    zero_angle_group::build_all(groups, engine);
    group->set_status(gobject::SelectedStatus);
    zero_angle_group::mark_all(groups, engine);
    for (gobject* member : members)
    {
        EXPECT_TRUE(member->is_selected());
        EXPECT_TRUE(member->has_flag(gobject::DeleteMark));
    }
    EXPECT_TRUE(group->has_flag(gobject::DeleteMark));
    RefCountPtr keep(group);
    zero_angle_group::purge_all(groups);
    EXPECT_TRUE(group->members().all().empty());
    EXPECT_EQ(groups.all().size(), 0u);
    EXPECT_TRUE(group->is_deleted());
}

// Purging deletes orphaned members, and drops the zero angles that the
// deletion protocol deleted.
TEST_F(ZeroAngleGroupTest, PurgeDropsOrphansAndDeletedAngles)
{
    zero_angle_group::build_all(groups, engine);
    members[0]->set_flag(gobject::OrphanMark);
    group->zero_angles().all()[1]->set_state(gobject::DeletedState);
    zero_angle_group::purge_all(groups);
    EXPECT_TRUE(members[0]->is_deleted());
    EXPECT_EQ(group->members().all(), (std::vector<gobject*>{members[1], members[2]}));
    ASSERT_EQ(group->zero_angles().all().size(), 1u);
    EXPECT_EQ(angle_ends(0), (std::vector<gobject*>{lines[0], lines[1]}));
    EXPECT_EQ(groups.all().size(), 1u);
}
} // namespace
