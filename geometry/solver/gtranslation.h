#pragma once

#include "geometry/solver/gtransform.h"
#include "numeric/s_vector.h"

// The translation by a vector.
class gtranslation : public gtransform
{
public:
    explicit gtranslation(const s_vector& shift);

    int32_t kind_code() const override { return graph_kind::gtranslation; }
    int32_t ce_type() const override { return graph_ce_type::gtranslation; }
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    void save_state() override;
    void swap_saved_state() override;
    bool keeps_circles() const override { return true; }
    void compute_transform() override;
    s_vector get_vector() const override { return shift; }

    void set_vector(const s_vector& value) { shift = value; }

protected:
    // The construction that determines the translation from its vector; the
    // exact translation makes its exact twin.
    virtual std::unique_ptr<construction> make_vector_construction(gobject* vector);

private:
    s_vector shift;
    s_vector saved_shift;
};
