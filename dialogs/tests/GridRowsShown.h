#pragma once

// Whether a shown property grid shows every row without scrolling: each
// row's rectangle inside the grid's client area, and the grid inside its
// dialog's.

#include <vector>
#include <wx/propgrid/propgrid.h>
#include <wx/toplevel.h>

// The labels of the rows that do not show whole, categories included.
inline std::vector<wxString> RowsNotShown(wxPropertyGrid& grid)
{
    std::vector<wxString> hidden;
    const wxRect client(grid.GetClientSize());
    for (wxPropertyGridIterator row = grid.GetIterator(wxPG_ITERATE_VISIBLE); !row.AtEnd(); ++row)
    {
        wxRect rect = grid.GetPropertyRect(*row, *row);
        rect.SetPosition(grid.CalcScrolledPosition(rect.GetPosition()));
        if (!client.Contains(rect))
            hidden.push_back((*row)->GetLabel());
    }
    return hidden;
}

// Whether the window lies whole inside its top-level parent's client area.
inline bool InsideItsWindow(wxWindow& control)
{
    wxWindow* top = wxGetTopLevelParent(&control);
    const wxRect client(top->ClientToScreen(wxPoint(0, 0)), top->GetClientSize());
    return client.Contains(control.GetScreenRect());
}
