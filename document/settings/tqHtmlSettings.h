#pragma once

#include "document/settings/tqExportSettings.h"

#include <map>
#include <set>
#include <wx/string.h>

// The names of the output forms of the HTML export, in the order of the
// characters' codes: "Derive", "Maple", "MathML", "Mathematica", "Maxima",
// "Mupad", "TI-Nspire", "text". Every map keyed by them walks them in this
// order, which is that of the dialog's rows and the page's columns.
std::set<wxString> GetHtmlOutputForms();

// The settings of a document's HTML export: three texts and, by the name of
// each output form, whether results are given in it. A new record offers
// every form.
class tqHtmlSettings : public tqExportSettings
{
public:
    tqHtmlSettings()
    {
        for (const wxString& form : GetHtmlOutputForms())
            formats[form] = true;
    }

    wxString title;
    wxString header;
    wxString footer;
    std::map<wxString, bool> formats;
};
