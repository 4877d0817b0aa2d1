#pragma once

#include "dialogs/items/tqDialogsImageDialogs.h"

// The dialogs of the items, with the editors of the plot and table boxes
// added: a double click on a plot box opens the Edit Plot window, on a
// table box the Edit Table window.
class tqPlotsImageDialogs : public tqDialogsImageDialogs
{
public:
    // The Edit Plot window on a copy of the record at the box's pixel size.
    bool EditPlot(tqDoc* doc, std::shared_ptr<tqPlotData>& data, const wxRect2DDouble& visibleRange,
                  const wxRect& box) override;
    // The Edit Table window on a copy of the record.
    bool EditTable(tqDoc* doc, std::shared_ptr<tqTableData>& data) override;
};
