#include "geometry/constructions/construct_transform_definition.h"

#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcentral_transform.h"
#include "geometry/solver/greflection.h"
#include "geometry/solver/gtranslation.h"
#include "numeric/line_builders.h"

namespace
{
void mark_undefined(gobject* object)
{
    object->clear_flag(gobject::DefinedFlag);
    object->clear_status(gobject::EvaluatedStatus);
}
}

bool transform_definition_construction::ready() const
{
    return defining()->is_evaluated();
}

void transform_definition_construction::carry_pending()
{
    mark_undefined(target());
}

void transform_definition_construction::finish()
{
    static_cast<gtransform*>(target())->compute_transform();
    record_defined();
}

void construct_reflection_l::evaluate()
{
    static_cast<greflection*>(target())->set_mirror_line(defining()->get_line());
    finish();
}

void construct_central_transform_p::evaluate()
{
    static_cast<gcentral_transform*>(target())->set_centre(defining()->get_point());
    finish();
}

void construct_translation_v::evaluate()
{
    static_cast<gtranslation*>(target())->set_vector(defining()->get_vector());
    finish();
}

construct_reflection_p_p::construct_reflection_p_p(gobject* a, gobject* b, gobject* reflection)
    : a_object(a), b_object(b), reflection_object(reflection)
{
}

bool construct_reflection_p_p::ready() const
{
    return as_gobject(a_object)->is_defined() && as_gobject(b_object)->is_defined();
}

void construct_reflection_p_p::carry_pending()
{
    mark_undefined(target());
    construction::carry_pending();
}

void construct_reflection_p_p::evaluate()
{
    auto* reflection = static_cast<greflection*>(target());
    reflection->set_mirror_line(s_line_perpendicular_bisector(
        as_gobject(a_object)->get_point(), as_gobject(b_object)->get_point(), reflection->mirror_line()));
    reflection->compute_transform();
    record_defined();
}

construct_p_central_transform::construct_p_central_transform(gobject* transformation, gobject* point)
    : transformation_object(transformation), point_object(point)
{
}

bool construct_p_central_transform::ready() const
{
    return as_gobject(transformation_object)->is_evaluated();
}

void construct_p_central_transform::carry_pending()
{
    mark_undefined(target());
}

void construct_p_central_transform::evaluate()
{
    const gobject* transformation = as_gobject(transformation_object);
    const int32_t kind = transformation->kind_code();
    // Only a rotation or a dilatation has a centre to give.
    if (kind != graph_kind::grotation && kind != graph_kind::gdilatation)
    {
        carry_pending();
        return;
    }
    const auto* map = static_cast<const gcentral_transform*>(transformation);
    static_cast<gbasic_geomobj*>(target())->set_point(map->centre());
    record_defined();
}

void construct_p_central_transform::after_plan()
{
    target()->set_dof(0);
}
