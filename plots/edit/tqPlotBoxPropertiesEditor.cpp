#include "plots/edit/tqPlotBoxPropertiesEditor.h"

#include "document/core/tqDoc.h"
#include "document/items/tqPlotBox.h"
#include "plots/edit/tqPlotPropertiesDialog.h"

bool tqPlotBoxPropertiesEditor::Edit(tqDoc* document, wxWindow* parent, const tqItemPtr& item)
{
    auto box = std::dynamic_pointer_cast<tqPlotBox>(item);
    if (!document || !box || !box->GetPlotData())
        return false;
    // Cancel must leave the box's record as it was.
    auto copy = std::make_shared<tqPlotData>(*box->GetPlotData());
    tqPlotPropertiesDialog dialog(parent, copy, PlotPropertiesTitle(*copy));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    tqDisplayProperties properties = box->GetDisplayProperties();
    properties.SetPlotProperties(copy->GetPlotProperties());
    box->SetDisplayProperties(properties);
    box->SetPlotData(copy);
    document->Modify(true);
    return true;
}
