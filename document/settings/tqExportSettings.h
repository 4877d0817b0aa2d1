#pragma once

#include "document/settings/tqExportItem.h"

#include <map>
#include <wx/filename.h>
#include <wx/string.h>

// The base of the records in which a document keeps the settings of one
// kind of export: its name, the file it is exported to, and its input and
// output items by name. Copies are independent.
class tqExportSettings
{
public:
    virtual ~tqExportSettings() = default;

    wxString name;
    wxFileName path;
    std::map<wxString, tqExportItem> inputs;
    std::map<wxString, tqExportItem> outputs;
};
