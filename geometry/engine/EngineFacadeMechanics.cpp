#include "geometry/engine/EngineFacade.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/solver/VariableEngine.h"

// The mechanics solver beside the facade and the variable engine its
// objects bind to.

VariableEngine& EngineFacade::Variables()
{
    if (!variable_engine)
        variable_engine = std::make_unique<VariableEngine>();
    return *variable_engine;
}

MechanicsSolver& EngineFacade::GetMechanicsSolver()
{
    EnsureExactValues();
    if (!mechanics_solver)
        mechanics_solver = std::make_unique<MechanicsSolver>(*this);
    return *mechanics_solver;
}
