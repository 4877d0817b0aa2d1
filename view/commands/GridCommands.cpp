#include "document/items/tqLineAxis.h"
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

// Whether the figure lacks either coordinate axis.
bool LacksAxes(tqDoc& doc)
{
    std::weak_ptr<tqLineAxis> first;
    std::weak_ptr<tqLineAxis> second;
    doc.GetAxes(first, second);
    return first.expired() || second.expired();
}
} // namespace

void tqDrawView::OnViewAxes(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    // A figure without axes gets them, shown, in the same step.
    if (LacksAxes(*doc))
    {
        BackgroundStep(*this, _("Show Axes"),
                       [this, doc]
                       {
                           doc->EnsureAxes();
                           m_axesProperties.SetVisible(true);
                           SyncAxesFlag();
                       });
        return;
    }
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
                       // Axes turned on in a figure without them are made.
                       if (tqDoc* doc = GetDoc(); !bothOn && LacksAxes(*doc))
                           doc->EnsureAxes();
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
