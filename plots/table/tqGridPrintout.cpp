#include "plots/table/tqGridPrintout.h"

#include <algorithm>
#include <functional>
#include <wx/dc.h>
#include <wx/grid.h>
#include <wx/tokenzr.h>

namespace
{
// The first index of each band of lines (columns or rows) whose sizes add
// up to less than the page: a line that brings the sum to the page or past
// it starts the next band. The first band begins after firstLead, later ones
// after laterLead (the labels repeated there). A line too big to fit even at
// the start of a band gets a band of its own and is cut at the page edge.
std::vector<int> MakeBands(int count, const std::function<int(int)>& size, int firstLead, int laterLead, int page)
{
    std::vector<int> bands{0};
    int used = firstLead;
    for (int i = 0; i < count; ++i)
    {
        used += size(i);
        if (used >= page && i != bands.back())
        {
            bands.push_back(i);
            used = laterLead + size(i);
        }
        if (used >= page && i + 1 < count)
        {
            bands.push_back(i + 1);
            used = laterLead;
        }
    }
    return bands;
}
} // namespace

tqGridPrintout::tqGridPrintout(const wxGrid& grid, int flags, const wxString& title)
    : wxPrintout(title), grid(grid)
{
    SetFlags(flags);
}

void tqGridPrintout::SetFlags(int value)
{
    flags = value;
    const bool all = (flags & LabelsOnEveryPage) != 0;
    columnLabelsOnFirstBand = all || (flags & ColumnLabelsOnFirstBand) != 0;
    rowLabelsOnFirstBand = all || (flags & RowLabelsOnFirstBand) != 0;
    columnLabelsOnEveryPage = all || (flags & ColumnLabelsOnEveryPage) != 0;
    rowLabelsOnEveryPage = all || (flags & RowLabelsOnEveryPage) != 0;
}

float tqGridPrintout::ComputeScale(wxDC& dc)
{
    int printerX = 0;
    int printerY = 0;
    int screenX = 0;
    int screenY = 0;
    int pageX = 0;
    int pageY = 0;
    GetPPIPrinter(&printerX, &printerY);
    GetPPIScreen(&screenX, &screenY);
    GetPageSizePixels(&pageX, &pageY);
    int width = 0;
    int height = 0;
    dc.GetSize(&width, &height);
    // A context that reports no sizes prints at the screen's scale.
    if (screenX <= 0 || pageX <= 0 || printerX <= 0 || width <= 0)
        return 1.0f;
    return (static_cast<float>(printerX) / static_cast<float>(screenX)) *
           (static_cast<float>(width) / static_cast<float>(pageX));
}

void tqGridPrintout::ApplyScale(wxDC& dc)
{
    screenScale = ComputeScale(dc);
    scale = zoom * screenScale;
    dc.SetUserScale(scale, scale);
}

void tqGridPrintout::OnPreparePrinting()
{
    wxDC* dc = GetDC();
    if (dc == nullptr)
        return;
    ApplyScale(*dc);
    int width = 0;
    int height = 0;
    dc->GetSize(&width, &height);
    pageWidth = static_cast<int>(width / scale) - 2 * Margin;
    pageHeight = static_cast<int>(height / scale) - 2 * Margin;

    const int rowLabelWidth = grid.GetRowLabelSize();
    const int columnLabelHeight = grid.GetColLabelSize();
    columnBands = MakeBands(
        grid.GetNumberCols(), [this](int column) { return grid.GetColSize(column); },
        rowLabelsOnFirstBand || rowLabelsOnEveryPage ? rowLabelWidth : 0,
        rowLabelsOnEveryPage ? rowLabelWidth : 0, pageWidth);
    rowBands = MakeBands(
        grid.GetNumberRows(), [this](int row) { return grid.GetRowSize(row); },
        columnLabelsOnFirstBand || columnLabelsOnEveryPage ? columnLabelHeight : 0,
        columnLabelsOnEveryPage ? columnLabelHeight : 0, pageHeight);
    maxPage = static_cast<int>(columnBands.size() * rowBands.size());
}

