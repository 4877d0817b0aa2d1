#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/mechanics/MechanicsContext.h"
#include "geometry/solver/gob_list.h"
#include "geometry/values/SymVector.h"
#include "numeric/s_vector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EngineFacade;
class ForceObject;
class FreeConstraint;
class MechanicsObject;
class ZRObjectCreationHandler;
class gobject;

// The mechanics of one figure: the force objects and the prescribed motions
// and free constraints, and the questions answered from them by the
// principle of virtual work with d'Alembert's inertial forces. A question
// replaces constraint values by dummy variables or by functions of the time,
// re-solves the figure through the facade, differentiates, and puts every
// value back: the figure is the same before and after.
//
// Resultant accelerations solve M X = -B for the freed values by Cramer's
// rule in exact arithmetic, M the mass matrix and B the generalized forces.
// A singular M (no inertia on a freed value, a dead-point configuration) is
// reported by AccelerationsSolved and leaves the results 0.
class MechanicsSolver
{
public:
    explicit MechanicsSolver(EngineFacade& facade);
    ~MechanicsSolver();
    MechanicsSolver(const MechanicsSolver&) = delete;
    MechanicsSolver& operator=(const MechanicsSolver&) = delete;

    MechanicsContext& Context() { return *context; }
    const MechanicsContext& Context() const { return *context; }
    const gob_list& Forces() const { return forces; }
    const gob_list& Motions() const { return motions; }
    bool ExactResultsStale() const { return exactStale; }
    bool NumericResultsStale() const { return numericStale; }

    // Registration and change notification.
    void AddForceObject(ForceObject* force);
    void AddMechanicsObject(MechanicsObject* object);
    void MarkChanged();
    // The object left the figure: every mechanics object attached to it
    // goes too; the handler (may be null) hears of each.
    void OnObjectRemoved(gobject* object, ZRObjectCreationHandler* handler);
    void RemoveSelected(ZRObjectCreationHandler* handler);
    void RemoveMarked(ZRObjectCreationHandler* handler);
    // Binds every object and the context to the facade's variable engine
    // again, after the facade rebuilt its bindings.
    void RenewBindings();
    // Every object and the context take the numbers the variable engine
    // solved for their parameters.
    void PullValues();

    // Building blocks.
    void Resolve();
    void ResolveNumeric();
    bool ApplyMotions();
    bool UndoMotions();
    bool ApplyMotionsNumeric();
    bool UndoMotionsNumeric();
    void CaptureGeometry();
    void CaptureGeometryNumeric();
    SymScalar GeneralizedForce(const SymScalar& variable);
    SymScalar MassMatrixEntry(const SymScalar& qi, const SymScalar& qj);
    ZRReal WorkNumeric();
    // A new variable "____DUMMY" followed by the suffix, carrying the value;
    // a name the figure already uses is passed over for the next one with
    // a trailing underscore, so a dummy never stands for a user's variable.
    SymScalar MakeDummy(const std::wstring& suffix, const ZRReal& value);
    // The constraint's value before, which the new one replaces; the integer
    // 0 and nothing changed for a constraint without that value.
    static SymScalar SwapScalarValue(gobject* constraint, const SymScalar& value);
    static SymScalar SwapVectorComponent(gobject* constraint, int32_t index, const SymScalar& value);
    bool IsFreed(const gobject* constraint) const;
    SymScalar FinishResult(SymScalar result) const;
    SymVector FinishVectorResult(SymVector result) const;
    // value + v t (unless v is exactly 0) + a t^2 / 2 (when accelerating and
    // a is not exactly 0): the value under a prescribed motion.
    static SymScalar Moved(const SymScalar& value, const SymScalar& v, const SymScalar& a, const SymScalar& t,
                           bool accelerate);

    // Resultant accelerations, solved again when stale.
    SymScalar ResultantAcceleration(FreeConstraint& freed);
    SymVector ResultantAccelerationVector(FreeConstraint& freed);
    ZRReal ResultantAccelerationNumeric(FreeConstraint& freed);
    s_vector ResultantAccelerationVectorNumeric(FreeConstraint& freed);
    // False when the last solve met a singular system.
    bool AccelerationsSolved() const { return solved; }
    void UpdateAccelerations();
    void UpdateAccelerationsNumeric();
    // Solves M X = -B for the dummy variables; false, solutions untouched,
    // when M is singular.
    bool SolveAccelerations(const std::vector<SymScalar>& dummies, std::vector<SymScalar>& solutions);

