#include "document/undo/tqDocUndo.h"
#include "view/core/tqDrawView.h"

#include <wx/translation.h>

namespace
{
// A switch of the view's background recorded as one edit step.
template <typename Change>
void BackgroundStep(tqDrawView& view, const wxString& label, Change change)
{
    tqDoc* doc = view.GetDoc();
    if (!doc)
        return;
    tqDocUndo step(doc, label);
    change();
    view.OnUpdate(nullptr);
    doc->Modify(true);
    step.unchanged = false;
}

void Toggle(tqDisplayProperties& properties, int category)
{
    properties.SetVisible(!properties.GetVisible(category));
}
} // namespace

void tqDrawView::OnViewAxes(wxCommandEvent&)
{
    BackgroundStep(*this, _("Toggle Axes"), [this] { Toggle(m_axesProperties, 11); });
}

void tqDrawView::OnViewGrid(wxCommandEvent&)
{
    BackgroundStep(*this, _("Toggle Grid"), [this] { Toggle(m_gridProperties, 9); });
}

void tqDrawView::OnViewToggleGrid(wxCommandEvent&)
{
    BackgroundStep(*this, _("Toggle Grid"),
                   [this]
                   {
                       const bool axes = m_axesProperties.GetVisible(11);
                       const bool grid = m_gridProperties.GetVisible(9);
                       // Off, axes, both, off again.
                       const bool bothOn = axes && grid;
                       const bool bothOff = !axes && !grid;
                       m_axesProperties.SetVisible(!bothOn);
                       m_gridProperties.SetVisible(!bothOn && !bothOff);
                       SyncAxesFlag();
                   });
}

void tqDrawView::OnViewPageBoundaries(wxCommandEvent& event)
{
    tqDisplayProperties::SetVisibleDefault(event.IsChecked(), 12);
    OnUpdate(nullptr);
}

void tqDrawView::OnUpdateViewAxes(wxUpdateUIEvent& event)
{
    event.Check(m_axesProperties.GetVisible(11));
    event.Enable(!m_busy);
}

void tqDrawView::OnUpdateViewGrid(wxUpdateUIEvent& event)
{
    event.Check(m_gridProperties.GetVisible(9));
    event.Enable(!m_busy);
}

void tqDrawView::OnUpdateViewPageBoundaries(wxUpdateUIEvent& event)
{
    event.Check(tqDisplayProperties().GetVisible(12));
    event.Enable(!m_busy);
}
