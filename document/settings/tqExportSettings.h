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

    // Stores a copy of the item under its name, replacing one of that name.
    virtual void SetOutput(const tqExportItem& item) { outputs[item.name] = item; }
    virtual void SetInput(const tqExportItem& item) { inputs[item.name] = item; }
    // Drops every input and output choice.
    virtual void ClearEntries()
    {
        inputs.clear();
        outputs.clear();
    }

    wxString name;
    wxFileName path;
    std::map<wxString, tqExportItem> inputs;
    std::map<wxString, tqExportItem> outputs;
};
