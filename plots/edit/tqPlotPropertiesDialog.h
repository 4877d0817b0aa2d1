#pragma once

#include <memory>
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>

class tqPlotData;

// The look of one plot in one property grid: the title with its font and
// colour, the axes' line and label font, each curve's line, and the bounds
// of the plotted region. The values go into the record only after OK.
class tqPlotPropertiesDialog : public wxDialog
{
public:
    tqPlotPropertiesDialog(wxWindow* parent, const std::shared_ptr<tqPlotData>& data, const wxString& title);

    // The modal run; after OK the grid's values are written into the record.
    int ShowModal() override;
    // Refuses bounds that are not numbers or whose minimum is not below the
    // maximum.
    bool Validate() override;
    const std::shared_ptr<tqPlotData>& GetPlotData() const { return plotData; }

    // The names of the grid's rows.
    static wxString CurveRow(const char* base, int curve);

private:
    void BuildGrid();
    void WriteBack();
    // The four bounds; false when one is not a number.
    bool ReadBounds(double& minX, double& minY, double& maxX, double& maxY) const;

    wxPropertyGrid grid;
    std::shared_ptr<tqPlotData> plotData;
};

// The dialog's title for the record: "Properties of " and the plot's name.
wxString PlotPropertiesTitle(const tqPlotData& data);
