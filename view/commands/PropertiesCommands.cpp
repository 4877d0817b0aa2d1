#include "dialogs/properties/EditSelectionDisplayProperties.h"
#include "document/items/tqItem.h"
#include "document/items/tqItemVisitor.h"
#include "render/images/boxes/tqPlotTableBoxImages.h"
#include "render/images/boxes/tqTextImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

void tqDrawView::OnEditProperties(wxCommandEvent&)
{
    EditSelectionDisplayProperties(GetDoc(), m_canvas, *this);
}

// One dialog serves the whole selection, so its items must share one
// display category.
void tqDrawView::OnUpdateEditProperties(wxUpdateUIEvent& event)
{
    tqDoc* doc = std::as_const(*this).GetDoc();
    bool enable = !m_busy && doc != nullptr;
    if (enable)
    {
        int category = -1;
        bool any = false;
        for (const tqItemWeakPtr& weak : doc->GetSelectedItems())
        {
            const tqItemPtr item = weak.lock();
            if (!item)
                continue;
            if (any && item->GetCategory() != category)
            {
                enable = false;
                break;
            }
            category = item->GetCategory();
            any = true;
        }
        enable = enable && any;
    }
    event.Enable(enable);
}

void tqDrawView::DropItemBuffer(const tqItemPtr& item)
{
    InvalidateEnvelopeBuffer(item);
}

void tqDrawView::DropEnvelopesTracing(const tqItemPtr& item)
{
    if (m_canvas)
        m_canvas->InvalidateEnvelopesDependingOn(item);
}

void tqDrawView::RedrawInFull()
{
    m_gridInvalid = true;
}

void tqDrawView::UpdateAllViews()
{
    if (tqDoc* doc = std::as_const(*this).GetDoc())
        doc->UpdateAllViews();
}

class tqDrawView::EditDetailsVisitor : public tqItemVisitor
{
public:
    void Visit(tqPlotBox&, const tqItemWeakPtr& self) override
    {
        plot = self;
        ++count;
    }
    void Visit(tqTableBox&, const tqItemWeakPtr& self) override
    {
        table = self;
        ++count;
    }
    void Visit(tqText&, const tqItemWeakPtr& self) override
    {
        text = self;
        ++count;
    }

    int32_t count = 0;
    tqItemWeakPtr plot;
    tqItemWeakPtr table;
    tqItemWeakPtr text;
};

void tqDrawView::VisitItemList(const std::vector<tqItemWeakPtr>& items, tqItemVisitor& visitor)
{
    for (const tqItemWeakPtr& weak : items)
        if (const tqItemPtr item = weak.lock())
            item->Accept(visitor, weak);
}

void tqDrawView::EditSelectedDetails(const EditDetailsVisitor& visitor)
{
    tqDoc* doc = std::as_const(*this).GetDoc();
    tqZoom* zoom = GetZoom();
    if (!doc || !zoom)
        return;
    std::shared_ptr<tqItemTarget> target;
    if (!visitor.table.expired())
        target = std::make_shared<tqTableBoxItemTarget>(visitor.table, -1);
    else if (!visitor.plot.expired())
        target = std::make_shared<tqPlotBoxItemTarget>(visitor.plot, -1);
    else if (!visitor.text.expired())
        target = std::make_shared<tqTextItemTarget>(visitor.text, -1);
    if (target)
        target->Edit(doc, zoom);
}

namespace
{
// The one selected item's editor is known only when it is one of the boxes
// that have one.
bool DetailsAvailable(const tqDrawView& view, tqDrawView::EditDetailsVisitor& visitor)
{
    tqDoc* doc = view.GetDoc();
    if (view.IsBusy() || !doc)
        return false;
    const std::vector<tqItemWeakPtr> selected = doc->GetSelectedItems();
    if (selected.size() != 1)
        return false;
    tqDrawView::VisitItemList(selected, visitor);
    return visitor.count == 1;
}
} // namespace

void tqDrawView::OnEditDetails(wxCommandEvent&)
{
    EditDetailsVisitor visitor;
    if (GetZoom() && DetailsAvailable(*this, visitor))
        EditSelectedDetails(visitor);
}

void tqDrawView::OnUpdateEditDetails(wxUpdateUIEvent& event)
{
    EditDetailsVisitor visitor;
    event.Enable(DetailsAvailable(*this, visitor));
}
