#pragma once

#include "document/items/tqVisualOutputData.h"
#include "document/items/tqVisualOutputWindows.h"
#include "plots/table/wxGridEx.h"

#include <memory>
#include <string>
#include <vector>

class SymVariableArray;

// The grid of a table box and of the table editor: column 0 holds the
// table's variable at evenly spaced values from start to end, column i + 1
// the values of output i there. It keeps no values of its own: every cell
// is rebuilt from the shared record whenever the record is given or changes.
class tqTable : public wxGridEx, public tqTableWindow
{
public:
    tqTable(const std::shared_ptr<tqTableData>& data, wxWindow* parent, wxWindowID id = wxID_ANY,
            const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~tqTable() override;

    std::shared_ptr<tqTableData> GetTableData() const override { return data; }
    void SetTableData(const std::shared_ptr<tqTableData>& data) override;

    // Makes the grid for the record, then fills it.
    void CreateCells();
    // Sizes, scroll position, alignment, fonts and colours, row-label width,
    // then the cells.
    void ApplyTableData();
    // Every label and cell from the record, in one batch of the grid.
    void FillCells();
    // The width of the widest row label, " <rows> ", in the label font.
    int MeasureRowLabelWidth() const;

    // Whether one of the variables is the table's.
    bool UsesVariable(const SymVariableArray& variables) const;
    // The variables of the table take their values inside every output (the
    // nodes are shared with the record), then the cells are filled again.
    void UpdateVariableValues(const SymVariableArray& variables);

    // The document's side of the table.
    bool DependsOn(const std::vector<std::wstring>& variables) const override;
    void Recalculate(const SymVariableArray& variables) override;
    std::wstring GetText() const override;
    void DrawGrid(wxDC& dc, int flags) override;
    void Render(wxDC& dc, int x, int y, int width, int height) override;

    wxColour GetGridColour(GridColour which) const override;
    void SetGridColour(GridColour which, const wxColour& colour) override;
    wxFont GetLabelFont() const override { return wxGridEx::GetLabelFont(); }
    void SetLabelFont(const wxFont& font) override { wxGridEx::SetLabelFont(font); }
    wxFont GetDefaultCellFont() const override { return wxGridEx::GetDefaultCellFont(); }
    void SetDefaultCellFont(const wxFont& font) override { wxGridEx::SetDefaultCellFont(font); }
    int GetRowLabelWidth() const override { return GetRowLabelSize(); }
    void SetRowLabelWidth(int width) override { SetRowLabelSize(width); }
    int GetColumnLabelHeight() const override { return GetColLabelSize(); }
    void SetColumnLabelHeight(int height) override { SetColLabelSize(height); }
    int GetColumnCount() const override { return GetNumberCols(); }
    int GetRowCount() const override { return GetNumberRows(); }
    int GetColumnWidth(int column) const override { return GetColSize(column); }
    void SetColumnWidth(int column, int width) override { SetColSize(column, width); }
    int GetRowHeight(int row) const override { return GetRowSize(row); }
    void SetRowHeight(int row, int height) override { SetRowSize(row, height); }
    void BeginBatch() override { wxGridEx::BeginBatch(); }
    void EndBatch() override { wxGridEx::EndBatch(); }

private:
    void OnCellRightClick(wxGridEvent& event);
    // The rows the record asks for, at most the most a table has.
    int WantedRows() const;

    std::shared_ptr<tqTableData> data;

    wxDECLARE_EVENT_TABLE();
};
