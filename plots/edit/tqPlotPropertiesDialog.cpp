#include "plots/edit/tqPlotPropertiesDialog.h"

#include "dialogs/properties/tqFontDataProperty.h"
#include "dialogs/properties/tqStyleEnumProperties.h"
#include "document/items/tqVisualOutputData.h"
#include "plots/edit/PropertyGridParts.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

wxString PlotPropertiesTitle(const tqPlotData& data)
{
    return _("Properties of ") + MakePlotTitle(data);
}

wxString tqPlotPropertiesDialog::CurveRow(const char* base, int curve)
{
    return wxString::Format("%s%d", base, curve);
}

tqPlotPropertiesDialog::tqPlotPropertiesDialog(wxWindow* parent, const std::shared_ptr<tqPlotData>& data,
                                               const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialogBox"),
      plotData(data)
{
    CreatePropertyGrid(*this, grid);
    BuildGrid();
    LayOutPropertyGrid(*this, grid);
}

void tqPlotPropertiesDialog::BuildGrid()
{
    if (!plotData)
        return;
    const tqPlotProperties& properties = plotData->GetPlotProperties();
    const wxRect2DDouble view = plotData->GetBoundary();

    grid.Append(new wxPropertyCategory(_("Graph Title")));
    grid.Append(new wxStringProperty(_("Title"), "GraphTitle", properties.title));
    grid.Append(new tqFontDataProperty(_("Title Font"), "GraphTitleFont",
                                       FontRowData(properties.titleFont, properties.titleColour)));

    grid.Append(new wxPropertyCategory(_("Axes")));
    grid.Append(new wxColourProperty(_("Line Color"), "AxesColor", properties.axesColour));
    grid.Append(new tqLineStyleProperty(_("Line Style"), "AxesStyle", properties.axesLineStyle));
    grid.Append(new tqLineThicknessProperty(_("Line Thickness"), "AxesThickness", properties.axesLineWidth));
    grid.Append(new tqFontDataProperty(_("Font"), "AxesFont",
                                       FontRowData(properties.axesFont, properties.axesFontColour)));

    const int curves = static_cast<int>(plotData->GetResults().size());
    for (int curve = 0; curve < curves; ++curve)
    {
        wxPGProperty* category = grid.Append(
            new wxPropertyCategory(wxString::Format(_("Graph of %s"), plotData->GetResultName(curve))));
        grid.Append(new wxColourProperty(_("Color"), CurveRow("GraphColor", curve), properties.GetLayerColour(curve)));
        grid.Append(new tqLineStyleProperty(_("Line Style"), CurveRow("GraphStyle", curve),
                                            properties.GetLayerLineStyle(curve)));
        grid.Append(new tqLineThicknessProperty(_("Line Thickness"), CurveRow("GraphThickness", curve),
                                                properties.GetLayerLineWidth(curve)));
        // Only the first curves have a stored style: what the user typed for
        // the others would be dropped.
        if (curve >= tqPlotProperties::LayerCount)
            grid.DisableProperty(category);
    }

    grid.Append(new wxPropertyCategory(_("Bounds")));
    grid.Append(new wxFloatProperty(_("X-Min"), "MinX", view.m_x));
    grid.Append(new wxFloatProperty(_("X-Max"), "MaxX", view.m_x + view.m_width));
    grid.Append(new wxFloatProperty(_("Y-Min"), "MinY", view.m_y));
    grid.Append(new wxFloatProperty(_("Y-Max"), "MaxY", view.m_y + view.m_height));
}

bool tqPlotPropertiesDialog::ReadBounds(double& minX, double& minY, double& maxX, double& maxY) const
{
    return grid.GetPropertyValueAsString("MinX").ToCDouble(&minX) &&
           grid.GetPropertyValueAsString("MinY").ToCDouble(&minY) &&
           grid.GetPropertyValueAsString("MaxX").ToCDouble(&maxX) &&
           grid.GetPropertyValueAsString("MaxY").ToCDouble(&maxY);
}

bool tqPlotPropertiesDialog::Validate()
{
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    if (ReadBounds(minX, minY, maxX, maxY) && minX < maxX && minY < maxY)
        return true;
    wxMessageBox(_("There is an error with the graph bounds.  Please make sure all min values are less than the "
                   "max values."),
                 _("Error in bounds"), wxOK | wxICON_ERROR, this);
    return false;
}

int tqPlotPropertiesDialog::ShowModal()
{
    const int result = wxDialog::ShowModal();
    if (result == wxID_OK)
        WriteBack();
    return result;
}

void tqPlotPropertiesDialog::WriteBack()
{
    if (!plotData)
        return;
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    ReadBounds(minX, minY, maxX, maxY);
    plotData->SetBoundary(std::min(minX, maxX), std::min(minY, maxY), std::abs(maxX - minX),
                          std::abs(maxY - minY));

    tqPlotProperties properties = plotData->GetPlotProperties();
    wxVariant axesColour = grid.GetPropertyValue("AxesColor");
    if (axesColour.GetType() == "wxColour")
        properties.axesColour << axesColour;
    const wxVariant axesFontValue = grid.GetPropertyValue("AxesFont");
    if (const wxFontData* font = wxFontDataVariantData::From(axesFontValue))
    {
        properties.axesFont = ChosenFont(*font, properties.axesFont);
        properties.axesFontColour = font->GetColour();
    }
    properties.axesLineStyle = static_cast<int>(grid.GetPropertyValueAsLong("AxesStyle"));
    properties.axesLineWidth = static_cast<int>(grid.GetPropertyValueAsLong("AxesThickness"));
    properties.title = grid.GetPropertyValueAsString("GraphTitle");
    const wxVariant titleFontValue = grid.GetPropertyValue("GraphTitleFont");
    if (const wxFontData* font = wxFontDataVariantData::From(titleFontValue))
    {
        properties.titleFont = ChosenFont(*font, properties.titleFont);
        properties.titleColour = font->GetColour();
    }

    const int curves = static_cast<int>(plotData->GetResults().size());
    for (int curve = 0; curve < curves; ++curve)
    {
        wxVariant colour = grid.GetPropertyValue(CurveRow("GraphColor", curve));
        if (colour.GetType() != "wxColour")
            continue;
        wxColour chosen;
        chosen << colour;
        properties.SetLayer(curve, chosen, static_cast<int>(grid.GetPropertyValueAsLong(CurveRow("GraphThickness", curve))),
                            static_cast<int>(grid.GetPropertyValueAsLong(CurveRow("GraphStyle", curve))));
    }
    plotData->SetPlotProperties(properties);
}
