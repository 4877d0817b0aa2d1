#pragma once

#include <wx/dnd.h>

class wxDocManagerEx;

// Files dropped on the main window: pictures go into the active figure,
// figure documents open; anything else is ignored.
class tqDropTarget : public wxFileDropTarget
{
public:
    explicit tqDropTarget(wxDocManagerEx* manager) : manager(manager) {}

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

private:
    wxDocManagerEx* manager;
};
