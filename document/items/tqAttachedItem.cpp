#include "document/items/tqAttachedItem.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLine.h"
#include "document/items/tqLineLineAngleAttachment.h"
#include "document/items/tqLineLineAttachment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointLineAttachment.h"
#include "document/items/tqTwoPointAttachment.h"

#include <algorithm>
#include <cmath>

std::atomic<uint64_t> tqAttachedItem::parentChanges{0};

tqAttachedItem::tqAttachedItem() = default;

tqAttachedItem::~tqAttachedItem()
{
    behavior.reset();
    parents.clear();
}

void tqAttachedItem::Move(const s_vector& displacement, int count)
{
    if (count > 1)
    {
        // Dragged with a selected parent, the item follows the parent.
        for (const tqItemWeakPtr& entry : parents)
            if (const tqItemPtr parent = entry.lock(); parent && parent->IsSelected())
                return;
    }
    if (behavior)
        behavior->Move(*this, displacement);
}

void tqAttachedItem::OnNotify(int count)
{
    if (count == 1 && behavior)
        behavior->OnNotify(*this);
}

void tqAttachedItem::GetParents(std::vector<tqItemWeakPtr>& out, int) const
{
    out.insert(out.end(), parents.begin(), parents.end());
}

bool tqAttachedItem::HasLostParent() const
{
    for (const tqItemWeakPtr& entry : parents)
        if (entry.expired())
            return true;
    return false;
}

void tqAttachedItem::CopyStyleFrom(const tqItemPtr& other)
{
    tqItem::CopyStyleFrom(other);
    const auto* attached = dynamic_cast<const tqAttachedItem*>(other.get());
    if (attached != nullptr && behavior && HasSameParents(*attached))
        behavior->CopyFrom(attached->behavior);
}

namespace
{
// Whether the two finite points differ by no more than rounding of numbers
// of their size: any move of a parent or the item, however small on the
// screen, is far more.
bool WithinRounding(const s_point& a, const s_point& b)
{
    if (!a.x.IsFinite() || !a.y.IsFinite() || !b.x.IsFinite() || !b.y.IsFinite())
        return false;
    const double size = std::max({1.0, std::fabs(a.x.Value()), std::fabs(a.y.Value())});
    const double tolerance = 1e-10 * size;
    return std::fabs(a.x.Value() - b.x.Value()) <= tolerance && std::fabs(a.y.Value() - b.y.Value()) <= tolerance;
}
} // namespace

s_point tqAttachedItem::GetAttachPoint(int which) const
{
    if (!behavior)
        return s_point(0, 0);
    const s_point point = behavior->GetAttachPoint(*this, which);
    if (which != 0)
        return point;
    // The place shown stays while the behaviour's moves no more than by
    // rounding: a parent solved again to the same place moves by that
    // much, and a figure read back from a text must show what the text
    // holds.
    if (!placed.held || !WithinRounding(point, placed.set))
        placed = Placement{point, true};
    return placed.set;
}

void tqAttachedItem::SetAttachPoint(const s_point& point, int which)
{
    if (!behavior)
        return;
    behavior->SetAttachPoint(*this, point, which);
    if (which == 0)
        placed = Placement{point, true};
}

void tqAttachedItem::ResetPlacement()
{
    if (behavior)
        behavior->Reset();
}

void tqAttachedItem::PlaceAttached()
{
    s_point anchor(0, 0);
    if (const tqItemPtr parent = GetParent(0).lock(); parent && parent->GetAnchor(anchor))
        SetAttachPoint(anchor, 0);
    ResetPlacement();
}

s_vector tqAttachedItem::GetLabelExtent() const
{
    return s_vector(0, 0);
}

tqItemWeakPtr tqAttachedItem::GetParent(int index) const
{
    if (index < 0 || index >= GetParentCount())
        return tqItemWeakPtr();
    return parents[static_cast<size_t>(index)];
}

void tqAttachedItem::SetParent(const tqItemWeakPtr& parent, int index)
{
    if (index < 0)
        return;
    if (index >= GetParentCount())
        parents.resize(static_cast<size_t>(index) + 1);
    parents[static_cast<size_t>(index)] = parent;
    parentChanges.fetch_add(1, std::memory_order_relaxed);
}

void tqAttachedItem::ClearParents()
{
    parents.clear();
    parentChanges.fetch_add(1, std::memory_order_relaxed);
}

void tqAttachedItem::SetAttachMode(int mode, bool keepPlace)
{
    if (mode == attachMode)
        return;
    if (!keepPlace || !behavior)
    {
        attachMode = mode;
        return;
    }
    const s_point place = GetAttachPoint(0);
    attachMode = mode;
    SetAttachPoint(place, 0);
}

s_point tqAttachedItem::AttachPointInMode(int mode, int which)
{
    if (mode == attachMode || !behavior)
        return GetAttachPoint(which);
    // A copy of the behaviour takes the other mode, so that the item's own
    // parameters stay as they are.
    const std::shared_ptr<tqAttachedItemBehavior> own = behavior;
    const int ownMode = attachMode;
    const Placement ownPlace = placed;
    behavior = own->Clone();
    SetAttachMode(mode, true);
    const s_point point = GetAttachPoint(which);
    behavior = own;
    attachMode = ownMode;
    placed = ownPlace;
    return point;
}

bool tqAttachedItem::HasSameParents(const tqAttachedItem& other) const
{
    if (parents.empty() || parents.size() != other.parents.size())
        return false;
    for (size_t i = 0; i < parents.size(); ++i)
        if (parents[i].lock() != other.parents[i].lock())
            return false;
    return true;
}

int tqAttachedItem::ClassifyFirstParent() const
{
    const RefCountPtr object = GetItemEngineObject(GetParent(0));
    if (gobject_ptr_as_gcircle(object) != nullptr)
        return 1;
    if (gobject_ptr_as_linear(object) != nullptr)
        return 2;
    if (gobject_ptr_as_gcentral_conic(object) != nullptr)
        return 3;
    if (gobject_ptr_as_curve(object) != nullptr)
        return 4;
    return 0;
}

void tqAttachedItem::SetTwoPointClearance(ZRReal value)
{
    if (auto* twoPoint = dynamic_cast<tqTwoPointAttachment*>(behavior.get()))
        twoPoint->SetClearance(value);
}

void tqAttachedItem::SetAngleLabelGap(ZRReal value)
{
    if (auto* angle = dynamic_cast<tqLineLineAngleAttachment*>(behavior.get()))
        angle->SetClearance(value);
}

std::shared_ptr<tqAttachedItemBehavior> MakeTwoParentBehavior(const tqItemWeakPtr& first,
                                                              const tqItemWeakPtr& second)
{
    const tqItemPtr a = first.lock();
    const tqItemPtr b = second.lock();
    const bool pointA = dynamic_cast<tqPoint*>(a.get()) != nullptr;
    const bool pointB = dynamic_cast<tqPoint*>(b.get()) != nullptr;
    const bool lineA = dynamic_cast<tqLine*>(a.get()) != nullptr;
    const bool lineB = dynamic_cast<tqLine*>(b.get()) != nullptr;
    if (pointA && pointB)
        return std::make_shared<tqTwoPointAttachment>();
    if ((pointA && lineB) || (lineA && pointB))
        return std::make_shared<tqPointLineAttachment>();
    if (lineA && lineB)
        return std::make_shared<tqLineLineAttachment>();
    return nullptr;
}
