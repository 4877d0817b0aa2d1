#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

class wxConfigBase;

// The configuration's forms of values beyond the toolkit's own: colours as
// packed 0xRRGGBB integers and fonts as seven sub-keys. The shell's
// configuration object and the document layer both read and write through
// them. Each reader answers false, and leaves its output as it was, when a
// key is missing or its value cannot be what it names.

// An integer that fits 32 bits.
bool ReadConfigInteger(wxConfigBase& config, const wxString& key, int& value);

// Red in bits 16 to 23, green in 8 to 15, blue in 0 to 7; read back opaque.
bool ReadConfigColour(wxConfigBase& config, const wxString& key, wxColour& colour);
// Answers whether the write succeeded.
bool WriteConfigColour(wxConfigBase& config, const wxString& key, const wxColour& colour);

// The font's point size, family, style, weight, underlined flag, face name
// and encoding under key + ".PointSize", ".Family", ".Style", ".Weight",
// ".Underlined", ".FaceName", ".Encoding". The writer stops at the first
// write that fails and answers whether all seven were written; the reader
// applies each value as it reads it, stops at the first missing or unusable
// one and answers whether all seven were read. A face name the system does
// not know leaves the font's face as it was, so the font stays usable.
bool ReadConfigFont(wxConfigBase& config, const wxString& key, wxFont& font);
bool WriteConfigFont(wxConfigBase& config, const wxString& key, const wxFont& font);
