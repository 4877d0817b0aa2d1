#include "geometry/solver/constraint_engine.h"

#include "geometry/solver/engine_listeners.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gtransform.h"

gobject* constraint_engine::find_image(gobject* transformation, gobject* object) const
{
    if (!is_transformation(transformation) || !object)
        return nullptr;
    const auto* map = static_cast<const gtransform*>(transformation);
    // The centre and the axis map onto themselves.
    if (object == map->defining_point())
        return object;
    const bool reflection = map->kind_code() == graph_kind::greflection;
    if (reflection && object == map->defining_object())
        return object;
    for (edge* incident : object->live_edges())
    {
        if (incident->kind_code() != graph_kind::gimage || incident->OtherEnd(object) != transformation)
            continue;
        const auto* image_edge = static_cast<const gimage*>(incident);
        // A reflection is its own inverse: an image's image is its source.
        if ((image_edge->is_source() || reflection) && image_edge->partner())
            return image_edge->partner()->second();
        return nullptr;
    }
    return find_image_between_images(transformation, object);
}

gobject* constraint_engine::find_image_between_images(gobject* transformation, gobject* object) const
{
    const int32_t kind = object->kind_code();
    if (kind == graph_kind::gcircle)
    {
        const auto* circle = static_cast<const gcircle*>(object);
        return circle->find_between(find_image(transformation, circle->centre_object()),
                                    find_image(transformation, circle->circumference_point()));
    }
    if (kind != graph_kind::gsegment && kind != graph_kind::gvector)
        return nullptr;
    const auto* segment = static_cast<const gsegment*>(object);
    return segment->find_between(find_image(transformation, segment->first_end_point()),
                                 find_image(transformation, segment->second_end_point()));
}

void constraint_engine::link_image(gobject* transformation, gobject* source, gobject* image, int32_t weight)
{
    if (source->kind_code() == graph_kind::gcentral_conic)
        weight = 0;
    auto* source_edge = new gimage(transformation, source, true, weight);
    auto* image_edge = new gimage(transformation, image, false, weight);
    gimage::pair(*source_edge, *image_edge);
    add_object(source_edge, true);
    add_object(image_edge, true);
}

gobject* constraint_engine::make_image(gobject* transformation, gobject* source, image_listener* listener, bool link)
{
    if (gobject* found = find_image(transformation, source))
        return found;
    if (!is_transformation(transformation) || !source)
        return nullptr;
    gobject* image = source->new_image_object(static_cast<gtransform*>(transformation)->current_transform());
    if (!image)
        return nullptr;
    image->set_name(source->name().Primed());
    return register_image(transformation, source, image, listener, link);
}

void constraint_engine::make_images_of_selection(gobject* transformation, image_listener* listener)
{
    for (gobject* object : object_list.live())
        if (object->is_selected())
            object->make_image(*this, transformation, listener);
}

gobject* constraint_engine::register_image(gobject* transformation, gobject* source, gobject* image,
                                           image_listener* listener, bool link)
{
    RefCountPtr keep(image);
    image->copy_display_state(*source);
    if (!add_object_if_new(image, true))
        return nullptr;
    if (link)
        link_image(transformation, source, image, 2);
    if (listener)
        listener->image_made(source, image, 1);
    return image;
}