void tqGridPrintout::GetPageInfo(int* minimum, int* maximum, int* from, int* to)
{
    *minimum = minPage;
    *maximum = maxPage;
    *from = fromPage;
    *to = toPage;
}

bool tqGridPrintout::HasPage(int)
{
    return true;
}

bool tqGridPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (dc == nullptr)
        return false;
    ApplyScale(*dc);
    dc->SetDeviceOrigin(static_cast<wxCoord>(scale * Margin), static_cast<wxCoord>(scale * Margin));
    return PrintPage(*dc, page);
}

bool tqGridPrintout::RowLabelsOnPage(int columnBand) const
{
    return rowLabelsOnEveryPage || (rowLabelsOnFirstBand && columnBand == 0);
}

bool tqGridPrintout::ColumnLabelsOnPage(int rowBand) const
{
    return columnLabelsOnEveryPage || (columnLabelsOnFirstBand && rowBand == 0);
}

int tqGridPrintout::BandEnd(const std::vector<int>& bands, size_t band, int count)
{
    return band + 1 < bands.size() ? bands[band + 1] : count;
}

bool tqGridPrintout::PrintPage(wxDC& dc, int page)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    if (page < 1 || columnBands.empty() || rowBands.empty())
        return false;
    const size_t columnBand = static_cast<size_t>(page - 1) % columnBands.size();
    const size_t rowBand = static_cast<size_t>(page - 1) / columnBands.size();
    if (rowBand >= rowBands.size())
        return false;
    const int firstColumn = columnBands[columnBand];
    const int endColumn = BandEnd(columnBands, columnBand, grid.GetNumberCols());
    const int firstRow = rowBands[rowBand];
    const int endRow = BandEnd(rowBands, rowBand, grid.GetNumberRows());
    const bool rowLabels = RowLabelsOnPage(static_cast<int>(columnBand));
    const int rowLabelWidth = grid.GetRowLabelSize();
    const int columnLabelHeight = grid.GetColLabelSize();
    const wxFont labelFont = grid.GetLabelFont();

    int x = 0;
    int y = 0;
    if (ColumnLabelsOnPage(static_cast<int>(rowBand)))
    {
        if (rowLabels)
        {
            dc.SetBrush(*wxLIGHT_GREY_BRUSH);
            dc.DrawRectangle(0, 0, rowLabelWidth, columnLabelHeight);
            x = rowLabelWidth;
        }
        for (int column = firstColumn; column < endColumn; ++column)
        {
            dc.SetBrush(*wxLIGHT_GREY_BRUSH);
            const int width = grid.GetColSize(column);
            DrawCellText(dc, grid.GetColLabelValue(column), wxRect(x, 0, width, columnLabelHeight), labelFont,
                         wxALIGN_CENTRE, wxALIGN_CENTRE, wxHORIZONTAL);
            x += width;
        }
        y = columnLabelHeight;
    }
    int cellsLeft = 0;
    if (rowLabels)
    {
        int labelTop = y;
        for (int row = firstRow; row < endRow; ++row)
        {
            dc.SetBrush(*wxLIGHT_GREY_BRUSH);
            const int height = grid.GetRowSize(row);
            DrawCellText(dc, grid.GetRowLabelValue(row), wxRect(0, labelTop, rowLabelWidth, height), labelFont,
                         wxALIGN_CENTRE, wxALIGN_CENTRE, wxHORIZONTAL);
            labelTop += height;
        }
        cellsLeft = rowLabelWidth;
    }
    int cellTop = y;
    for (int row = firstRow; row < endRow; ++row)
    {
        const int height = grid.GetRowSize(row);
        int cellLeft = cellsLeft;
        for (int column = firstColumn; column < endColumn; ++column)
        {
            const int width = grid.GetColSize(column);
            // A thin black frame around every cell, filled with its background.
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(wxBrush(grid.GetCellBackgroundColour(row, column), wxBRUSHSTYLE_SOLID));
            DrawCellText(dc, grid.GetCellValue(row, column), wxRect(cellLeft, cellTop, width, height),
                         grid.GetCellFont(row, column), wxALIGN_LEFT, wxALIGN_TOP, wxHORIZONTAL);
            cellLeft += width;
        }
        cellTop += height;
    }
    return true;
}

