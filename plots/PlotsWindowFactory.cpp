#include "plots/PlotsWindowFactory.h"

#include "plots/table/tqTable.h"

std::shared_ptr<tqPlotWindow> tqPlotsWindowFactory::CreatePlotWindow(wxWindow&, const std::shared_ptr<tqPlotData>&)
{
    return nullptr;
}

std::shared_ptr<tqTableWindow> tqPlotsWindowFactory::CreateTableWindow(wxWindow& parent,
                                                                       const std::shared_ptr<tqTableData>& data)
{
    return std::make_shared<tqTable>(data, &parent);
}
