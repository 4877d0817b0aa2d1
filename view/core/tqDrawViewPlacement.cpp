#include "document/items/EngineObjectQueries.h"
#include "document/items/tqFunction.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/curves/tqFunctionImages.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqDrawView.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Kind codes the engine's named kinds leave out: the first circle kind, the
// second conic kind and one of the expression curves.
constexpr int32_t FirstCircleKind = 1;
constexpr int32_t SecondConicKind = 3;
constexpr int32_t ExpressionCurveKind = 20;

bool IsOneOf(int32_t kind, std::initializer_list<int32_t> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

RefCountPtr ObjectOf(const std::shared_ptr<tqItemTarget>& target)
{
    if (!target)
        return RefCountPtr();
    const tqItemPtr item = target->GetItem().lock();
    return item ? item->GetEngineObject() : RefCountPtr();
}

int32_t KindOf(const RefCountPtr& object)
{
    const gobject* held = gobject_ptr_object(object);
    return held ? held->kind_code() : -1;
}

bool IsStraightKind(int32_t kind)
{
    return IsOneOf(kind, {graph_kind::gline, graph_kind::gsegment, graph_kind::gvector});
}

// The transformation kinds with the mask bit that accepts each.
bool AcceptsTransformation(int32_t kind, int mask)
{
    return (kind == graph_kind::gtranslation && (mask & 0x100)) ||
           (kind == graph_kind::greflection && (mask & 0x400)) ||
           (kind == graph_kind::grotation && (mask & 0x80)) ||
           (kind == graph_kind::gdilatation && (mask & 0x200));
}

bool AcceptsPickable(int32_t kind, int mask)
{
    return (IsOneOf(kind, {FirstCircleKind, graph_kind::gbasic_circle, graph_kind::gcircle}) &&
            (mask & 0x10)) ||
           (kind == graph_kind::gline && (mask & 0x4)) || (kind == graph_kind::gsegment && (mask & 0x8)) ||
           (kind == graph_kind::gvector && (mask & 0x40));
}
} // namespace

int tqDrawView::ClassifyPlacementTargets(const TargetList& targets, RefCountPtr& first, RefCountPtr& second,
                                         const s_region& region, int mask)
{
    int count = 0;
    bool curve = false;
    std::vector<RefCountPtr> firsts;
    std::vector<RefCountPtr> seconds;
    for (size_t index = 0; index < targets.size() && count < 2; ++index)
    {
        const RefCountPtr object = ObjectOf(targets[index]);
        const int32_t kind = KindOf(object);
        if (kind == graph_kind::gpoint && (mask & 0x2))
        {
            first = object;
            return 1;
        }
        if (AcceptsTransformation(kind, mask))
        {
            first = object;
            return 6;
        }
        if (AcceptsPickable(kind, mask))
            CollectPickPair(object, count, firsts, seconds, region, mask);
        else if (IsOneOf(kind, {graph_kind::gellipse, SecondConicKind, graph_kind::gcentral_conic}) &&
                 (mask & 0x20))
        {
            curve = true;
            // The curve is combined with a straight object picked just
            // before it or, when it comes first, just after it.
            RefCountPtr partner;
            if (count == 0)
            {
                count = 1;
                if (index + 1 < targets.size())
                    partner = ObjectOf(targets[index + 1]);
            }
            else if (!firsts.empty())
                partner = firsts.front();
            firsts.assign(1, object);
            if (IsStraightKind(KindOf(partner)))
            {
                seconds.assign(1, partner);
                count = 2;
            }
        }
        else if (IsOneOf(kind, {graph_kind::function_graph, graph_kind::polar_function, ExpressionCurveKind,
                                graph_kind::envelope, graph_kind::circle_envelope,
                                graph_kind::locus, graph_kind::parametric_curve,
                                graph_kind::draggable_parametric_curve}) &&
                 (mask & 0x20) && count == 0)
        {
            firsts.assign(1, object);
            count = 1;
        }
    }
    if (!firsts.empty())
        first = firsts.front();
    if (count == 2 && !seconds.empty())
        second = seconds.front();
    if (count == 0)
        return 0;
    if (curve)
        return 5;
    return count == 1 ? 3 : 4;
}

