// Circles and conics through their defining points, and arcs of circles.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/core/tqSelectionType.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqPoint.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"

#include <wx/intl.h>

namespace
{
// Selection codes of the inputs.
constexpr int32_t TwoPoints = 11;
constexpr int32_t ThreePoints = 16;

// Holds every item when all are alive and stand on engine points.
bool LockAll(std::initializer_list<const tqItemWeakPtr*> items, std::vector<tqItemPtr>& held)
{
    for (const tqItemWeakPtr* item : items)
    {
        tqItemPtr locked = item->lock();
        if (!locked || gobject_ptr_as_gpoint(locked->GetEngineObject()) == nullptr)
            return false;
        held.push_back(std::move(locked));
    }
    return true;
}

// The item found, shown again when hidden.
template <class Target> std::weak_ptr<Target> ShowFound(tqDoc& document, const tqItemWeakPtr& found)
{
    document.SetItemHidden(found, false);
    return std::dynamic_pointer_cast<Target>(found.lock());
}
} // namespace

std::weak_ptr<tqCircle> tqDoc::AddCircle(const tqItemWeakPtr& centre, const tqItemWeakPtr& radiusPoint)
{
    std::weak_ptr<tqCircle> result;
    std::vector<tqItemPtr> held;
    if (!LockAll({&centre, &radiusPoint}, held) ||
        !FindSelectionTypeOfTwo(centre, radiusPoint).Contains(TwoPoints))
        return result;
    const RefCountPtr c = held[0]->GetEngineObject();
    const RefCountPtr r = held[1]->GetEngineObject();
    FindEquivalentCircleVisitor search(this, c, r);
    VisitItemsOrdered(search, false);
    result = ShowFound<tqCircle>(*this, search.GetFound());
    if (!result.expired())
        return result;

    tqDocUndo step(this, wxGetTranslation("Add Circle"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const RefCountPtr circle = GetEngine()->CreateCircle(c, r, false);
    if (!circle || !itemSet)
        return result;
    auto item = std::make_shared<tqCircle>(circle);
    itemSet->InsertBelow(item, held);
    Modify(true);
    result = item;
    step.unchanged = false;
    return result;
}

std::weak_ptr<tqConic> tqDoc::AddCentralConic(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                              const tqItemWeakPtr& c, int kind)
{
    std::weak_ptr<tqConic> result;
    if (kind != tqConic::Ellipse && kind != tqConic::Hyperbola)
        return result;
    std::vector<tqItemPtr> held;
    if (!LockAll({&a, &b, &c}, held) || !FindSelectionTypeOfThree(a, b, c).Contains(ThreePoints))
        return result;
    const RefCountPtr first = held[0]->GetEngineObject();
    const RefCountPtr second = held[1]->GetEngineObject();
    const RefCountPtr third = held[2]->GetEngineObject();
    FindEquivalentConicVisitor search(this, first, second, third, kind);
    VisitItemsOrdered(search, false);
    result = ShowFound<tqConic>(*this, search.GetFound());
    if (!result.expired())
        return result;

    tqDocUndo step(this, wxGetTranslation(kind == tqConic::Ellipse ? "Add Ellipse" : "Add Hyperbola"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const RefCountPtr conic = GetEngine()->CreateConicFromFocus(first, second, third, kind, false);
    if (!conic || !itemSet)
        return result;
    auto item = std::make_shared<tqConic>(conic);
    itemSet->InsertBelow(item, held);
    Modify(true);
    result = item;
    step.unchanged = false;
    return result;
}

std::weak_ptr<tqConic> tqDoc::AddEllipse(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                         const tqItemWeakPtr& c)
{
    return AddCentralConic(a, b, c, tqConic::Ellipse);
}

std::weak_ptr<tqConic> tqDoc::AddHyperbola(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                           const tqItemWeakPtr& c)
{
    return AddCentralConic(a, b, c, tqConic::Hyperbola);
}

std::weak_ptr<tqConic> tqDoc::AddParabola(const tqItemWeakPtr& a, const tqItemWeakPtr& b)
{
    std::weak_ptr<tqConic> result;
    std::vector<tqItemPtr> held;
    if (!LockAll({&a, &b}, held) || !FindSelectionTypeOfTwo(a, b).Contains(TwoPoints))
        return result;
    const RefCountPtr focus = held[0]->GetEngineObject();
    const RefCountPtr vertex = held[1]->GetEngineObject();
    FindEquivalentConicVisitor search(this, focus, vertex);
    VisitItemsOrdered(search, false);
    result = ShowFound<tqConic>(*this, search.GetFound());
    if (!result.expired())
        return result;

    tqDocUndo step(this, wxGetTranslation("Add Parabola"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const RefCountPtr conic = GetEngine()->CreateConic(focus, vertex, false);
    if (!conic || !itemSet)
        return result;
    auto item = std::make_shared<tqConic>(conic);
    itemSet->InsertBelow(item, held);
    Modify(true);
    result = item;
    step.unchanged = false;
    return result;
}

std::weak_ptr<tqArc> tqDoc::AddArc(const tqItemWeakPtr& circle, ZRReal startAngle, ZRReal endAngle,
                                   const tqItemWeakPtr& startPoint, const tqItemWeakPtr& endPoint)
{
    std::weak_ptr<tqArc> result;
    const tqItemPtr carrier = circle.lock();
    const RefCountPtr circleObject = carrier ? carrier->GetEngineObject() : RefCountPtr();
    if (!circleObject)
        return result;

    tqDocUndo step(this, wxGetTranslation("Add Arc"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    // Missing end points are made on the circle, never reusing a hidden
    // point.
    tqItemWeakPtr start = startPoint;
    tqItemWeakPtr end = endPoint;
    const gobject* engineCircle = as_gobject(circleObject);
    if (start.expired())
    {
        start = AddPoint(engineCircle->numeric_point_at(startAngle), ZRReal(0));
        guard.Changed();
    }
    if (end.expired())
    {
        end = AddPoint(engineCircle->numeric_point_at(endAngle), ZRReal(0));
        guard.Changed();
    }
    // Binding the end points keeps them on the circle; whatever that does
    // to the circle's visibility is put back.
    const bool visible = carrier->GetDisplayProperties().GetVisible(carrier->GetCategory());

    EngineFacade* facade = GetEngine();
    const RefCountPtr arc = facade->CreateExactCurveApproximation(circleObject);
    if (!arc)
        return result;
    const tqItemPtr first = start.lock();
    const tqItemPtr second = end.lock();
    if (first && second && first->GetEngineObject() && second->GetEngineObject())
    {
        facade->AddCurveApproximationPointEdge(first->GetEngineObject(), arc, 0);
        facade->AddCurveApproximationPointEdge(second->GetEngineObject(), arc, 1);
    }
    if (carrier->GetDisplayProperties().GetVisible(carrier->GetCategory()) != visible)
        SetItemHidden(carrier, !visible);
    auto item = std::make_shared<tqArc>(arc, circle, start, end);
    if (!itemSet)
        return result;
    itemSet->Insert(item);
    if (first)
        ArrangeItem(first, tqDocDrawOrderList::BringToFrontMode, 1);
    if (second)
        ArrangeItem(second, tqDocDrawOrderList::BringToFrontMode, 1);
    Modify(true);
    result = item;
    step.unchanged = false;
    guard.Succeeded();
    return result;
}
