#pragma once

#include "algebra/base/SmallObjectPool.h"

#include <cstdint>

class gobject;

// One step of the solver's plan: computes one graph object, its target, from
// objects that earlier steps computed.
//
// A vertex creates its construction when the engine offers it; the engine
// resets the trial copies, asks them whether they would succeed, and keeps
// the copy made when the vertex is taken. Failure is a state, never an
// exception: a construction that cannot compute leaves its target undefined.
class construction
{
public:
    // Every plan makes one step for each object, and a figure read or
    // cleared makes or frees thousands: the small ones come from the pool of
    // small blocks.
    QUORRIN_SMALL_OBJECT_ALLOCATION

    construction() = default;
    construction(const construction&) = delete;
    construction& operator=(const construction&) = delete;

    // Planning.
    // When true the engine queues the target ahead of every ce type.
    virtual bool queue_at_front() const { return false; }

    // Evaluation.
    // Whether the inputs are defined.
    virtual bool ready() const { return true; }
    // Runs in place of the evaluation when the inputs are not ready.
    virtual void carry_pending();
    // Computes the target's value: on success it calls record_defined and
    // stores the value in the target; on failure it runs carry_pending.
    virtual void evaluate() {}
    virtual void post_evaluate() {}
    // A dry evaluation: whether the construction would produce a value now.
    virtual bool trial() { return true; }
    // Runs once on every construction of a new plan, front to back.
    virtual void after_plan() {}
    // The degrees of freedom the construction leaves free in its target.
    virtual int32_t free_dof() const { return 0; }
    // Prepares the construction before a plan is evaluated and right after a
    // trial copy is created.
    virtual void reset() {}
    virtual gobject* target() const = 0;

    // What a pass that evaluates only part of a plan may rely on.
    // The step reads nothing but the values of its givens and what the
    // formulas record holds about them, and writes nothing but its target
    // and the record: while its givens keep their values, evaluating it
    // again gives what it gave. False unless a class vouches for it.
    virtual bool keeps_to_its_givens() const { return false; }
    // The step places a free point: it has no givens, its value comes from
    // the point's drawn position and the record's reference point alone.
    virtual bool places_free_point() const { return false; }

    virtual ~construction() = default;

    // evaluate and post_evaluate when ready, else carry_pending.
    void evaluate_step();

    // Set by reset when the construction places its target in another
    // configuration than before; the plan clears it before every reset.
    bool flagged = false;
    // The defined byte before the last evaluation.
    bool was_defined = true;
    // Whether the last evaluation produced a value.
    bool defined = true;
    // Set by an evaluation whose inputs were all there but whose
    // constraints no value meets (two loci that do not cross); the plan
    // clears it with flagged.
    bool unmet = false;

protected:
    // The bookkeeping of a successful evaluation.
    void record_defined();
    // The bookkeeping of an evaluation that found no value meeting the
    // constraints: the target is left undefined, as by carry_pending.
    void record_unmet();
};
