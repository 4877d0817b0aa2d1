#include "document/items/tqItem.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"

namespace
{
// Enabled while no conflict is resolved and the one selected item can be
// converted the command's way.
void EnableConversion(const tqDrawView& view, wxUpdateUIEvent& event, bool (tqItem::*canConvert)() const)
{
    tqDoc* doc = view.GetDoc();
    const tqItemPtr item = doc ? doc->GetSingleSelectedItem().lock() : nullptr;
    event.Enable(!view.IsBusy() && item && (item.get()->*canConvert)());
}
} // namespace

void tqDrawView::OnConvertMeasurementToConstraint(wxCommandEvent&)
{
    if (tqDoc* doc = GetDoc())
        doc->ConvertMeasurementToConstraint(doc->GetSingleSelectedItem());
}

void tqDrawView::OnConvertConstraintToMeasurement(wxCommandEvent&)
{
    if (tqDoc* doc = GetDoc())
        doc->ConvertConstraintToMeasurement(doc->GetSingleSelectedItem());
}

void tqDrawView::OnConvertSymbolicReal(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    const tqItemWeakPtr item = doc->GetSingleSelectedItem();
    if (item.expired())
        return;
    doc->ConvertMeasurement(item);
    // Any result may have used the converted one's value.
    doc->UpdateSymbolicResults(true);
}

void tqDrawView::OnUpdateConvertMeasurementToConstraint(wxUpdateUIEvent& event)
{
    EnableConversion(*this, event, &tqItem::CanConvertToConstraint);
}

void tqDrawView::OnUpdateConvertConstraintToMeasurement(wxUpdateUIEvent& event)
{
    EnableConversion(*this, event, &tqItem::CanConvertToMeasurement);
}

void tqDrawView::OnUpdateConvertSymbolicToReal(wxUpdateUIEvent& event)
{
    EnableConversion(*this, event, &tqItem::CanConvertToReal);
}

void tqDrawView::OnUpdateConvertRealToSymbolic(wxUpdateUIEvent& event)
{
    EnableConversion(*this, event, &tqItem::CanConvertToSymbolic);
}

void tqDrawView::OnEditDelete(wxCommandEvent& event)
{
    DeleteSelection(event);
}

void tqDrawView::OnIgnoredCommand(wxCommandEvent&) {}
