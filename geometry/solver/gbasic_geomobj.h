#pragma once

#include "geometry/solver/geometry_snapshot.h"
#include "geometry/solver/vertex.h"

// A vertex whose value is a numeric point, vector, line or circle. It keeps
// the current value, the value before the last change (a construction that
// follows a moving line reads it) and a saved value for undoing a drag.
class gbasic_geomobj : public vertex
{
public:
    int32_t display_kind() const override { return current_value.kind; }

    s_vector get_vector() const override { return current_value.vector(); }
    s_point get_point() const override { return current_value.point(); }
    s_line get_line() const override { return current_value.line(); }
    s_circle get_circle() const override { return current_value.circle(); }
    ZRReal radius() const override { return current_value.values[2]; }
    s_line previous_line() const override { return previous_value.line(); }
    void apply_transform(const transform& map) override;

    // Writes that keep the previous value and mark the vertex evaluated and
    // defined.
    // A new position: a point moves, a circle moves its centre.
    void MoveTo(const s_vector& position);
    void set_geometry(const s_line& line);
    // A new point value; the previous value is left alone.
    void set_point(const s_vector& position);
    // A new radius; the centre and the flags stay.
    void set_radius(ZRReal value);

    // Takes the other vertex's value; the own one becomes the previous value.
    void copy_value_from(const gbasic_geomobj& other);
    // Takes the given value; the own one becomes the previous value.
    void take_snapshot(const geometry_snapshot& value);
    // Writes the image of this value under the map (under its inverse when
    // inverse is set) into the target. With orientation -1 the image is a
    // line stored with its three coefficients negated, so that an image line
    // keeps the sense the target's line has now.
    virtual void transform_into(gbasic_geomobj& target, const transform& map, bool inverse,
                                int32_t orientation) const;
    // A new curve parameter in the fourth value; the value before becomes
    // the previous value.
    void set_snapshot_parameter(ZRReal parameter);

    // Saving and restoring the value around a drag.
    void save_state();
    void swap_saved_state();

    const geometry_snapshot& current() const { return current_value; }

    // Every write of the current value below tells the watch.
    bool watch_value() override
    {
        watched = true;
        return true;
    }
    const geometry_snapshot& previous() const { return previous_value; }

    // Has no effect here; classes whose value follows other objects
    // recompute it.
    virtual bool refresh() { return false; }
    // Told after a numeric transform changed the value, so that a class that
    // also keeps an exact value can bring it along; nothing here.
    virtual void on_value_changed() {}

protected:
    void mark_evaluated();
    void keep_previous() { previous_value = current_value; }
    // For a write of the value.
    geometry_snapshot& value_record()
    {
        note_value_change();
        return current_value;
    }

private:
    geometry_snapshot current_value;
    geometry_snapshot previous_value;
    geometry_snapshot saved_value;
    uint16_t saved_status = 0;
    uint16_t saved_locks = 0;
};
