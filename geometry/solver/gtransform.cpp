#include "geometry/solver/gtransform.h"

#include "geometry/constructions/null_construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/vertex_choice.h"

#include <utility>

namespace
{
bool is_finite_transform(const transform& map)
{
    for (const auto& row : map.matrix)
        for (const ZRReal& value : row)
            if (!value.IsFinite())
                return false;
    return true;
}
}

bool is_transformation(const gobject* object)
{
    if (!object)
        return false;
    const int32_t kind = object->kind_code();
    return kind >= graph_kind::gtransform && kind <= graph_kind::gdilatation;
}

bool gtransform::propagate_delete_mark()
{
    if (has_flag(DeleteMark))
        return false;
    for (edge* definition : live_edges())
    {
        if (definition->kind_code() != graph_kind::gtransform_definition)
            continue;
        const gobject* other = definition->OtherEnd(this);
        if (other && other->has_flag(DeleteMark))
        {
            set_flag(DeleteMark);
            return true;
        }
    }
    return false;
}

bool gtransform::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() != 0)
        return false;
    return vertex_choice::offer(out, build, [this] { return std::make_unique<null_construction>(this); });
}

void gtransform::apply_transform(const transform& map)
{
    set_transform(transform_compose(map, current));
}

gobject* gtransform::definition_object() const
{
    for (edge* definition : live_edges())
        if (definition->kind_code() == graph_kind::gtransform_definition)
            return definition->OtherEnd(this);
    return nullptr;
}

void gtransform::set_transform(const transform& map)
{
    current = map;
    set_status(EvaluatedStatus);
    if (is_finite_transform(map))
        set_flag(DefinedFlag);
    else
        clear_flag(DefinedFlag);
}

void gtransform::save_state()
{
    saved = current;
    saved_status = status();
    saved_locks = locks();
}

void gtransform::swap_saved_state()
{
    std::swap(current, saved);
    swap_status_and_locks(saved_status, saved_locks);
}
