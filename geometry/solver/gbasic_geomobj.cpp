#include "geometry/solver/gbasic_geomobj.h"

#include <utility>

void gbasic_geomobj::apply_transform(const transform& map)
{
    keep_previous();
    note_value_change();
    current_value.apply(map);
    refresh();
    on_value_changed();
}

void gbasic_geomobj::copy_value_from(const gbasic_geomobj& other)
{
    take_snapshot(other.current_value);
}

void gbasic_geomobj::take_snapshot(const geometry_snapshot& value)
{
    keep_previous();
    note_value_change();
    current_value = value;
}

void gbasic_geomobj::MoveTo(const s_vector& position)
{
    keep_previous();
    note_value_change();
    current_value.values[0] = position.x;
    current_value.values[1] = position.y;
    mark_evaluated();
}

void gbasic_geomobj::set_geometry(const s_line& line)
{
    keep_previous();
    note_value_change();
    current_value.set_line(line);
    mark_evaluated();
}

void gbasic_geomobj::set_point(const s_vector& position)
{
    note_value_change();
    current_value.set_point(s_point(position));
    mark_evaluated();
}

void gbasic_geomobj::set_radius(ZRReal value)
{
    keep_previous();
    note_value_change();
    current_value.values[2] = value;
}

void gbasic_geomobj::save_state()
{
    saved_value = current_value;
    saved_status = status();
    saved_locks = locks();
}

void gbasic_geomobj::swap_saved_state()
{
    note_value_change();
    std::swap(current_value, saved_value);
    swap_status_and_locks(saved_status, saved_locks);
}

void gbasic_geomobj::mark_evaluated()
{
    set_status(EvaluatedStatus);
    set_flag(DefinedFlag);
}

void gbasic_geomobj::transform_into(gbasic_geomobj& target, const transform& map, bool inverse,
                                    int32_t orientation) const
{
    geometry_snapshot image = current_value;
    image.apply(inverse ? map.inverse() : map);
    if (orientation == -1)
    {
        target.set_geometry(image.line().negated());
        return;
    }
    target.keep_previous();
    target.note_value_change();
    target.current_value = image;
}

void gbasic_geomobj::set_snapshot_parameter(ZRReal parameter)
{
    keep_previous();
    note_value_change();
    current_value.values[3] = parameter;
}
