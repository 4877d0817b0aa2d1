// Relational constraints and annotations.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocQuantityVisitors.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqLine.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqPoint.h"
#include "document/items/tqRelationItems.h"
#include "document/items/tqVector.h"
#include "document/managers/tqMultiConstraintManagers.h"
#include "document/operations/tqDocConstraintStep.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/search/tqDocRelationSearchVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/graph_kind.h"

#include <wx/intl.h>

namespace
{
// Holds every item when all are alive and have engine objects.
bool LockWithObjects(std::initializer_list<const tqItemWeakPtr*> items, std::vector<tqItemPtr>& held)
{
    for (const tqItemWeakPtr* item : items)
    {
        tqItemPtr locked = item->lock();
        if (!locked || !locked->GetEngineObject())
            return false;
        held.push_back(std::move(locked));
    }
    return true;
}

bool IsStraight(const tqItemPtr& item)
{
    return gobject_ptr_as_linear(item->GetEngineObject()) != nullptr;
}

bool IsCentralConic(const RefCountPtr& object)
{
    return gobject_ptr_as_gcentral_conic(object) != nullptr;
}

bool IsCircle(const RefCountPtr& object)
{
    return gobject_ptr_as_gcircle(object) != nullptr;
}

bool IsCurve(const RefCountPtr& object)
{
    return gobject_ptr_as_curve(object) != nullptr;
}

// The place where the item was last drawn or picked.
s_point CachedPosition(const tqItem& item)
{
    return item.IsAnchorSet() ? item.GetStoredAnchor() : item.Position();
}
} // namespace

// The search result, shown when hidden; empty when there is none.
static tqItemWeakPtr ShowFound(tqDoc& document, const tqItemWeakPtr& found)
{
    if (!found.expired())
        document.SetItemHidden(found, false);
    return found;
}

tqItemWeakPtr tqDoc::AddCongruenceConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b, bool renumber)
{
    ConstraintStep step(this, wxGetTranslation("Add Congruence Constraint"));
    if (congruenceManager == nullptr)
        return tqItemWeakPtr();
    const tqItemPtr group = congruenceManager->AddCongruence(*this, a, b, renumber);
    if (group)
    {
        Modify(true);
        step.SetItem(group);
    }
    return group;
}

tqItemWeakPtr tqDoc::AddCongruenceConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                             const tqItemWeakPtr& c, bool renumber)
{
    ConstraintStep step(this, wxGetTranslation("Add Congruence Constraint"));
    if (congruenceManager == nullptr)
        return tqItemWeakPtr();
    const tqItemPtr first = congruenceManager->AddCongruence(*this, a, b, renumber);
    const tqItemPtr second = congruenceManager->AddCongruence(*this, b, c, renumber);
    const tqItemPtr result = first && GetItemSet()->FindShared(*first) ? first : second;
    if (result)
    {
        Modify(true);
        step.SetItem(result);
    }
    return result;
}

tqItemWeakPtr tqDoc::AddParallelConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b, bool renumber)
{
    ConstraintStep step(this, wxGetTranslation("Add Parallel Constraint"));
    if (parallelManager == nullptr)
        return tqItemWeakPtr();
    const tqItemPtr group = parallelManager->AddParallel(*this, a, b, renumber);
    if (group)
    {
        Modify(true);
        step.SetItem(group);
    }
    return group;
}

tqItemWeakPtr tqDoc::AddParallelConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                           const tqItemWeakPtr& c, bool renumber)
{
    ConstraintStep step(this, wxGetTranslation("Add Parallel Constraint"));
    if (parallelManager == nullptr)
        return tqItemWeakPtr();
    const tqItemPtr first = parallelManager->AddParallel(*this, a, b, renumber);
    const tqItemPtr second = parallelManager->AddParallel(*this, b, c, renumber);
    const tqItemPtr result = first && GetItemSet()->FindShared(*first) ? first : second;
    if (result)
    {
        Modify(true);
        step.SetItem(result);
    }
    return result;
}

