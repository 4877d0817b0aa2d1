#include "document/core/tqDocDrawOrderList.h"
#include "document/core/tqSelectionType.h"
#include "render/images/base/MarkupSwitch.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"

namespace
{
// Selection-type codes: the only selected item is an axis, or an axis is
// among the selected items. Axes are never hidden by the user.
constexpr int OnlyAxisSelected = 39;
constexpr int AxisAmongSelected = 40;

void Arrange(tqDrawView& view, int operation)
{
    tqDoc* doc = view.GetDoc();
    if (!doc)
        return;
    doc->Arrange(operation, 1);
    doc->UpdateAllViews();
}
} // namespace

void tqDrawView::HideSelection()
{
    if (tqDoc* doc = GetDoc(); doc && doc->SetSelectionHidden(true))
        OnUpdate(nullptr, nullptr);
}

void tqDrawView::OnViewHide(wxCommandEvent&)
{
    HideSelection();
}

void tqDrawView::OnViewShow(wxCommandEvent&)
{
    if (tqDoc* doc = GetDoc(); doc && doc->ShowHiddenItems())
        OnUpdate(nullptr, nullptr);
}

void tqDrawView::OnViewToggleShow(wxCommandEvent&)
{
    if (!GetDoc())
        return;
    // Above the current tool, which takes over again when it ends.
    if (ModePtr mode = ModeFactory::MakeToolMode(ModeKind::HideShow, this))
        PushMode(std::move(mode));
}

void tqDrawView::OnViewToggleMarkup(wxCommandEvent&)
{
    SetMarkupShown(!IsMarkupShown());
    if (tqDoc* doc = GetDoc())
        doc->UpdateAllViews();
}

void tqDrawView::OnBringToFront(wxCommandEvent&)
{
    Arrange(*this, tqDocDrawOrderList::BringToFrontMode);
}

void tqDrawView::OnBringForward(wxCommandEvent&)
{
    Arrange(*this, tqDocDrawOrderList::BringForwardMode);
}

void tqDrawView::OnSendBackward(wxCommandEvent&)
{
    Arrange(*this, tqDocDrawOrderList::SendBackwardMode);
}

void tqDrawView::OnSendToBack(wxCommandEvent&)
{
    Arrange(*this, tqDocDrawOrderList::SendToBackMode);
}

void tqDrawView::OnUpdateViewHide(wxUpdateUIEvent& event)
{
    tqDoc* doc = GetDoc();
    if (!doc)
    {
        event.Enable(false);
        return;
    }
    const tqSelectionType type = doc->GetSelectionType();
    event.Enable(!type.Contains(OnlyAxisSelected) && !type.Contains(AxisAmongSelected) &&
                 doc->GetSelectionCount() > 0);
}

void tqDrawView::OnUpdateViewShow(wxUpdateUIEvent& event)
{
    if (tqDoc* doc = GetDoc())
        event.Enable(doc->CountHiddenItems() > 0);
}

void tqDrawView::OnUpdateToggleShow(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

// Shown checked in a menu while the category icons are shown.
void tqDrawView::OnUpdateViewToggleMarkup(wxUpdateUIEvent& event)
{
    event.Enable(!m_busy);
    event.Check(IsMarkupShown());
}
