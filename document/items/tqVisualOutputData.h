#pragma once

#include "algebra/scalar/SymScalar.h"
#include "document/properties/tqPlotProperties.h"
#include "document/properties/tqTableProperties.h"
#include "document/results/tqResult.h"
#include "document/variables/tqVariable.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <wx/geometry.h>
#include <wx/string.h>

class SymVariableArray;

// What a plot or table box shows: the results it draws (one per plot layer
// or table column, each found by its name) against a copy of one document
// variable. The box, its window and a reader building the box share one
// record; each box has a record of its own.
class tqVisualOutputData
{
public:
    // No results and a default variable.
    tqVisualOutputData() = default;
    tqVisualOutputData(const tqVisualOutputData&) = default;
    tqVisualOutputData& operator=(const tqVisualOutputData&) = default;
    virtual ~tqVisualOutputData() = default;

    // Clears the result list.
    virtual void Reset();

    // Appends a copy of the result; always true.
    bool AddResult(const tqResult& result);
    const std::vector<tqResult>& GetResults() const { return results; }
    // The name of result i; empty for an index out of range.
    wxString GetResultName(int index) const;
    // Whether some result's name text is the text (case counts).
    bool HasOutputNamed(const wxString& name) const;
    // A copy of result i; a default result for an index out of range.
    tqResult GetOutput(int index) const;
    // The input expression of result i; an empty handle out of range.
    tqValueObjectPtr GetOutputExpression(int index) const;
    // The scalar that result i's input holds; the integer 0 out of range and
    // where the input is a vector, a point or empty.
    SymScalar GetScalar(int index) const;
    // Erases result i; nothing for an index out of range.
    void RemoveOutputAt(int index);
    // Erases every result whose name text is the result's: a plot listing
    // one output twice must not keep a curve of a deleted item. True when
    // one was erased.
    bool RemoveOutputNamed(const tqResult& result);

    const tqVariable& GetVariable() const { return variable; }
    void SetVariable(const tqVariable& value) { variable = value; }
    // The run of the variable's values that is drawn or tabulated.
    double GetMinimum() const { return minimum; }
    double GetMaximum() const { return maximum; }
    void SetRange(double lower, double upper);

    // The document's result of the name in place of every result of an
    // equal name; true when one was replaced.
    virtual bool UpdateResult(const wxString& name, const tqResult& result);
    // Results of the old name take the new one.
    void RenameResult(const wxString& oldName, const wxString& newName);
    // Whether the record's variable is still one of the table's.
    bool CanUseVariables(const SymVariableArray& table) const;
    // The variable takes its value, and its range where the table has one,
    // from the table.
    void UpdateVariables(const SymVariableArray& table);
    // Whether the record's variable, or a variable of some output's input,
    // has one of the names.
    bool UsesAnyVariable(const std::vector<std::wstring>& names) const;
    // Every variable of the outputs' inputs that the table names takes the
    // table's current number, so the samples follow the document's values.
    // The inputs' nodes are shared with every copy of the results.
    void SetVariableValues(const SymVariableArray& table);

protected:
    std::vector<tqResult> results;
    tqVariable variable;
    double minimum = 0;
    double maximum = 0;
};

// The record of a plot box: the variable's range over which the layers are
// drawn, the plot's boundary, pans and scales, and how the layers look.
class tqPlotData : public tqVisualOutputData
{
public:
    // The reset values.
    tqPlotData();

    // No results; scales 1, pans 0, boundary 0, 0, 0, 0; range 0 to 10; the
    // plot properties of the plot category's defaults.
    void Reset() override;

    // A refreshed layer stays through the next PruneLayers, whether its
    // result has a value yet or not.
    bool UpdateResult(const wxString& name, const tqResult& result) override;
    // Drops the layers that no refresh since the last pruning reached (their
    // result is gone from the document); true when no layer is left.
    bool PruneLayers();

