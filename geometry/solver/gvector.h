#pragma once

#include "geometry/solver/gsegment.h"

// A segment with a direction, from its first to its second end point.
class gvector : public gsegment
{
public:
    static constexpr uint16_t VectorStatus = 0x0020;

    gvector(gobject* first_end_point, gobject* second_end_point);

    int32_t kind_code() const override { return graph_kind::gvector; }
    gsegment* create_from_points(gobject* first_end_point, gobject* second_end_point) const override;
    // The image vector takes this vector's name with a prime.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
};
