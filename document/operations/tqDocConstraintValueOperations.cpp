// New values of existing constraints: distances, radii, slopes and
// directions, coordinates and vector coefficients, point proportions, the
// amount of a rotation or dilation, the number of sides of an n-gon and
// angles with their quadrant; the commit of the function dialog; the texts
// of the generators' edit error codes.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocPointServices.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/operations/tqDocConstraintStep.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCentralTransform.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/symedges/VectorSymEdge.h"
#include "geometry/values/SymVector.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <wx/intl.h>

namespace
{
// Values are told apart by their texts with this many significant digits.
constexpr int ValueDigits = 15;

// The item as the document holds it; empty when it is not in the item set.
tqItemPtr Held(tqDoc& document, tqItem* item)
{
    return item != nullptr && document.GetItemSet() != nullptr ? document.GetItemSet()->FindShared(*item)
                                                               : tqItemPtr();
}

// The value's scalar; null when it holds something else or nothing.
const SymScalar* ScalarIn(const SymExpression& value)
{
    const auto* scalar = dynamic_cast<const SymScalar*>(value.Object());
    return scalar != nullptr && scalar->Node() != nullptr ? scalar : nullptr;
}

// The engine object of the item when it is of one of the kinds.
gobject* ObjectOfKind(const tqItemPtr& item, std::initializer_list<int32_t> kinds)
{
    gobject* object = item ? gobject_ptr_object(item->GetEngineObject()) : nullptr;
    if (object == nullptr || std::find(kinds.begin(), kinds.end(), object->kind_code()) == kinds.end())
        return nullptr;
    return object;
}

// The answer of a setter that changed nothing: the views are updated all the
// same when asked.
bool Unchanged(tqDoc& document, bool refresh)
{
    if (refresh)
        document.UpdateAllViews();
    return false;
}

// Applies a changed value in a constraint step, the step new constraints
// are made in: when the figure cannot be solved afterwards, the view is
// offered the conflict and either keeps the value or rolls the step back,
// instead of the figure staying unsolved. An apply that fails after it
// touched the engine rolls the step back at once.
bool CommitValueChange(tqDoc& document, const wxString& label, const tqItemPtr& item, bool refresh,
                       const std::function<bool()>& apply)
{
    bool changed = false;
    {
        tqDoc::ConstraintStep step(&document, label);
        tqDocOperationGuard guard(*step.GetEditStep());
        guard.Changed();
        changed = apply();
        if (changed)
        {
            guard.Succeeded();
            step.SetItem(item);
            document.Modify(true);
        }
    }
    if (refresh)
        document.UpdateAllViews();
    return changed;
}

// The item's engine object takes the new scalar through set when its text
// differs from the current one; the typed names become the document's own
// variables and functions first.
bool SetScalarValue(tqDoc& document, const wxString& label, const tqItemPtr& held, const SymScalar* current,
                    const SymExpression& value, bool refresh,
                    const std::function<bool(const RefCountPtr&, const SymScalar&)>& set)
{
    const SymScalar* scalar = ScalarIn(value);
    if (current == nullptr || scalar == nullptr ||
        scalar->AsString(ValueDigits) == current->AsString(ValueDigits))
        return Unchanged(document, refresh);
    SymScalar given = *scalar;
    document.GetEngine()->ConsolidateNames(given);
    return CommitValueChange(document, label, held, refresh,
                             [&]
                             {
                                 const RefCountPtr handle = held->GetEngineObject();
                                 if (!set(handle, given))
                                     return false;
                                 held->SetEngineObject(handle);
                                 return true;
                             });
}

// A one-scalar constraint edge of one of the kinds takes the new value when
// its text differs; before runs just ahead of the engine's change.
bool SetEdgeScalar(tqDoc& document, const wxString& label, tqItem* item, const SymExpression& value,
                   bool refresh, std::initializer_list<int32_t> kinds,
                   const std::function<void(gobject&, const SymScalar&)>& before = {})
{
    const tqItemPtr held = Held(document, item);
    gobject* object = ObjectOfKind(held, kinds);
    auto* valued = dynamic_cast<QuantitativeSymEdge*>(object);
    return SetScalarValue(document, label, held, valued != nullptr ? &valued->ExactValue() : nullptr, value,
                          refresh,
                          [&](const RefCountPtr& edge, const SymScalar& given)
                          {
                              if (before)
                                  before(*object, given);
                              return document.GetEngine()->SetConstraintValue(edge, given);
                          });
}

// A two-component constraint edge of the kind takes the point or vector
// when its x or y text differs.
bool SetEdgeVector(tqDoc& document, const wxString& label, tqItem* item, const SymExpression& value,
                   bool refresh, int32_t kind)
{
    const tqItemPtr held = Held(document, item);
    auto* edge = dynamic_cast<VectorSymEdge*>(ObjectOfKind(held, {kind}));
    SymScalar x;
    SymScalar y;
    if (edge == nullptr || !SplitPointExpression(value, x, y))
        return Unchanged(document, refresh);
    if (x.AsString(ValueDigits) == edge->Component(0).AsString(ValueDigits) &&
        y.AsString(ValueDigits) == edge->Component(1).AsString(ValueDigits))
        return Unchanged(document, refresh);
    document.GetEngine()->ConsolidateNames(x);
    document.GetEngine()->ConsolidateNames(y);
    return CommitValueChange(document, label, held, refresh,
                             [&]
                             {
                                 const RefCountPtr handle = held->GetEngineObject();
                                 if (!document.GetEngine()->SetVectorConstraintValue(handle, SymVector(x, y)))
                                     return false;
                                 held->SetEngineObject(handle);
                                 return true;
                             });
}

// Keeps the collection's lists to its live parts and adds the points and
// sides the engine has just made for it.
void TakeNewParts(tqPolyLineCollection& collection, const std::vector<tqItemWeakPtr>& made)
{
    auto expired = [](const tqItemWeakPtr& part) { return part.expired(); };
    std::erase_if(collection.Points(), expired);
    std::erase_if(collection.Sides(), expired);
    for (const tqItemWeakPtr& each : made)
    {
        const tqItemPtr part = each.lock();
        if (dynamic_cast<tqPoint*>(part.get()) != nullptr)
            collection.Points().push_back(part);
        else if (dynamic_cast<tqLineSegment*>(part.get()) != nullptr)
            collection.Sides().push_back(part);
    }
}
} // namespace

