#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqLineAxis.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemImage.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqDrawViewMode.h"
#include "view/core/tqOutputPane.h"
#include "view/drawing/Fading.h"
#include "view/drawing/tqDrawViewVisitors.h"

#include <exception>

namespace
{
// The item's recording scope; in the recording pass the shapes go to the
// view's cache when the outermost scope closes normally.
class RecordingScope
{
public:
    RecordingScope(bzDC& dc, tqShapeCache& cache, const tqItemPtr& item, bool recording)
        : dc(dc), cache(cache), item(item), recording(recording), exceptions(std::uncaught_exceptions())
    {
        if (recording)
            dc.BeginRecording(0);
    }
    ~RecordingScope()
    {
        if (!recording)
            return;
        if (dc.EndRecording() == 0 && std::uncaught_exceptions() == exceptions)
            cache.StoreItemShapes(item, dc.shapes);
    }
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;

private:
    bzDC& dc;
    tqShapeCache& cache;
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
    const bool shown = item->IsShown(0, showHidden);
    if (!shown && !(fadeHidden && !item->IsAutoHidden()))
        return;
    if (outputWindow)
        for (int result = 0; result < item->GetResultCount(); ++result)
            outputWindow->UpdateResultPage(item, result);
    if (!dc)
        return;
    if (!recording && !selectedOnly)
        view->DrawItemHighlights(dc, item, image);
    RecordingScope scope(*dc, view->m_shapeCache, item, recording);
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