void tqGridPrintout::DrawCellText(wxDC& dc, const wxString& text, const wxRect& rect, const wxFont& font,
                                  int horizontalAlignment, int verticalAlignment, int orientation)
{
    dc.DrawRectangle(rect);
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    const wxRect inner(rect.x + 2, rect.y, rect.width - 2, rect.height);
    wxArrayString lines;
    for (const wxString& line : SplitLines(text))
        for (const wxString& wrapped : WrapLine(dc, line, inner, font))
            lines.Add(wrapped);
    DrawTextRectangle(dc, lines, inner, horizontalAlignment, verticalAlignment, orientation);
}

wxArrayString tqGridPrintout::SplitLines(const wxString& text)
{
    wxString normal(text);
    normal.Replace("\r\n", "\n");
    normal.Replace("\r", "\n");
    wxArrayString lines;
    size_t start = 0;
    for (size_t end = normal.find('\n'); end != wxString::npos; end = normal.find('\n', start))
    {
        lines.Add(normal.Mid(start, end - start));
        start = end + 1;
    }
    if (start < normal.length())
        lines.Add(normal.Mid(start));
    return lines;
}

wxArrayString tqGridPrintout::WrapLine(wxDC& dc, const wxString& line, const wxRect& rect, const wxFont& font)
{
    dc.SetFont(font);
    wxArrayString lines;
    wxString current;
    wxCoord used = 0;
    wxStringTokenizer words(line, " \n\t\r", wxTOKEN_STRTOK);
    while (words.HasMoreTokens())
    {
        const wxString word = words.GetNextToken() + " ";
        wxCoord width = 0;
        wxCoord height = 0;
        dc.GetTextExtent(word, &width, &height);
        if (used + width > rect.width)
        {
            lines.Add(current);
            current.clear();
            used = 0;
        }
        current += word;
        used += width;
    }
    lines.Add(current);
    return lines;
}

void tqGridPrintout::DrawTextRectangle(wxDC& dc, const wxArrayString& lines, const wxRect& rect,
                                       int horizontalAlignment, int verticalAlignment, int)
{
    if (lines.empty())
        return;
    dc.SetClippingRegion(rect);
    long textWidth = 0;
    long textHeight = 0;
    GetTextBoxSize(dc, lines, &textWidth, &textHeight);
    long y = rect.y + 1;
    if (verticalAlignment == wxALIGN_BOTTOM)
        y = rect.y + rect.height - textHeight - 1;
    else if (verticalAlignment == wxALIGN_CENTRE)
        y = rect.y + (rect.height - textHeight) / 2;
    for (const wxString& line : lines)
    {
        wxCoord width = 0;
        wxCoord height = 0;
        dc.GetTextExtent(line, &width, &height);
        long x = rect.x + 1;
        if (horizontalAlignment == wxALIGN_RIGHT)
            x = rect.x + rect.width - width - 1;
        else if (horizontalAlignment == wxALIGN_CENTRE)
            x = rect.x + (rect.width - width) / 2;
        dc.DrawText(line, static_cast<wxCoord>(x), static_cast<wxCoord>(y));
        y += height;
    }
    dc.DestroyClippingRegion();
}

void tqGridPrintout::GetTextBoxSize(wxDC& dc, const wxArrayString& lines, long* width, long* height)
{
    long widest = 0;
    long total = 0;
    for (const wxString& line : lines)
    {
        wxCoord w = 0;
        wxCoord h = 0;
        dc.GetTextExtent(line, &w, &h);
        widest = std::max<long>(widest, w);
        total += h;
    }
    *width = widest;
    *height = total;
}
