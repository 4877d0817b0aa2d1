#include "document/items/tqPolyLineCollection.h"

#include "algebra/nodes/RValue.h"
#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gpoint.h"

#include <cmath>
#include <wx/intl.h>

namespace
{
// floor(n) / 2 when floor(n) > 1, else 1.
int LabelSideIndexFor(const SymScalar& count)
{
    const double n = std::floor(count.Value().Value());
    return n > 1 ? static_cast<int>(n) / 2 : 1;
}

bool PositionOf(const gobject* object, s_point& out)
{
    if (object == nullptr)
        return false;
    out = object->get_point();
    return true;
}

const SymGNgon* AsNgon(const RefCountPtr& handle)
{
    return dynamic_cast<const SymGNgon*>(gobject_ptr_as_gngon(handle));
}

const SymGCurveApproximation* AsApproximation(const RefCountPtr& handle)
{
    return dynamic_cast<const SymGCurveApproximation*>(gobject_ptr_as_gcurve_approximation(handle));
}

gobject* PointItemObject(const tqItemWeakPtr& reference)
{
    const tqItemPtr item = reference.lock();
    if (dynamic_cast<tqPoint*>(item.get()) == nullptr)
        return nullptr;
    return gobject_ptr_as_gpoint(item->GetEngineObject());
}
} // namespace

std::shared_ptr<tqAttachedItemBehavior> tqPolyLineCollection::AttachmentBehavior::Clone() const
{
    return std::make_shared<AttachmentBehavior>(*this);
}

bool tqPolyLineCollection::AttachmentBehavior::GetFrame(const tqAttachedItem&, Frame& frame) const
{
    const std::shared_ptr<tqPolyLineCollection> owner = collection.lock();
    if (!owner)
        return false;
    s_point a(0, 0);
    s_point b(0, 0);
    owner->GetLabelSide(a, b);
    frame.origin = s_point::midpoint_of(a, b);
    frame.u = s_vector_sub(b, a);
    frame.u.normalize();
    frame.v = s_vector(frame.u.y, frame.u.x.Negated());
    return true;
}

tqPolyLineCollection::tqPolyLineCollection(const RefCountPtr& engineObject,
                                           const RefCountPtr& countConstraint, tqDoc* document,
                                           const SymScalar& count)
    : labelSideIndex(LabelSideIndexFor(count)), document(document), engineObject(engineObject), count(count),
      countConstraint(countConstraint)
{
}

tqPolyLineCollection::~tqPolyLineCollection()
{
    SetPartsPermanent(false);
}

void tqPolyLineCollection::SetPartsPermanent(bool permanent)
{
    for (std::vector<tqItemWeakPtr>* list : {&points, &sides})
        for (const tqItemWeakPtr& reference : *list)
            if (const tqItemPtr item = reference.lock())
            {
                tqDisplayProperties properties = item->GetDisplayProperties();
                properties.SetPermanent(permanent);
                item->SetDisplayProperties(properties);
            }
}

void tqPolyLineCollection::MoveFromTo(const s_point& from, const s_point& to, int moved)
{
    if (moved != 1 || !IsCountSelected())
        return;
    collectionSelected = false;
    Move(s_vector_sub(to, from), 1);
}

void tqPolyLineCollection::OnNotify(int moved)
{
    if (moved == 1 && IsCountSelected())
        tqAttachedItem::OnNotify(moved);
}

bool tqPolyLineCollection::IsSelected() const
{
    return IsCountSelected() || collectionSelected || gobject_ptr_test_flag_bit10(engineObject);
}

bool tqPolyLineCollection::SetSelected(bool selected)
{
    // Only a change of the selection changes the parts: a deselection of an
    // unselected collection (every reading of a polygon deselects all)
    // leaves their properties as they were written.
    if (IsSelected() != selected)
        SetPartsPermanent(!selected);
    gobject_ptr_set_selected(engineObject, selected);
    gobject_ptr_set_selected(countConstraint, selected);
    collectionSelected = selected;
    return IsSelected();
}

bool tqPolyLineCollection::SetEngineObject(const RefCountPtr& handle)
{
    engineObject = handle;
    return true;
}

tqResult tqPolyLineCollection::GetCountRecord() const
{
    return tqResult(tqValueObjectPtr(SymExpression(count), 0), 3);
}

bool tqPolyLineCollection::IsCountSymbolic() const
{
    return count.Node() == nullptr || count.Node()->TypeCode() != IntegerTypeCode;
}

wxString tqPolyLineCollection::GetCountText() const
{
    if (IsCountSymbolic())
        return wxString(count.AsString(15));
    return wxString::Format("%d", static_cast<int>(count.Value().Value()));
}

void tqPolyLineCollection::GetLabelSide(s_point& a, s_point& b) const
{
    if (labelSideIndex < 0 || labelSideIndex >= static_cast<int>(sides.size()))
        return;
    const tqItemPtr item = sides[labelSideIndex].lock();
    const auto* side = dynamic_cast<const tqLineSegment*>(item.get());
    if (side == nullptr)
        return;
    s_point first(0, 0);
    s_point second(0, 0);
    if (side->GetFirstPointCoordinates(first) && side->GetSecondPointCoordinates(second))
    {
        a = first;
        b = second;
    }
}

void tqPolyLineCollection::SetCountSelected(bool selected)
{
    gobject_ptr_set_selected(countConstraint, selected);
}

bool tqPolyLineCollection::IsCountSelected() const
{
    return gobject_ptr_test_flag_bit10(countConstraint);
}

void tqPolyLineCollection::ReleaseSelectedPoints(tqDoc& owner)
{
    owner.RemoveSelectedItems();
}

void tqPolyLineCollection::DetachSelectedPoints(tqDoc&) {}

