#pragma once

#include <wx/cmndata.h>
#include <wx/gdicmn.h>

#include <functional>

// The paper's size in millimetres as it lies: width and height exchanged in
// landscape.
wxSize GetOrientedPaperSize(const wxPageSetupDialogData& data);
// The area inside the margins, in millimetres on the oriented paper.
wxRect GetPrintableRect(const wxPageSetupDialogData& data);
// The paper of a new record: Letter where pages are measured in inches, A4
// elsewhere.
void SetDefaultPaper(wxPageSetupDialogData& data);

// The measurement system of the user's locale as the C library reports it:
// 1 metric, 2 U.S. A replacement (tests) answers instead of the locale; an
// empty one restores it.
using MeasurementSystemQuery = std::function<int()>;
void SetMeasurementSystemQuery(MeasurementSystemQuery query);
