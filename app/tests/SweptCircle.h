#pragma once

// A circle whose radius is the document's variable r, which is 1 and which
// an animation sweeps once from 1 to 2 in one second: the figure the
// animation exports are tried on.

#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/variables/tqVariableContainer.h"
#include "geometry/engine/EngineFacade.h"

#include <string>

struct SweptCircle
{
    tqItemPtr centre;
    tqItemPtr rim;
    tqItemPtr circle;
    tqItemPtr radius;
    bool Made() const { return centre && rim && circle && radius; }
};

// The circle about the model point, its rim one unit to the right.
inline SweptCircle AddSweptCircle(tqDoc& document, const s_point& centre)
{
    SweptCircle made;
    document.GetEngine()->SetVariables({SymScalar(std::wstring(L"r"), ZRReal(1))});
    document.GetVariables().SyncFromEngine();
    tqVariable* r = document.GetVariables().GetVariableRef(L"r");
    if (r == nullptr)
        return made;
    r->SetMinimum(1);
    r->SetMaximum(2);
    r->SetAnimationMode(0);
    r->SetAnimationDuration(1);
    document.GetVariables().UpdateVariable(L"r");
    made.centre = document.AddPoint(centre, ZRReal(0)).lock();
    made.rim = document.AddPoint(s_point(centre.x.Value() + 1, centre.y.Value()), ZRReal(0)).lock();
    if (!made.centre || !made.rim)
        return made;
    made.circle = document.AddCircle(made.centre, made.rim).lock();
    if (made.circle)
        made.radius =
            document.AddCircleRadiusConstraint(made.circle, tqValueObjectPtr(std::wstring(L"r"), 0)).lock();
    return made;
}
