#include "document/properties/ConfigValues.h"
#include "document/settings/wxPageSetupDialogDataEx.h"

#include <wx/config.h>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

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
#if defined(__GLIBC__)
    // 1 stands for the metric system, 2 for the U.S. one.
    const char* measurement = nl_langinfo(_NL_MEASUREMENT_MEASUREMENT);
    return measurement != nullptr && measurement[0] == 2;
#else
    return false;
#endif
}
