#include "document/core/tqSelectionType.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "render/images/base/tqImageDialogs.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

namespace
{
// Selection codes of the items whose parameters a dialog edits, in the
// order they are tried: a locus also counts as a function graph.
constexpr int32_t OneLocus = 6;
constexpr int32_t OneTrace = 36;
constexpr int32_t OneFunctionGraph = 9;
constexpr int32_t OneSpringDamperActuator = 41;
} // namespace

void tqDrawView::OnEditCurveDomain(wxCommandEvent&)
{
    tqDoc* doc = std::as_const(*this).GetDoc();
    tqImageDialogs* dialogs = tqImageDialogs::Installed();
    if (!doc || !dialogs || doc->GetSelectedItems().size() != 1)
        return;
    const tqItemPtr item = doc->GetSingleSelectedItem().lock();
    if (!item)
        return;
    const tqSelectionType selection = doc->GetSelectionType();
    if (selection.Contains(OneLocus))
        dialogs->EditLocus(doc, item);
    else if (selection.Contains(OneTrace))
        dialogs->EditEnvelope(doc, item);
    else if (selection.Contains(OneFunctionGraph))
    {
        if (dialogs->EditFunction(doc, item) && m_canvas)
            m_canvas->ClearEnvelopeBuffers();
    }
    else if (selection.Contains(OneSpringDamperActuator))
    {
        const auto element = std::dynamic_pointer_cast<tqSpringDamperActuator>(item);
        if (!element)
            return;
        // The parts the item lacks are offered under fresh names.
        tqSpringDamperActuatorValues values;
        values.SetDefaults(doc->GetEngine());
        element->ReadValues(values);
        if (dialogs->EditSpringDamperActuator(doc, values))
            doc->SetSpringDamperActuatorValues(item, values, true);
    }
}

void tqDrawView::OnUpdateEditCurveDomain(wxUpdateUIEvent& event)
{
    tqDoc* doc = std::as_const(*this).GetDoc();
    bool enable = false;
    if (doc)
    {
        const tqSelectionType selection = doc->GetSelectionType();
        for (int32_t code : {OneLocus, OneTrace, OneFunctionGraph, OneSpringDamperActuator})
            enable = enable || selection.Contains(code);
    }
    event.Enable(enable);
}
