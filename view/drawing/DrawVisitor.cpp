#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqLineAxis.h"
#include "document/variables/SymVariableArray.h"
#include "geometry/engine/EngineFacade.h"
#include "render/context/bzDC.h"
#include "render/formula/tqValueBufferSet.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/images/curves/tqFunctionImages.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqDrawViewMode.h"
#include "view/core/tqOutputPane.h"
#include "view/drawing/Fading.h"
#include "view/drawing/MeasuringContext.h"
#include "view/drawing/tqDrawViewVisitors.h"
#include "view/drawing/tqEnvelopeImageBuffer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace
{
// The item's recording scope; in the recording pass the shapes go to the
// view's cache, when one is given, as the outermost scope closes normally.
class RecordingScope
{
public:
    RecordingScope(bzDC& dc, tqShapeCache* cache, const tqItemPtr& item, bool recording)
        : dc(dc), cache(cache), item(item), recording(recording), exceptions(std::uncaught_exceptions())
    {
        if (recording)
            dc.BeginRecording(0);
    }
    ~RecordingScope()
    {
        if (!recording)
            return;
        if (dc.EndRecording() == 0 && cache && std::uncaught_exceptions() == exceptions)
            cache->StoreItemShapes(item, dc.shapes);
    }
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;

private:
    bzDC& dc;
    tqShapeCache* cache;
    const tqItemPtr& item;
    bool recording;
    int exceptions;
};
} // namespace

tqDrawView::DrawVisitor::DrawVisitor(tqDrawView* view, bzDC* dc, bool recording, bool fadeHidden)
    : ImageVisitor(view), recording(recording), dc(dc), zoom(view->GetZoom()), outputWindow(view->m_outputWindow),
      lookup(view->GetDoc() ? view->GetDoc()->MakeItemLookup() : nullptr), showHidden(view->m_showHidden),
      fadeHidden(fadeHidden)
{
}

void tqDrawView::DrawVisitor::VisitImage(const tqItemWeakPtr& handle, tqItemImage* image)
{
    const tqItemPtr item = handle.lock();
    if (!view || !lookup || !zoom || !image || !item)
        return;
    if (selectedOnly && !item->IsSelected())
        return;
    // A changed area's paint passes over most of the figure: the item's
    // place is asked first, as whether it shows walks its parents.
    if (area && !view->MayReachInto(item, *area, areaBox))
        return;
    const bool shown = item->IsShown(0, showHidden);
    if (!shown && !(fadeHidden && !item->IsAutoHidden()))
        return;
    // The output pane follows the paints; a recording only measures.
    if (outputWindow && !recording)
        for (int result = 0; result < item->GetResultCount(); ++result)
        {
            outputWindow->UpdateResultPage(item, result);
            if (item->IsSelected())
                outputWindow->ShowResultPage(item, result);
        }
    if (!dc)
        return;
    if (!recording && !selectedOnly)
        view->DrawItemHighlights(dc, item, image);
    RecordingScope scope(*dc, &view->m_shapeCache, item, recording);
    FadedDisplay faded(*item, fadeHidden && !shown);
    image->DrawWithLookup(dc, zoom, item, lookup.get());
}

void tqDrawView::DrawVisitor::Visit(tqLineAxis& item, const tqItemWeakPtr& self)
{
    const bool kept = showHidden;
    // While a conflict is resolved the axes show when it involves them.
    if (view->GetCurrentModeKind() == 21 && view->GetDoc())
        showHidden = ModeFactory::ConflictInvolvesAxes(*view->GetDoc());
    const tqDisplayProperties& own = item.GetDisplayProperties();
    if (!(fadeHidden && !own.GetVisible(11) && !own.GetVisible(9)))
        ImageVisitor::Visit(item, self);
    showHidden = kept;
}

void tqDrawView::DrawVisitor::KeepFirstPlacement(tqItem& item)
{
    auto* attached = dynamic_cast<tqAttachedItem*>(&item);
    if (attached && attached->GetAttachMode() == tqAttachedItem::ConstantClearance)
        attached->SetAttachMode(tqAttachedItem::ConstantDistance, true);
}

