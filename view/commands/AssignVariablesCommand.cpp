#include "document/variables/SymVariableArray.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqViewHost.h"

#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

bool tqDrawView::AssignVariables(SymVariableArray& variables)
{
    if (variables.Count() == 0)
        return true;
    tqViewHost* frame = GetFrame();
    wxDialog dialog(frame ? frame->GetFrameWindow() : nullptr, wxID_ANY, _("Assign Variables"), wxDefaultPosition,
                    wxSize(300, 300), wxDEFAULT_DIALOG_STYLE, "dialogBox");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(&dialog, wxID_ANY, _("Please assign a real value to each variable"),
                                wxDefaultPosition, wxDefaultSize, 0, "staticText"),
               0, wxALL | wxEXPAND, 4);
    auto* grid = new wxPropertyGrid(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxPG_AUTO_SORT | wxPG_BOLD_MODIFIED | wxPG_SPLITTER_AUTO_CENTER,
                                    "wxPropertyGrid");
    sizer->Add(grid, 1, wxALL | wxEXPAND, 4);
    sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 4);
    // The grid lists the variables by name, so each value goes back by name.
    for (int32_t index = 0; index < variables.Count(); ++index)
    {
        const wxString name(variables.NameAt(index).Text());
        grid->Append(new wxFloatProperty(name, name, variables.EvaluateAt(index).Value()));
    }
    dialog.SetSizer(sizer);
    // OK is the only button: closing the window keeps the values too.
    dialog.ShowModal();
    for (int32_t index = 0; index < variables.Count(); ++index)
    {
        const wxString name(variables.NameAt(index).Text());
        variables.SetValue(index, ZRReal(grid->GetPropertyValueAsDouble(name)));
    }
    return true;
}
