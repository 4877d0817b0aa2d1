#include "geometry/constructions/linked_construction.h"

#include "geometry/solver/edge.h"

linked_construction::linked_construction(gobject* target, std::initializer_list<edge*> links)
    : target_object(target), far_ends(links.size(), nullptr)
{
    for (edge* each : links)
        this->links.emplace_back(each);
}

bool linked_construction::ready() const
{
    for (const gobject* end : far_ends)
        if (!end || !end->is_defined())
            return false;
    return true;
}

void linked_construction::carry_pending()
{
    target()->clear_flag(gobject::DefinedFlag);
    target()->clear_status(gobject::EvaluatedStatus);
    construction::carry_pending();
}

void linked_construction::reset()
{
    for (std::size_t i = 0; i < links.size(); ++i)
        far_ends[i] = link(i)->OtherEnd(target());
    flagged = false;
}

edge* linked_construction::link(std::size_t i) const
{
    return static_cast<edge*>(links[i].Get());
}

s_point linked_construction::far_point(std::size_t i) const
{
    return far_ends[i]->get_point();
}

void linked_construction::mark_target_defined()
{
    target()->set_flag(gobject::DefinedFlag);
    target()->set_status(gobject::EvaluatedStatus);
    record_defined();
}
