#include "view/core/tqCursorSet.h"

#include "render/svg/ResourceLocator.h"
#include "widgets/wxImageFS.h"

#include <wx/log.h>

namespace
{
tqCursorSet* theSet = nullptr;

struct CursorFile
{
    int key;
    const char* fileName;
    int hotSpotX;
    int hotSpotY;
};

// In the order they are loaded.
constexpr CursorFile cursorFiles[] = {
    {tqCursorSet::CopyMarquee, "CUR_copy_marquee.png", 9, 9},
    {tqCursorSet::DragGeometry, "CUR_drag_geometry.png", 16, 16},
    {tqCursorSet::DragGrid, "CUR_drag_grid.png", 16, 16},
    {tqCursorSet::Edit, "CUR_edit.png", 4, 13},
    {tqCursorSet::EditSymbolic, "CUR_edit_symbolic.png", 4, 13},
    {tqCursorSet::Expression, "CUR_expression.png", 9, 9},
    {tqCursorSet::HideShow, "CUR_hide_show.png", 4, 7},
    {tqCursorSet::Picture, "CUR_picture.png", 9, 9},
    {tqCursorSet::Plot, "CUR_plot.png", 9, 9},
    {tqCursorSet::ScaleSelect, "CUR_scale_select.png", 9, 9},
    {tqCursorSet::Table, "CUR_table.png", 9, 9},
    {tqCursorSet::Text, "CUR_text.png", 9, 9},
    {tqCursorSet::ZoomSelect, "CUR_zoom_select.png", 9, 9},
};

int ClampHotSpot(int value, int extent)
{
    if (value < 0)
        return extent / 2;
    return value > extent - 1 ? extent - 1 : value;
}
}

tqCursorSet* tqCursorSet::Get()
{
    if (!theSet)
    {
        theSet = new tqCursorSet();
        for (const CursorFile& file : cursorFiles)
            theSet->Load(file.key, file.fileName, file.hotSpotX, file.hotSpotY);
    }
    return theSet;
}

void tqCursorSet::Free()
{
    delete theSet;
    theSet = nullptr;
}

wxCursor tqCursorSet::Lookup(int key)
{
    const auto& cursors = Get()->cursors;
    auto found = cursors.find(key);
    return found != cursors.end() ? found->second : *wxSTANDARD_CURSOR;
}

wxPoint tqCursorSet::PlaceHotSpot(const wxSize& image, int x, int y)
{
    return wxPoint(ClampHotSpot(x, image.x), ClampHotSpot(y, image.y));
}

void tqCursorSet::Load(int key, const wxString& fileName, int hotSpotX, int hotSpotY)
{
    // Through the file system, so the cursors load from the program's archive too.
    wxImageFS image;
    {
        // A missing file is not the user's business: its mode keeps the standard cursor.
        wxLogNull quiet;
        if (!image.LoadFile(ResourceLocator::Locate(fileName), wxBITMAP_TYPE_PNG) || !image.IsOk())
            return;
    }
    const wxPoint hotSpot = PlaceHotSpot(image.GetSize(), hotSpotX, hotSpotY);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotSpot.x);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotSpot.y);
    cursors[key] = wxCursor(image);
}