#define QUORRIN_ATTACHED_VISIT(Item)                                                                         \
    void tqDrawView::DrawVisitor::Visit(Item& item, const tqItemWeakPtr& self)                               \
    {                                                                                                        \
        ImageVisitor::Visit(item, self);                                                                     \
        KeepFirstPlacement(item);                                                                            \
    }
QUORRIN_ATTACHED_VISIT(tqDistanceAnnotation)
QUORRIN_ATTACHED_VISIT(tqDistanceMeasure)
QUORRIN_ATTACHED_VISIT(tqDistanceConstraint)
QUORRIN_ATTACHED_VISIT(tqCircleRadiusAnnotation)
QUORRIN_ATTACHED_VISIT(tqCircleRadiusMeasure)
QUORRIN_ATTACHED_VISIT(tqCircleRadiusConstraint)
#undef QUORRIN_ATTACHED_VISIT

namespace
{
// A colour seen through the transparency: blended with white by alpha.
wxColour BlendWithWhite(const wxColour& colour, int alpha)
{
    const double kept = alpha / 255.0;
    const auto channel = [&](unsigned char c) { return static_cast<unsigned char>(c * kept + 255 * (1 - kept)); };
    return wxColour(channel(colour.Red()), channel(colour.Green()), channel(colour.Blue()), 255);
}

// The members' own display properties while they are drawn faded; put back
// however the drawing ends.
class MemberColours
{
public:
    MemberColours(const std::vector<tqItemPtr>& members, int alpha)
    {
        for (const tqItemPtr& member : members)
        {
            if (!member)
                continue;
            saved.emplace_back(member, member->GetDisplayProperties());
            tqDisplayProperties faded = member->GetDisplayProperties();
            const int category = member->GetCategory();
            faded.SetFillColour(BlendWithWhite(faded.GetFillColour(category), alpha));
            faded.SetTextColour(BlendWithWhite(faded.GetTextColour(category), alpha));
            faded.SetLineColour(BlendWithWhite(faded.GetLineColour(category), alpha));
            faded.SetPointColour(BlendWithWhite(faded.GetPointColour(category), alpha));
            member->SetDisplayProperties(faded);
        }
    }
    ~MemberColours()
    {
        for (const auto& [member, properties] : saved)
            member->SetDisplayProperties(properties);
    }
    MemberColours(const MemberColours&) = delete;
    MemberColours& operator=(const MemberColours&) = delete;

private:
    std::vector<std::pair<tqItemPtr, tqDisplayProperties>> saved;
};
} // namespace


tqDrawView::DrawEnvelopeVisitor::DrawEnvelopeVisitor(tqDrawView* view, bzDC* dc, bool recording,
                                                      const SymScalar& variable, ZRReal value)
    : ImageVisitor(view), variable(variable), value(value), recording(recording), dc(dc),
      zoom(view ? view->GetZoom() : nullptr),
      lookup(view && view->GetDoc() ? view->GetDoc()->MakeItemLookup() : nullptr)
{
    // The members are drawn from their objects' exact values at each value.
    if (EngineFacade* facade = view && view->GetDoc() ? view->GetDoc()->ExistingEngine() : nullptr)
        facade->EnsureExactValues();
}

void tqDrawView::DrawEnvelopeVisitor::VisitImage(const tqItemWeakPtr& handle, tqItemImage* image)
{
    DrawMember(handle, image, nullptr, nullptr);
}

void tqDrawView::DrawEnvelopeVisitor::DrawMember(const tqItemWeakPtr& handle, tqItemImage* image,
                                                 const ZRReal* rangeStart, const ZRReal* rangeEnd)
{
    const tqItemPtr item = handle.lock();
    if (!view || !zoom || !lookup || !image || !item || !dc)
        return;
    // Traces are usually made of hidden items, which are drawn too.
    if (!item->IsShown(0, true))
        return;
    RecordingScope scope(*dc, nullptr, item, recording);
    if (auto* curve = dynamic_cast<tqLineCacheItemImage*>(image))
        curve->DrawForVariableValueRange(dc, zoom, item, lookup.get(), variable, value, rangeStart, rangeEnd);
    else
        image->DrawForVariableValue(dc, zoom, item, lookup.get(), variable, value);
}

