#include "dialogs/palette/tqColorDB.h"

#include "document/properties/ConfigValues.h"

#include <algorithm>
#include <wx/config.h>
#include <wx/dcmemory.h>

namespace
{
const wxString PaletteGroup = "/Settings/ColorDB";

wxString ColourKey(int index)
{
    return wxString::Format("%s%d", "color", index);
}

// The names of the colours a first run starts with, in their order; the
// toolkit's colour database gives their components.
const char* const DefaultColourNames[] = {"BLACK", "BLUE",   "BROWN",      "DARK GREY", "DARK GREEN",
                                          "GREY",  "GREEN",  "LIGHT BLUE", "MAGENTA",   "ORANGE",
                                          "RED",   "YELLOW", "PURPLE",     "NAVY"};

// A plain pointer: the palette goes at shutdown (Free), while the toolkit
// and the configuration are still there, and never in a static destructor
// after them.
tqColorDB* g_palette = nullptr;
} // namespace

tqColorDB* tqColorDB::Get()
{
    if (g_palette == nullptr)
        g_palette = new tqColorDB();
    return g_palette;
}

void tqColorDB::Free()
{
    delete g_palette;
    g_palette = nullptr;
}

tqColorDB::tqColorDB()
{
    Load();
}

tqColorDB::~tqColorDB()
{
    Save();
}

void tqColorDB::Load()
{
    m_colours.clear();
    if (wxConfigBase* config = wxConfigBase::Get())
    {
        config->SetPath(PaletteGroup);
        int count = 0;
        if (ReadConfigInteger(*config, "count", count))
            for (int index = 0; index < count; ++index)
            {
                wxColour colour;
                if (ReadConfigColour(*config, ColourKey(index), colour))
                    m_colours.push_back(colour);
            }
    }
    if (m_colours.empty())
        for (const char* name : DefaultColourNames)
            m_colours.push_back(wxTheColourDatabase->Find(name));
}

void tqColorDB::Save() const
{
    wxConfigBase* config = wxConfigBase::Get();
    if (config == nullptr)
        return;
    config->SetPath(PaletteGroup);
    if (!config->Write("count", GetCount()))
        return;
    for (int index = 0; index < GetCount(); ++index)
        WriteConfigColour(*config, ColourKey(index), m_colours[static_cast<size_t>(index)]);
}

void tqColorDB::RemoveAt(int index)
{
    if (index >= 0 && index < GetCount())
        m_colours.erase(m_colours.begin() + index);
}

bool tqColorDB::Contains(const wxColour& colour) const
{
    return std::any_of(m_colours.begin(), m_colours.end(),
                       [&](const wxColour& held) {
                           return held.IsOk() == colour.IsOk() &&
                                  (!held.IsOk() || held.GetRGBA() == colour.GetRGBA());
                       });
}

void FillBitmapWithColour(wxBitmap& bitmap, const wxColour& colour)
{
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    dc.SelectObject(wxNullBitmap);
}

wxBitmap MakeColourBitmap(const wxSize& size, const wxColour& colour)
{
    wxBitmap bitmap(size);
    FillBitmapWithColour(bitmap, colour);
    return bitmap;
}
