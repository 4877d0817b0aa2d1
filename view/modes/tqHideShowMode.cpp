#include "view/modes/tqHideShowMode.h"

#include "document/core/tqDoc.h"
#include "document/core/tqDocVisitors.h"
#include "document/items/tqEnvelope.h"
#include "document/undo/tqDocUndo.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqCursorSet.h"
#include "view/core/tqDrawView.h"
#include "view/drawing/TransparencyProbe.h"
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

bool HasTransparency(const tqDrawView& view)
{
    tqCanvas* canvas = view.GetCanvas();
    if (!view.GetDoc() || !canvas)
        return false;
    // The figure is drawn as the exports draw it, so that only what is drawn
    // counts: a fill style that paints nothing, a hidden item or a hatch
    // has no transparency to lose.
    tqTransparencyProbeDC probe(canvas->GetClientSize());
    canvas->Draw(&probe, false, false);
    return probe.FoundTransparency();
}