namespace
{
template <class Annotation, class Search>
tqItemWeakPtr AddMark(tqDoc& document, const tqItemPtr& item, Search& search, const wxString& label)
{
    document.VisitItemsOrdered(search, false);
    if (!search.GetFound().expired())
        return ShowFound(document, search.GetFound());
    tqDoc::ConstraintStep step(&document, label);
    tqDoc::ItemSet* items = document.GetItemSet();
    if (items == nullptr)
        return tqItemWeakPtr();
    auto annotation = std::make_shared<Annotation>(item);
    items->Insert(annotation);
    document.Modify(true);
    step.SetItem(annotation);
    return annotation;
}
} // namespace

tqItemWeakPtr tqDoc::AddCongruenceAnnotation(const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    if (!held || dynamic_cast<tqLineSegment*>(held.get()) == nullptr || !held->GetEngineObject())
        return tqItemWeakPtr();
    FindEquivalentCongruenceVisitor search(held->GetEngineObject());
    return AddMark<tqCongruenceAnnotation>(*this, held, search,
                                           wxGetTranslation("Add Congruence Annotation"));
}

tqItemWeakPtr tqDoc::AddParallelAnnotation(const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    if (!held || dynamic_cast<tqLine*>(held.get()) == nullptr || !held->GetEngineObject() ||
        !IsStraight(held))
        return tqItemWeakPtr();
    FindEquivalentParallelVisitor search(held->GetEngineObject());
    return AddMark<tqParallelAnnotation>(*this, held, search, wxGetTranslation("Add Parallel Annotation"));
}

namespace
{
// The frame of the relation items over fixed objects: the search first,
// then, in the labelled constraint step, the engine object and the item
// over it at the end of the draw order.
template <class Search, class Create, class MakeItem>
tqItemWeakPtr AddRelation(tqDoc& document, Search& search, const wxString& label, Create create,
                          MakeItem makeItem)
{
    document.VisitItemsOrdered(search, false);
    if (!search.GetFound().expired())
        return ShowFound(document, search.GetFound());
    tqDoc::ConstraintStep step(&document, label);
    tqDocOperationGuard guard(*step.GetEditStep());
    const RefCountPtr engineObject = create(guard);
    tqDoc::ItemSet* items = document.GetItemSet();
    if (!engineObject || items == nullptr)
        return tqItemWeakPtr();
    const tqItemPtr item = makeItem(engineObject);
    items->Insert(item);
    document.Modify(true);
    step.SetItem(item);
    guard.Succeeded();
    return item;
}
} // namespace

tqItemWeakPtr tqDoc::AddIncidence(const tqItemWeakPtr& a, const tqItemWeakPtr& b)
{
    std::vector<tqItemPtr> held;
    if (!LockWithObjects({&a, &b}, held) || !itemSet)
        return tqItemWeakPtr();
    const RefCountPtr x = held[0]->GetEngineObject();
    const RefCountPtr y = held[1]->GetEngineObject();
    FindEquivalentIncidenceVisitor search(x, y);
    return AddRelation(
        *this, search, wxGetTranslation("Add Incidence"),
        [&](tqDocOperationGuard&)
        {
            bool added = false;
            RefCountPtr incidence = GetEngine()->AddIncidence(x, y, added);
            return added ? incidence : RefCountPtr();
        },
        [](const RefCountPtr& object) { return std::make_shared<tqIncidence>(object); });
}

tqItemWeakPtr tqDoc::AddMidpointConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                           const tqItemWeakPtr& midpoint)
{
    std::vector<tqItemPtr> held;
    if (!LockWithObjects({&a, &b, &midpoint}, held) || !itemSet)
        return tqItemWeakPtr();
    const RefCountPtr p = held[0]->GetEngineObject();
    const RefCountPtr q = held[1]->GetEngineObject();
    const RefCountPtr m = held[2]->GetEngineObject();
    FindEquivalentThreeObjectRelationVisitor search(true, p, q, m);
    return AddRelation(
        *this, search, wxGetTranslation("Add Midpoint Constraint"),
        [&](tqDocOperationGuard&) { return GetEngine()->CreateMidpoint(p, q, m); },
        [](const RefCountPtr& object) { return std::make_shared<tqMidpointConstraint>(object); });
}

