#include "plots/edit/tqTablePropertiesDialog.h"

#include "dialogs/properties/tqFontDataProperty.h"
#include "document/items/tqVisualOutputData.h"
#include "plots/edit/PropertyGridParts.h"
#include "plots/edit/tqTableDialog.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/props.h>

namespace
{
// The choices of an alignment row: the last one's label is shown as it is.
wxPGChoices Alignments(const char* first, const char* last, int lastValue)
{
    wxPGChoices choices;
    choices.Add(wxGetTranslation(first), 0);
    choices.Add(_("Center"), tqTableProperties::CentreAlignment);
    choices.Add(last, lastValue);
    return choices;
}

constexpr int BottomAlignment = 0x0400;
} // namespace

wxString TablePropertiesTitle(const tqTableData& data)
{
    return _("Properties of ") + MakeTableTitle(data);
}

tqTablePropertiesDialog::tqTablePropertiesDialog(wxWindow* parent, const std::shared_ptr<tqTableData>& data,
                                                 const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
               "dialogBox"),
      data(data)
{
    CreatePropertyGrid(*this, grid);
    BuildProperties();
    LayOutPropertyGrid(*this, grid);
}

void tqTablePropertiesDialog::BuildProperties()
{
    if (!data)
        return;
    const tqTableProperties& properties = data->GetTableProperties();
    const wxString variable(data->GetVariable().GetNameText());

    grid.Append(new wxPropertyCategory(_("Table Title")));
    grid.Append(new wxStringProperty(_("Title"), "title", properties.title));
    grid.Append(new tqFontDataProperty(_("Title Font"), "titlefont",
                                       FontRowData(properties.titleFont, properties.titleColour)));

    grid.Append(new wxPropertyCategory(_("Display")));
    grid.Append(new tqFontDataProperty(_("Font"), "font", FontRowData(properties.textFont, properties.textColour)));
    grid.Append(new wxBoolProperty(_("Show Row Labels"), "labels", properties.showLabels));
    wxPGChoices horizontal = Alignments("Left", "Right", tqTableProperties::RightAlignment);
    grid.Append(new wxEnumProperty(_("Horizontal Alignment"), "horz", horizontal, properties.horizontalAlignment));
    wxPGChoices vertical = Alignments("Top", "Bottom", BottomAlignment);
    grid.Append(new wxEnumProperty(_("Vertical Alignment"), "vert", vertical, properties.verticalAlignment));

    grid.Append(new wxPropertyCategory(_("Data")));
    grid.Append(new wxIntProperty(_("Row Count"), "rows", data->GetRows()));
    // The bounds are rows of text: what the user types reaches the check
    // below, which names a value that is not a number.
    grid.Append(new wxStringProperty(wxString::Format(_("%s Min"), variable), "min",
                                     wxString::FromCDouble(data->GetMinimum())));
    grid.Append(new wxStringProperty(wxString::Format(_("%s Max"), variable), "max",
                                     wxString::FromCDouble(data->GetMaximum())));
}

bool tqTablePropertiesDialog::ReadRun(double& minimum, double& maximum, long& rows) const
{
    return grid.GetPropertyValueAsString("min").ToCDouble(&minimum) &&
           grid.GetPropertyValueAsString("max").ToCDouble(&maximum) &&
           grid.GetPropertyValueAsString("rows").ToLong(&rows, 10);
}

bool tqTablePropertiesDialog::Validate()
{
    double minimum = 0;
    double maximum = 0;
    long rows = 0;
    wxString message;
    if (!ReadRun(minimum, maximum, rows))
        message = _("There is an error with your input.  Please make sure all values are valid numbers.");
    else if (!(minimum < maximum))
        message = _("There is an error with the table bounds.  Please make sure the min value is less than the max "
                    "value.");
    else if (rows < 1 || rows >= tqTableDialog::RowLimit)
        message = wxString::Format(_("The number of rows in a table must be an integer greater than zero and less "
                                     "than %d."),
                                   tqTableDialog::RowLimit);
    if (message.empty())
        return true;
    wxMessageBox(message, _("Validation Error"), wxOK | wxICON_ERROR, this);
    return false;
}

int tqTablePropertiesDialog::ShowModal()
{
    const int result = wxDialog::ShowModal();
    if (result == wxID_OK)
        WriteBack();
    return result;
}

void tqTablePropertiesDialog::WriteBack()
{
    if (!data)
        return;
    double minimum = 0;
    double maximum = 0;
    long rows = 0;
    ReadRun(minimum, maximum, rows);
    tqTableProperties properties = data->GetTableProperties();
    properties.horizontalAlignment = static_cast<int>(grid.GetPropertyValueAsLong("horz"));
    properties.verticalAlignment = static_cast<int>(grid.GetPropertyValueAsLong("vert"));
    data->SetRange(minimum, maximum);
    data->SetRows(static_cast<int32_t>(rows));
    properties.showLabels = grid.GetPropertyValueAsBool("labels");
    const wxVariant cellFont = grid.GetPropertyValue("font");
    if (const wxFontData* font = wxFontDataVariantData::From(cellFont))
    {
        properties.textFont = ChosenFont(*font, properties.textFont);
        properties.textColour = font->GetColour();
    }
    properties.title = grid.GetPropertyValueAsString("title");
    const wxVariant titleFont = grid.GetPropertyValue("titlefont");
    if (const wxFontData* font = wxFontDataVariantData::From(titleFont))
    {
        properties.titleFont = ChosenFont(*font, properties.titleFont);
        properties.titleColour = font->GetColour();
    }
    data->SetTableProperties(properties);
}
