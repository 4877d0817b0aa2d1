#pragma once

#include "geometry/constructions/construction.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/vertex.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Small graph classes whose choices the solver tests program: a vertex that
// is constructible by a rule over its pending edges, an edge with a given
// kind and ce type, and a construction that records its evaluations.

// What the test programs into a vertex.
struct stub_rule
{
    // Whether the vertex can be constructed now; by default when its
    // pending weight is at most 2 (a point with its two degrees of freedom).
    std::function<bool(const gobject&)> constructible;
    // Whether a trial evaluation succeeds.
    bool trial = true;
    bool queue_at_front = false;
    int32_t free_dof = 0;
    // Whether evaluations succeed.
    bool evaluates = true;
};

// The shared record of what the constructions did, in order.
using event_log = std::vector<std::wstring>;

// Computes its target from the neighbours that were still pending when it
// was built; it is ready when they are all defined.
class stub_construction : public construction
{
public:
    stub_construction(gobject* target, std::vector<gobject*> inputs, const stub_rule& rule, event_log* log)
        : target_object(target), rule(rule), log(log)
    {
        for (gobject* input : inputs)
            input_objects.emplace_back(input);
    }

    bool queue_at_front() const override { return rule.queue_at_front; }
    bool ready() const override
    {
        for (const RefCountPtr& input : input_objects)
            if (!as_gobject(input)->is_defined())
                return false;
        return true;
    }
    void carry_pending() override
    {
        construction::carry_pending();
        target()->clear_flag(gobject::DefinedFlag);
        target()->clear_status(gobject::EvaluatedStatus);
    }
    void evaluate() override
    {
        if (log)
            log->push_back(target()->name_text());
        if (!rule.evaluates)
        {
            carry_pending();
            return;
        }
        record_defined();
        target()->set_flag(gobject::DefinedFlag);
        target()->set_status(gobject::EvaluatedStatus);
    }
    bool trial() override { return rule.trial; }
    int32_t free_dof() const override { return rule.free_dof; }
    gobject* target() const override { return as_gobject(target_object); }

private:
    RefCountPtr target_object;
    std::vector<RefCountPtr> input_objects;
    stub_rule rule;
    event_log* log;
};

class stub_vertex : public vertex
{
public:
    explicit stub_vertex(const wchar_t* name, int32_t kind = 6, int32_t ce = 14, event_log* log = nullptr)
        : kind(kind), ce(ce), log(log)
    {
        set_name(ZRName::FromText(name));
        rule.constructible = [](const gobject& object) { return object.pending_weight() <= 2; };
    }

    int32_t kind_code() const override { return kind; }
    int32_t ce_type() const override { return ce; }

    bool try_construct(std::unique_ptr<construction>& out, bool build) override
    {
        if (build)
            ++builds;
        else
            ++checks;
        if (on_check)
            on_check(*this);
        if (!rule.constructible(*this))
            return false;
        if (build)
        {
            std::vector<gobject*> inputs;
            for (edge* pending : pending_edges())
                if (gobject* other = pending->OtherEnd(this))
                    inputs.push_back(other);
            out = std::make_unique<stub_construction>(this, inputs, rule, log);
        }
        return true;
    }

    void apply_transform(const transform& map) override { position = map.apply_to_point(position); }
    s_point get_point() const override { return position; }

    bool propagate_delete_mark_from_edges() override
    {
        if (!has_flag(DeleteMark))
        {
            for (gobject* source : depends_on)
                if (source->has_flag(DeleteMark))
                {
                    set_flag(DeleteMark);
                    return true;
                }
            return false;
        }
        for (gobject* part : parts)
            part->set_flag(OrphanMark);
        return false;
    }

    gobject* congruence_segment(int i) const override { return i == 0 ? segments[0] : segments[1]; }
    int32_t congruence_class() const override { return congruence; }
    void set_congruence_class(int32_t value) override { congruence = value; }

    int32_t kind;
    int32_t ce;
    event_log* log;
    stub_rule rule;
    int32_t builds = 0;
    int32_t checks = 0;
    std::function<void(stub_vertex&)> on_check;
    s_point position = s_point(0, 0);
    // Objects that become orphans when this one is deleted (the defining
    // points of a segment, say).
    std::vector<gobject*> parts;
    // Objects whose deletion deletes this one (the segment of a congruence).
    std::vector<gobject*> depends_on;
    gobject* segments[2] = {nullptr, nullptr};
    int32_t congruence = -1;
};

class stub_edge : public edge
{
public:
    stub_edge(gobject* first, gobject* second, int32_t kind = 41, int32_t ce = 25, int32_t dof = 1)
        : edge(first, second), kind(kind), ce(ce)
    {
        set_dof(dof);
    }

    int32_t kind_code() const override { return kind; }
    int32_t ce_type() const override { return ce; }
    bool has_numeric_value() const override { return numeric; }
    bool is_valid() const override { return valid; }
    ZRReal measured_value() const override { return measured; }

    int32_t kind;
    int32_t ce;
    bool numeric = false;
    bool valid = true;
    ZRReal measured;
};

class stub_manager : public MechanicsObject
{
public:
    int32_t kind_code() const override { return 123; }
    bool manager_accept(gobject* vertex) override
    {
        ++accepts;
        return accept && accept(vertex);
    }
    void manager_undo() override { ++undos; }
    void manager_commit(constraint_engine&) override { ++commits; }
    void manager_reset() override { ++resets; }

    std::function<bool(gobject*)> accept;
    int32_t accepts = 0;
    int32_t undos = 0;
    int32_t commits = 0;
    int32_t resets = 0;
};

// The names of the targets of a plan, front to back.
inline std::vector<std::wstring> plan_targets(const constraint_engine& engine)
{
    std::vector<std::wstring> names;
    for (int32_t i = 0; i < engine.plan().Count(); ++i)
        names.push_back(engine.plan().at(i)->target()->name_text());
    return names;
}
