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

private:
    s_line reflected_line() const;

    RefCountPtr mirror_object;
    RefCountPtr source_object;
    int32_t orientation = 1;
};
