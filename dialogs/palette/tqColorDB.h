#pragma once

#include <vector>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

// The program-wide list of colours the colour submenus offer, kept in the
// configuration under "/Settings/ColorDB" as "count" and "color0",
// "color1", ... packed 0xRRGGBB. A first run starts with fourteen named
// colours.
class tqColorDB
{
public:
    // The palette, created and loaded on first use.
    static tqColorDB* Get();
    // Saves and destroys the palette, when there is one: at shutdown, before
    // the configuration goes (FreeDialogsLibrary). Nothing else destroys it.
    static void Free();

    ~tqColorDB();
    tqColorDB(const tqColorDB&) = delete;
    tqColorDB& operator=(const tqColorDB&) = delete;

    // Reads the stored colours, skipping unreadable ones; an empty result
    // gives the defaults.
    void Load();
    void Save() const;

    int GetCount() const { return static_cast<int>(m_colours.size()); }
    wxColour GetColour(int index) const { return m_colours.at(static_cast<size_t>(index)); }
    void Add(const wxColour& colour) { m_colours.push_back(colour); }
    // An index outside the list is ignored.
    void RemoveAt(int index);
    // Equal in validity, red, green, blue and alpha.
    bool Contains(const wxColour& colour) const;

private:
    tqColorDB();

    std::vector<wxColour> m_colours;
};

// Clears the existing bitmap to the colour.
void FillBitmapWithColour(wxBitmap& bitmap, const wxColour& colour);
// A new bitmap of the size, at the screen's depth, cleared to the colour.
wxBitmap MakeColourBitmap(const wxSize& size, const wxColour& colour);
