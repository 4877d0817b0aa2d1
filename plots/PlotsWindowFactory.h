#pragma once

#include "document/items/tqVisualOutputWindows.h"

// Makes the windows of the document's plot boxes as plot windows over their
// records.
class tqPlotsWindowFactory : public tqVisualOutputWindowFactory
{
public:
    std::shared_ptr<tqPlotWindow> CreatePlotWindow(wxWindow& parent,
                                                   const std::shared_ptr<tqPlotData>& data) override;
    // No table window yet: table boxes keep their records and draw nothing.
    std::shared_ptr<tqTableWindow> CreateTableWindow(wxWindow& parent,
                                                     const std::shared_ptr<tqTableData>& data) override;
};
