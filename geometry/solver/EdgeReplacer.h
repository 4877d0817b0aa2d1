#pragma once

class constraint_engine;

// Rewrites the graph when the peeling is stuck: replaces a constraint edge,
// for the rest of the solve, by an equivalent one the peeling can use. The
// engine owns its replacer and asks it from its stuck hook.
class EdgeReplacer
{
public:
    // Whether the graph was changed.
    virtual bool replace(constraint_engine& engine) = 0;
    virtual ~EdgeReplacer() = default;
};
