#include "mathlayout/layout/MUIArray.h"

#include "mathlayout/layout/MUIFunctional.h"
#include "mathlayout/layout/MathDisplaySystem.h"

#include <algorithm>

namespace
{
// The most cells a table holds; more are refused rather than allocated.
constexpr int64_t cellLimit = int64_t(1) << 30;
} // namespace

MUIArray::MUIArray(int32_t rows, int32_t columns)
{
    const int64_t rowCount = std::max(rows, 0);
    const int64_t columnCount = std::max(columns, 0);
    if (rowCount * columnCount >= cellLimit)
        return;
    this->rows = static_cast<int32_t>(rowCount);
    this->columns = static_cast<int32_t>(columnCount);
    const auto count = static_cast<size_t>(rowCount * columnCount);
    cells.reserve(count);
    for (size_t i = 0; i < count; ++i)
        cells.push_back(NewEmptyMUIString());
}

RefCountPtr MUIArray::Cell(int32_t row, int32_t column) const
{
    const bool inside = row >= 0 && row < rows && column >= 0 && column < columns;
    return inside ? cells[Index(row, column)] : RefCountPtr();
}

void MUIArray::SetCell(int32_t row, int32_t column, const RefCountPtr& layout)
{
    if (row >= 0 && row < rows && column >= 0 && column < columns)
        cells[Index(row, column)] = LayoutOrEmpty(layout);
}

void MUIArray::AddRow()
{
    if ((int64_t(rows) + 1) * columns >= cellLimit)
        return;
    for (int32_t column = 0; column < columns; ++column)
        cells.push_back(NewEmptyMUIString());
    ++rows;
}

int32_t MUIArray::Kind() const
{
    return MUIArrayKind;
}

void MUIArray::Measure(int size)
{
    box.x = box.y = 0;
    for (const RefCountPtr& cell : cells)
        LayoutOf(cell).Measure(size);
    box.axis = MeasureRows(size);
    MeasureColumns(size);
}

int MUIArray::MeasureRows(int size)
{
    const int gap = MathDisplaySystem::Active().GetRowGap(size);
    int top = 0;
    int firstAxis = 0;
    for (int32_t row = 0; row < rows && columns > 0; ++row)
    {
        // 1. The row's cells on the first cell's axis.
        MUIBox line = CellLayout(row, 0).box;
        for (int32_t column = 1; column < columns; ++column)
            AlignAxes(line, CellLayout(row, column).box, line);
        int highest = 0;
        for (int32_t column = 0; column < columns; ++column)
            highest = std::min(highest, CellLayout(row, column).box.y);
        // 2. The row moved down to the running top.
        for (int32_t column = 0; column < columns; ++column)
            CellLayout(row, column).box.y += top - highest;
        if (row == 0)
            firstAxis = line.axis - highest;
        top += line.height - highest + gap;
    }
    box.height = rows > 0 && columns > 0 ? top - gap : 0;
    return firstAxis;
}

void MUIArray::MeasureColumns(int size)
{
    const int gap = MathDisplaySystem::Active().GetColumnGap(size);
    int start = 0;
    int width = 0;
    for (int32_t column = 0; column < columns; ++column)
    {
        int widest = 0;
        for (int32_t row = 0; row < rows; ++row)
            widest = std::max(widest, CellLayout(row, column).box.width);
        for (int32_t row = 0; row < rows; ++row)
            CellLayout(row, column).box.x += start;
        width = start + widest;
        start += widest + gap;
    }
    box.width = width;
}

void MUIArray::SetPosition(int size, int x, int y)
{
    PlaceAt(x, y);
    sizeLevel = size;
    for (const RefCountPtr& cell : cells)
        LayoutOf(cell).SetPosition(size, box.absX, box.absY);
}

void MUIArray::Draw(int size, int x, int y)
{
    PlaceAt(x, y);
    for (const RefCountPtr& cell : cells)
        LayoutOf(cell).Draw(size, box.absX, box.absY);
}

int MUIArray::MoveCursor(MUICursor& cursor, int direction, bool flag)
{
    if (cursor.object.Get() == this)
    {
        if (cursor.position != 0 && cursor.position != 1)
            return MUINotInside;
        if (cells.empty())
            return MUIAtEdge;
        if (cursor.position == 0 && direction == MUIRight)
            cursor = MUICursor{Cell(0, 0), 0};
        else if (cursor.position == 1 && direction == MUILeft)
            cursor = MUICursor{Cell(0, columns - 1), CellLayout(0, columns - 1).Length()};
        else
            return MUIAtEdge;
        return MUIMoved;
    }
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < columns; ++column)
        {
            const int answer = CellLayout(row, column).MoveCursor(cursor, direction, flag);
            if (answer == MUIMoved)
                return MUIMoved;
            if (answer == MUIAtEdge)
                return LeaveCell(cursor, row, column, direction);
        }
    return MUINotInside;
}

