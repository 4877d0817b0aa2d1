#include "geometry/solver/gbisector.h"

#include "geometry/constructions/construct_bisectors.h"
#include "geometry/constructions/construct_reflection.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/object_shape.h"
#include "numeric/line_builders.h"

namespace
{
// The bisector line becomes the third member; the engine takes it when it
// is valid and new.
void add_bisector_line(constraint_engine& engine, gline* line)
{
    RefCountPtr keep(line);
    engine.add_object_if_new(line, false);
}

// The missing member is the mirror image of the other one in the bisector.
std::unique_ptr<construction> mirrored_member(const grelation& relation, int32_t peeled)
{
    const int32_t other = peeled == 1 ? 0 : 1;
    return std::make_unique<construct_reflection>(relation.member(other), relation.member(2), relation.member(peeled));
}
}

void gperpendicular_bisector::on_added(constraint_engine& engine)
{
    if (!member(2))
    {
        gline* line = new_bisector_line(
            s_line_perpendicular_bisector(member(0)->get_point(), member(1)->get_point(), s_line(0, 1, 0)));
        set_member(2, line);
        add_bisector_line(engine, line);
    }
    grelation::on_added(engine);
}

gline* gperpendicular_bisector::new_bisector_line(const s_line& line)
{
    return new gline(line);
}

std::unique_ptr<construction> gperpendicular_bisector::construction_for(int32_t peeled)
{
    if (peeled == 2)
        return std::make_unique<construct_perpendicular_bisector>(member(0), member(1), member(2));
    return mirrored_member(*this, peeled);
}

void gangle_bisector::on_added(constraint_engine& engine)
{
    if (!member(2))
    {
        gline* line = new_bisector_line(s_line_angle_bisector(object_shape::unit_line(*member(0)), first_selector,
                                                              object_shape::unit_line(*member(1)), second_selector));
        set_member(2, line);
        add_bisector_line(engine, line);
    }
    grelation::on_added(engine);
}

gline* gangle_bisector::new_bisector_line(const s_line& line)
{
    return new gline(line);
}

std::unique_ptr<construction> gangle_bisector::construction_for(int32_t peeled)
{
    if (peeled == 2)
        return std::make_unique<construct_angle_bisector_mid_line>(member(0), member(1), first_selector,
                                                                   second_selector, member(2));
    return mirrored_member(*this, peeled);
}
