#pragma once

#include "algebra/base/ZRList.h"

#include <cstdint>
#include <vector>

class construction;
class gobject;

// The solver's plan: constructions evaluated front to back. The engine puts
// each construction at the front as its target is taken, so every
// construction comes after those of the objects it reads. The list owns its
// constructions.
class construction_list : public ZRList
{
public:
    construction_list() = default;
    ~construction_list() override;

    // Takes ownership of the construction and puts it at the front.
    void prepend(construction* step);

    // evaluate_step on every construction, front to back. A construction
    // whose inputs are undefined leaves its target undefined, so the loss
    // reaches everything after it that reads the target in this one pass.
    void evaluate_all();
    // Clears flagged and unmet, then resets, every construction, front to
    // back.
    void reset_all();
    void after_plan_all();
    // Moves the other list's constructions to the back of this one, in
    // their order; the other list ends empty.
    void append_all(construction_list& other);
    // Destroys the last count constructions (all of them when there are
    // fewer).
    void drop_last(int32_t count);

    // Whether some construction placed its target in a new configuration.
    bool any_flagged() const;
    // Whether some construction produced a value now and had none before.
    bool any_newly_defined() const;
    // Whether some construction found its constraints impossible to meet.
    bool any_unmet() const;

    // The construction at the position, counted from the front; null outside.
    construction* at(int32_t position) const;
    // The constructions' targets, front to back: an object can read only
    // those before its own.
    std::vector<gobject*> targets() const;
    // The constructions, front to back.
    std::vector<construction*> steps() const;
    // A number that no other list and no other state of this list had:
    // every change of the list draws a new one, so that a table of its
    // steps is current while the number stays the same.
    uint64_t version() const { return stamp; }

private:
    static uint64_t next_stamp();
    uint64_t stamp = next_stamp();

    template <typename Action>
    void for_each(Action action) const;
};
