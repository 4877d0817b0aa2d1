#include "render/context/bzDC.h"
#include "render/images/base/tqItemImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawViewMode.h"
#include "view/core/tqFramePage.h"
#include "view/drawing/tqDrawViewVisitors.h"

#include <wx/dc.h>

#include <set>
#include <utility>
#include <vector>

namespace
{
// The items that may show a highlight: the selected ones and those of a
// highlight category.
class HighlightedItems : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override
    {
        if (item.IsSelected() || item.GetHighlightCategory() != -1)
            if (tqItemPtr alive = self.lock())
                items.push_back(std::move(alive));
    }

    std::vector<tqItemPtr> items;
};
} // namespace

std::vector<tqItemPtr> tqDrawView::MarkedItems()
{
    HighlightedItems highlighted;
    if (tqDoc* doc = GetDoc())
        doc->VisitItems(highlighted, tqDoc::DrawOrder);
    return std::move(highlighted.items);
}

bool& tqDrawView::ZoomReady(tqZoom* zoom)
{
    return zoom == m_ownZoom ? m_ownZoomReady : m_canvasZoomReady;
}

void tqDrawView::Draw(bzDC& dc)
{
    if (DrawFigure(dc))
        DrawOverlay(dc);
}

bool tqDrawView::DrawFigure(bzDC& dc)
{
    tqDoc* doc = GetDoc();
    if (!doc || doc->IsLoading())
        return false;
    tqZoom* zoom = GetZoom();
    // The first display: undo starts from the figure as first shown, and the
    // model origin sits in the middle of the canvas.
    if (zoom && !ZoomReady(zoom))
    {
        // Moving the transform may paint again before this paint ends.
        ZoomReady(zoom) = true;
        doc->ClearUndoHistory();
        if (dc.GetDC())
            zoom->SetupForDC(*dc.GetDC());
        const wxSize paper = doc->GetPageSetup().GetPaperSize();
        zoom->MoveModelOriginTo(s_point(paper.x / 2.0, paper.y / 2.0));
        CentreOrigin();
        UpdateScrollbars();
    }
    PublishViewPlace();
    const tqDisplayProperties defaults;
    const bool fadeHidden = GetCurrentModeKind() == 22;
    if (m_canvas)
    {
        PrepareShapes();
        // The highlights drawn under their items read the items' shapes:
        // recorded all at once, they share one measuring context.
        RecordShapesOf(MarkedItems());
    }
    if (dc.drawEnabled)
        DrawGrid(dc.GetDC(), defaults, false);
    DrawPageBoundaries(dc, defaults);
    SyncAxesFlag();
    if (m_canvas)
    {
        DrawVisitor painting(this, &dc, false, fadeHidden);
        painting.selectedOnly = m_renderingForOutput;
        doc->VisitItemsOrdered(painting, true);
    }
    return true;
}

void tqDrawView::PublishViewPlace()
{
    tqZoom* zoom = GetZoom();
    if (!zoom || !m_page || !m_canvas || m_page->GetWindow1() != m_canvas)
        return;
    const wxSize client = m_canvas->GetClientSize();
    PublishCanvasCentre(zoom->DevicePixelToModel(wxPoint(client.x / 2, client.y / 2)));
    // Curves without a domain of their own are sampled across what is drawn.
    const wxRect drawn = m_paintRegion ? *m_paintRegion : wxRect(0, 0, client.x, client.y);
    const s_region visible = zoom->DeviceRectToModelRegion(drawn);
    const ZRReal left = visible.top_left().x;
    const ZRReal right = visible.bottom_right().x;
    PublishVisibleRange(left < right ? std::make_pair(left, right) : std::make_pair(right, left));
    wxRect paper;
    wxRect margin;
    if (GetPageRects(paper, margin))
    {
        const s_region page = zoom->DeviceRectToModelRegion(paper);
        PublishExtentRange(std::make_pair(page.xmin, page.xmax));
    }
}

