#include "geometry/solver/gvector.h"

gvector::gvector(gobject* first_end_point, gobject* second_end_point) : gsegment(first_end_point, second_end_point)
{
    set_status(VectorStatus);
}

gsegment* gvector::create_from_points(gobject* first_end_point, gobject* second_end_point) const
{
    return new gvector(first_end_point, second_end_point);
}

gobject* gvector::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    return make_image_between_images(engine, transformation, listener, true);
}
