#include "widgets/tqArtProvider.h"

#include "render/svg/ResourceLocator.h"
#include "widgets/wxBitmapFS.h"

#include <wx/log.h>

#include <array>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(tqArtProvider, wxArtProvider);

wxBitmap tqArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize&)
{
    static const std::array<std::pair<wxArtID, const char*>, 10> files = {{
        {wxART_ADD_BOOKMARK, "art_add_bookmark.png"},
        {wxART_DEL_BOOKMARK, "art_del_bookmark.png"},
        {wxART_GO_BACK, "art_go_back.png"},
        {wxART_GO_DOWN, "art_go_down.png"},
        {wxART_GO_FORWARD, "art_go_forward.png"},
        {wxART_GO_TO_PARENT, "art_go_to_parent.png"},
        {wxART_GO_UP, "art_go_up.png"},
        {wxART_HELP_SETTINGS, "art_help_settings.png"},
        {wxART_HELP_SIDE_PANEL, "art_help_side_panel.png"},
        {wxART_PRINT, "art_print.png"},
    }};
    for (const auto& [artId, file] : files)
    {
        if (artId != id)
            continue;
        // A broken image falls back to the toolkit's art without a message.
        wxLogNull quiet;
        const wxBitmapFS bitmap(ResourceLocator::Locate(file), wxBITMAP_TYPE_PNG);
        return bitmap.IsOk() ? wxBitmap(bitmap) : wxNullBitmap;
    }
    return wxNullBitmap;
}
