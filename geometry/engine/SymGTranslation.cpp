#include "geometry/engine/SymGTranslation.h"

#include "geometry/constructions/construct_transform_definition.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/vertex_choice.h"

SymGTranslation::SymGTranslation(SymGeometryFormulas* library, const SymVector& vector)
    : gtranslation(vector.ToNumericVector()), SymGTransform(library), vector(vector)
{
    compute_transform();
}

void SymGTranslation::compute_transform()
{
    gtranslation::compute_transform();
    SetExactMap(MakeTranslation(vector));
}

bool SymGTranslation::try_construct(std::unique_ptr<construction>& out, bool build)
{
    using namespace vertex_choice;
    if (pending_weight() == 0)
        return offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    const pending_triple pending(*this);
    if (pending_weight() != 3)
        return false;
    for (const edge* definition : {pending.p, pending.q, pending.r})
        if (category_of(definition) != TransformDefinitionCategory)
            return false;
    for (const edge* definition : {pending.p, pending.q, pending.r})
    {
        gobject* far = definition->second();
        if (far && far->kind_code() == graph_kind::gvector)
            return offer(out, build, [this, far] { return std::make_unique<construct_translation_v>(far, this); });
    }
    // Without a vector among them there is nothing to translate by.
    return false;
}
