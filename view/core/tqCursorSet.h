#pragma once

#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <unordered_map>

// The cursors of the interaction modes, loaded once from the resource files
// and shared by every view until the program ends.
class tqCursorSet
{
public:
    // The keys of the cursors.
    static constexpr int DragGeometry = 0;
    static constexpr int DragGrid = 1;
    static constexpr int Edit = 2;
    static constexpr int EditSymbolic = 3;
    static constexpr int Expression = 4;
    static constexpr int Picture = 5;
    static constexpr int Plot = 6;
    static constexpr int ScaleSelect = 7;
    static constexpr int Table = 8;
    static constexpr int Text = 9;
    static constexpr int ZoomSelect = 10;
    static constexpr int CopyMarquee = 11;
    static constexpr int HideShow = 12;

    // Made and loaded on first use.
    static tqCursorSet* Get();
    static void Free();
    // The cursor of the key, or the standard cursor when none loaded.
    static wxCursor Lookup(int key);

    // Loads the image file as the cursor of the key; a hot spot past the
    // image lands on its last pixel, a negative one on its centre. Nothing
    // is stored when the file does not load.
    void Load(int key, const wxString& fileName, int hotSpotX, int hotSpotY);

    // Where the hot spot given for an image of the size lands: a coordinate
    // past the image on its last pixel, a negative one on the middle.
    static wxPoint PlaceHotSpot(const wxSize& image, int x, int y);

private:
    std::unordered_map<int, wxCursor> cursors;
};
