#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gpoint.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

// Holds the objects of a small graph built without an engine: edges are
// attached to their ends directly, and the choice of a vertex is asked after
// the vertex recomputed its pending weight.
class GraphBuilder
{
public:
    GraphBuilder() = default;
    GraphBuilder(const GraphBuilder&) = delete;
    GraphBuilder& operator=(const GraphBuilder&) = delete;
    // Detaches the edges as an engine does when it is cleared: paired edges
    // hold each other until then.
    ~GraphBuilder()
    {
        for (const RefCountPtr& object : held)
            if (as_gobject(object)->is_edge())
                as_gobject(object)->on_removed();
    }

    template <typename T>
    T* hold(T* object)
    {
        held.emplace_back(object);
        return object;
    }

    // Holds the edge and puts it into its ends' incident lists.
    template <typename T>
    T* link(T* joining)
    {
        hold(joining);
        joining->attach();
        return joining;
    }

    // The construction the vertex chooses now, or null when it answers false.
    static std::unique_ptr<construction> choice(gobject& vertex)
    {
        vertex.reset();
        std::unique_ptr<construction> out;
        if (!vertex.try_construct(out, true))
            return nullptr;
        return out;
    }

    // Whether the vertex answers without building, and leaves out alone.
    static bool answers_without_building(gobject& vertex)
    {
        vertex.reset();
        std::unique_ptr<construction> out;
        const bool answer = vertex.try_construct(out, false);
        return answer && !out;
    }

    // Runs the construction as a plan step would: reset, then evaluate when
    // ready.
    static void run(construction& step)
    {
        step.reset();
        step.evaluate_step();
    }

private:
    std::vector<RefCountPtr> held;
};

// A test name made of the case's description: letters and digits kept,
// everything else an underscore.
inline std::string case_name(const char* what)
{
    std::string name(what);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// A point that the solver keeps where it is: hard-fixed in place of held at
// its drawn position.
inline gpoint* hard_fixed(gpoint* point)
{
    point->clear_lock(gobject::DrawnPositionLock);
    point->set_lock(gobject::HardFixLock);
    return point;
}
