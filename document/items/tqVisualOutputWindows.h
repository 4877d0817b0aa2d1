#pragma once

#include <memory>
#include <string>
#include <vector>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/frame.h>

class SymVariableArray;
class tqPlotData;
class tqTableData;
class wxDC;

// The window that renders a plot box's record. The plots and tables
// implement it and make it through the installed tqVisualOutputWindowFactory.
class tqPlotWindow
{
public:
    virtual ~tqPlotWindow() = default;

    virtual std::shared_ptr<tqPlotData> GetPlotData() const = 0;
    // Keeps the record and rebuilds the plot from it.
    virtual void SetPlotData(const std::shared_ptr<tqPlotData>& data) = 0;
    // The variables of the plotted outputs that the table names take its
    // current numbers; the curves are sampled anew when next drawn.
    virtual void SetVariableValues(const SymVariableArray& values) = 0;
    // Draws the plot into the device rectangle at the scale, with the alpha
    // (0 to 255).
    virtual void Draw(wxDC& dc, int x, int y, int width, int height, double scale, int alpha) = 0;
};

// The grid control that shows a table box's record, with the appearance
// that a table box scales while it draws the grid onto the page.
class tqTableWindow
{
public:
    // The colours the grid draws cells, labels and grid lines with.
    enum GridColour
    {
        CellBackgroundColour,
        CellTextColour,
        LabelBackgroundColour,
        LabelTextColour,
        GridLineColour,
        GridColourCount
    };

    virtual ~tqTableWindow() = default;

    virtual std::shared_ptr<tqTableData> GetTableData() const = 0;
    // Keeps the record and rebuilds the grid from it.
    virtual void SetTableData(const std::shared_ptr<tqTableData>& data) = 0;
    // Whether the table's variable or a variable of an entry has one of the
    // names.
    virtual bool DependsOn(const std::vector<std::wstring>& variables) const = 0;
    // The entries' variables that the table names take its current numbers,
    // and every cell is evaluated again.
    virtual void Recalculate(const SymVariableArray& variables) = 0;
    // The table as text.
    virtual std::wstring GetText() const = 0;
    // Draws the grid onto the drawing context; flags go to the grid's own
    // drawing unchanged.
    virtual void DrawGrid(wxDC& dc, int flags) = 0;

    // Appearance; changes between BeginBatch and EndBatch are shown once.
    virtual wxColour GetGridColour(GridColour which) const = 0;
    virtual void SetGridColour(GridColour which, const wxColour& colour) = 0;
    virtual wxFont GetLabelFont() const = 0;
    virtual void SetLabelFont(const wxFont& font) = 0;
    virtual wxFont GetDefaultCellFont() const = 0;
    virtual void SetDefaultCellFont(const wxFont& font) = 0;
    virtual int GetRowLabelWidth() const = 0;
    virtual void SetRowLabelWidth(int width) = 0;
    virtual int GetColumnLabelHeight() const = 0;
    virtual void SetColumnLabelHeight(int height) = 0;
    virtual int GetColumnCount() const = 0;
    virtual int GetRowCount() const = 0;
    virtual int GetColumnWidth(int column) const = 0;
    virtual void SetColumnWidth(int column, int width) = 0;
    virtual int GetRowHeight(int row) const = 0;
    virtual void SetRowHeight(int row, int height) = 0;
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
};

// Makes the windows of plot and table boxes, as children of the hidden frame
// that each box keeps. The plots and tables install theirs at start-up;
// until then boxes have no window and draw nothing.
class tqVisualOutputWindowFactory
{
public:
    virtual ~tqVisualOutputWindowFactory() = default;

    virtual std::shared_ptr<tqPlotWindow> CreatePlotWindow(wxWindow& parent,
                                                           const std::shared_ptr<tqPlotData>& data) = 0;
    virtual std::shared_ptr<tqTableWindow> CreateTableWindow(wxWindow& parent,
                                                             const std::shared_ptr<tqTableData>& data) = 0;

    // Replaces the installed factory; null removes it.
    static void Install(std::shared_ptr<tqVisualOutputWindowFactory> factory);
    static tqVisualOutputWindowFactory* Get();
};

// The hidden top-level frame that parents a plot box's window, which the
// toolkit needs; it is never shown.
class tqPlotFrame : public wxFrame
{
public:
    tqPlotFrame() = default;
    // Lets the window go before the frame itself.
    ~tqPlotFrame() override;

    // Makes the frame and, through the installed factory, the plot window
    // over the data; without a factory neither is made.
    void MakeWindow(const std::shared_ptr<tqPlotData>& data);
    tqPlotWindow* GetPlotWindow() const { return plotWindow.get(); }

private:
    std::shared_ptr<tqPlotWindow> plotWindow;
};

// The hidden top-level frame that parents a table box's grid.
class tqTableFrame : public wxFrame
{
public:
    tqTableFrame() = default;
    ~tqTableFrame() override;

    void MakeWindow(const std::shared_ptr<tqTableData>& data);
    tqTableWindow* GetTableWindow() const { return tableWindow.get(); }

private:
    std::shared_ptr<tqTableWindow> tableWindow;
};
