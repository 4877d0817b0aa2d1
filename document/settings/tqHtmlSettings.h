#pragma once

#include "document/settings/tqExportSettings.h"

#include <map>
#include <vector>
#include <wx/string.h>

// The settings of a document's HTML export: three texts and, by the name of
// each output format, whether results are given in it. A new record knows
// the eight formats, all off.
class tqHtmlSettings : public tqExportSettings
{
public:
    tqHtmlSettings()
    {
        for (const wxString& format : FormatNames())
            formats[format] = false;
    }

    // "MathML", "Maple", "Mathematica", "Derive", "Mupad", "Maxima",
    // "TI-Nspire", "text", in this order.
    static const std::vector<wxString>& FormatNames()
    {
        static const std::vector<wxString> names = {"MathML", "Maple",  "Mathematica", "Derive",
                                                    "Mupad",  "Maxima", "TI-Nspire",   "text"};
        return names;
    }

    wxString title;
    wxString header;
    wxString footer;
    std::map<wxString, bool> formats;
};
