#pragma once

#include "geometry/constructions/gcirc_construction.h"

#include <vector>

class edge;

// A circle, centre and radius, from three distance-type constraints. Up to
// eight circles meet them; the configuration code recorded at reset says
// which one the current circle is, and evaluation returns the same one.
class construct_c_d_d_d : public gcirc_construction
{
public:
    construct_c_d_d_d(gobject* target, edge* first, edge* second, edge* third);

    bool ready() const override;
    void evaluate() override;
    bool trial() override;
    void reset() override;

    int32_t configuration() const { return configuration_code; }

protected:
    // The constraint at the position 0, 1 or 2, in the constructor's order.
    edge& edge_at(int32_t i) const;
    // The side code of the constraint at the position, read at reset.
    int32_t side_at(int32_t i) const { return sides[i]; }

private:
    // The numeric form of one constraint: the far end, its locus term and
    // how the radius enters it.
    struct condition
    {
        const gobject* neighbour;
        ZRReal offset;
        int32_t coefficient;
        int32_t side;
        bool line;
    };

    void bind();
    void choose_configuration();
    std::vector<condition> conditions() const;
    // The circle of the given configuration; result 0 on success.
    s_circle solve(int32_t choice, int32_t& result) const;
    int32_t compute(s_circle& out) const;

    int32_t configuration_code = 1;
    int32_t sides[3] = {-1, -1, -1};
    RefCountPtr edges[3];
    gobject* neighbours[3] = {nullptr, nullptr, nullptr};
};
