#include "dialogs/preferences/tqSettingsDialog.h"
#include "dialogs/properties/EditSelectionDisplayProperties.h"
#include "document/core/tqDocEngineHandlers.h"
#include "document/items/tqItem.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqText.h"
#include "render/images/boxes/tqPlotTableBoxImages.h"
#include "render/images/boxes/tqTextImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqViewHost.h"
#include "view/modes/tqSelectMode.h"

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

namespace
{
constexpr int TextCategory = 6;
constexpr int SelectionCategory = 7;
} // namespace

// Boxes still drawn in the former default font or colour follow the new
// default; a box given a font or colour of its own keeps it.
class tqDrawView::UpdateTextFontVisitor : public tqItemVisitor
{
public:
    UpdateTextFontVisitor(const wxFont& oldFont, const wxColour& oldColour, const wxFont& newFont,
                          const wxColour& newColour)
        : oldFont(oldFont), oldColour(oldColour), newFont(newFont), newColour(newColour)
    {
    }

    void Visit(tqText& text, const tqItemWeakPtr&) override
    {
        tqDisplayProperties properties = text.GetDisplayProperties();
        if (properties.GetTextFont(TextCategory) == oldFont)
            properties.SetTextFont(newFont);
        if (properties.GetTextColour(TextCategory) == oldColour)
            properties.SetTextColour(newColour);
        // Storing the record styles the content again, also for a box whose
        // font follows the defaults.
        text.SetDisplayProperties(properties);
    }

private:
    wxFont oldFont;
    wxColour oldColour;
    wxFont newFont;
    wxColour newColour;
};

void tqDrawView::UpdateTextFonts(tqDoc& doc, const wxFont& oldFont, const wxColour& oldColour, const wxFont& newFont,
                                 const wxColour& newColour)
{
    UpdateTextFontVisitor visitor(oldFont, oldColour, newFont, newColour);
    doc.VisitItemsOrdered(visitor, false);
}

void tqDrawView::SendDocumentSettingsEvent()
{
    wxCommandEvent event = tqDoc::VariableChangeHandler::MakeNotice(*std::as_const(*this).GetDoc(), 1);
    ProcessEvent(event);
}

void tqDrawView::ApplySelectionSettings()
{
    if (auto select = std::dynamic_pointer_cast<SelectMode>(GetCurrentMode()))
        select->smartboard = tqDisplayProperties().GetSmartboard(SelectionCategory);
}

void tqDrawView::OnEditSettings(wxCommandEvent&)
{
    const tqDisplayProperties before;
    const wxFont oldFont = before.GetTextFont(TextCategory);
    const wxColour oldColour = before.GetTextColour(TextCategory);
    tqDoc* doc = std::as_const(*this).GetDoc();
    // The dialog's result-size row starts at the document's level and sets
    // it through the document itself.
    tqSettingsDialog dialog(m_canvas, doc);
    dialog.CentreOnParent(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    dialog.ApplySettings();
    if (tqViewHost* frame = GetFrame())
        frame->RefreshAngleMode();
    SendDocumentSettingsEvent();
    ApplySelectionSettings();
    if (!doc)
        return;
    if (dialog.IsEquationStyleChanged())
        doc->RecalculateIfIdle(false);
    const tqDisplayProperties after;
    UpdateTextFonts(*doc, oldFont, oldColour, after.GetTextFont(TextCategory), after.GetTextColour(TextCategory));
    SyncAxesFlag();
    m_gridInvalid = true;
    doc->UpdateAllViews();
}

void tqDrawView::OnUpdateEditSettings(wxUpdateUIEvent& event)
{
    event.Enable(true);
}
