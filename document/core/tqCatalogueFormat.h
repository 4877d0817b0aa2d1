#pragma once

#include "platform/TranslatedFormat.h"

#include <wx/intl.h>
#include <wx/string.h>

// The translation of a printf format from the message catalogue, or the
// English format itself when the translation's conversions differ from it.
inline wxString CatalogueFormat(const wxString& english)
{
    return wxString(TrustedFormat(wxGetTranslation(english).ToStdWstring(), english.ToStdWstring()));
}
