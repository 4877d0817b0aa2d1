#pragma once

#include "geometry/constructions/gcirc_construction.h"
#include "geometry/solver/object_shape.h"
#include "numeric/s_line.h"

// The common part of the constructions of a line, segment or vector: the
// target's line as it is now, and the store of a new line.
class gline_construction : public gcirc_construction
{
public:
    using gcirc_construction::gcirc_construction;

protected:
    // The target's current line with a unit normal.
    s_line current_line() const { return object_shape::unit_line(*target()); }
    // A successful evaluation: the new line becomes the target's value.
    void store(const s_line& line)
    {
        record_defined();
        geometry().set_geometry(line);
    }
};
