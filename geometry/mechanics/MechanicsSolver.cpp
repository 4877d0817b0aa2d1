#include "geometry/mechanics/MechanicsSolver.h"

#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/ZRObjectCreationHandler.h"
#include "geometry/mechanics/ConstraintValues.h"
#include "geometry/mechanics/ForceObject.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MechanicsCoordinates.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/VectorSymEdge.h"

MechanicsSolver::MechanicsSolver(EngineFacade& facade)
    : facade(facade), context(std::make_unique<MechanicsContext>())
{
    context->BindValues(facade.Variables());
}

MechanicsSolver::~MechanicsSolver() = default;

std::vector<ForceObject*> MechanicsSolver::ForceObjects() const
{
    std::vector<ForceObject*> found;
    for (gobject* object : forces.live())
        found.push_back(static_cast<ForceObject*>(object));
    return found;
}

std::vector<MechanicsObject*> MechanicsSolver::MotionObjects() const
{
    std::vector<MechanicsObject*> found;
    for (gobject* object : motions.all())
        found.push_back(static_cast<MechanicsObject*>(object));
    return found;
}

std::vector<FreeConstraint*> MechanicsSolver::FreeConstraints() const
{
    std::vector<FreeConstraint*> found;
    for (MechanicsObject* object : MotionObjects())
        if (object->kind_code() == FreeConstraint::KindCode)
            found.push_back(static_cast<FreeConstraint*>(object));
    return found;
}

void MechanicsSolver::MarkStale()
{
    exactStale = true;
    numericStale = true;
}

void MechanicsSolver::AddForceObject(ForceObject* force)
{
    if (!force)
        return;
    forces.append(force);
    force->register_expressions(facade.Variables());
    facade.MarkVariablesChanged();
    MarkStale();
}

void MechanicsSolver::AddMechanicsObject(MechanicsObject* object)
{
    if (!object)
        return;
    motions.append(object);
    object->register_expressions(facade.Variables());
    facade.MarkVariablesChanged();
    MarkChanged();
}

void MechanicsSolver::MarkChanged()
{
    // Rebuilding the facade's bindings renews the mechanics bindings too.
    facade.RefreshVariableValues();
    facade.MarkVariablesChanged();
    MarkStale();
}

void MechanicsSolver::RenewBindings()
{
    VariableEngine& engine = facade.Variables();
    context->BindValues(engine);
    for (gobject* object : forces.live())
        object->register_expressions(engine);
    for (gobject* object : motions.live())
        object->register_expressions(engine);
}

void MechanicsSolver::PullValues()
{
    VariableEngine& engine = facade.Variables();
    context->PullValues();
    for (gobject* object : forces.live())
        object->pull_variable_values(engine);
    for (gobject* object : motions.live())
        object->pull_variable_values(engine);
}

void MechanicsSolver::OnObjectRemoved(gobject* object, ZRObjectCreationHandler* handler)
{
    // The removed object carries the mark only while the mechanics
    // objects look at it: a graph object keeps its flags as they were.
    const bool wasMarked = object && object->has_flag(gobject::DeleteMark);
    if (object)
        object->set_flag(gobject::DeleteMark);
    for (gobject* listed : forces.all())
        listed->clear_flag(gobject::DeleteMark);
    for (gobject* listed : motions.all())
        listed->clear_flag(gobject::DeleteMark);
    for (gobject* listed : forces.all())
        listed->propagate_delete_mark();
    for (gobject* listed : motions.all())
        listed->propagate_delete_mark();
    if (object && !wasMarked)
        object->clear_flag(gobject::DeleteMark);
    RemoveMarked(handler);
    MarkStale();
}

void MechanicsSolver::RemoveSelected(ZRObjectCreationHandler* handler)
{
    for (gob_list* list : {&forces, &motions})
        for (gobject* listed : list->all())
        {
            listed->clear_flag(gobject::DeleteMark);
            if (listed->is_selected())
                listed->set_flag(gobject::DeleteMark);
        }
    RemoveMarked(handler);
    MarkStale();
}

void MechanicsSolver::RemoveMarked(ZRObjectCreationHandler* handler)
{
    for (gob_list* list : {&forces, &motions})
        for (gobject* listed : list->all())
        {
            if (!listed->has_flag(gobject::DeleteMark))
                continue;
            const RefCountPtr keep(listed);
            listed->set_state(gobject::DeletedState);
            if (handler)
                handler->OnObjectDeleted(keep);
            list->remove(listed);
        }
}

