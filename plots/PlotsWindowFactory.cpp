#include "plots/PlotsWindowFactory.h"

#include "plots/plot/tqPlot.h"
#include "plots/table/tqTable.h"

std::shared_ptr<tqPlotWindow> tqPlotsWindowFactory::CreatePlotWindow(wxWindow& parent,
                                                                     const std::shared_ptr<tqPlotData>& data)
{
    // The frame deletes its children when it goes; the shared window goes
    // first (the frame lets it go before itself), taking itself off the
    // frame's list.
    return std::shared_ptr<tqPlotWindow>(new tqPlot(&parent, data));
}

std::shared_ptr<tqTableWindow> tqPlotsWindowFactory::CreateTableWindow(wxWindow& parent,
                                                                       const std::shared_ptr<tqTableData>& data)
{
    return std::make_shared<tqTable>(data, &parent);
}