void tqDrawView::DrawEnvelopeVisitor::VisitFunction(tqFunction& item, const tqItemWeakPtr& self,
                                                    tqItemImage* image)
{
    ZRReal start(0);
    ZRReal end(0);
    item.GetDomain(start, end);
    if (!item.IsCacheValid() && image && zoom && dc)
        tqFunctionImage::EnsureLineCache(dc, zoom, self);
    if (lookup && item.IsShown(0, true))
        DrawMember(self, image, &start, &end);
}

#define QUORRIN_FUNCTION_MEMBER_VISIT(Item)                                                                  \
    void tqDrawView::DrawEnvelopeVisitor::Visit(Item& item, const tqItemWeakPtr& self)                       \
    {                                                                                                        \
        VisitFunction(item, self, view ? view->m_images->Get<Item>() : nullptr);                             \
    }
QUORRIN_FUNCTION_MEMBER_VISIT(tqFunction)
QUORRIN_FUNCTION_MEMBER_VISIT(tqCartesianFunction)
QUORRIN_FUNCTION_MEMBER_VISIT(tqParametricCurve)
QUORRIN_FUNCTION_MEMBER_VISIT(tqPolarFunction)
#undef QUORRIN_FUNCTION_MEMBER_VISIT

void tqDrawView::DrawVisitor::Visit(tqEnvelope& item, const tqItemWeakPtr& self)
{
    VisitEnvelope(item, self);
}

void tqDrawView::DrawVisitor::VisitEnvelope(tqEnvelope& item, const tqItemWeakPtr& self)
{
    const tqItemPtr envelope = self.lock();
    if (!view || !dc || !zoom || !envelope)
        return;
    const bool shown = item.IsShown(0, showHidden);
    if (!shown && !fadeHidden)
        return;
    if (selectedOnly && !item.IsSelected())
        return;
    tqItemImage* image = view->m_images->Get<tqEnvelope>();
    wxRect measured(0, 0, 0, 0);
    // Printing and exports draw the family into their output.
    if (!dc->useEnvelopeBuffers || !dc->envelopeBuffers)
    {
        if (!recording)
            view->DrawItemHighlights(dc, envelope, image);
        DrawEnvelope(item, self, measured, false, false);
        return;
    }
    auto buffer = std::dynamic_pointer_cast<tqEnvelopeImageBuffer>(dc->envelopeBuffers->Find(envelope.get()));
    if (!buffer || !buffer->Covers(zoom->GetVisibleRegion()))
    {
        // A recording leaves the canvas's images to the paints: it measures
        // the family over the area an image would cover, which records the
        // shapes the image would hold.
        DrawEnvelope(item, self, measured, true, true);
        if (recording)
            return;
        DrawEnvelope(item, self, measured, false, true);
        buffer = std::dynamic_pointer_cast<tqEnvelopeImageBuffer>(dc->envelopeBuffers->Find(envelope.get()));
        if (!buffer)
            return;
    }
    const wxPoint at = zoom->ModelToDevicePixel(buffer->anchor);
    buffer->MoveTo(at);
    if (recording)
    {
        view->m_shapeCache.StoreItemShapes(envelope, buffer->shapes);
        return;
    }
    if (!selectedOnly)
        view->DrawItemHighlights(dc, envelope, image);
    buffer->Blit(dc, at.x, at.y, wxAND);
}

