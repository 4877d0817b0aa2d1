#pragma once

#include "geometry/constructions/gcirc_construction.h"

#include <memory>

class edge;

// The image of a source object under a transformation vertex, or, with the
// inverse flag, the object whose image the source is. An image line keeps
// the sense the target's line has now.
class construct_transformation_image : public gcirc_construction
{
public:
    construct_transformation_image(gobject* transformation, gobject* source, gobject* target, int32_t inverse);

    bool ready() const override;
    void evaluate() override;
    void reset() override;

    gobject* transformation() const { return as_gobject(transformation_object); }
    gobject* source() const { return as_gobject(source_object); }
    // 1 when the target is the source of the image pair.
    int32_t inverse_flag() const { return inverse; }
    // +1, or -1 when an image line runs against the mapped source line.
    int32_t orientation_sign() const { return orientation; }
    // The curves whose numeric points come from their own expressions
    // (function graphs, polar functions, parametric curves).
    static bool is_expression_curve(const gobject& object);

protected:
    // Leaves a curve image undetermined after all, when its expressions
    // could not be mapped.
    void undo_curve_image();

private:
    void mark_defined();
    // The image of a conic source in a conic target.
    void evaluate_conic();
    RefCountPtr transformation_object;
    RefCountPtr source_object;
    int32_t inverse;
    int32_t orientation = 1;
};

// What an image edge of the target gives the construction of the target:
// the transformation, the object at the far end of the partner edge and
// the inverse flag (1 when the target is the source of the pair).
struct image_edge_reading
{
    gobject* transformation = nullptr;
    gobject* known = nullptr;
    int32_t inverse = 0;
};
image_edge_reading read_image_edge(const edge& image_edge);

// The construction of the target from its image edge: the object at the
// far end of the partner edge is mapped through the transformation, through
// its inverse when the target is the source of the pair.
std::unique_ptr<construction> make_transformation_image(gobject& target, const edge& image_edge);
