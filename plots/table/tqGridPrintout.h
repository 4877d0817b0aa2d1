#pragma once

#include <vector>
#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/prntbase.h>

class wxDC;
class wxGrid;

// Prints a grid over as many pages as it needs: scaled so that the paper
// looks like the screen, the columns cut into bands that fit the page width
// and the rows into bands that fit its height, one page per pair of bands,
// with the labels repeated where the flags ask. It draws labels and cells
// itself from the grid's texts, sizes, fonts and backgrounds, in black.
class tqGridPrintout : public wxPrintout
{
public:
    // The bits of the flags word.
    static constexpr int ColumnLabelsOnFirstBand = 1;
    static constexpr int RowLabelsOnFirstBand = 2;
    static constexpr int ColumnLabelsOnEveryPage = 4;
    static constexpr int RowLabelsOnEveryPage = 8;
    static constexpr int LabelsOnEveryPage = 16;
    // Every page keeps a margin of this many logical units at each side.
    static constexpr int Margin = 50;

    // The grid is not owned and must outlive the printout.
    tqGridPrintout(const wxGrid& grid, int flags, const wxString& title);

    void SetFlags(int flags);
    // The printer-to-screen scale of the device context.
    float ComputeScale(wxDC& dc);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    // Draws page number page (from 1); false after the last band of rows.
    virtual bool PrintPage(wxDC& dc, int page);

    // One label or cell: frame and fill with the context's pen and brush,
    // then the text wrapped to the rectangle in the font.
    void DrawCellText(wxDC& dc, const wxString& text, const wxRect& rect, const wxFont& font,
                      int horizontalAlignment, int verticalAlignment, int orientation);
    // The text cut at its line ends.
    static wxArrayString SplitLines(const wxString& text);
    // The line broken at blanks into lines no wider than the rectangle.
    wxArrayString WrapLine(wxDC& dc, const wxString& line, const wxRect& rect, const wxFont& font);
    // The lines placed in the rectangle by the alignments, clipped to it.
    void DrawTextRectangle(wxDC& dc, const wxArrayString& lines, const wxRect& rect, int horizontalAlignment,
                           int verticalAlignment, int orientation);
    // The widest line and the sum of the lines' heights.
    void GetTextBoxSize(wxDC& dc, const wxArrayString& lines, long* width, long* height);

    // The first column and row of each band, ascending, from 0; known after
    // OnPreparePrinting.
    const std::vector<int>& GetColumnBands() const { return columnBands; }
    const std::vector<int>& GetRowBands() const { return rowBands; }
    // The printable size in logical units after scaling.
    int GetPrintableWidth() const { return pageWidth; }
    int GetPrintableHeight() const { return pageHeight; }

private:
    // Sets the user scale on the context.
    void ApplyScale(wxDC& dc);
    bool RowLabelsOnPage(int columnBand) const;
    bool ColumnLabelsOnPage(int rowBand) const;
    // The first and one past the last index of band i of the bands.
    static int BandEnd(const std::vector<int>& bands, size_t band, int count);

    const wxGrid& grid;
    int flags = 0;
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
    int pageWidth = 0;
    int pageHeight = 0;
    std::vector<int> rowBands;
    std::vector<int> columnBands;
    float screenScale = 1.0f;
    float zoom = 1.0f;
    float scale = 1.0f;
    bool columnLabelsOnFirstBand = false;
    bool rowLabelsOnFirstBand = false;
    bool columnLabelsOnEveryPage = false;
    bool rowLabelsOnEveryPage = false;
};
