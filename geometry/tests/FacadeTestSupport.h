#pragma once

#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/ZRVariableChangeHandler.h"
#include "geometry/solver/gobject.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <vector>

// Builders shared by the tests that drive the engine through its facade.

// Keeps every reason the facade reports to its owner.
class reason_log : public ZRVariableChangeHandler
{
public:
    explicit reason_log(std::vector<int>& reasons) : reasons(reasons) {}
    void OnVariablesChanged(int reason) override { reasons.push_back(reason); }

private:
    std::vector<int>& reasons;
};

// A facade and the objects put into its graph.
class facade_figure
{
public:
    // A point at (x, y), named with the next point name.
    RefCountPtr AddPoint(double x, double y)
    {
        RefCountPtr h;
        facade.CreatePoint(h, Point(x, y), true);
        return h;
    }

    // An object made outside the facade, added to its graph.
    RefCountPtr Register(gobject* object)
    {
        const RefCountPtr h(object);
        facade.Engine().add_object(object, true);
        return h;
    }

    EngineFacade facade;
};
