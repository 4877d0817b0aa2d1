#include "view/core/tqDrawViewAround.h"

#include "document/core/tqDocItemSet.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "document/items/tqRelationItems.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"

#include <wx/dcclient.h>

#include <cmath>

namespace
{
constexpr double FullTurn = 6.283185307179586;

double Length(const s_vector& v)
{
    return std::hypot(v.x.Value(), v.y.Value());
}
} // namespace

PointDistributeScanVisitor::PointDistributeScanVisitor(const tqItemWeakPtr& point)
    : point(point), lockedPoint(point.lock()), pointObject(lockedPoint ? lockedPoint->GetEngineObject() : RefCountPtr())
{
}

bool PointDistributeScanVisitor::HangsOnPoint(const tqAttachedItem& item) const
{
    return lockedPoint && item.GetParent(0).lock() == lockedPoint;
}

void PointDistributeScanVisitor::Collect(tqAttachedItem& item, const tqItemWeakPtr& self)
{
    if (HangsOnPoint(item))
        found.push_back(self);
}

void PointDistributeScanVisitor::Visit(tqLabel& item, const tqItemWeakPtr&)
{
    if (!HangsOnPoint(item))
        return;
    foundLabel = true;
    labelPosition = item.GetAttachPoint(0);
}

void PointDistributeScanVisitor::Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self)
{
    Collect(item, self);
}

void PointDistributeScanVisitor::Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self)
{
    Collect(item, self);
}

void PointDistributeScanVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self)
{
    Collect(item, self);
}

void PointDistributeScanVisitor::Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self)
{
    Collect(item, self);
}

void PointDistributeScanVisitor::Visit(tqVelocityAccelerationMeasure& item, const tqItemWeakPtr& self)
{
    // Velocities also hang on lines; only those on this point count.
    if (std::dynamic_pointer_cast<tqPoint>(item.GetParent(0).lock()))
        Collect(item, self);
}

void PointDistributePlaceVisitor::Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr&)
{
    PlaceAt(item);
}

void PointDistributePlaceVisitor::Visit(tqCoordinateConstraint& item, const tqItemWeakPtr&)
{
    PlaceAt(item);
}

void PointDistributePlaceVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr&)
{
    PlaceAt(item);
}

void PointDistributePlaceVisitor::Visit(tqPinReactionMeasure& item, const tqItemWeakPtr&)
{
    PlaceAt(item);
}

void PointDistributePlaceVisitor::Visit(tqVelocityAccelerationMeasure& item, const tqItemWeakPtr&)
{
    PlaceAt(item);
}

void PointDistributePlaceVisitor::PlaceAt(tqAttachedItem& item)
{
    const s_point place = item.GetAttachPoint(0);
    double radius = Length(s_vector(place.x - centre.x, place.y - centre.y));
    if (radius < 1e-8)
        radius = fallbackRadius.Value();
    const double turn = angle.Value();
    item.SetAttachPoint(s_point(centre.x + ZRReal(radius * std::cos(turn)), centre.y + ZRReal(radius * std::sin(turn))),
                        0);
}

bool tqDrawView::DistributeAroundPoint(const tqItemWeakPtr& point)
{
    tqDoc* doc = GetDoc();
    if (!GetZoom() || !doc || !std::dynamic_pointer_cast<tqPoint>(point.lock()))
        return false;
    PointDistributeScanVisitor scan(point);
    const s_point centre = scan.lockedPoint->Position();
    doc->VisitItemsOrdered(scan, false);
    if (!scan.foundLabel || scan.found.empty())
        return false;
    const s_vector toLabel(scan.labelPosition.x - centre.x, scan.labelPosition.y - centre.y);
    const double radius = Length(toLabel);
    if (radius < 1e-8)
        return false;
    // The label keeps its place; the others take the remaining sectors of
    // equal size counter-clockwise from it.
    double phi = std::atan2(toLabel.y.Value(), toLabel.x.Value());
    if (phi < 0)
        phi += FullTurn;
    const double step = FullTurn / static_cast<double>(scan.found.size() + 1);
    double theta = phi + step;
    for (const tqItemWeakPtr& handle : scan.found)
    {
        if (const tqItemPtr item = handle.lock())
        {
            PointDistributePlaceVisitor place(centre, ZRReal(radius), ZRReal(theta));
            item->Accept(place, handle);
        }
        theta += step;
    }
    return true;
}