tqItemWeakPtr tqDoc::AddPerpendicularBisectorConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                                        const tqItemWeakPtr& line)
{
    std::vector<tqItemPtr> held;
    if (!LockWithObjects({&a, &b, &line}, held) || !itemSet)
        return tqItemWeakPtr();
    const RefCountPtr p = held[0]->GetEngineObject();
    const RefCountPtr q = held[1]->GetEngineObject();
    const RefCountPtr l = held[2]->GetEngineObject();
    FindEquivalentThreeObjectRelationVisitor search(false, p, q, l);
    return AddRelation(
        *this, search, wxGetTranslation("Add Perpendicular Bisector Constraint"),
        [&](tqDocOperationGuard&) { return GetEngine()->CreatePerpendicularBisector(p, q, l); },
        [](const RefCountPtr& object)
        { return std::make_shared<tqPerpendicularBisectorConstraint>(object); });
}

tqItemWeakPtr tqDoc::AddAngleBisectorConstraint(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                                const tqItemWeakPtr& bisector,
                                                const bzAngleQuadrant& quadrant)
{
    std::vector<tqItemPtr> held;
    if (!LockWithObjects({&first, &second, &bisector}, held) || !itemSet)
        return tqItemWeakPtr();
    const RefCountPtr p = held[0]->GetEngineObject();
    const RefCountPtr q = held[1]->GetEngineObject();
    const RefCountPtr r = held[2]->GetEngineObject();
    int32_t firstSign = quadrant.secondDirection ? -1 : 1;
    int32_t secondSign = quadrant.firstDirection ? 1 : -1;
    if (!bzAngleQuadrant::SameSide(as_gobject(p)->get_line(), as_gobject(q)->get_line()))
    {
        firstSign = -firstSign;
        secondSign = -secondSign;
    }
    FindEquivalentAngleBisectorConstraintVisitor search(this, quadrant, p, q, r);
    return AddRelation(
        *this, search, wxGetTranslation("Add Angle Bisector Constraint"),
        [&](tqDocOperationGuard&)
        { return GetEngine()->CreateAngleBisector(p, q, r, firstSign, secondSign); },
        [](const RefCountPtr& object) { return std::make_shared<tqAngleBisectorConstraint>(object); });
}

tqItemWeakPtr tqDoc::AddTangency(const tqItemWeakPtr& a, const tqItemWeakPtr& b, const tqItemWeakPtr& point)
{
    std::vector<tqItemPtr> held;
    if (!LockWithObjects({&a, &b}, held))
        return tqItemWeakPtr();
    const RefCountPtr x = held[0]->GetEngineObject();
    const RefCountPtr y = held[1]->GetEngineObject();
    const bool straightX = IsStraight(held[0]);
    const bool straightY = IsStraight(held[1]);
    const auto touchable = [](const RefCountPtr& object)
    { return IsCircle(object) || IsCentralConic(object) || IsCurve(object); };
    const bool accepted =
        (straightX && touchable(y)) || (straightY && touchable(x)) || (IsCircle(x) && IsCircle(y));
    if (!accepted)
        return tqItemWeakPtr();
    FindEquivalentTangencyVisitor search(x, y);
    tqItemWeakPtr contact = point;
    auto made = AddRelation(
        *this, search, wxGetTranslation("Add Tangency"),
        [&](tqDocOperationGuard& guard)
        {
            const bool firstCurve = IsCurve(x);
            if (firstCurve || IsCurve(y))
            {
                const tqItemPtr& curveItem = firstCurve ? held[0] : held[1];
                if (contact.expired())
                {
                    contact = AddPoint(CachedPosition(*curveItem), ZRReal(0));
                    guard.Changed();
                }
                const RefCountPtr contactObject = GetItemEngineObject(contact);
                if (!contactObject)
                    return RefCountPtr();
                return firstCurve ? GetEngine()->AddCurveTangent(x, contactObject, y)
                                  : GetEngine()->AddCurveTangent(y, contactObject, x);
            }
            bool added = false;
            RefCountPtr tangency = IsCentralConic(x) ? GetEngine()->AddTangency(y, x, added)
                                                     : GetEngine()->AddTangency(x, y, added);
            return added ? tangency : RefCountPtr();
        },
        [&](const RefCountPtr& object) { return std::make_shared<tqTangency>(object, contact); });
    return made;
}

