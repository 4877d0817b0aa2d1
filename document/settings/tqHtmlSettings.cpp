#include "document/settings/tqHtmlSettings.h"

std::set<wxString> GetHtmlOutputForms()
{
    // Filled once; callers get a copy, so none can change what others see.
    static const std::set<wxString> forms = {"MathML", "Maple",  "Mathematica", "Derive",
                                             "Mupad",  "Maxima", "TI-Nspire",   "text"};
    return forms;
}
