#include "plots/edit/tqPlotsImageDialogs.h"

#include "plots/edit/tqPlotEditDialog.h"
#include "plots/edit/tqTableEditDialog.h"

bool tqPlotsImageDialogs::EditPlot(tqDoc* doc, std::shared_ptr<tqPlotData>& data, const wxRect2DDouble&,
                                   const wxRect& box)
{
    return EditPlotRecord(doc, data, box.GetSize());
}

bool tqPlotsImageDialogs::EditTable(tqDoc* doc, std::shared_ptr<tqTableData>& data)
{
    return EditTableRecord(doc, data);
}
