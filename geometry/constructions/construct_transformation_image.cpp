#include "geometry/constructions/construct_transformation_image.h"

#include "geometry/solver/gellipse.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gtransform.h"
#include "geometry/solver/object_shape.h"

construct_transformation_image::construct_transformation_image(gobject* transformation, gobject* source,
                                                               gobject* target, int32_t inverse)
    : gcirc_construction(target, 0), transformation_object(transformation), source_object(source), inverse(inverse)
{
}

bool construct_transformation_image::ready() const
{
    return is_defined_object(as_gobject(source_object)) && as_gobject(transformation_object)->is_defined();
}

void construct_transformation_image::reset()
{
    orientation = 1;
    const gobject* source = as_gobject(source_object);
    if (source && object_shape::is_line_like(*source))
    {
        transform map = static_cast<const gtransform*>(as_gobject(transformation_object))->current_transform();
        if (inverse != 0)
            map = map.inverse();
        const s_line image = map.apply_to_line(source->get_line());
        orientation = s_vector_dot(target()->get_line().normal, image.normal) > ZRReal(0) ? 1 : -1;
    }
    flagged = false;
}

void construct_transformation_image::evaluate()
{
    // A conic maps into a conic; it has no point, line or circle value.
    if (gellipse::is_conic_kind(target()->kind_code()))
    {
        evaluate_conic();
        return;
    }
    // Only an object with a numeric value of its own has an image.
    const auto* source = dynamic_cast<const gbasic_geomobj*>(as_gobject(source_object));
    if (!source && is_expression_curve(*as_gobject(source_object)) && is_expression_curve(*target()))
    {
        // A curve's numeric points are sampled from its expressions, which
        // the exact step maps; that step undoes this when it cannot.
        mark_defined();
        return;
    }
    if (!source)
    {
        carry_pending();
        return;
    }
    const transform& map = static_cast<const gtransform*>(as_gobject(transformation_object))->current_transform();
    source->transform_into(geometry(), map, inverse != 0, orientation);
    mark_defined();
}

void construct_transformation_image::mark_defined()
{
    target()->set_flag(gobject::DefinedFlag);
    target()->set_status(gobject::EvaluatedStatus);
    record_defined();
}

void construct_transformation_image::undo_curve_image()
{
    target()->clear_flag(gobject::DefinedFlag);
    carry_pending();
}

bool construct_transformation_image::is_expression_curve(const gobject& object)
{
    switch (object.kind_code())
    {
    case graph_kind::function_graph:
    case graph_kind::polar_function:
    case graph_kind::parametric_curve:
    case graph_kind::draggable_parametric_curve:
        return true;
    default:
        return false;
    }
}

void construct_transformation_image::evaluate_conic()
{
    const gobject* source = as_gobject(source_object);
    if (!source || !gellipse::is_conic_kind(source->kind_code()))
    {
        carry_pending();
        return;
    }
    const transform& map = static_cast<const gtransform*>(as_gobject(transformation_object))->current_transform();
    static_cast<const gellipse*>(source)->transform_into(*static_cast<gellipse*>(target()), map, inverse != 0);
    record_defined();
}

image_edge_reading read_image_edge(const edge& image_edge)
{
    const auto& image = static_cast<const gimage&>(image_edge);
    gobject* transformation = image.first();
    gobject* other = image.partner() ? image.partner()->OtherEnd(transformation) : nullptr;
    return {transformation, other, image.is_source() ? 1 : 0};
}

std::unique_ptr<construction> make_transformation_image(gobject& target, const edge& image_edge)
{
    const image_edge_reading reading = read_image_edge(image_edge);
    return std::make_unique<construct_transformation_image>(reading.transformation, reading.known, &target,
                                                            reading.inverse);
}
