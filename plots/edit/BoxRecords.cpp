#include "plots/edit/BoxRecords.h"

#include "document/core/tqDoc.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"

void GiveBoxRecord(tqDoc* document, tqPlotBox& box, const std::shared_ptr<tqPlotData>& data)
{
    tqDisplayProperties properties = box.GetDisplayProperties();
    properties.SetPlotProperties(data->GetPlotProperties());
    box.SetDisplayProperties(properties);
    box.SetPlotData(data);
    if (document)
        document->Modify(true);
}

void GiveBoxRecord(tqDoc* document, tqTableBox& box, const std::shared_ptr<tqTableData>& data)
{
    tqDisplayProperties properties = box.GetDisplayProperties();
    properties.SetTableProperties(data->GetTableProperties());
    box.SetDisplayProperties(properties);
    box.SetTableData(data);
    if (document)
        document->Modify(true);
}