void tqDrawView::DrawVisitor::DrawEnvelope(tqEnvelope& item, const tqItemWeakPtr& self, wxRect& measuredRect,
                                           bool measure, bool buffered)
{
    tqDoc* doc = view->GetDoc();
    const tqItemPtr envelope = self.lock();
    if (!doc || !envelope)
        return;
    SymScalar variable;
    ZRReal start(0);
    ZRReal end(0);
    ZRReal steps(0);
    item.GetParameters(variable, start, end, steps);
    SymVariableArray engineVariables;
    doc->GetEngineVariables(engineVariables);
    const int32_t index = engineVariables.IndexOf(variable.AsString(15));
    if (index < 0)
        return;
    // The members are evaluated with the figure's own variable of that name:
    // the trace's variable, read from its dialog or a file, is a node of its
    // own that no member's position holds.
    variable = engineVariables.ScalarAt(index);

    const int category = item.GetCategory();
    double transparency = item.GetDisplayProperties().GetTransparency(category);
    if (fadeHidden && !item.GetDisplayProperties().GetVisible(category))
        transparency = 100 - (100 - transparency) * 40 / 100;
    const int alpha = (100 - static_cast<int>(transparency)) * 255 / 100;
    std::vector<tqItemPtr> members;
    for (const tqItemPtr& member : item.GetTracedItems())
        if (member)
            members.push_back(member);
    const MemberColours faded(members, alpha);

    // The visible region goes back however the drawing ends.
    struct VisibleRegionKept
    {
        ~VisibleRegionKept() { zoom->SetVisibleDeviceRect(zoom->ModelRegionToDeviceRect(kept)); }
        tqZoom* zoom;
        s_region kept;
    } restore{zoom, zoom->GetVisibleRegion()};

    // An image covers twice the window's width and height about its middle,
    // so the view can pan by half a window before it is rendered again.
    wxRect around = zoom->ModelRegionToDeviceRect(zoom->GetVisibleRegion());
    around.Inflate(around.width / 2, around.height / 2);

    std::shared_ptr<tqEnvelopeImageBuffer> buffer;
    bzDC* target = dc;
    bool drawn = true;
    if (buffered)
    {
        buffer = std::make_shared<tqEnvelopeImageBuffer>();
        drawn = measure || around.Intersects(measuredRect);
        const wxSize size = drawn && !measure ? measuredRect.GetSize() : wxSize(1, 1);
        target = buffer->BeginPlainDraw(size, wxWHITE_BRUSH);
        if (!target)
            return;
        if (drawn && !measure)
            target->SetDeviceOrigin(-measuredRect.x, -measuredRect.y);
        target->visibleRect = around;
        target->clipEnabled = true;
        zoom->SetVisibleDeviceRect(around);
    }
    else
        zoom->SetVisibleDeviceRect(dc->GetClipRect());

    if (drawn)
    {
        // Buffered, the shapes stay on the image's context: they go with the
        // image, and into the cache where the image is placed.
        RecordingScope scope(*target, buffered ? nullptr : &view->m_shapeCache, envelope, recording || buffered);
        // Each value from the start on by whole steps, so that rounding
        // never skips the end and a step of zero still ends.
        const int count = std::max(1, static_cast<int>(std::floor(steps.Value())));
        const double step = count == 1 ? 0.0 : (end.Value() - start.Value()) / (count - 1);
        for (int i = 0; i < count; ++i)
        {
            const ZRReal value(start.Value() + i * step);
            for (const tqItemPtr& member : members)
            {
                DrawEnvelopeVisitor visitor(view, target, recording || buffered, variable, value);
                member->Accept(visitor, member);
            }
        }
    }
    if (!buffered)
        return;
    if (measure)
    {
        measuredRect = DrawnBounds(*target);
        if (recording)
            view->m_shapeCache.StoreItemShapes(envelope, target->shapes);
        return;
    }
    target->SetDeviceOrigin(0, 0);
    buffer->Seal();
    buffer->shapes = target->shapes;
    buffer->shapes.Offset(-measuredRect.x, -measuredRect.y);
    buffer->anchor = zoom->DevicePixelToModel(measuredRect.GetTopLeft());
    buffer->coveredRegion = zoom->DeviceRectToModelRegion(around);
    dc->envelopeBuffers->Store(envelope, buffer);
}
