#pragma once

#include "geometry/solver/graph_kind.h"
#include "geometry/solver/grelation.h"
#include "numeric/s_line.h"

class gline;

// The relation of two points and their perpendicular bisector. Added
// without its line, it creates the line from the points' positions.
class gperpendicular_bisector : public grelation
{
public:
    gperpendicular_bisector(gobject* first_point, gobject* second_point, gobject* bisector)
        : grelation(first_point, second_point, bisector)
    {
    }

    int32_t kind_code() const override { return graph_kind::gperpendicular_bisector; }
    int32_t ce_type() const override { return graph_ce_type::gperpendicular_bisector; }
    void on_added(constraint_engine& engine) override;

protected:
    std::unique_ptr<construction> construction_for(int32_t peeled) override;
    // The line it creates when added without one; exact forms make an
    // exact line.
    virtual gline* new_bisector_line(const s_line& line);
};

// The relation of two lines and the bisector of their angle that the two
// selectors choose. Added without its line, it creates the line.
class gangle_bisector : public grelation
{
public:
    gangle_bisector(gobject* first_line, gobject* second_line, gobject* bisector, int32_t first_selector,
                    int32_t second_selector)
        : grelation(first_line, second_line, bisector), first_selector(first_selector),
          second_selector(second_selector)
    {
    }

    int32_t kind_code() const override { return graph_kind::gangle_bisector; }
    int32_t ce_type() const override { return graph_ce_type::gangle_bisector; }
    void on_added(constraint_engine& engine) override;

    int32_t first_sign() const { return first_selector; }
    int32_t second_sign() const { return second_selector; }

protected:
    std::unique_ptr<construction> construction_for(int32_t peeled) override;
    // The line it creates when added without one; exact forms make an
    // exact line.
    virtual gline* new_bisector_line(const s_line& line);

private:
    int32_t first_selector;
    int32_t second_selector;
};
