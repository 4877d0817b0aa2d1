#include "geometry/solver/gbasic_circle.h"

gbasic_circle::gbasic_circle() : gbasic_circle(s_circle()) {}

gbasic_circle::gbasic_circle(const s_circle& circle)
{
    value_record().set_circle(circle);
}

int32_t gbasic_circle::display_kind() const
{
    return has_status(SegmentShapeStatus) ? graph_kind::gsegment : graph_kind::gcircle;
}

void gbasic_circle::set_circle(const s_circle& circle)
{
    keep_previous();
    value_record().set_circle(circle);
    mark_evaluated();
}
