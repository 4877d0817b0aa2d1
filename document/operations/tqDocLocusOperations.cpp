// Loci, traces and curve approximations, and the parameters of curves.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/results/ExpressionText.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "document/variables/tqVariableContainer.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/gobject.h"

#include <cmath>
#include <wx/intl.h>

namespace
{
constexpr int32_t CircleKind = 5;
constexpr int32_t PointKind = 6;

bool IsStraightKind(int32_t kind)
{
    return kind == 7 || kind == 11 || kind == 12 || kind == 14;
}

std::wstring NumberText(ZRReal value)
{
    return SymScalar(value).AsString(15);
}

// The item is one of the document's: the item the document keeps for its
// engine object.
bool InDocument(tqDoc& document, const tqItemPtr& item)
{
    return item && item->GetEngineObject() &&
           document.FindItemForGObject(item->GetEngineObject(), false).lock() == item;
}

// The document variable named by the text gets the run as its range,
// lower end first.
void SetVariableRange(tqDoc& document, const std::wstring& name, ZRReal start, ZRReal end)
{
    tqVariable* variable = document.GetVariables().GetVariableRef(name);
    if (variable == nullptr)
        return;
    const bool ordered = start <= end;
    variable->SetMinimum((ordered ? start : end).Value());
    variable->SetMaximum((ordered ? end : start).Value());
    document.GetVariables().UpdateVariable(name);
}

// The figure's own variable of the same name as the variable, when the
// figure has one. A variable read from a dialog or a text is a node of its
// own; the engine's expressions hold the figure's node, so a curve run over
// the other node would stand still.
SymScalar FigureVariable(EngineFacade& facade, const SymScalar& variable)
{
    SymScalar own = variable;
    if (own.Node() != nullptr)
        facade.Variables().ConsolidateNames(own);
    return own;
}

// A count the engine takes: a finite number whose floor is within its cap.
bool IsAcceptedCount(const SymScalar& count)
{
    return EngineFacade::AcceptsCount(count);
}
} // namespace

