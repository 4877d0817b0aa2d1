#include "geometry/angles/AngleConstraintCreators.h"

#include "geometry/angles/angle_constraint_engine.h"
#include "geometry/rewrite/ngon_view.h"
#include "geometry/solver/gcircle.h"

void CircleIncidenceConstraintCreator::create(angle_constraint_engine& engine, gobject* host, gobject* p, gobject* q)
{
    const auto* circle = dynamic_cast<const gcircle*>(host);
    if (!circle)
        return;
    gobject* centre = circle->centre_object();
    engine.add_isosceles(engine.segment_between(centre, p), engine.segment_between(centre, q),
                         engine.segment_between(p, q));
}

void NgonIncidenceConstraintCreator::create(angle_constraint_engine& engine, gobject* host, gobject* p, gobject* q)
{
    const ngon_view* view = ngon_view::installed();
    if (!view)
        return;
    gobject* centre = view->centre(*host);
    engine.add_isosceles(engine.segment_between(centre, p), engine.segment_between(centre, q),
                         engine.segment_between(p, q));
}

void LineIncidenceConstraintCreator::create(angle_constraint_engine& engine, gobject* host, gobject* p, gobject* q)
{
    AELine* line = engine.find_line_vertex(host);
    if (line)
        engine.add_same_direction(engine.segment_between(p, q), line, 1);
}

void TranslationBasedConstraintCreator::create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a2,
                                               gobject* b2)
{
    engine.add_same_direction(engine.segment_between(a, b), engine.segment_between(a2, b2), 0);
}

void ReflectionBasedConstraintCreator::create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a2,
                                              gobject* b2)
{
    engine.add_bisector(engine.segment_between(a, b), engine.segment_between(a2, b2), engine.find_line_vertex(mirror));
}

void RotationBasedConstraintCreator::create(angle_constraint_engine& engine, gobject* a, gobject* b, gobject* a2,
                                            gobject* b2)
{
    AESegment* original = engine.segment_between(a, b);
    AESegment* image = engine.segment_between(a2, b2);
    if (!original || !image)
        return;
    // A segment stored the other way round points the opposite way.
    const bool original_reversed = original->first_point() != a;
    const bool image_reversed = image->first_point() != a2;
    const SymScalar turned = original_reversed != image_reversed ? angle - SymScalar::Pi() : angle;
    engine.add_angle_edge(original, image, turned, false, true);
}
