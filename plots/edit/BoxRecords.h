#pragma once

#include <memory>

class tqDoc;
class tqPlotBox;
class tqPlotData;
class tqTableBox;
class tqTableData;

// A box takes the edited copy of its record once its editor is confirmed:
// the record's look becomes the box's display properties, the box shows the
// record and the document is marked modified. The caller's step records it.
void GiveBoxRecord(tqDoc* document, tqPlotBox& box, const std::shared_ptr<tqPlotData>& data);
void GiveBoxRecord(tqDoc* document, tqTableBox& box, const std::shared_ptr<tqTableData>& data);
