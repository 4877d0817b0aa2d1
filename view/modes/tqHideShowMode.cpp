#include "view/modes/tqHideShowMode.h"

#include "document/core/tqDoc.h"
#include "document/core/tqDocVisitors.h"
#include "document/images/wxImageEx.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqPicture.h"
#include "document/properties/CategoryDefaults.h"
#include "document/undo/tqDocUndo.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCursorSet.h"
#include "view/modes/tqSelectMode.h"

#include <wx/translation.h>

#include <vector>

namespace
{
// Half the side of the square about the pointer in which an item is picked.
constexpr int PickRadius = 2;
// Picks hidden items too.
constexpr int PickHidden = 2;

bool CountsAsShown(const tqItem& item)
{
    return item.IsShown(0, false) && item.GetDisplayProperties().GetVisible(item.GetCategory());
}

// Shows the item and every item it is drawn from as one step, so that one
// Undo takes back the whole click and nothing shows while its parent stays
// hidden.
void ShowWithParents(tqDoc& doc, const tqItemPtr& item)
{
    tqDocUndo step(&doc, _("Show Item"));
    int changed = doc.SetItemHidden(item, false);
    // The items it is drawn from: its own parents, or a line's end points.
    SecondarySelectionParentFinder parents(&doc, item);
    doc.VisitItems(parents, tqDoc::PriorityOrder);
    for (const tqItemWeakPtr& parent : parents.GetParents())
        changed += doc.SetItemHidden(parent, false);
    if (changed > 0)
        step.unchanged = false;
}
} // namespace

tqHideShowMode::tqHideShowMode(tqDrawView* view) : Mode(view)
{
    InvalidateEnvelopes();
}

tqHideShowMode::~tqHideShowMode()
{
    InvalidateEnvelopes();
}

void tqHideShowMode::InvalidateEnvelopes()
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!doc)
        return;
    EnvelopeInvalidatorVisitor invalidator(true);
    doc->VisitItems(invalidator, tqDoc::PriorityOrder);
}

void tqHideShowMode::OnMouse(wxMouseEvent& event)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!doc || !view->GetZoom())
        return;
    view->ShowPointerPositionAt(event.GetPosition());
    const std::shared_ptr<tqItemTarget> target = view->GetTargetAt(event.GetPosition(), PickRadius, PickHidden);
    const tqItemPtr item = target ? target->GetItem().lock() : nullptr;
    if (!item)
    {
        doc->DeselectAll();
        return;
    }
    const bool shown = CountsAsShown(*item);
    if (event.LeftDown())
    {
        if (shown)
            doc->SetItemHidden(item, true);
        else
            ShowWithParents(*doc, item);
        if (auto* envelope = dynamic_cast<tqEnvelope*>(item.get()))
            envelope->NotifyListeners();
        view->OnUpdate(nullptr, nullptr);
        return;
    }
    doc->DeselectAll();
    item->SetHighlightCategory(shown ? ShownHighlight : HiddenHighlight);
}

wxString tqHideShowMode::GetStatusText()
{
    return _("Toggling Hidden");
}

wxCursor tqHideShowMode::GetCursor()
{
    return tqCursorSet::Lookup(tqCursorSet::HideShow);
}

void tqHasAlphaVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    const int category = item.GetCategory();
    const tqDisplayProperties properties = item.GetDisplayProperties();
    if ((ApplicableMask(category) & tqPropertyBlock::Fill) != 0 && properties.GetTransparency(category) > 0)
        hasAlpha = true;
}

void tqHasAlphaVisitor::Visit(tqPicture& item, const tqItemWeakPtr&)
{
    if (item.GetDisplayProperties().GetTransparency(item.GetCategory()) > 0)
        hasAlpha = true;
    const std::shared_ptr<wxImageEx> image = item.GetImage();
    if (image && image->IsOk() && (image->HasAlpha() || image->HasMask()))
        hasAlpha = true;
}

bool HasTransparency(const tqDrawView& view)
{
    tqDoc* doc = view.GetDoc();
    if (!doc)
        return false;
    tqHasAlphaVisitor visitor;
    doc->VisitItems(visitor, tqDoc::PriorityOrder);
    return visitor.hasAlpha;
}
