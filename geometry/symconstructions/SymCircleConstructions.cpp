#include "geometry/symconstructions/SymCircleConstructions.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

#include <utility>

namespace
{
bool Joined(int32_t kind, const gobject* a, const gobject* b)
{
    return a && b && a->is_joined_by(kind, b);
}

bool Tangent(const gobject* a, const gobject* b)
{
    return Joined(graph_kind::gtangency, a, b);
}
}

gobject* SymConstructCDDD::GivenObject(int32_t i) const
{
    return edge_at(i).OtherEnd(target());
}

bool SymConstructCDDD::AllMutuallyTangent() const
{
    const gobject* a = GivenObject(0);
    const gobject* b = GivenObject(1);
    const gobject* c = GivenObject(2);
    const gobject* circle = target();
    return Tangent(a, b) && Tangent(b, c) && Tangent(a, c) && Tangent(circle, a) && Tangent(circle, b)
           && Tangent(circle, c);
}

bool SymConstructCDDD::TangentToAll(const gobject* first, const gobject* second, const gobject* third) const
{
    const gobject* circle = target();
    return Tangent(first, second) && Tangent(first, third) && Tangent(circle, first) && Tangent(circle, second)
           && Tangent(circle, third);
}

bool SymConstructCDDD::IsIncidenceTangencyPair(const edge*& first, const edge*& second) const
{
    if (first->kind_code() == graph_kind::gtangency && second->kind_code() == graph_kind::gincidence)
        std::swap(first, second);
    return first->kind_code() == graph_kind::gincidence && second->kind_code() == graph_kind::gtangency
           && Joined(graph_kind::gincidence, first->OtherEnd(target()), second->OtherEnd(target()));
}

bool SymConstructCDDD::HasIncidenceTangencyPair() const
{
    const int32_t pairs[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (const auto& pair : pairs)
    {
        const edge* first = &edge_at(pair[0]);
        const edge* second = &edge_at(pair[1]);
        if (IsIncidenceTangencyPair(first, second))
            return true;
    }
    return false;
}

bool SymConstructCDD::TouchesAndPassesThroughBoth() const
{
    const gobject* circle = target();
    const gobject* a = first_edge().OtherEnd(circle);
    const gobject* b = second_edge().OtherEnd(circle);
    return Tangent(a, b) && Joined(graph_kind::gincidence, circle, a) && Joined(graph_kind::gincidence, circle, b);
}

void SymConstructCDD::ShiftRadii(const SymScalar& d, SymScalar& r1, SymScalar& r2, SymScalar& r, int32_t s1,
                                 int32_t s2)
{
    SymScalar step(0);
    if (d.Value() > (r1 + r2).Value())
    {
        if (s1 + s2 != 0)
            step = SymScalarDivide((d - r1) - r2, SymScalar(s1 + s2));
    }
    else if (r2.Value() > (d + r1).Value())
    {
        if (s2 != s1)
            step = SymScalarDivide((d - r2) + r1, SymScalar(s2 - s1));
    }
    r1 = r1 + SymScalar(s1) * step;
    r2 = r2 + SymScalar(s2) * step;
    r = r + step;
}