    double GetBoundaryX() const { return boundaryX; }
    double GetBoundaryY() const { return boundaryY; }
    double GetBoundaryWidth() const { return boundaryWidth; }
    double GetBoundaryHeight() const { return boundaryHeight; }
    void SetBoundary(double x, double y, double width, double height);
    double GetXPan() const { return xPan; }
    double GetYPan() const { return yPan; }
    void SetPan(double x, double y);
    double GetXScale() const { return xScale; }
    double GetYScale() const { return yScale; }
    void SetScale(double x, double y);
    // The plot rectangle the box shows (the boundary) shown in the pixel
    // size: the scales become pixels per unit and the centre is the
    // rectangle's. A rectangle or size without area changes nothing, as a
    // boundary of width 0 has not been computed yet; nor does an infinite or
    // undefined one, which would give the axes a scale they cannot step.
    void SetViewRect(const wxRect2DDouble& rect, int pixelWidth, int pixelHeight);
    // The plot rectangle that the pixel size shows around the centre at the
    // scales.
    wxRect2DDouble GetViewRect(int pixelWidth, int pixelHeight) const;
    wxRect2DDouble GetBoundary() const { return {boundaryX, boundaryY, boundaryWidth, boundaryHeight}; }
    const tqPlotProperties& GetPlotProperties() const { return plotProperties; }
    // The styles the axes and layers are drawn in.
    wxFont GetFont() const { return plotProperties.axesFont; }
    wxColour GetAxisColour() const { return plotProperties.axesColour; }
    wxColour GetAxisTextColour() const { return plotProperties.axesFontColour; }
    wxColour GetLayerColour(int layer) const { return plotProperties.GetLayerColour(layer); }
    void SetPlotProperties(const tqPlotProperties& value) { plotProperties = value; }

private:
    double boundaryX = 0;
    double boundaryY = 0;
    double boundaryWidth = 0;
    double boundaryHeight = 0;
    double xPan = 0;
    double yPan = 0;
    double xScale = 1.0;
    double yScale = 1.0;
    tqPlotProperties plotProperties;
    // The names refreshed since the last pruning.
    std::set<wxString> refreshed;
};

// The plot's name in window and dialog titles: its own title when it has
// one, else "Plot of " with the results, "vs" and the variable.
wxString MakePlotTitle(const tqPlotData& data);

// The record of a table box: the run of the variable's values, the number
// of rows, the window's scroll position, the sizes that differ from the
// standard ones and how the cells look.
class tqTableData : public tqVisualOutputData
{
public:
    static constexpr int32_t StandardColumnWidth = 80;
    static constexpr int32_t StandardRowHeight = 25;

    // The reset values.
    tqTableData();

    // No results; range 0 to 0; scroll 0, 0; no rows; no stored sizes. The
    // properties stay: clearing forgets what the table shows, not its look.
    void Reset() override;

    // The width stored for the column, else the standard one; the same for
    // rows.
    int32_t GetColumnWidth(int32_t column) const;
    int32_t GetRowHeight(int32_t row) const;
    void SetColumnWidth(int32_t column, int32_t width) { columnWidths[column] = width; }
    void SetRowHeight(int32_t row, int32_t height) { rowHeights[row] = height; }
    const std::map<int32_t, int32_t>& GetColumnWidths() const { return columnWidths; }
    const std::map<int32_t, int32_t>& GetRowHeights() const { return rowHeights; }

    int32_t GetScrollX() const { return scrollX; }
    int32_t GetScrollY() const { return scrollY; }
    void SetScroll(int32_t x, int32_t y);
    // The most rows a table has: the dialogs offer no more, a file's count
    // is clamped to it, and the grid fills no more, since its window makes a
    // grid row for each and a count read unchecked could ask for billions.
    static constexpr int32_t MaxRows = 5000;
    int32_t GetRows() const { return rows; }
    void SetRows(int32_t count) { rows = count; }
    const tqTableProperties& GetTableProperties() const { return tableProperties; }
    void SetTableProperties(const tqTableProperties& value) { tableProperties = value; }
    wxFont GetCellFont() const { return tableProperties.textFont; }
    wxColour GetCellTextColour() const { return tableProperties.textColour; }
    wxString GetTitle() const { return tableProperties.title; }
    wxFont GetTitleFont() const { return tableProperties.titleFont; }
    wxColour GetTitleColour() const { return tableProperties.titleColour; }

private:
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    std::map<int32_t, int32_t> columnWidths;
    std::map<int32_t, int32_t> rowHeights;
    tqTableProperties tableProperties;
    int32_t rows = 0;
};

// The table's name in window and dialog titles: its own title when it has
// one, else "Table of " with the results, "vs" and the variable.
wxString MakeTableTitle(const tqTableData& data);
