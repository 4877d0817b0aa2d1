#pragma once

#include "algebra/numbers/ZRReal.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/grelation.h"

// The midpoint relation: the third member is the midpoint of the first two.
class gmidpoint : public grelation
{
public:
    gmidpoint(gobject* first_end, gobject* second_end, gobject* midpoint) : grelation(first_end, second_end, midpoint)
    {
    }

    int32_t kind_code() const override { return graph_kind::gmidpoint; }
    int32_t ce_type() const override { return graph_ce_type::gmidpoint; }

    // Whether the two members other than the edge's first end (the second
    // end and the midpoint when that is the first member, else the first
    // end and the midpoint) both lie on the edge's second end.
    bool others_lie_on(const edge& constraint) const;

protected:
    std::unique_ptr<construction> construction_for(int32_t peeled) override;
};

// The point that divides the first two members in a ratio t:
// (1 - t) first + t second.
class gproportionalpoint : public gmidpoint
{
public:
    gproportionalpoint(gobject* first, gobject* second, gobject* dividing, ZRReal ratio)
        : gmidpoint(first, second, dividing), ratio_value(ratio)
    {
    }

    int32_t kind_code() const override { return graph_kind::gproportionalpoint; }
    int32_t ce_type() const override { return graph_ce_type::gproportionalpoint; }

    ZRReal ratio() const { return ratio_value; }
    void set_ratio(ZRReal value) { ratio_value = value; }

protected:
    std::unique_ptr<construction> construction_for(int32_t peeled) override;

private:
    ZRReal ratio_value;
};
