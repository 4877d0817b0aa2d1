#include "dialogs/properties/PropertyGridFit.h"

#include <wx/display.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

wxSize PropertyGridFitSize(const wxPropertyGrid& grid, int width)
{
    int rows = 0;
    for (wxPropertyGridConstIterator row = grid.GetIterator(wxPG_ITERATE_VISIBLE); !row.AtEnd(); ++row)
        ++rows;
    // A row's height, and the grid's frame above and below the rows.
    const int frame = 2 * grid.GetWindowBorderSize().y + 2;
    const int height = std::max(rows, 1) * grid.GetRowHeight() + frame;
    const int display = wxDisplay(&grid).GetClientArea().height;
    return wxSize(width, std::min(height, display * 2 / 3));
}

void FitPropertyGridToRows(wxPropertyGrid& grid, int width)
{
    const wxSize size = PropertyGridFitSize(grid, width);
    grid.SetMinSize(size);
    grid.SetSize(size);
}