s_point tqDrawView::FindPlacementPoint(const TargetList& targets, const s_point& pointer, const s_region& region,
                                       int mask, bool onFunctionCurve, std::optional<s_line>* snapLine)
{
    RefCountPtr first;
    RefCountPtr second;
    const int code = ClassifyPlacementTargets(targets, first, second, region, mask);
    if (snapLine)
    {
        snapLine->reset();
        const gobject* held = gobject_ptr_object(first);
        if ((code == 3 || code == 4) && held && IsStraightKind(held->kind_code()))
            *snapLine = held->get_line();
    }
    // A function graph alone classifies as one object; the point then
    // lands on the drawn curve rather than where the engine projects it.
    if ((code == 3 || code == 5) && onFunctionCurve && !targets.empty() && targets.front() && m_images &&
        m_images->Get<tqFunction>())
    {
        const tqItemWeakPtr& item = targets.front()->GetItem();
        s_point nearest = pointer;
        if (std::dynamic_pointer_cast<tqFunction>(item.lock()) &&
            tqLineCacheItemImage::NearestPointOnCurve(item, pointer, &nearest, nullptr))
            return nearest;
    }
    tqDoc* doc = GetDoc();
    return doc ? doc->SnapPoint(pointer, region, code, first, second) : pointer;
}

void tqDrawView::SelectPlacementParents(const TargetList& targets, const s_region& region, int mask)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    doc->DeselectAll();
    m_hoverSelected.clear();
    HoverPlacementParents(targets, region, mask);
}

bool tqDrawView::HoverPlacementParents(const TargetList& targets, const s_region& region, int mask)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return false;
    RefCountPtr first;
    RefCountPtr second;
    ClassifyPlacementTargets(targets, first, second, region, mask);
    std::vector<tqItemPtr> parents;
    for (const RefCountPtr& object : {first, second})
        if (gobject_ptr_object(object))
            if (const tqItemPtr parent = doc->FindItemForGObject(object, false).lock())
                parents.push_back(parent);
    return HoverItems(parents);
}

bool tqDrawView::HoverItems(const std::vector<tqItemPtr>& items)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return false;
    const auto isParent = [&items](const tqItemPtr& item)
    { return std::find(items.begin(), items.end(), item) != items.end(); };
    std::vector<tqItemPtr> changed;
    std::vector<tqItemWeakPtr> shown;
    for (const tqItemWeakPtr& handle : m_hoverSelected)
    {
        const tqItemPtr item = handle.lock();
        if (!item || !item->IsSelected())
            continue;
        if (isParent(item))
            shown.push_back(item);
        else
        {
            item->SetSelected(false);
            changed.push_back(item);
        }
    }
    // An item the user selected stays the user's.
    for (const tqItemPtr& parent : items)
        if (parent && !parent->IsSelected())
        {
            parent->SetSelected(true);
            shown.push_back(parent);
            changed.push_back(parent);
        }
    m_hoverSelected = std::move(shown);
    if (changed.empty())
        return false;
    // Only the highlights of the items let go and taken change.
    BeginHighlightStep();
    doc->SelectionChanged();
    EndHighlightStep(changed);
    return true;
}

s_point tqDrawView::SnapModelPoint(const s_point& pointer, const s_region& region, int mask, bool onFunctionCurve,
                                   std::optional<s_line>* snapLine)
{
    tqZoom* zoom = GetZoom();
    if (!zoom)
    {
        if (snapLine)
            snapLine->reset();
        return pointer;
    }
    const TargetList targets = GetTargetsAt(zoom->ModelToDevicePixel(pointer), 10);
    return FindPlacementPoint(targets, pointer, region, mask, onFunctionCurve, snapLine);
}
