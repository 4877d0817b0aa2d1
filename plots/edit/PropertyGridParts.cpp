#include "plots/edit/PropertyGridParts.h"

#include "dialogs/properties/PropertyGridFit.h"

#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

namespace
{
const wxSize GridSize(400, 200);

wxFont EditedFont(const wxFont& font)
{
    return font.IsOk() ? font : *wxNORMAL_FONT;
}
} // namespace

void CreatePropertyGrid(wxDialog& dialog, wxPropertyGrid& grid)
{
    grid.Create(&dialog, wxID_ANY, wxDefaultPosition, GridSize, 0, "wxPropertyGrid");
    grid.SetMinSize(GridSize);
    wxSizeEvent sized(GridSize, grid.GetId());
    grid.GetEventHandler()->ProcessEvent(sized);
}

void LayOutPropertyGrid(wxDialog& dialog, wxPropertyGrid& grid)
{
    // Room for every row the dialog built, the curves' rows among them.
    FitPropertyGridToRows(grid, GridSize.x);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(&grid, 1, wxALIGN_CENTER | wxALL, 5);
    sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_CENTER | wxALL, 5);
    dialog.SetSizerAndFit(sizer);
}

wxFontData FontRowData(const wxFont& font, const wxColour& colour)
{
    wxFontData data;
    data.SetInitialFont(EditedFont(font));
    data.SetChosenFont(EditedFont(font));
    data.SetColour(colour);
    return data;
}

wxFont ChosenFont(const wxFontData& data, const wxFont& original)
{
    const wxFont chosen = data.GetChosenFont();
    return !original.IsOk() && chosen == *wxNORMAL_FONT ? original : chosen;
}