void tqDrawView::PlaceNewPointLabel(const tqItemWeakPtr& point, const s_point& position)
{
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if (!doc || !zoom)
        return;
    const auto label = std::dynamic_pointer_cast<tqLabel>(doc->FindLabelForPoint(point).lock());
    if (!label || !m_canvas)
        return;
    const wxRect client = m_canvas->GetClientRect();
    const s_point middle = zoom->DevicePixelToModel(wxPoint(client.x + client.width / 2, client.y + client.height / 2));
    s_vector away(position.x - middle.x, position.y - middle.y);
    const double distance = Length(away);
    away = distance > 0 ? s_vector(ZRReal(away.x.Value() / distance), ZRReal(away.y.Value() / distance)) : s_vector(1, 0);
    const std::shared_ptr<bzDC> dc = CreateCanvasDC(true, true);
    if (!dc)
        return;
    SetLabelFont(label.get(), zoom, dc.get());
    const s_vector size = zoom->DeviceOffsetToModel(dc->TextExtentOf(label->GetText()));
    const ZRReal reach = ZRReal(0.75 * Length(size));
    label->SetAttachPoint(s_point(position.x + reach * away.x - ZRReal(0.5) * size.x,
                                  position.y + reach * away.y - ZRReal(0.5) * size.y),
                          0);
}

void tqDrawView::DrawIncidenceToSelectedVisitor::VisitItem(tqItem& item, const tqItemWeakPtr& self)
{
    if (!item.IsSelected() || drawn.expired() || !image || !view)
        return;
    if (const std::shared_ptr<tqItem> incidence = view->GetDoc()->GetIncidencePreview(drawn, self, line))
        image->Draw(dc, view->GetZoom(), incidence);
}

void tqDrawView::DrawIncidenceToSelected(bzDC* dc, const tqItemWeakPtr& drawn, const s_line& line)
{
    tqDoc* doc = GetDoc();
    if (!doc || !GetZoom() || !dc)
        return;
    DrawIncidenceToSelectedVisitor visitor(m_images ? m_images->Get<tqIncidence>() : nullptr, line, this, dc, drawn);
    // The overlay is drawn at every pointer move with a drawing tool, and
    // most of the figure is not selected: the items' own flags are read in
    // the priority order of a walk of the document, without its visit of
    // each, and only the selected items are visited. The flags, not the
    // document's list of the selection, answer: an item may change its
    // flag before the document hears of it.
    const tqDoc::ItemSet* items = doc->GetItemSet();
    if (!items)
        return;
    std::vector<tqItemPtr> selected;
    items->ForEach(
        [&selected](const tqItemPtr& item)
        {
            // The flag first: most items are not selected, and an attached
            // item asks each of its parents whether it lives.
            if (item->IsSelected() && !item->HasLostParent())
                selected.push_back(item);
        });
    for (const tqItemPtr& item : selected)
        item->Accept(visitor, item);
}

void tqDrawView::GetAttachedItemListVisitor::VisitItem(tqItem& item, const tqItemWeakPtr& self)
{
    if (dynamic_cast<tqAttachedItem*>(&item))
        items.push_back(self);
}

std::shared_ptr<bzDC> tqDrawView::CreateCanvasDC(bool useValueBuffers, bool useEnvelopeBuffers)
{
    if (!m_canvas)
        return nullptr;
    // The context draws on the window's own device context, which lives as
    // long as the context handed out.
    struct Held
    {
        explicit Held(wxWindow* window) : window(window) {}
        wxClientDC window;
        std::shared_ptr<bzDC> context;
    };
    auto held = std::make_shared<Held>(m_canvas);
    held->context = m_canvas->MakeDrawingContext(&held->window, useValueBuffers, useEnvelopeBuffers);
    return std::shared_ptr<bzDC>(held, held->context.get());
}
