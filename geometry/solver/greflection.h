#pragma once

#include "geometry/solver/gtransform.h"
#include "numeric/s_line.h"

// The reflection in an axis line.
class greflection : public gtransform
{
public:
    explicit greflection(const s_line& axis);

    int32_t kind_code() const override { return graph_kind::greflection; }
    int32_t ce_type() const override { return graph_ce_type::greflection; }
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    void save_state() override;
    void swap_saved_state() override;
    bool keeps_circles() const override { return true; }
    void compute_transform() override;

    s_line mirror_line() const { return axis; }
    void set_mirror_line(const s_line& value) { axis = value; }

protected:
    // The constructions that determine the reflection from its axis line and
    // from a point and its image; the exact reflection makes their exact
    // twins.
    virtual std::unique_ptr<construction> make_axis_construction(gobject* line);
    virtual std::unique_ptr<construction> make_point_pair_construction(gobject* source, gobject* image);

private:
    // Determined by a point and its image: the two image edges.
    bool construct_from_images(std::unique_ptr<construction>& out, bool build, edge* p, edge* q);

    s_line axis;
    s_line saved_axis;
};
