#pragma once

#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// What the drawing and the queries read of a figure, for the tests that
// compare a figure whose exact values are made when asked with one that
// makes them at once.

// The numbers the drawing reads of every live object, in list order, as
// their bits: a place that moved by the last bit differs.
inline std::vector<uint64_t> PlacesOf(const EngineFacade& facade)
{
    std::vector<uint64_t> bits;
    const auto add = [&bits](const ZRReal& value) { bits.push_back(std::bit_cast<uint64_t>(value.Value())); };
    for (const gobject* object : facade.Engine().objects().live())
    {
        const s_point p = object->get_point();
        const s_line l = object->get_line();
        add(p.x);
        add(p.y);
        add(l.normal.x);
        add(l.normal.y);
        add(l.constant);
        add(object->radius());
        bits.push_back(object->is_defined() ? 1 : 0);
    }
    return bits;
}

inline std::wstring ExactText(const SymScalar& value)
{
    return value.AsString(17);
}

// What the facade's queries answer of every live object, in list order: a
// point's coordinates, a straight object's equation and direction, a
// circle's equation and radius.
inline std::vector<std::wstring> ExactValuesOf(EngineFacade& facade)
{
    std::vector<std::wstring> texts;
    for (gobject* object : facade.Engine().objects().live())
    {
        const RefCountPtr h(object);
        switch (object->kind_code())
        {
        case graph_kind::gpoint:
        {
            SymScalar x;
            SymScalar y;
            facade.MeasureCoordinates(h, x, y);
            texts.push_back(ExactText(x) + L" ; " + ExactText(y));
            break;
        }
        case graph_kind::gline:
        case graph_kind::gsegment:
        case graph_kind::gvector:
            texts.push_back(ExactText(facade.LineEquation(h, false, true)));
            texts.push_back(ExactText(facade.MeasureDirection(h, false)));
            break;
        case graph_kind::gcircle:
            texts.push_back(ExactText(facade.CircleEquation(h, true)));
            texts.push_back(ExactText(facade.MeasureRadius(h)));
            break;
        default:
            break;
        }
    }
    return texts;
}
