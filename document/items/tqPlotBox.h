#pragma once

#include "document/items/tqResizeableBox.h"
#include "document/items/tqVisualOutputData.h"
#include "document/items/tqVisualOutputWindows.h"

#include <memory>
#include <string>
#include <vector>

class SymVariableArray;
class wxDC;

// A box on the page that shows the graphs of results against one variable.
// Its record is shared with the plot window, whose parent is a hidden frame
// that the box keeps.
class tqPlotBox : public tqResizeableBox
{
public:
    // The box, then its frame with the plot window over the record.
    tqPlotBox(const wxRect2DDouble& rectangle, const std::shared_ptr<tqPlotData>& data);
    tqPlotBox(const tqPlotBox&) = delete;
    tqPlotBox& operator=(const tqPlotBox&) = delete;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 30; }
    wxString GetTypeName() const override;

    // The record the window shows (the box's own without a window).
    std::shared_ptr<tqPlotData> GetPlotData() const;
    // The window takes the record and rebuilds the plot.
    void SetPlotData(const std::shared_ptr<tqPlotData>& data);

    // The painter records the view's scale before each drawing.
    double GetScale() const { return scale; }
    void SetScale(double value) { scale = value; }
    // The window draws the plot into the device rectangle at the recorded
    // scale with the alpha (0 to 255); nothing without a window.
    void Draw(wxDC& dc, const wxRect& rectangle, int alpha);
    // The device rectangle the plot was last drawn into, which the plot
    // window's mouse handling maps its pointer through.
    const wxRect& GetPlotRect() const { return plotRect; }
    void SetPlotRect(const wxRect& value) { plotRect = value; }

    // The refresh of results and variables; each changes the record and has
    // the window rebuild the plot.
    // The document's result of the name; true when a layer shows it.
    bool UpdateResult(const wxString& name, const tqResult& result);
    // Drops the layers whose result is gone; true when none is left.
    bool PruneLayers();
    // Whether the plot's variable is still in the table.
    bool CanUseVariables(const SymVariableArray& table) const;
    void UpdateVariables(const SymVariableArray& table);
    // Whether the plot's variable or a variable of a plotted output has one
    // of the names.
    bool DependsOn(const std::vector<std::wstring>& variables) const;
    // The plotted outputs take the table's current values of their
    // variables, in the record and in the window's curves.
    void SetVariableValues(const SymVariableArray& table);
    void RenameResult(const wxString& oldName, const wxString& newName) override;
    // Drops every entry of the result's name from the record; true when one
    // was dropped.
    bool RemoveResult(const tqResult& result);

    tqPlotWindow* GetPlotWindow() const { return frame.GetPlotWindow(); }

private:
    // The box keeps the record and the window rebuilds itself from it.
    void Refresh(const std::shared_ptr<tqPlotData>& shown);

    std::shared_ptr<tqPlotData> data;
    tqPlotFrame frame;
    double scale = 1.0;
    wxRect plotRect;
};
