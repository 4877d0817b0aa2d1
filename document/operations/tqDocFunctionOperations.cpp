// Function graphs typed by the user: Cartesian, polar and parametric.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/properties/AngleMode.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/intl.h>

std::weak_ptr<tqFunction> tqDoc::AddFunction(const SymScalar& first, const SymScalar& second,
                                             const SymScalar& third, int kind, ZRReal start, ZRReal end)
{
    if (GetItemSet() == nullptr)
        return {};
    tqDocUndo step(this, wxGetTranslation("Add Function"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    EngineFacade& facade = *GetEngine();
    // The variables and functions become the engine's own instances; a name
    // the engine does not know yet is one node in all three parts, so that
    // the graph is evaluated through the very variable it is drawn over.
    SymScalar a = first;
    SymScalar b = second;
    SymScalar c = third;
    facade.ConsolidateNames({&c, &b, &a});
    std::shared_ptr<tqFunction> item;
    switch (kind)
    {
    case 0:
    {
        // Equal ends: the graph has no domain of its own.
        const RefCountPtr graph =
            start == end ? facade.CreateFunction(b, a) : facade.CreateFunctionOnInterval(b, a, start, end);
        if (graph)
            item = std::make_shared<tqCartesianFunction>(graph, start, end);
        break;
    }
    case 1:
    {
        const bool degrees = GetCurrentAngleMode() == 1;
        const RefCountPtr polar = facade.CreatePolarFunction(b, a, start, end, degrees);
        if (polar)
            item = std::make_shared<tqPolarFunction>(polar, start, end);
        break;
    }
    case 2:
    {
        const RefCountPtr curve = facade.CreateParametricCurve(a, b, c, start, end);
        if (curve)
            item = std::make_shared<tqParametricCurve>(curve, start, end);
        break;
    }
    default:
        break;
    }
    if (!item)
        return {};
    GetItemSet()->Insert(item);
    Modify(true);
    step.unchanged = false;
    guard.Succeeded();
    return item;
}
