#pragma once

#include "geometry/solver/graph_kind.h"
#include "geometry/solver/vertex.h"
#include "numeric/transform.h"

// A geometric transformation as a vertex of the graph: it holds a numeric
// planar transform, is determined by its defining object through a
// transform-definition edge and maps objects onto their images through
// pairs of image edges.
class gtransform : public vertex
{
public:
    explicit gtransform(int32_t keeps_circles_flag = 0) : keeps_circles_flag(keeps_circles_flag) {}

    int32_t kind_code() const override { return graph_kind::gtransform; }
    int32_t ce_type() const override { return graph_ce_type::gtransform; }
    int32_t construction_category() const override { return 0; }
    bool propagate_delete_mark() override;
    void mark_orphan() override { set_flag(OrphanMark); }
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    // The given map composed with the current transform (the given one last).
    void apply_transform(const transform& map) override;

    // The object at the other end of the first live transform-definition
    // edge; null when there is none.
    gobject* definition_object() const;
    // Stores the transform, marks the vertex evaluated and defined exactly
    // when every coefficient of the transform is finite.
    void set_transform(const transform& map);
    const transform& current_transform() const { return current; }

    // Saving and restoring around a drag; subclasses add their defining
    // values.
    virtual void save_state();
    virtual void swap_saved_state();

    virtual bool keeps_circles() const { return keeps_circles_flag != 0; }
    // Rebuilds the transform from the defining values; nothing here.
    virtual void compute_transform() {}
    virtual gobject* defining_point() const { return nullptr; }
    virtual gobject* defining_object() const { return definition_object(); }

private:
    transform current;
    transform saved;
    int32_t keeps_circles_flag;
    uint16_t saved_status = 0;
    uint16_t saved_locks = 0;
};

// Whether the object is a transformation vertex (kinds 29 to 33).
bool is_transformation(const gobject* object);
