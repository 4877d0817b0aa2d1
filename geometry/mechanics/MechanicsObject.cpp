#include "geometry/mechanics/MechanicsObject.h"

#include "algebra/nodes/RValue.h"
#include "geometry/solver/graph_kind.h"

bool MechanicsObject::manager_accept(gobject*)
{
    return false;
}

void MechanicsObject::manager_commit(constraint_engine&) {}

void MechanicsObject::register_expressions(VariableEngine& engine)
{
    SymScalar value = parameter();
    binding.Bind(engine, value);
    binding.Push(parameter_value());
}

void MechanicsObject::pull_variable_values(VariableEngine&)
{
    ZRReal value;
    if (binding.Pull(value))
        set_parameter_value(value);
    else
        reevaluate_values();
}

void MechanicsObject::push_numeric_values(VariableEngine&)
{
    binding.Push(parameter_value());
}

bool MechanicsObject::apply_motion(MechanicsSolver&)
{
    return false;
}

bool MechanicsObject::undo_motion(MechanicsSolver&)
{
    return false;
}

bool MechanicsObject::remove_time(MechanicsSolver&, SymScalar&)
{
    return false;
}

bool MechanicsObject::apply_motion_numeric(MechanicsSolver&)
{
    return false;
}

bool MechanicsObject::undo_motion_numeric()
{
    return false;
}

void MechanicsObject::reevaluate_values()
{
    SymScalar value = parameter();
    value.Reevaluate();
    set_parameter_value(value.Value());
}

bool MechanicsObject::force_on(const MechanicsContext&, gobject*, gobject*, SymVector&)
{
    return false;
}

bool MechanicsObject::force_on_numeric(const MechanicsContext&, gobject*, gobject*, s_vector&)
{
    return false;
}

void MechanicsObject::StoreParameter(SymScalar& slot, ZRReal& numeric, const SymScalar& value)
{
    slot = value;
    if (HoldsConstant(value))
        numeric = value.Value();
}

bool MechanicsObject::TakeDeleteMarkFrom(const gobject* first, const gobject* second)
{
    const bool marked = (first && first->has_flag(DeleteMark)) || (second && second->has_flag(DeleteMark));
    if (marked)
        set_flag(DeleteMark);
    return has_flag(DeleteMark);
}

bool MechanicsObject::BodyHolds(const gobject* body, const gobject* object)
{
    if (!body || !object)
        return false;
    return body == object || body->is_joined_by(graph_kind::gincidence, object);
}
