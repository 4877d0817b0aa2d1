#include "document/properties/ConfigValues.h"

#include <cstdint>
#include <limits>
#include <wx/config.h>

namespace
{
bool ReadIntegerIn(wxConfigBase& config, const wxString& key, long low, long high, int& value)
{
    long stored = 0;
    if (!config.Read(key, &stored) || stored < low || stored > high)
        return false;
    value = static_cast<int>(stored);
    return true;
}

bool IsFontStyle(int style)
{
    return style == wxFONTSTYLE_NORMAL || style == wxFONTSTYLE_ITALIC || style == wxFONTSTYLE_SLANT;
}

// The toolkit checks a new face name against the installed fonts and makes
// the font unusable when it is unknown; an empty or unknown name keeps the
// face the font has.
void ApplyFaceName(wxFont& font, const wxString& faceName)
{
    if (faceName.empty())
        return;
    wxFont candidate = font;
    if (candidate.SetFaceName(faceName) && candidate.IsOk())
        font = candidate;
}
} // namespace

bool ReadConfigInteger(wxConfigBase& config, const wxString& key, int& value)
{
    return ReadIntegerIn(config, key, std::numeric_limits<int32_t>::min(),
                         std::numeric_limits<int32_t>::max(), value);
}

bool ReadConfigColour(wxConfigBase& config, const wxString& key, wxColour& colour)
{
    long packed = 0;
    if (!config.Read(key, &packed))
        return false;
    colour.Set((packed >> 16) & 0xFF, (packed >> 8) & 0xFF, packed & 0xFF, wxALPHA_OPAQUE);
    return true;
}

bool WriteConfigColour(wxConfigBase& config, const wxString& key, const wxColour& colour)
{
    return config.Write(key, static_cast<long>((colour.Red() << 16) | (colour.Green() << 8) | colour.Blue()));
}

bool ReadConfigFont(wxConfigBase& config, const wxString& key, wxFont& font)
{
    int pointSize = 0;
    if (!ReadIntegerIn(config, key + ".PointSize", 1, 1000, pointSize))
        return false;
    font.SetPointSize(pointSize);
    int family = 0;
    if (!ReadIntegerIn(config, key + ".Family", wxFONTFAMILY_DEFAULT, wxFONTFAMILY_TELETYPE, family))
        return false;
    font.SetFamily(static_cast<wxFontFamily>(family));
    int style = 0;
    if (!ReadConfigInteger(config, key + ".Style", style) || !IsFontStyle(style))
        return false;
    font.SetStyle(static_cast<wxFontStyle>(style));
    int weight = 0;
    if (!ReadIntegerIn(config, key + ".Weight", wxFONTWEIGHT_THIN, wxFONTWEIGHT_MAX, weight))
        return false;
    font.SetNumericWeight(weight);
    wxString faceName;
    if (!config.Read(key + ".FaceName", &faceName))
        return false;
    ApplyFaceName(font, faceName);
    bool underlined = false;
    if (!config.Read(key + ".Underlined", &underlined))
        return false;
    font.SetUnderlined(underlined);
    int encoding = 0;
    if (!ReadIntegerIn(config, key + ".Encoding", wxFONTENCODING_SYSTEM, wxFONTENCODING_MAX - 1, encoding))
        return false;
    font.SetEncoding(static_cast<wxFontEncoding>(encoding));
    return true;
}

bool WriteConfigFont(wxConfigBase& config, const wxString& key, const wxFont& font)
{
    return config.Write(key + ".PointSize", static_cast<long>(font.GetPointSize())) &&
           config.Write(key + ".Family", static_cast<long>(font.GetFamily())) &&
           config.Write(key + ".Style", static_cast<long>(font.GetStyle())) &&
           config.Write(key + ".Weight", static_cast<long>(font.GetNumericWeight())) &&
           config.Write(key + ".Underlined", font.GetUnderlined()) &&
           config.Write(key + ".FaceName", font.GetFaceName()) &&
           config.Write(key + ".Encoding", static_cast<long>(font.GetEncoding()));
}