int MUIArray::LeaveCell(MUICursor& cursor, int32_t row, int32_t column, int direction)
{
    int x = 0, top = 0, bottom = 0;
    switch (direction)
    {
    case MUIUp:
    case MUIDown:
    {
        // The first row has nothing above it and the last nothing below.
        const int32_t next = direction == MUIUp ? row - 1 : row + 1;
        if (next < 0 || next >= rows)
            return MUINotInside;
        cursor.CaretGeometry(x, top, bottom);
        cursor = CellLayout(next, column).HitTest(x, direction == MUIUp ? top : bottom);
        return MUIMoved;
    }
    case MUILeft:
        cursor = column > 0 ? MUICursor{Cell(row, column - 1), CellLayout(row, column - 1).Length()}
                            : MUICursor{Self(), 0};
        return MUIMoved;
    case MUIRight:
        cursor = column + 1 < columns ? MUICursor{Cell(row, column + 1), 0} : MUICursor{Self(), 1};
        return MUIMoved;
    default:
        return MUIAtEdge;
    }
}

MUISelection MUIArray::SelectionBetween(const MUICursor& a, const MUICursor& b)
{
    const int64_t cell = CellHolding(a);
    if (cell >= 0 && cell == CellHolding(b))
        return LayoutOf(cells[static_cast<size_t>(cell)]).SelectionBetween(a, b);
    return OwnSelection(a, b);
}

void MUIArray::LeaveToEdge(MUICursor& cursor, int direction)
{
    if (CellHolding(cursor) >= 0)
        cursor = MUICursor{Self(), direction == MUILeft ? 0 : 1};
}

bool MUIArray::ContainsCursor(const MUICursor& cursor) const
{
    return cursor.object.Get() == this || CellHolding(cursor) >= 0;
}

int64_t MUIArray::CellHolding(const MUICursor& cursor) const
{
    for (size_t i = 0; i < cells.size(); ++i)
        if (LayoutOf(cells[i]).ContainsCursor(cursor))
            return static_cast<int64_t>(i);
    return -1;
}

MUICursor MUIArray::HitTest(int x, int y)
{
    for (const RefCountPtr& cell : cells)
    {
        const MUIBox& cellBox = LayoutOf(cell).box;
        if (cellBox.absX < x && x < cellBox.absX + cellBox.width && cellBox.absY < y &&
            y < cellBox.absY + cellBox.height)
            return LayoutOf(cell).HitTest(x, y);
    }
    return MUICursor{Self(), x < (box.width + 2 * box.absX) / 2 ? 0 : 1};
}

void MUIArray::VisitChildren(MUIFunctional& functional)
{
    for (RefCountPtr& cell : cells)
    {
        functional.Visit(cell);
        cell = LayoutOrEmpty(cell);
    }
}

std::wstring MUIArray::ToLinearText() const
{
    return columns == 1 ? OneColumnText() : ManyColumnsText();
}

std::wstring MUIArray::ManyColumnsText() const
{
    std::wstring text;
    for (int32_t row = 0; row < rows; ++row)
    {
        std::wstring line;
        for (int32_t column = 0; column < columns; ++column)
        {
            const std::wstring cell = CellLayout(row, column).ToLinearText();
            if (!cell.empty())
                line += (column == 0 ? L"" : L",") + cell;
        }
        if (!line.empty())
            text += (row == 0 ? L"{" : L",{") + line + L"}";
    }
    return text;
}

std::wstring MUIArray::OneColumnText() const
{
    std::wstring text;
    for (int32_t row = 0; row < rows; ++row)
    {
        const std::wstring cell = CellLayout(row, 0).ToLinearText();
        if (cell.size() >= 2 && cell[1] == L'|')
            break;
        if (!cell.empty())
            text += (row == 0 ? L"" : L",") + cell;
    }
    return text;
}

std::wstring MUIArray::ToMathML() const
{
    std::wstring markup = L"<mtable>";
    for (int32_t row = 0; row < rows; ++row)
    {
        markup += L"<mtr>";
        for (int32_t column = 0; column < columns; ++column)
            markup += L"<mtd>" + CellLayout(row, column).ToMathML() + L"</mtd>";
        markup += L"</mtr>";
    }
    return markup + L"</mtable>";
}

std::wstring MUIArray::ToLaTeX() const
{
    std::wstring text = L"\\begin{array}{" + std::wstring(static_cast<size_t>(columns), L'l') + L"}";
    for (int32_t row = 0; row < rows; ++row)
    {
        text += row == 0 ? L"" : L"\\\\";
        for (int32_t column = 0; column < columns; ++column)
            text += (column == 0 ? L"" : L" & ") + CellLayout(row, column).ToLaTeX();
    }
    return text + L"\\end{array}";
}

size_t MUIArray::Index(int32_t row, int32_t column) const
{
    return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
}

RefCountPtr MUIArray::CopyNode() const
{
    return RefCountPtr(new MUIArray(*this));
}
