#include "geometry/symedges/zero_angle_group.h"

#include "algebra/scalar/FlaggedSymScalar.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/symedges/SymAngle.h"

namespace
{
bool has_end(const gobject* angle, const gobject* object)
{
    const auto* link = static_cast<const edge*>(angle);
    return link->first() == object || link->second() == object;
}

gobject* far_end(gobject* member)
{
    return static_cast<edge*>(member)->second();
}

// Orphans are tagged, tagged objects deleted, and deleted ones leave the
// list after their removal notice.
void purge_list(gob_list& list)
{
    for (gobject* object : list.all())
    {
        if (object->has_flag(gobject::OrphanMark))
            object->set_flag(gobject::DeleteMark);
        if (object->has_flag(gobject::DeleteMark))
            object->set_state(gobject::DeletedState);
    }
}

void remove_deleted(gob_list& list)
{
    for (gobject* object : list.all())
    {
        if (!object->is_deleted())
            continue;
        object->on_removed();
        list.remove(object);
    }
}
} // namespace

bool zero_angle_group::touches(const gobject* object) const
{
    for (gobject* angle : angles.all())
        if (has_end(angle, object))
            return true;
    return false;
}

void zero_angle_group::select_zero_angles_at(const gobject* object)
{
    for (gobject* angle : angles.all())
        if (has_end(angle, object))
            angle->set_status(SelectedStatus);
}

void zero_angle_group::mark_selected(constraint_engine&)
{
    if (is_selected())
    {
        for (gobject* member : member_edges.all())
            member->set_status(SelectedStatus);
        set_flag(DeleteMark);
    }
    for (gobject* member : member_edges.all())
    {
        if (!member->is_selected())
            continue;
        member->set_flag(DeleteMark);
        select_zero_angles_at(far_end(member));
    }
}

void zero_angle_group::purge()
{
    purge_list(member_edges);
    remove_deleted(member_edges);
    remove_deleted(angles);
}

void zero_angle_group::build_zero_angles(constraint_engine& engine)
{
    const std::vector<gobject*> chain = member_edges.all();
    bool added = true;
    for (size_t i = 1; i < chain.size() && added; ++i)
    {
        gobject* later = far_end(chain[i]);
        if (touches(later))
            continue;
        auto* angle = new SymAngle(far_end(chain[i - 1]), later, FlaggedSymScalar(SymScalar(0), 0));
        const RefCountPtr hold(angle);
        added = engine.add_object_if_new(angle);
        angles.append(angle);
    }
}

void zero_angle_group::mark_all(gob_list& groups, constraint_engine& engine)
{
    for (gobject* group : groups.all())
        static_cast<zero_angle_group*>(group)->mark_selected(engine);
}

void zero_angle_group::purge_all(gob_list& groups)
{
    for (gobject* group : groups.all())
        static_cast<zero_angle_group*>(group)->purge();
    purge_list(groups);
    remove_deleted(groups);
}

void zero_angle_group::build_all(gob_list& groups, constraint_engine& engine)
{
    for (gobject* group : groups.all())
        static_cast<zero_angle_group*>(group)->build_zero_angles(engine);
}
