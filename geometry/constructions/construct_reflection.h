#pragma once

#include "geometry/constructions/gcirc_construction.h"

// The mirror image of a point or line in a line. For a line the image keeps
// the sense the target's line has now.
class construct_reflection : public gcirc_construction
{
public:
    construct_reflection(gobject* source, gobject* mirror, gobject* target);

    bool ready() const override;
    void evaluate() override;
    void reset() override;

    gobject* mirror() const { return as_gobject(mirror_object); }
    gobject* source() const { return as_gobject(source_object); }
    // +1, or -1 when an image line runs against the reflected source line.
    int32_t orientation_sign() const { return orientation; }

private:
    s_line reflected_line() const;

    RefCountPtr mirror_object;
    RefCountPtr source_object;
    int32_t orientation = 1;
};