bool tqDoc::SetDistanceConstraintValue(tqItem* item, const SymExpression& value, bool refresh)
{
    return SetEdgeScalar(*this, wxGetTranslation("Set Distance Constraint Value"), item, value, refresh,
                         {graph_kind::gdistance});
}

bool tqDoc::SetCircleRadiusConstraintValue(tqItem* item, const SymExpression& value, bool refresh)
{
    return SetEdgeScalar(*this, wxGetTranslation("Set Circle Radius Constraint Value"), item, value, refresh,
                         {graph_kind::gradius});
}

bool tqDoc::SetDirectionConstraintValue(tqItem* item, const SymExpression& value, bool refresh)
{
    return SetEdgeScalar(*this, wxGetTranslation("Set Direction Constraint Value"), item, value, refresh,
                         {graph_kind::gdirection},
                         [this](gobject& edge, const SymScalar& given)
                         {
                             // A direction is an angle, a slope is not. The
                             // range is given while the variable is still
                             // new to the document, before the engine's
                             // new value brings it in.
                             const auto* direction = dynamic_cast<const SymDirection*>(&edge);
                             if (direction != nullptr && !direction->is_slope_form())
                                 SetAngleVariableRange(given);
                         });
}

bool tqDoc::SetCoordinateConstraintValue(tqItem* item, const SymExpression& value, bool refresh)
{
    // The vector edge marks the graph for a new plan itself, so that the
    // incidences on the point are planned again with the new coordinates.
    return SetEdgeVector(*this, wxGetTranslation("Set Coordinate Constraint Value"), item, value, refresh,
                         graph_kind::gcoordinates);
}

bool tqDoc::SetVectorCoefficientValue(tqItem* item, const SymExpression& value, bool refresh)
{
    return SetEdgeVector(*this, wxGetTranslation("Set Coefficient Value"), item, value, refresh,
                         graph_kind::gvector_difference);
}

bool tqDoc::SetPointProportionalValue(tqItem* item, const SymExpression& value, bool refresh)
{
    return SetEdgeScalar(*this, wxGetTranslation("Set Point Proportional Value"), item, value, refresh,
                         {graph_kind::gproportionalpoint, graph_kind::ganimation});
}

bool tqDoc::SetTransformValue(tqItem* item, const SymExpression& value, bool refresh)
{
    const tqItemPtr held = Held(*this, item);
    auto* central = dynamic_cast<SymGCentralTransform*>(
        ObjectOfKind(held, {graph_kind::grotation, graph_kind::gdilatation}));
    return SetScalarValue(*this, wxGetTranslation("Set Transform Value"), held,
                          central != nullptr ? &central->Value() : nullptr, value, refresh,
                          [this](const RefCountPtr& handle, const SymScalar& given)
                          { return GetEngine()->SetTransformationAmount(handle, given); });
}