    // Reactions: the generalized force conjugate to a constraint's value.
    // found tells whether the constraint has a reaction of that form.
    SymScalar Reaction(gobject* constraint, bool& found);
    SymVector ReactionVector(gobject* constraint, bool& found);
    ZRReal ReactionNumeric(gobject* constraint, bool& found);
    s_vector ReactionVectorNumeric(gobject* constraint, bool& found);
    // The force the rest of the mechanism exerts on the body at the pin
    // point; found is false when the first object is not a point.
    SymVector PinReaction(gobject* point, gobject* body, bool& found);
    s_vector PinReactionNumeric(gobject* point, gobject* body, bool& found);

    // Velocities and accelerations under the prescribed motions, still
    // functions of the time (the figure is at time 0).
    void PointVelocityAcceleration(gobject* object, SymVector& velocity, SymVector& acceleration);
    void DistanceVelocityAcceleration(gobject* first, gobject* second, SymScalar& velocity,
                                      SymScalar& acceleration);
    void AngleVelocityAcceleration(gobject* first, gobject* second, int32_t sign_first, int32_t sign_second,
                                   SymScalar& velocity, SymScalar& acceleration);
    void DirectionVelocityAcceleration(gobject* line, SymScalar& velocity, SymScalar& acceleration);
    void PointVelocityAccelerationNumeric(gobject* object, s_vector& velocity, s_vector& acceleration);
    void DistanceVelocityAccelerationNumeric(gobject* first, gobject* second, ZRReal& velocity,
                                             ZRReal& acceleration);
    void AngleVelocityAccelerationNumeric(gobject* first, gobject* second, int32_t sign_first,
                                          int32_t sign_second, ZRReal& velocity, ZRReal& acceleration);
    void DirectionVelocityAccelerationNumeric(gobject* line, ZRReal& velocity, ZRReal& acceleration);

private:
    // Runs the work; when it throws (an algebra size limit, a cancellation)
    // the undo puts the figure's values back before the exception goes on.
    template <class Work, class Undo> static auto Guarded(Work work, Undo undo)
    {
        try
        {
            return work();
        }
        catch (...)
        {
            undo();
            throw;
        }
    }

    std::vector<ForceObject*> ForceObjects() const;
    std::vector<MechanicsObject*> MotionObjects() const;
    std::vector<FreeConstraint*> FreeConstraints() const;
    void MarkStale();
    // Steps 3 to 6 of the acceleration solve, with the values freed.
    std::vector<SymScalar> SolveFreedValues(const std::vector<SymScalar>& dummies);
    // The force objects capture their coordinates with the motions applied.
    void CaptureMovedGeometry();
    // Reactions of a scalar-valued edge and of an incidence.
    SymScalar ValueReaction(gobject* constraint);
    SymScalar IncidenceReaction(gobject* incidence, bool& found);
    // The reaction of one edge at the pin point; found as for the pin.
    SymVector EdgeReactionAtPin(gobject* constraint, gobject* point, gobject* body, bool& found);
    // The first and second time derivatives of the scalar that measure
    // reads with the motions applied, finished.
    void Derivatives(const std::function<SymScalar()>& measure, SymScalar& velocity, SymScalar& acceleration);
    // Brings the figure up to date before a numeric answer.
    void ResolveFigure();

    EngineFacade& facade;
    std::unique_ptr<MechanicsContext> context;
    gob_list forces;
    gob_list motions;
    bool exactStale = true;
    bool numericStale = true;
    bool solved = true;
};

// s' = ds/dt and s'' = ds'/dt, intermediate variables carried out first.
void TimeDerivatives(const SymScalar& s, const SymScalar& t, SymScalar& first, SymScalar& second);
void TimeDerivativesOfVector(const SymVector& s, const SymScalar& t, SymVector& first, SymVector& second);
