#pragma once

#include "document/items/tqVisualOutputWindows.h"

#include <memory>

// Makes the windows of the plot and table boxes; InitializePlotsLibrary
// installs it.
class tqPlotsWindowFactory : public tqVisualOutputWindowFactory
{
public:
    std::shared_ptr<tqPlotWindow> CreatePlotWindow(wxWindow& parent,
                                                   const std::shared_ptr<tqPlotData>& data) override;
    // A tqTable over the record, a child of the parent.
    std::shared_ptr<tqTableWindow> CreateTableWindow(wxWindow& parent,
                                                     const std::shared_ptr<tqTableData>& data) override;
};