void tqPolyLineCollection::DetachSelectedPointsFromEngineObject(tqDoc& owner)
{
    EngineFacade* facade = owner.ExistingEngine();
    if (facade == nullptr)
        return;
    for (const tqItemWeakPtr& reference : owner.GetSelectedItems())
        if (const tqItemPtr item = reference.lock(); dynamic_cast<tqPoint*>(item.get()) != nullptr)
            facade->RemoveEdgesBetween(engineObject, item->GetEngineObject(),
                                       facade->ObjectCreationHandler());
}

void tqPolyLineCollection::ShowLabelSide(bool show)
{
    if (!IsCountSymbolic() || labelSideIndex < 0 || labelSideIndex >= static_cast<int>(sides.size()))
        return;
    const tqItemPtr side = sides[labelSideIndex].lock();
    if (!side)
        return;
    side->SetSelected(show);
    tqDisplayProperties properties = side->GetDisplayProperties();
    properties.SetVisible(show);
    side->SetDisplayProperties(properties);
}

bool tqPolyLineCollection::EnsureAttachmentBehavior(const std::weak_ptr<tqPolyLineCollection>& self)
{
    if (GetBehavior())
        return false;
    SetBehavior(std::make_shared<AttachmentBehavior>(self));
    return true;
}

bool tqPolyLineCollection::HasSamePoints(const std::vector<tqItemWeakPtr>& items) const
{
    if (items.size() != points.size())
        return false;
    for (const tqItemWeakPtr& item : items)
    {
        const tqItemPtr listed = item.lock();
        bool found = false;
        for (const tqItemWeakPtr& own : points)
            found = found || (listed && own.lock() == listed);
        if (!found)
            return false;
    }
    return true;
}

tqNgon::tqNgon(const RefCountPtr& engineObject, const RefCountPtr& countConstraint, tqDoc* document,
               const SymScalar& count, const tqItemWeakPtr& centre, const tqItemWeakPtr& radiusPoint)
    : tqPolyLineCollection(engineObject, countConstraint, document, count), radiusPoint(radiusPoint),
      centrePoint(centre)
{
}

void tqNgon::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqNgon::GetTypeName() const
{
    return wxGetTranslation("N-gon");
}

void tqNgon::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqPolyLineCollection::GetPropertyMasks(added, kept);
    added |= tqPropertyBlock::Fill;
}

void tqNgon::GetLabelSide(s_point& a, s_point& b) const
{
    const SymGNgon* ngon = AsNgon(engineObject);
    if (ngon == nullptr)
        return;
    int32_t first = 0;
    int32_t last = 0;
    ngon->GetExplicitRange(first, last);
    s_point start(0, 0);
    s_point finish(0, 0);
    if (PositionOf(ngon->PointAt(0), start) && PositionOf(ngon->PointAt(last), finish))
    {
        a = start;
        b = finish;
    }
}

SymScalar tqNgon::GetCount() const
{
    const SymGNgon* ngon = AsNgon(engineObject);
    return ngon != nullptr ? ngon->Count() : SymScalar();
}

void tqNgon::ReleaseSelectedPoints(tqDoc& owner)
{
    DetachSelectedPoints(owner);
    tqPolyLineCollection::ReleaseSelectedPoints(owner);
}

void tqNgon::DetachSelectedPoints(tqDoc& owner)
{
    DetachSelectedPointsFromEngineObject(owner);
}

gobject* tqNgon::GetCentreObject() const
{
    return PointItemObject(centrePoint);
}

gobject* tqNgon::GetRadiusPointObject() const
{
    return PointItemObject(radiusPoint);
}

bool tqNgon::IsDefinedBy(const RefCountPtr& p, const RefCountPtr& q) const
{
    const gobject* centre = GetCentreObject();
    const gobject* vertex = GetRadiusPointObject();
    return centre != nullptr && vertex != nullptr && gobject_ptr_as_gpoint(p) != nullptr &&
           gobject_ptr_as_gpoint(q) != nullptr && centre == gobject_ptr_object(p) &&
           vertex == gobject_ptr_object(q);
}

tqCurveApproximation::tqCurveApproximation(const RefCountPtr& engineObject,
                                           const RefCountPtr& countConstraint, tqDoc* document,
                                           const SymScalar& count, const tqItemWeakPtr& curve,
                                           ZRReal startParameter, ZRReal endParameter,
                                           const tqItemWeakPtr& startPoint, const tqItemWeakPtr& endPoint)
    : tqPolyLineCollection(engineObject, countConstraint, document, count), startParameter(startParameter),
      endParameter(endParameter), curve(curve), startPoint(startPoint), endPoint(endPoint)
{
}

void tqCurveApproximation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqCurveApproximation::GetTypeName() const
{
    return wxGetTranslation("Curve Approximate");
}

void tqCurveApproximation::GetLabelSide(s_point& a, s_point& b) const
{
    const SymGCurveApproximation* approximation = AsApproximation(engineObject);
    if (approximation == nullptr)
        return;
    s_point start(0, 0);
    s_point finish(0, 0);
    if (PositionOf(approximation->FindPoint(approximation->LastIndex()), start) &&
        PositionOf(approximation->FindPoint(approximation->EndIndex()), finish))
    {
        a = start;
        b = finish;
    }
}

SymScalar tqCurveApproximation::GetCount() const
{
    const SymGCurveApproximation* approximation = AsApproximation(engineObject);
    return approximation != nullptr ? approximation->Count() : SymScalar();
}

bool tqCurveApproximation::IsClosed() const
{
    const SymGCurveApproximation* approximation = AsApproximation(engineObject);
    return approximation != nullptr && approximation->is_closed();
}

void tqCurveApproximation::DetachSelectedPoints(tqDoc& owner)
{
    DetachSelectedPointsFromEngineObject(owner);
}
