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
#include "document/operations/tqDocMakeOrReuse.h"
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
} // namespace

std::weak_ptr<tqCircle> tqDoc::AddCircle(const tqItemWeakPtr& centre, const tqItemWeakPtr& radiusPoint)
{
    std::vector<tqItemPtr> held;
    if (!LockDefiningPoints({&centre, &radiusPoint}, held) ||
        !FindSelectionTypeOfTwo(centre, radiusPoint).Contains(TwoPoints))
        return std::weak_ptr<tqCircle>();
    const RefCountPtr c = held[0]->GetEngineObject();
    const RefCountPtr r = held[1]->GetEngineObject();
    return MakeOrReuseFound<tqCircle, tqCircle>(*this, FindEquivalentCircle(c, r), wxGetTranslation("Add Circle"),
                                                held, [&] { return GetEngine()->CreateCircle(c, r, false); });
}

std::weak_ptr<tqConic> tqDoc::AddCentralConic(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                              const tqItemWeakPtr& c, int kind)
{
    std::vector<tqItemPtr> held;
    if ((kind != tqConic::Ellipse && kind != tqConic::Hyperbola) || !LockDefiningPoints({&a, &b, &c}, held) ||
        !FindSelectionTypeOfThree(a, b, c).Contains(ThreePoints))
        return std::weak_ptr<tqConic>();
    const RefCountPtr first = held[0]->GetEngineObject();
    const RefCountPtr second = held[1]->GetEngineObject();
    const RefCountPtr third = held[2]->GetEngineObject();
    FindEquivalentConicVisitor search(this, first, second, third, kind);
    const wxString label = wxGetTranslation(kind == tqConic::Ellipse ? "Add Ellipse" : "Add Hyperbola");
    return MakeOrReuse<tqConic, tqConic>(
        *this, search, label, held,
        [&] { return GetEngine()->CreateConicFromFocus(first, second, third, kind, false); });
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
    std::vector<tqItemPtr> held;
    if (!LockDefiningPoints({&a, &b}, held) || !FindSelectionTypeOfTwo(a, b).Contains(TwoPoints))
        return std::weak_ptr<tqConic>();
    const RefCountPtr focus = held[0]->GetEngineObject();
    const RefCountPtr vertex = held[1]->GetEngineObject();
    FindEquivalentConicVisitor search(this, focus, vertex);
    return MakeOrReuse<tqConic, tqConic>(*this, search, wxGetTranslation("Add Parabola"), held,
                                         [&] { return GetEngine()->CreateConic(focus, vertex, false); });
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
