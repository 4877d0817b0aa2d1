#include "plots/edit/tqPlotsBoxPropertiesEditor.h"

#include "document/core/tqDoc.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "plots/edit/BoxRecords.h"
#include "plots/edit/tqPlotPropertiesDialog.h"
#include "plots/edit/tqTablePropertiesDialog.h"

namespace
{
// The dialog on a copy of the box's record: Cancel must leave the box's
// record as it was.
template <class Box, class Data, class Dialog>
bool EditCopy(tqDoc* document, wxWindow* parent, Box& box, const std::shared_ptr<Data>& record,
              wxString (*title)(const Data&))
{
    if (!record)
        return false;
    auto copy = std::make_shared<Data>(*record);
    Dialog dialog(parent, copy, title(*copy));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    GiveBoxRecord(document, box, copy);
    return true;
}
} // namespace

bool tqPlotsBoxPropertiesEditor::Edit(tqDoc* document, wxWindow* parent, const tqItemPtr& item)
{
    if (!document)
        return false;
    if (auto plot = std::dynamic_pointer_cast<tqPlotBox>(item))
        return EditCopy<tqPlotBox, tqPlotData, tqPlotPropertiesDialog>(document, parent, *plot,
                                                                       plot->GetPlotData(), PlotPropertiesTitle);
    if (auto table = std::dynamic_pointer_cast<tqTableBox>(item))
        return EditCopy<tqTableBox, tqTableData, tqTablePropertiesDialog>(document, parent, *table,
                                                                          table->GetTableData(), TablePropertiesTitle);
    return false;
}