bool tqDoc::SetNgonValue(tqItem* item, const SymExpression& value, bool refresh)
{
    const tqItemPtr held = Held(*this, item);
    auto* ngon = dynamic_cast<tqNgon*>(held.get());
    const SymScalar* scalar = ScalarIn(value);
    if (ngon == nullptr || ObjectOfKind(held, {graph_kind::gngon}) == nullptr || scalar == nullptr ||
        ExistingEngine() == nullptr)
        return Unchanged(*this, refresh);
    SymScalar count = *scalar;
    GetEngine()->ConsolidateNames(count);
    const SymScalar current = ngon->GetCount();
    if (!(count.Value() != current.Value()) && count.AsString(ValueDigits) == current.AsString(ValueDigits))
        return Unchanged(*this, refresh);
    // A count the engine would refuse is turned down while the old count
    // edge still holds the n-gon.
    if (!EngineFacade::AcceptsCount(count))
        return Unchanged(*this, refresh);
    EngineFacade& facade = *GetEngine();
    return CommitValueChange(*this, wxGetTranslation("Set N-gon Value"), held, refresh,
                             [&]
                             {
                                 if (const RefCountPtr old = ngon->GetCountConstraint())
                                     facade.RemoveObject(old, nullptr, true);
                                 bool added = false;
                                 const RefCountPtr edge =
                                     facade.AddCountConstraint(ngon->GetEngineObject(), count, added);
                                 if (!edge || !added)
                                     return false;
                                 // The solve makes or drops the vertices and
                                 // sides; the new ones are collected.
                                 const std::vector<tqItemWeakPtr> made = CollectEngineCreatedItemsDuring(
                                     [&]
                                     {
                                         auto nested = std::make_shared<tqDocUndo>(this, wxString());
                                         NotifyManagersBeforeRemoval({}, nested);
                                         facade.ResolveConstraints(false);
                                         NotifyManagersAfterRemoval();
                                     });
                                 TakeNewParts(*ngon, made);
                                 ngon->SetCountConstraint(edge, count);
                                 return true;
                             });
}

bool tqDoc::SetAngleConstraintValue(tqItem* item, const SymExpression& value, const bzAngleQuadrant& quadrant,
                                    bool refresh)
{
    const tqItemPtr held = Held(*this, item);
    auto* angle = dynamic_cast<tqAngleConstraint*>(held.get());
    auto* edge = dynamic_cast<QuantitativeSymEdge*>(ObjectOfKind(held, {graph_kind::gangle}));
    if (angle == nullptr || edge == nullptr)
        return Unchanged(*this, refresh);
    const bool turned = !(quadrant == angle->GetQuadrant());
    // Another angle item on the same two lines shows that angle already.
    if (turned && FindEquivalentAngleExists(held, quadrant))
        return Unchanged(*this, refresh);
    SymScalar given = edge->ExactValue();
    if (!value.IsEmpty())
    {
        const SymScalar* scalar = ScalarIn(value);
        if (scalar == nullptr)
            return Unchanged(*this, refresh);
        given = *scalar;
        GetEngine()->ConsolidateNames(given);
    }
    if (!turned && given.AsString(ValueDigits) == edge->ExactValue().AsString(ValueDigits))
        return Unchanged(*this, refresh);
    return CommitValueChange(*this, wxGetTranslation("Set Angle Constraint Value"), held, refresh,
                             [&]
                             {
                                 // The value holds for the angle the item
                                 // shows from now on.
                                 if (turned)
                                     angle->OrientEdge(quadrant);
                                 const RefCountPtr handle = held->GetEngineObject();
                                 if (!GetEngine()->SetConstraintValue(handle, given))
                                     return false;
                                 held->SetEngineObject(handle);
                                 return true;
                             });
}

bool tqDoc::SetAngleConstraintValueKeepQuadrant(tqItem* item, const SymExpression& value, bool refresh)
{
    const tqItemPtr held = Held(*this, item);
    const auto* angle = dynamic_cast<const tqAngle*>(held.get());
    if (angle == nullptr)
        return Unchanged(*this, refresh);
    return SetAngleConstraintValue(item, value, angle->GetQuadrant(), refresh);
}

bool tqDoc::SetAngleConstraintQuadrant(tqItem* item, const bzAngleQuadrant& quadrant, bool refresh)
{
    return SetAngleConstraintValue(item, SymExpression(), quadrant, refresh);
}

bool tqDoc::EditFunction(const tqItemWeakPtr& function, const SymScalar& first, const SymScalar& second,
                         const wxString& start, const wxString& end, bool refresh)
{
    bool changed = SetCurveParameters(function, wxString(), start, end, refresh);
    const auto curve = std::dynamic_pointer_cast<tqFunction>(function.lock());
    tqItemWeakPtr found;
    if (!curve || !FindConstraintForFunction(curve, found))
        return changed;
    const int kind = curve->GetFunctionType();
    const SymExpression definition =
        kind == 2 ? SymExpression(SymVector(first, second)) : SymExpression(second);
    if (SetFunctionEquationConstraintValue(found, tqValueObjectPtr(definition, 0), kind, refresh))
        changed = true;
    return changed;
}

wxString EditErrorMessage(int32_t code)
{
    switch (code)
    {
    case 0:
        return wxGetTranslation("No error");
    case 1:
        return wxGetTranslation("Object not found");
    case 2:
        return wxGetTranslation("Over constrained");
    case 3:
        return wxGetTranslation("Wrong object type");
    default:
        return wxString();
    }
}
