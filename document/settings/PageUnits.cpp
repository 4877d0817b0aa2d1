#include "document/properties/ConfigValues.h"
#include "document/settings/PageSetup.h"
#include "document/settings/wxPageSetupDialogDataEx.h"

#include <wx/config.h>
#include <wx/paper.h>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

namespace
{
MeasurementSystemQuery& ReplacedQuery()
{
    static MeasurementSystemQuery query;
    return query;
}

int LocaleMeasurementSystem()
{
    if (ReplacedQuery())
        return ReplacedQuery()();
#if defined(__GLIBC__)
    const char* measurement = nl_langinfo(_NL_MEASUREMENT_MEASUREMENT);
    return measurement != nullptr ? measurement[0] : 1;
#else
    return 1;
#endif
}
} // namespace

void SetMeasurementSystemQuery(MeasurementSystemQuery query)
{
    ReplacedQuery() = std::move(query);
}

bool IsImperialPageUnits()
{
    if (wxConfigBase* config = wxConfigBase::Get(false))
    {
        int imperial = 1;
        const wxString previous = config->GetPath();
        config->SetPath("/");
        const bool stated = ReadConfigInteger(*config, "Imperial", imperial);
        config->SetPath(previous);
        if (stated && imperial == 0)
            return false;
    }
    return LocaleMeasurementSystem() == 2;
}

wxSize GetOrientedPaperSize(const wxPageSetupDialogData& data)
{
    const wxSize paper = data.GetPaperSize();
    if (data.GetPrintData().GetOrientation() == wxLANDSCAPE)
        return wxSize(paper.y, paper.x);
    return paper;
}

wxRect GetPrintableRect(const wxPageSetupDialogData& data)
{
    const wxSize paper = GetOrientedPaperSize(data);
    const wxPoint topLeft = data.GetMarginTopLeft();
    const wxPoint bottomRight = data.GetMarginBottomRight();
    return wxRect(topLeft.x, topLeft.y, paper.x - bottomRight.x - topLeft.x, paper.y - bottomRight.y - topLeft.y);
}

void SetDefaultPaper(wxPageSetupDialogData& data)
{
    // The paper sizes come from the toolkit's paper list, which lives as
    // long as the toolkit runs.
    if (wxThePrintPaperDatabase != nullptr)
        data.SetPaperSize(IsImperialPageUnits() ? wxPAPER_LETTER : wxPAPER_A4);
}
