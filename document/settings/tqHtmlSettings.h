#pragma once

#include "document/settings/tqExportSettings.h"

#include <map>
#include <wx/string.h>

// The settings of a document's HTML export: three texts and a table of
// named values, copied and destroyed member by member.
class tqHtmlSettings : public tqExportSettings
{
public:
    wxString title;
    wxString header;
    wxString footer;
    std::map<wxString, wxString> values;
};