bool tqDrawView::DrawFigureInRegion(bzDC& dc, const wxRect& region)
{
    tqZoom* zoom = GetZoom();
    if (!zoom)
        return false;
    // The view is panned for the paint so that the region's corner falls on
    // the context's origin: a device origin on the context would change how
    // the strokes are rasterised. The images that cut lines and curves read
    // the transform's visible region. The transform, the region and the
    // published values go back however the drawing ends.
    struct ViewKept
    {
        ~ViewKept()
        {
            view->m_paintRegion.reset();
            zoom->RestoreTranslation(state);
            zoom->SetVisibleRegion(visible);
            view->PublishViewPlace();
        }
        tqDrawView* view;
        tqZoom* zoom;
        tqZoom::ViewState state;
        s_region visible;
    } restore{this, zoom, zoom->SaveView(), zoom->GetVisibleRegion()};
    zoom->Pan(zoom->DeviceOffsetToPage(wxSize(-region.x, -region.y)));
    const wxRect drawn(wxPoint(0, 0), region.GetSize());
    m_paintRegion = drawn;
    zoom->SetVisibleDeviceRect(drawn);
    dc.visibleRect = drawn;
    return DrawFigure(dc);
}

void tqDrawView::PanStepUpdate()
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    m_panStepUpdating = true;
    doc->UpdateAllViews();
    m_panStepUpdating = false;
}

bool tqDrawView::TakePanPaint()
{
    const bool pan = m_panPaintPending;
    m_panPaintPending = false;
    return pan;
}

void tqDrawView::DropPanPicture()
{
    m_panPaintPending = false;
    if (m_canvas)
        m_canvas->DropPanPicture();
}

void tqDrawView::EndPanDrag()
{
    DropPanPicture();
    if (m_canvas)
        m_canvas->ReleasePanPicture();
    OnUpdate(nullptr, nullptr);
}

void tqDrawView::DrawOverlay(bzDC& dc)
{
    tqDoc* doc = GetDoc();
    if (!doc || doc->IsLoading())
        return;
    ModePtr mode = GetCurrentMode();
    if (mode && (!mode->TracksPointer() || m_pointerInside))
        mode->DrawOverlay(dc, GetZoom());
}

bool tqDrawView::TakeOverlayPaintOnly()
{
    const bool only = m_overlayPaintOnly;
    m_overlayPaintOnly = false;
    return only;
}

void tqDrawView::DrawSingleItem(bzDC& dc, const tqItemWeakPtr& item)
{
    const tqItemPtr alive = item.lock();
    if (!alive || !GetDoc())
        return;
    // The item is drawn as it is now; its highlights follow it.
    m_shapeCache.RemoveItem(alive);
    HighlightVisitor highlights(this, &dc, 0);
    alive->Accept(highlights, alive);
    DrawVisitor painting(this, &dc, false, false);
    alive->Accept(painting, alive);
}

void tqDrawView::DrawItemHighlights(bzDC* dc, const tqItemWeakPtr& item, tqItemImage* image)
{
    // Highlights belong to the painting pass.
    if (!dc || !image || dc->shapes.IsRecording())
        return;
    const tqItemPtr alive = item.lock();
    // Most items of a paint show no highlight; the visitors would find so
    // only once they reached the item's image.
    if (!alive || (!alive->IsSelected() && alive->GetHighlightCategory() == -1))
        return;
    HighlightVisitor unselected(this, dc, 2);
    alive->Accept(unselected, alive);
    HighlightVisitor selected(this, dc, 1);
    alive->Accept(selected, alive);
}

void tqDrawView::HighlightVisitor::VisitImage(const tqItemWeakPtr& handle, tqItemImage* image)
{
    const tqItemPtr item = handle.lock();
    if (!view || !dc || !image || !item)
        return;
    const bool selected = item->IsSelected();
    if ((filter == 1 && !selected) || (filter == 2 && selected))
        return;
    // Only a selection or a highlight category shows a highlight: the
    // other items' shapes are not asked for, so a paint records none.
    if (!selected && item->GetHighlightCategory() == -1)
        return;
    std::set<int> keys;
    const bzShapeSet* recorded = view->GetRecordedShapes(item, keys);
    if (recorded == nullptr)
        return;
    const bzShapeSet& shapes = *recorded;
    for (const int key : keys)
    {
        int width = 0;
        wxColour colour;
        if (!image->GetHighlightStyle(item, key, &width, &colour))
            continue;
        shapes.DrawTargetHighlight(dc, colour, width, key);
        drew = true;
    }
}
