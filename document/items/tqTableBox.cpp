#include "document/items/tqTableBox.h"

#include "document/items/tqItemVisitor.h"

#include <algorithm>
#include <array>
#include <wx/intl.h>

namespace
{
wxFont ScaledFont(const wxFont& font, double scale)
{
    wxFont scaled(font);
    if (scaled.IsOk())
        scaled.SetFractionalPointSize(font.GetFractionalPointSize() * scale);
    return scaled;
}

int Scaled(int size, double scale)
{
    return static_cast<int>(size * scale);
}
} // namespace

wxColour MakeColourWithAlpha(const wxColour& colour, int alpha)
{
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), static_cast<unsigned char>(alpha));
}

tqTableBox::tqTableBox(const wxRect2DDouble& rectangle, const std::shared_ptr<tqTableData>& data)
    : tqResizeableBox(rectangle), data(data)
{
    frame.MakeWindow(data);
}

void tqTableBox::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqTableBox::GetTypeName() const
{
    return wxGetTranslation("table");
}

std::shared_ptr<tqTableData> tqTableBox::GetTableData() const
{
    if (tqTableWindow* grid = GetTableWindow())
        if (std::shared_ptr<tqTableData> shown = grid->GetTableData())
            return shown;
    return data;
}

void tqTableBox::SetTableData(const std::shared_ptr<tqTableData>& value)
{
    Refresh(value);
}

void tqTableBox::DrawOn(wxDC& dc, int flags, int alpha)
{
    tqTableWindow* grid = GetTableWindow();
    if (grid == nullptr)
        return;
    // The table editor shares the grid: its colours come back afterwards
    // like its sizes.
    std::array<wxColour, tqTableWindow::GridColourCount> colours;
    for (int which = 0; which < tqTableWindow::GridColourCount; ++which)
    {
        const auto colour = static_cast<tqTableWindow::GridColour>(which);
        colours[which] = grid->GetGridColour(colour);
        grid->SetGridColour(colour, MakeColourWithAlpha(colours[which], alpha));
    }

    grid->BeginBatch();
    const wxFont labelFont = grid->GetLabelFont();
    const wxFont cellFont = grid->GetDefaultCellFont();
    grid->SetLabelFont(ScaledFont(labelFont, scale));
    grid->SetDefaultCellFont(ScaledFont(cellFont, scale));
    const int rowLabelWidth = grid->GetRowLabelWidth();
    const int columnLabelHeight = grid->GetColumnLabelHeight();
    grid->SetRowLabelWidth(Scaled(rowLabelWidth, scale));
    grid->SetColumnLabelHeight(Scaled(columnLabelHeight, scale));
    std::vector<int> widths(static_cast<size_t>(std::max(grid->GetColumnCount(), 0)));
    for (size_t column = 0; column < widths.size(); ++column)
    {
        widths[column] = grid->GetColumnWidth(static_cast<int>(column));
        grid->SetColumnWidth(static_cast<int>(column), Scaled(widths[column], scale));
    }
    std::vector<int> heights(static_cast<size_t>(std::max(grid->GetRowCount(), 0)));
    for (size_t row = 0; row < heights.size(); ++row)
    {
        heights[row] = grid->GetRowHeight(static_cast<int>(row));
        grid->SetRowHeight(static_cast<int>(row), Scaled(heights[row], scale));
    }
    grid->EndBatch();

    grid->DrawGrid(dc, flags);

    grid->BeginBatch();
    grid->SetLabelFont(labelFont);
    grid->SetDefaultCellFont(cellFont);
    grid->SetRowLabelWidth(rowLabelWidth);
    grid->SetColumnLabelHeight(columnLabelHeight);
    for (size_t column = 0; column < widths.size(); ++column)
        grid->SetColumnWidth(static_cast<int>(column), widths[column]);
    for (size_t row = 0; row < heights.size(); ++row)
        grid->SetRowHeight(static_cast<int>(row), heights[row]);
    for (int which = 0; which < tqTableWindow::GridColourCount; ++which)
        grid->SetGridColour(static_cast<tqTableWindow::GridColour>(which), colours[which]);
    grid->EndBatch();
}

wxColour tqTableBox::GetLabelBackgroundColour() const
{
    const tqTableWindow* grid = GetTableWindow();
    return grid != nullptr ? grid->GetGridColour(tqTableWindow::LabelBackgroundColour) : wxColour();
}

bool tqTableBox::DependsOn(const std::vector<std::wstring>& variables) const
{
    const tqTableWindow* grid = GetTableWindow();
    return grid != nullptr && grid->DependsOn(variables);
}

void tqTableBox::Recalculate(const SymVariableArray& variables)
{
    if (tqTableWindow* grid = GetTableWindow())
        grid->Recalculate(variables);
}

std::wstring tqTableBox::GetText() const
{
    const tqTableWindow* grid = GetTableWindow();
    return grid != nullptr ? grid->GetText() : std::wstring();
}

bool tqTableBox::UpdateResult(const wxString& name, const tqResult& result)
{
    const std::shared_ptr<tqTableData> shown = GetTableData();
    if (!shown || !shown->UpdateResult(name, result))
        return false;
    Refresh(shown);
    return true;
}

bool tqTableBox::CanUseVariables(const SymVariableArray& table) const
{
    const std::shared_ptr<tqTableData> shown = GetTableData();
    return shown && shown->CanUseVariables(table);
}

void tqTableBox::UpdateVariables(const SymVariableArray& table)
{
    if (const std::shared_ptr<tqTableData> shown = GetTableData())
    {
        shown->UpdateVariables(table);
        Refresh(shown);
    }
}

void tqTableBox::RenameResult(const wxString& oldName, const wxString& newName)
{
    if (const std::shared_ptr<tqTableData> shown = GetTableData())
    {
        shown->RenameResult(oldName, newName);
        Refresh(shown);
    }
}

bool tqTableBox::RemoveResult(const tqResult& result)
{
    const std::shared_ptr<tqTableData> shown = GetTableData();
    if (!shown || !shown->RemoveOutputNamed(result))
        return false;
    Refresh(shown);
    return true;
}

void tqTableBox::Refresh(const std::shared_ptr<tqTableData>& shown)
{
    data = shown;
    if (tqTableWindow* grid = GetTableWindow())
        grid->SetTableData(data);
}