tqItemWeakPtr tqDoc::AddPerpendicularConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b)
{
    std::vector<tqItemPtr> held;
    if (!LockWithObjects({&a, &b}, held) || !IsStraight(held[0]) || !IsStraight(held[1]))
        return tqItemWeakPtr();
    const RefCountPtr x = held[0]->GetEngineObject();
    const RefCountPtr y = held[1]->GetEngineObject();
    FindEquivalentPerpendicularVisitor search(x, y);
    return AddRelation(
        *this, search, wxGetTranslation("Add Perpendicular Constraint"),
        [&](tqDocOperationGuard&)
        {
            bool added = false;
            RefCountPtr constraint = GetEngine()->AddPerpendicularConstraint(x, y, added);
            return added ? constraint : RefCountPtr();
        },
        [&](const RefCountPtr& object) { return std::make_shared<tqPerpendicularConstraint>(object, a, b); });
}

tqItemWeakPtr tqDoc::AddPerpendicularAnnotation(const tqItemWeakPtr& a, const tqItemWeakPtr& b)
{
    std::vector<tqItemPtr> held;
    if (!LockWithObjects({&a, &b}, held) || !IsStraight(held[0]) || !IsStraight(held[1]))
        return tqItemWeakPtr();
    FindEquivalentPerpendicularVisitor search(held[0]->GetEngineObject(), held[1]->GetEngineObject());
    VisitItemsOrdered(search, false);
    if (!search.GetFound().expired())
        return ShowFound(*this, search.GetFound());
    ConstraintStep step(this, wxGetTranslation("Add Perpendicular Annotation"));
    if (!itemSet)
        return tqItemWeakPtr();
    auto annotation = std::make_shared<tqPerpendicularAnnotation>(a, b);
    itemSet->Insert(annotation);
    Modify(true);
    step.SetItem(annotation);
    return annotation;
}

std::shared_ptr<tqItem> tqDoc::MakeTempIncidence(const tqItemWeakPtr& point, const tqItemWeakPtr& other,
                                                 const s_line& tangent)
{
    std::vector<tqItemPtr> held;
    if (!LockWithObjects({&point, &other}, held))
        return nullptr;
    const RefCountPtr p = held[0]->GetEngineObject();
    const RefCountPtr o = held[1]->GetEngineObject();
    if (gobject_ptr_as_gpoint(p) == nullptr ||
        !(IsStraight(held[1]) || IsCircle(o) || IsCentralConic(o) || IsCurve(o)))
        return nullptr;
    // The edge stays outside the engine.
    const RefCountPtr incidence(new gincidence(as_gobject(p), as_gobject(o)));
    return std::make_shared<tqTempIncidence>(incidence, tangent);
}

std::shared_ptr<tqItem> tqDoc::GetIncidencePreview(const tqItemWeakPtr& drawn, const tqItemWeakPtr& selected,
                                                   const s_line& line)
{
    if (std::shared_ptr<tqItem> incidence = MakeTempIncidence(drawn, selected, line))
        return incidence;
    return MakeTempIncidence(selected, drawn, line);
}
