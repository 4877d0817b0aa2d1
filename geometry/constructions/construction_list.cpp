#include "geometry/constructions/construction_list.h"

#include "geometry/constructions/construction.h"

#include <algorithm>
#include <atomic>

template <typename Action>
void construction_list::for_each(Action action) const
{
    ZRListIterator walk(*this);
    for (void* element = walk.First(); element; element = walk.Next())
        action(static_cast<construction*>(element));
}

construction_list::~construction_list()
{
    while (void* element = RemoveFirst())
        delete static_cast<construction*>(element);
}

uint64_t construction_list::next_stamp()
{
    // Plans are made on every thread that solves a figure.
    static std::atomic<uint64_t> drawn{0};
    return ++drawn;
}

void construction_list::prepend(construction* step)
{
    Prepend(step);
    stamp = next_stamp();
}

void construction_list::evaluate_all()
{
    for_each([](construction* step) { step->evaluate_step(); });
}

void construction_list::reset_all()
{
    for_each([](construction* step) {
        step->flagged = false;
        step->unmet = false;
        step->reset();
    });
}

void construction_list::after_plan_all()
{
    for_each([](construction* step) { step->after_plan(); });
}

void construction_list::append_all(construction_list& other)
{
    while (void* element = other.RemoveFirst())
        Append(element);
    stamp = next_stamp();
    other.stamp = next_stamp();
}

void construction_list::drop_last(int32_t count)
{
    RemoveLastUntil(Count() - std::max(count, 0), [](void* element) { delete static_cast<construction*>(element); });
    stamp = next_stamp();
}

bool construction_list::any_flagged() const
{
    bool found = false;
    for_each([&found](construction* step) { found = found || step->flagged; });
    return found;
}

bool construction_list::any_newly_defined() const
{
    bool found = false;
    for_each([&found](construction* step) { found = found || (step->defined && !step->was_defined); });
    return found;
}

std::vector<gobject*> construction_list::targets() const
{
    std::vector<gobject*> found;
    found.reserve(static_cast<size_t>(Count()));
    for_each([&found](construction* step) { found.push_back(step->target()); });
    return found;
}

std::vector<construction*> construction_list::steps() const
{
    std::vector<construction*> found;
    found.reserve(static_cast<size_t>(Count()));
    for_each([&found](construction* step) { found.push_back(step); });
    return found;
}

construction* construction_list::at(int32_t position) const
{
    construction* found = nullptr;
    int32_t current = 0;
    for_each([&](construction* step) {
        if (current++ == position)
            found = step;
    });
    return found;
}

bool construction_list::any_unmet() const
{
    bool found = false;
    for_each([&found](construction* step) { found = found || step->unmet; });
    return found;
}