std::weak_ptr<tqCurveApproximation> tqDoc::AddCurveApproximation(const tqItemWeakPtr& curve, ZRReal t0,
                                                                 ZRReal t1, const SymScalar& count,
                                                                 const tqItemWeakPtr& startPoint,
                                                                 const tqItemWeakPtr& endPoint)
{
    std::weak_ptr<tqCurveApproximation> result;
    const tqItemPtr carrier = curve.lock();
    const RefCountPtr curveObject = carrier ? carrier->GetEngineObject() : RefCountPtr();
    if (!curveObject || !itemSet)
        return result;

    tqDocUndo step(this, wxGetTranslation("Add Curve Approximation"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const gobject* engineCurve = as_gobject(curveObject);
    tqItemWeakPtr start = startPoint;
    tqItemWeakPtr end = endPoint;
    if (!start.lock() || !start.lock()->GetEngineObject())
    {
        start = AddPoint(engineCurve->numeric_point_at(t0), ZRReal(0));
        guard.Changed();
    }
    if (!end.lock() || !end.lock()->GetEngineObject())
    {
        end = AddPoint(engineCurve->numeric_point_at(t1), ZRReal(0));
        guard.Changed();
    }
    const tqItemPtr first = start.lock();
    const tqItemPtr second = end.lock();
    if (!first || !second)
        return result;

    EngineFacade* facade = GetEngine();
    bool added = false;
    RefCountPtr approximation;
    const std::vector<tqItemWeakPtr> made = CollectEngineCreatedItemsDuring(
        [&]
        {
            approximation = facade->CreateCurveApproximation(curveObject, count, first->GetEngineObject(),
                                                             second->GetEngineObject(), added);
        });
    if (!made.empty())
        guard.Changed();
    if (!approximation || !added)
        return result;
    guard.Changed();

    bool countAdded = false;
    const RefCountPtr countConstraint = facade->AddCountConstraint(approximation, count, countAdded);
    auto item = std::make_shared<tqCurveApproximation>(approximation, countConstraint, this, count, curve, t0,
                                                       t1, start, end);
    itemSet->Insert(item);
    item->EnsureAttachmentBehavior(item);
    for (const tqItemWeakPtr& each : made)
    {
        const tqItemPtr point = each.lock();
        if (dynamic_cast<tqPoint*>(point.get()) != nullptr)
            ArrangeItem(point, tqDocDrawOrderList::BringToFrontMode, 1);
    }
    Modify(true);
    result = item;
    step.unchanged = false;
    guard.Succeeded();
    return result;
}

std::weak_ptr<tqCurveApproximation> tqDoc::RestoreCurveApproximation(const tqItemWeakPtr& curve,
                                                                     const SymScalar& count,
                                                                     const std::vector<tqItemWeakPtr>& points,
                                                                     bool closed, int32_t created,
                                                                     int32_t last, bool endRemoved)
{
    std::weak_ptr<tqCurveApproximation> result;
    const tqItemPtr carrier = curve.lock();
    const RefCountPtr curveObject = carrier ? carrier->GetEngineObject() : RefCountPtr();
    if (!curveObject || !itemSet)
        return result;

    tqDocUndo step(this, wxGetTranslation("Add Curve Approximation"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    EngineFacade* facade = GetEngine();
    bool added = false;
    const RefCountPtr approximation = facade->CreateCurveApproximationWithState(
        curveObject, count, closed, created, last, endRemoved, added);
    if (!approximation || !added)
        return result;
    guard.Changed();
    bool countAdded = false;
    const RefCountPtr countConstraint = facade->AddCountConstraint(approximation, count, countAdded);
    auto item = std::make_shared<tqCurveApproximation>(approximation, countConstraint, this, count, curve, 0,
                                                       1, tqItemWeakPtr(), tqItemWeakPtr());
    itemSet->Insert(item);
    // Points without an engine object are passed over and keep no index.
    int32_t index = 0;
    const int32_t pointCount = static_cast<int32_t>(points.size());
    for (const tqItemWeakPtr& each : points)
    {
        const tqItemPtr point = each.lock();
        if (!point || !point->GetEngineObject())
            continue;
        const int32_t at = !closed && index == pointCount - 1 ? -1 : index;
        facade->AddCurveApproximationPointEdge(point->GetEngineObject(), approximation, at);
        ++index;
    }
    item->EnsureAttachmentBehavior(item);
    Modify(true);
    result = item;
    step.unchanged = false;
    guard.Succeeded();
    return result;
}

tqItemWeakPtr tqDoc::AddLocus(const tqItemWeakPtr& traced, const SymScalar& variable, ZRReal start,
                              ZRReal end, bool setRange)
{
    const tqItemPtr held = traced.lock();
    const RefCountPtr object = held ? held->GetEngineObject() : RefCountPtr();
    if (!object)
        return tqItemWeakPtr();
    const int32_t kind = as_gobject(object)->kind_code();

    if (kind == CircleKind)
    {
        tqDocUndo step(this, wxGetTranslation("Add Locus"));
        tqDocUpdateBatch batch(this);
        FindEquivalentLocusVisitor search(object, variable, 0);
        VisitItemsOrdered(search, false);
        const bool bothExist = !search.GetFound().expired() && search.HasOtherBranch();
        const tqItemWeakPtr first = AddCircleEnvelopeBranch(traced, variable, 0, start, end, bothExist);
        const tqItemWeakPtr second = AddCircleEnvelopeBranch(traced, variable, 1, start, end, bothExist);
        const tqItemWeakPtr result = second.expired() ? first : second;
        if (!result.expired() && (first.lock() || second.lock()))
            step.unchanged = false;
        return result;
    }
    if (kind != PointKind && !IsStraightKind(kind))
        return tqItemWeakPtr();

    FindEquivalentLocusVisitor search(object, variable, -1);
    VisitItemsOrdered(search, false);
    if (const tqItemPtr found = search.GetFound().lock())
    {
        SetItemHidden(found, false);
        SetCurveParameters(found, variable.AsString(15), NumberText(start), NumberText(end), true);
        return found;
    }

    tqDocUndo step(this, wxGetTranslation("Add Locus"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    EngineFacade* facade = GetEngine();
    const SymScalar parameter = FigureVariable(*facade, variable);
    const RefCountPtr locus = kind == PointKind ? facade->CreateLocus(object, parameter, 0)
                                                : facade->CreateEnvelope(object, parameter, 0);
    if (!locus || !itemSet)
        return tqItemWeakPtr();
    guard.Changed();
    facade->SetCurveParameter(locus, parameter, start, end);
    auto item = std::make_shared<tqLocus>(locus, start, end);
    itemSet->Insert(item, held);
    Modify(true);
    if (setRange)
        SetVariableRange(*this, variable.AsString(15), start, end);
    step.unchanged = false;
    guard.Succeeded();
    return item;
}

tqItemWeakPtr tqDoc::AddCircleEnvelopeBranch(const tqItemWeakPtr& circle, const SymScalar& variable,
                                             int branch, ZRReal start, ZRReal end, bool updateParameters)
{
    if (branch == -1)
        return tqItemWeakPtr();
    const tqItemPtr held = circle.lock();
    const RefCountPtr object = held ? held->GetEngineObject() : RefCountPtr();
    if (!object || as_gobject(object)->kind_code() != CircleKind)
        return tqItemWeakPtr();

    FindEquivalentLocusVisitor search(object, variable, branch);
    VisitItemsOrdered(search, false);
    if (const tqItemPtr found = search.GetFound().lock())
    {
        SetItemHidden(found, false);
        if (updateParameters)
            SetCurveParameters(found, variable.AsString(15), NumberText(start), NumberText(end), true);
        return found;
    }

    tqDocUndo step(this, wxGetTranslation("Add Locus"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    EngineFacade* facade = GetEngine();
    const SymScalar parameter = FigureVariable(*facade, variable);
    const RefCountPtr envelope = facade->CreateCircleEnvelope(object, parameter, branch, 0);
    if (!envelope || !itemSet)
        return tqItemWeakPtr();
    guard.Changed();
    facade->SetCurveParameter(envelope, parameter, start, end);
    auto item = std::make_shared<tqLocus>(envelope, start, end);
    item->SetCircleEnvelopePosition(branch);
    itemSet->Insert(item);
    Modify(true);
    step.unchanged = false;
    guard.Succeeded();
    return item;
}

tqItemWeakPtr tqDoc::AddTrace(const SymScalar& variable, ZRReal start, ZRReal end, ZRReal stepCount,
                              const std::vector<tqItemWeakPtr>& traced, bool setRange)
{
    FindEquivalentEnvelopeVisitor search(variable, traced);
    VisitItemsOrdered(search, false);
    if (const tqItemPtr found = search.GetFound().lock())
    {
        SetItemHidden(found, false);
        return found;
    }
    if (!itemSet || !tqEnvelope::IsValidStepCount(stepCount))
        return tqItemWeakPtr();

    tqDocUndo step(this, wxGetTranslation("Add Trace"));
    std::vector<tqItemPtr> alive;
    for (const tqItemWeakPtr& each : traced)
        if (tqItemPtr item = each.lock())
            alive.push_back(std::move(item));
    auto item = std::make_shared<tqEnvelope>(variable, start, end, stepCount, alive);
    itemSet->InsertBelow(item, alive);
    Modify(true);
    if (setRange)
        SetVariableRange(*this, variable.AsString(15), start, end);
    step.unchanged = false;
    return item;
}

tqItemWeakPtr tqDoc::AddTraceOfSelection(const SymScalar& variable, ZRReal start, ZRReal end,
                                         ZRReal stepCount, bool setRange)
{
    const std::vector<tqItemWeakPtr> selection = GetSelectedItems();
    if (selection.empty())
        return tqItemWeakPtr();
    return AddTrace(variable, start, end, stepCount, selection, setRange);
}

bool tqDoc::SetCurveT(const tqItemWeakPtr& curve, const wxString& parameter, bool refresh)
{
    tqDocUndo step(this, wxGetTranslation("Set Curve T"));
    const tqItemPtr held = curve.lock();
    auto* locus = dynamic_cast<tqLocus*>(held.get());
    SymScalar current;
    if (locus == nullptr || !InDocument(*this, held) || !locus->GetParameter(current) || !current.Node())
        return false;
    bool changed = false;
    {
        tqDocUpdateBatch batch(this);
        SymScalar variable;
        if (ParseScalarText(parameter, variable, 1) && variable.AsString(15) != current.AsString(15))
        {
            GetEngine()->SetCurveParameter(locus->GetEngineObject(), FigureVariable(*GetEngine(), variable),
                                           locus->GetStart(), locus->GetEnd());
            RequestSymbolicRefresh();
            changed = true;
        }
    }
    if (refresh)
        UpdateAllViews();
    if (changed)
    {
        Modify(true);
        step.unchanged = false;
    }
    return changed;
}

namespace
{
// The start (first) or end of the curve's domain from the text.
bool SetCurveBound(tqDoc& document, const tqItemWeakPtr& curve, const wxString& text, bool refresh,
                   bool first, const wxString& label)
{
    tqDocUndo step(&document, label);
    const tqItemPtr held = curve.lock();
    auto* function = dynamic_cast<tqFunction*>(held.get());
    if (function == nullptr)
        return false;
    const ZRReal old = first ? function->GetStart() : function->GetEnd();
    wxString typed = text;
    if (typed.empty() && dynamic_cast<tqCartesianFunction*>(function) != nullptr)
        typed = "0";
    ZRReal value;
    bool changed = false;
    if (ParseNumberText(typed, value) && value != old)
    {
        if (first)
            function->SetDomain(value, function->GetEnd());
        else
            function->SetDomain(function->GetStart(), value);
        document.Modify(true);
        step.unchanged = false;
        changed = true;
    }
    if (refresh)
        document.UpdateAllViews();
    return changed;
}
} // namespace

bool tqDoc::SetCurveStart(const tqItemWeakPtr& curve, const wxString& start, bool refresh)
{
    return SetCurveBound(*this, curve, start, refresh, true, wxGetTranslation("Set Curve Start"));
}

bool tqDoc::SetCurveEnd(const tqItemWeakPtr& curve, const wxString& end, bool refresh)
{
    return SetCurveBound(*this, curve, end, refresh, false, wxGetTranslation("Set Curve End"));
}

bool tqDoc::SetCurveParameters(const tqItemWeakPtr& curve, const wxString& parameter, const wxString& start,
                               const wxString& end, bool refresh)
{
    tqDocUndo step(this, wxGetTranslation("Set Curve Parameters"));
    const bool parameterChanged = SetCurveT(curve, parameter, false);
    const bool startChanged = SetCurveStart(curve, start, false);
    const bool endChanged = SetCurveEnd(curve, end, false);
    if (!parameterChanged && !startChanged && !endChanged)
        return false;
    const tqItemPtr held = curve.lock();
    auto* function = dynamic_cast<tqFunction*>(held.get());
    if (function == nullptr)
        return false;
    const RefCountPtr object = function->GetEngineObject();
    if (auto* engineCurve = dynamic_cast<SymGAbstractParametricCurve*>(as_gobject(object)))
    {
        engineCurve->SetParameterRange(function->GetStart(), function->GetEnd());
        const CurveDomainUpdatedNotificationHandler handler(this);
        GetEngine()->PropagateParameterRange(
            object, [&handler](gobject& changed) { handler(changed); }, nullptr);
    }
    SetVariableRange(*this, parameter.ToStdWstring(), function->GetStart(), function->GetEnd());
    if (refresh)
        UpdateAllViews();
    InvalidateCurveCaches();
    Modify(true);
    step.unchanged = false;
    return true;
}

bool tqDoc::SetCurveApproximationValue(const tqItemWeakPtr& approximation, const SymExpression& count,
                                       bool refresh)
{
    tqDocUndo step(this, wxGetTranslation("Set Curve Approximation Value"));
    const tqItemPtr held = approximation.lock();
    auto* item = dynamic_cast<tqCurveApproximation*>(held.get());
    if (item == nullptr || !InDocument(*this, held) ||
        !gobject_ptr_as_gcurve_approximation(item->GetEngineObject()))
        return false;
    const auto* scalar = dynamic_cast<const SymScalar*>(count.Object());
    if (scalar == nullptr || !scalar->Node())
        return false;
    const SymScalar value = *scalar;
    bool changed = false;
    {
        tqDocUpdateBatch batch(this);
        const SymScalar current = item->GetCount();
        changed = value.Value() != current.Value() || value.AsString(15) != current.AsString(15);
        EngineFacade* facade = GetEngine();
        // A count the engine would refuse is turned down before the old
        // count constraint goes, so that the item stays as it was.
        if (changed && (facade == nullptr || !IsAcceptedCount(value)))
            return false;
        if (changed)
        {
            tqDocOperationGuard guard(step);
            const RefCountPtr old = item->GetCountConstraint();
            if (old)
                facade->RemoveObject(old, nullptr, true);
            guard.Changed();
            bool added = false;
            const RefCountPtr constraint = facade->AddCountConstraint(item->GetEngineObject(), value, added);
            if (!constraint || !added)
                return false;
            {
                auto nested = std::make_shared<tqDocUndo>(this, wxString());
                NotifyManagersBeforeRemoval({}, nested);
                facade->ResolveConstraints(false);
                NotifyManagersAfterRemoval();
            }
            item->SetCountConstraint(constraint, value);
            RequestSymbolicRefresh();
            guard.Succeeded();
        }
    }
    if (refresh)
        UpdateAllViews();
    if (changed)
    {
        Modify(true);
        step.unchanged = false;
    }
    return changed;
}
