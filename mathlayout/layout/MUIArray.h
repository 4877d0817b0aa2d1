#pragma once

#include "mathlayout/layout/MUIObject.h"

#include <cstdint>
#include <vector>

// A table of rows by columns of cells, stored row by row; every cell starts as
// an empty text leaf. Used alone for matrices and lists and as the table of a
// piecewise definition. Its positions are 0 before it and 1 after it.
class MUIArray : public MUIObject
{
public:
    // A negative count is taken as 0; a table of 2^30 cells or more is made
    // empty (0 x 0) instead of failing to allocate.
    MUIArray(int32_t rows, int32_t columns);

    int32_t Rows() const { return rows; }
    int32_t Columns() const { return columns; }
    // The cell, or an empty pointer outside the table.
    RefCountPtr Cell(int32_t row, int32_t column) const;
    // Replaces the cell; a place outside the table is ignored. For builders of
    // tables they alone hold.
    void SetCell(int32_t row, int32_t column, const RefCountPtr& layout);
    // Adds a row of empty cells at the bottom, keeping every cell in place.
    void AddRow();

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    // Rows on their own axes, stacked with the row gap; columns as wide as
    // their widest cell, cells left-aligned in them.
    void Measure(int size) override;
    void SetPosition(int size, int x, int y) override;
    void Draw(int size, int x, int y) override;
    int MoveCursor(MUICursor& cursor, int direction, bool flag) override;
    MUISelection SelectionBetween(const MUICursor& a, const MUICursor& b) override;
    void LeaveToEdge(MUICursor& cursor, int direction) override;
    bool ContainsCursor(const MUICursor& cursor) const override;
    MUICursor HitTest(int x, int y) override;
    void VisitChildren(MUIFunctional& functional) override;
    // With several columns "{a,b},{c,d}" (rows whose cells are all empty left
    // out); with one column the cells separated by ",", up to the first whose
    // text has "|" as its second character.
    std::wstring ToLinearText() const override;
    std::wstring ToMathML() const override;
    // "\begin{array}{l...}" + cells by " & " and rows by "\\" + "\end{array}".
    std::wstring ToLaTeX() const override;

private:
    // The place of a cell inside the table in the list of cells.
    size_t Index(int32_t row, int32_t column) const;
    MUIObject& CellLayout(int32_t row, int32_t column) const { return LayoutOf(cells[Index(row, column)]); }
    // The index of the cell holding the cursor, or -1.
    int64_t CellHolding(const MUICursor& cursor) const;
    // Moves a cursor at the edge of cell (row, column) out of it.
    int LeaveCell(MUICursor& cursor, int32_t row, int32_t column, int direction);
    // Places each row's cells on the row's axis; answers the first row's axis.
    int MeasureRows(int size);
    void MeasureColumns(int size);
    std::wstring ManyColumnsText() const;
    std::wstring OneColumnText() const;

    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<RefCountPtr> cells;
};
