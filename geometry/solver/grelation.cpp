#include "geometry/solver/grelation.h"

#include "geometry/constructions/construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gconcentric.h"

grelation::grelation(gobject* first, gobject* second, gobject* third)
    : members{RefCountPtr(first), RefCountPtr(second), RefCountPtr(third)}
{
}

edge* grelation::dependency(int32_t index) const
{
    return static_cast<edge*>(dependencies[index].Get());
}

bool follow_deleted_member(gobject& object, const RefCountPtr (&members)[3])
{
    if (object.has_flag(gobject::DeleteMark))
        return false;
    for (const RefCountPtr& held : members)
    {
        if (held && as_gobject(held)->has_flag(gobject::DeleteMark))
        {
            object.set_flag(gobject::DeleteMark);
            return true;
        }
    }
    return false;
}

bool grelation::propagate_delete_mark()
{
    return follow_deleted_member(*this, members);
}

void grelation::on_added(constraint_engine& engine)
{
    vertex::on_added(engine);
    for (int32_t i = 0; i < 3; ++i)
    {
        gobject* held = member(i);
        dependencies[i] = RefCountPtr(member_leads(i) ? new gdependency(held, this) : new gdependency(this, held));
        engine.add_object(as_gobject(dependencies[i]), true);
    }
}

void grelation::on_removed()
{
    for (RefCountPtr& held : dependencies)
        held = RefCountPtr();
    vertex::on_removed();
}

bool grelation::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() != 4)
        return false;
    if (build)
    {
        int32_t peeled = 0;
        if (dependency(2) && dependency(2)->is_done())
            peeled = 2;
        else if (dependency(1) && dependency(1)->is_done())
            peeled = 1;
        out = construction_for(peeled);
    }
    return true;
}
