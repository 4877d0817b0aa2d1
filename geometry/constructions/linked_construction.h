#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_vector.h"

#include <initializer_list>
#include <vector>

class edge;

// The common part of the constructions that compute their target from the
// objects at the far ends of its links: the counted target and links, the
// far ends found at reset, readiness when every far end is defined, and
// the bookkeeping of success and failure in the target's flags.
class linked_construction : public construction
{
public:
    linked_construction(gobject* target, std::initializer_list<edge*> links);

    bool ready() const override;
    // Clears the target's defined flag and evaluated status, and records
    // the failure.
    void carry_pending() override;
    void reset() override;
    gobject* target() const override { return as_gobject(target_object); }

protected:
    edge* link(std::size_t i) const;
    gobject* far_end(std::size_t i) const { return far_ends[i]; }
    s_point far_point(std::size_t i) const;
    // Sets the target's defined flag and evaluated status, and records the
    // success.
    void mark_target_defined();

private:
    RefCountPtr target_object;
    std::vector<RefCountPtr> links;
    std::vector<gobject*> far_ends;
};
