#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/mechanics/MechanicsBinding.h"
#include "geometry/solver/gobject.h"
#include "geometry/values/SymVector.h"

class MechanicsContext;
class MechanicsSolver;

// The base of the mechanics objects (forces, torques, masses, moments,
// springs, dampers, actuators, motors, free constraints). They live in the
// mechanics solver's own lists, never in the constraint graph, and act on
// the figure's objects by the principle of virtual work.
//
// The constraint engine can ask a constraint manager to take a vertex when
// its peeling stalls; a mechanics object never registers as one, so the
// manager operations decline by default.
class MechanicsObject : public gobject
{
public:
    // Constraint manager operations (declining unless a class takes part).
    // Whether the manager takes responsibility for the vertex.
    virtual bool manager_accept(gobject* vertex);
    // Drops what the last accept prepared.
    virtual void manager_undo() {}
    // Makes the last accept permanent; it may queue objects in the engine.
    virtual void manager_commit(constraint_engine& engine);
    // Clears the manager's state before a solve.
    virtual void manager_reset() {}

    // Value bindings: the parameter expression is tied to the variable
    // engine, its number read back and written out.
    void register_expressions(VariableEngine& engine) override;
    void pull_variable_values(VariableEngine& engine) override;
    void push_numeric_values(VariableEngine& engine) override;

    // The motion protocol: a prescribed motion replaces its constraint's
    // value by a polynomial in the time and puts it back. Each answers
    // whether it did anything.
    virtual bool apply_motion(MechanicsSolver& solver);
    virtual bool undo_motion(MechanicsSolver& solver);
    virtual bool remove_time(MechanicsSolver& solver, SymScalar& expression);
    virtual bool apply_motion_numeric(MechanicsSolver& solver);
    virtual bool undo_motion_numeric();

    // The one parameter (torque, mass, moment, damping coefficient, force
    // law); the integer 0 for an object without one.
    virtual void reevaluate_values();
    virtual SymScalar parameter() const { return SymScalar(0); }
    // Stores the number as the parameter's cached value and numeric copy.
    virtual void set_parameter_value(const ZRReal&) {}
    virtual ZRReal parameter_value() const { return ZRReal(0); }

    // The force the object exerts on the point as part of the body; false
    // when it exerts none there (or it is internal to the body).
    virtual bool force_on(const MechanicsContext& context, gobject* point, gobject* body, SymVector& out);
    virtual bool force_on_numeric(const MechanicsContext& context, gobject* point, gobject* body,
                                  s_vector& out);

    // Whether the body carries the object: it is the body itself or lies on
    // it by an incidence. A force between two objects of one body is internal
    // to it.
    static bool BodyHolds(const gobject* body, const gobject* object);

protected:
    // The expression is stored; its cached number becomes the numeric copy
    // only when it is constant, since a variable's number is the variable
    // engine's to give.
    static void StoreParameter(SymScalar& slot, ZRReal& numeric, const SymScalar& value);
    // Takes the deletion mark when one of the objects carries it; true when
    // the mark is (now or already) set.
    bool TakeDeleteMarkFrom(const gobject* first, const gobject* second);

    MechanicsBinding binding;
};
