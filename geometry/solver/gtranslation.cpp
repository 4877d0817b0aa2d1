#include "geometry/solver/gtranslation.h"

#include "geometry/constructions/construct_transform_definition.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/vertex_choice.h"

#include <utility>

using namespace vertex_choice;

gtranslation::gtranslation(const s_vector& shift) : shift(shift), saved_shift(shift)
{
    compute_transform();
}

bool gtranslation::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() == 0)
        return gtransform::try_construct(out, build);
    // One definition edge of weight 2 to the vector it translates by; a
    // translation defined by anything else has nothing to go by.
    const pending_triple pending(*this);
    edge* p = pending.p;
    if (pending_weight() != 2 || category_of(p) != TransformDefinitionCategory)
        return false;
    gobject* by = p->second();
    if (by == nullptr || by->kind_code() != graph_kind::gvector)
        return false;
    return offer(out, build, [this, by] { return make_vector_construction(by); });
}

std::unique_ptr<construction> gtranslation::make_vector_construction(gobject* vector)
{
    return std::make_unique<construct_translation_v>(vector, this);
}

void gtranslation::save_state()
{
    gtransform::save_state();
    saved_shift = shift;
}

void gtranslation::swap_saved_state()
{
    gtransform::swap_saved_state();
    std::swap(shift, saved_shift);
}

void gtranslation::compute_transform()
{
    set_transform(transform::make_translation(shift));
}