void MechanicsSolver::Resolve()
{
    constraint_engine& engine = facade.Engine();
    engine.set_dirty();
    engine.update();
}

void MechanicsSolver::ResolveNumeric()
{
    Resolve();
}

bool MechanicsSolver::ApplyMotions()
{
    bool any = false;
    for (MechanicsObject* object : MotionObjects())
        any = object->apply_motion(*this) || any;
    if (any)
        Resolve();
    return any;
}

bool MechanicsSolver::UndoMotions()
{
    bool any = false;
    for (MechanicsObject* object : MotionObjects())
        any = object->undo_motion(*this) || any;
    if (any)
        Resolve();
    return any;
}

bool MechanicsSolver::ApplyMotionsNumeric()
{
    bool any = false;
    for (MechanicsObject* object : MotionObjects())
        any = object->apply_motion_numeric(*this) || any;
    if (any)
        ResolveNumeric();
    return any;
}

bool MechanicsSolver::UndoMotionsNumeric()
{
    bool any = false;
    for (MechanicsObject* object : MotionObjects())
        any = object->undo_motion_numeric() || any;
    if (any)
        ResolveNumeric();
    return any;
}

void MechanicsSolver::CaptureGeometry()
{
    for (ForceObject* force : ForceObjects())
        force->capture_geometry();
}

void MechanicsSolver::CaptureGeometryNumeric()
{
    for (ForceObject* force : ForceObjects())
        force->capture_geometry_numeric();
}

SymScalar MechanicsSolver::GeneralizedForce(const SymScalar& variable)
{
    SymScalar total(0);
    for (ForceObject* force : ForceObjects())
        total += force->generalized_force(variable, *context);
    return total;
}

SymScalar MechanicsSolver::MassMatrixEntry(const SymScalar& qi, const SymScalar& qj)
{
    SymScalar total(0);
    for (ForceObject* force : ForceObjects())
        total += force->mass_matrix_entry(*context, qi, qj);
    return total;
}

ZRReal MechanicsSolver::WorkNumeric()
{
    ZRReal total(0);
    for (ForceObject* force : ForceObjects())
        total = total + force->work_numeric(*context);
    return total;
}

SymScalar MechanicsSolver::MakeDummy(const std::wstring& suffix, const ZRReal& value)
{
    std::wstring name = L"____DUMMY" + suffix;
    while (facade.NameInUse(ZRName::FromText(name)))
        name += L"_";
    return SymScalar(name, value);
}

SymScalar MechanicsSolver::SwapScalarValue(gobject* constraint, const SymScalar& value)
{
    QuantitativeSymEdge* edge = ConstraintValues::Scalar(constraint);
    if (!edge)
        return SymScalar(0);
    SymScalar old = edge->ExactValue();
    edge->SetValue(value);
    return old;
}

SymScalar MechanicsSolver::SwapVectorComponent(gobject* constraint, int32_t index, const SymScalar& value)
{
    VectorSymEdge* edge = ConstraintValues::Vector(constraint);
    if (!edge || index < 0 || index > 1)
        return SymScalar(0);
    SymScalar old = edge->Component(index);
    edge->SetComponent(index, value);
    return old;
}

bool MechanicsSolver::IsFreed(const gobject* constraint) const
{
    for (FreeConstraint* freed : FreeConstraints())
        if (freed->constraint() == constraint)
            return true;
    return false;
}

SymScalar MechanicsSolver::FinishResult(SymScalar result) const
{
    result.UseVariableInstance(context->Time());
    result.Unshare();
    return result;
}

SymVector MechanicsSolver::FinishVectorResult(SymVector result) const
{
    return SymVector(FinishResult(result.X()), FinishResult(result.Y()));
}

SymScalar MechanicsSolver::Moved(const SymScalar& value, const SymScalar& v, const SymScalar& a,
                                 const SymScalar& t, bool accelerate)
{
    SymScalar moved = value;
    if (!v.IsZero())
        moved += v * t;
    if (accelerate && !a.IsZero())
        moved += SymScalarDivide(a * t * t, SymScalar(2));
    return moved;
}

void TimeDerivatives(const SymScalar& s, const SymScalar& t, SymScalar& first, SymScalar& second)
{
    first = MechanicsCoordinates::Derivative(s, t);
    second = MechanicsCoordinates::Derivative(first, t);
}

void TimeDerivativesOfVector(const SymVector& s, const SymScalar& t, SymVector& first, SymVector& second)
{
    first = MechanicsCoordinates::Derivative(s, t);
    second = MechanicsCoordinates::Derivative(first, t);
}
