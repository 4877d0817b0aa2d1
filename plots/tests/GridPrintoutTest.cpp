// The grid printout: the bands of columns and rows a page takes, which band
// each page shows, where labels go, and how a cell's text is cut and
// wrapped. The printout draws into a memory context whose page the tests
// fix, at 72 pixels per inch for screen and printer, so that the printable
// size is exactly the one a case names.

#include "plots/table/tqGridPrintout.h"
#include "plots/tests/PlotTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>

namespace
{
// The colour cell (row, column) is filled with, so that a page's pixels
// tell which cell it shows.
wxColour CellColour(int row, int column)
{
    return wxColour(static_cast<unsigned char>(10 + row * 7), static_cast<unsigned char>(20 + column * 30), 200);
}

struct GridShape
{
    int rows;
    int rowHeight;
    std::vector<int> columnWidths;
    int rowLabelWidth;
    int columnLabelHeight;
};

// A grid of the shape on a hidden frame, every cell coloured by CellColour.
class PrintedGrid
{
public:
    explicit PrintedGrid(const GridShape& shape) : frame(new wxFrame(nullptr, wxID_ANY, "grid"))
    {
        grid = new wxGrid(frame, wxID_ANY);
        grid->CreateGrid(shape.rows, static_cast<int>(shape.columnWidths.size()));
        grid->SetRowLabelSize(shape.rowLabelWidth);
        grid->SetColLabelSize(shape.columnLabelHeight);
        for (int row = 0; row < shape.rows; ++row)
            grid->SetRowSize(row, shape.rowHeight);
        for (size_t column = 0; column < shape.columnWidths.size(); ++column)
        {
            grid->SetColSize(static_cast<int>(column), shape.columnWidths[column]);
            for (int row = 0; row < shape.rows; ++row)
                grid->SetCellBackgroundColour(row, static_cast<int>(column),
                                              CellColour(row, static_cast<int>(column)));
        }
    }
    ~PrintedGrid() { frame->Destroy(); }

    wxFrame* frame;
    wxGrid* grid;
};

// A printout of the grid on a page whose printable area (the page less the
// two margins) has the size.
class PagePrintout
{
public:
    PagePrintout(const wxGrid& grid, int flags, int printableWidth, int printableHeight)
        : bitmap(printableWidth + 2 * tqGridPrintout::Margin, printableHeight + 2 * tqGridPrintout::Margin, 24),
          printout(grid, flags, "Table")
    {
        dc.SelectObject(bitmap);
        printout.SetDC(&dc);
        printout.SetPPIScreen(72, 72);
        printout.SetPPIPrinter(72, 72);
        printout.SetPageSizePixels(bitmap.GetWidth(), bitmap.GetHeight());
        printout.OnPreparePrinting();
    }
    ~PagePrintout() { printout.SetDC(nullptr); }

    // The page drawn on white; its pixels.
    wxImage Print(int page)
    {
        dc.SetDeviceOrigin(0, 0);
        dc.SetUserScale(1, 1);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printed = printout.OnPrintPage(page);
        dc.SelectObject(wxNullBitmap);
        wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return image;
    }

    wxBitmap bitmap;
    wxMemoryDC dc;
    tqGridPrintout printout;
    bool printed = false;
};

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

struct BandCase
{
    const char* what;
    GridShape shape;
    int flags;
    int printableWidth;
    int printableHeight;
    std::vector<int> columnBands;
    std::vector<int> rowBands;
};

class PrintoutBands : public testing::TestWithParam<BandCase>
{
};

TEST_P(PrintoutBands, CutTheGridWhereTheNextLineReachesThePageEdge)
{
    const BandCase& c = GetParam();
    PrintedGrid grid(c.shape);
    PagePrintout page(*grid.grid, c.flags, c.printableWidth, c.printableHeight);
    EXPECT_EQ(page.printout.GetPrintableWidth(), c.printableWidth);
    EXPECT_EQ(page.printout.GetPrintableHeight(), c.printableHeight);
    EXPECT_EQ(page.printout.GetColumnBands(), c.columnBands);
    EXPECT_EQ(page.printout.GetRowBands(), c.rowBands);
    int minPage = 0;
    int maxPage = 0;
    int from = 0;
    int to = 0;
    page.printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, static_cast<int>(c.columnBands.size() * c.rowBands.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintoutBands,
    testing::Values(
        // 25 + 34 * 25 = 875 < 900; the 35th row brings it to 900.
        BandCase{"rows_of_34", {100, 25, {80}, 40, 25}, 16, 600, 900, {0}, {0, 34, 68}},
        BandCase{"three_by_two", {10, 25, {100, 100, 100, 100, 100}, 50, 25}, 16, 300, 200, {0, 2, 4}, {0, 6}},
        // Without repeated labels the later bands start at the page's top.
        BandCase{"labels_on_first_band_only", {20, 25, {80}, 40, 25}, 1, 600, 200, {0}, {0, 6, 13}},
        BandCase{"hidden_row_labels", {1, 25, {100, 100, 100, 100}, 0, 25}, 16, 250, 200, {0, 2}, {0}},
        BandCase{"shown_row_labels", {1, 25, {100, 100, 100, 100}, 50, 25}, 16, 250, 200, {0, 1, 2, 3}, {0}},
        BandCase{"narrow_grid", {3, 25, {50, 50}, 40, 25}, 16, 600, 900, {0}, {0}},
        // A column wider than the page has a band of its own.
        BandCase{"column_wider_than_page", {1, 25, {100, 500, 100, 100}, 50, 25}, 16, 300, 200, {0, 1, 2}, {0}},
        BandCase{"first_column_wider_than_page", {1, 25, {500, 100}, 50, 25}, 16, 300, 200, {0, 1}, {0}},
        BandCase{"row_higher_than_page", {3, 400, {80}, 40, 25}, 16, 600, 300, {0}, {0, 1, 2}},
        BandCase{"no_rows", {0, 25, {80}, 40, 25}, 16, 600, 900, {0}, {0}}),
    [](const testing::TestParamInfo<BandCase>& info) { return info.param.what; });

// Pages run across the column bands first: page 4 of three column bands and
// two row bands shows the first column band of the second row band, with
// the labels and the corner repeated.
TEST(PrintoutPages, RunAcrossTheColumnBandsFirst)
{
    PrintedGrid grid({10, 25, {100, 100, 100, 100, 100}, 50, 25});
    PagePrintout page(*grid.grid, 16, 300, 200);
    const int m = tqGridPrintout::Margin;
    const wxImage image = page.Print(4);
    EXPECT_TRUE(page.printed);
    // The bottom right inside of the page's first cell: row 6, column 0.
    EXPECT_EQ(Pixel(image, m + 50 + 95, m + 25 + 20), CellColour(6, 0));
    EXPECT_EQ(Pixel(image, m + 50 + 195, m + 25 + 20), CellColour(6, 1));
    // The corner and the labels are light grey.
    EXPECT_EQ(Pixel(image, m + 45, m + 20), wxColour(192, 192, 192));
    EXPECT_EQ(Pixel(image, m + 45, m + 25 + 20), wxColour(192, 192, 192));
    EXPECT_EQ(Pixel(image, m + 50 + 95, m + 20), wxColour(192, 192, 192));

    EXPECT_EQ(Pixel(page.Print(3), m + 50 + 95, m + 25 + 20), CellColour(0, 4));
    page.Print(7);
    EXPECT_FALSE(page.printed) << "page 7 lies after the last band of rows";
}

// With flags 1 the column labels head only the first band of rows; the
// cells of the second start at the top margin, and no page has row labels.
TEST(PrintoutPages, ColumnLabelsOnTheFirstBandOnly)
{
    PrintedGrid grid({20, 25, {80}, 40, 25});
    PagePrintout page(*grid.grid, 1, 600, 200);
    const int m = tqGridPrintout::Margin;
    const wxImage first = page.Print(1);
    EXPECT_EQ(Pixel(first, m + 75, m + 20), wxColour(192, 192, 192));
    EXPECT_EQ(Pixel(first, m + 75, m + 25 + 20), CellColour(0, 0));
    const wxImage second = page.Print(2);
    EXPECT_EQ(Pixel(second, m + 75, m + 20), CellColour(6, 0));
    EXPECT_EQ(Pixel(second, m + 75, m + 25 + 20), CellColour(7, 0));
}

// A hidden row-label column takes no width: the cells begin at the margin.
TEST(PrintoutPages, HiddenRowLabelsTakeNoWidth)
{
    PrintedGrid grid({2, 25, {100, 100}, 0, 25});
    PagePrintout page(*grid.grid, 16, 300, 200);
    const int m = tqGridPrintout::Margin;
    const wxImage image = page.Print(1);
    EXPECT_EQ(Pixel(image, m + 95, m + 25 + 20), CellColour(0, 0));
    EXPECT_EQ(Pixel(image, m + 195, m + 25 + 20), CellColour(0, 1));
    EXPECT_EQ(Pixel(image, m - 5, m + 25 + 20), *wxWHITE) << "nothing left of the margin";
}

struct SplitCase
{
    const char* what;
    const char* text;
    std::vector<wxString> lines;
};

class PrintoutSplitLines : public testing::TestWithParam<SplitCase>
{
};

TEST_P(PrintoutSplitLines, CutsAtEveryLineEnd)
{
    const wxArrayString lines = tqGridPrintout::SplitLines(GetParam().text);
    EXPECT_EQ(std::vector<wxString>(lines.begin(), lines.end()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintoutSplitLines,
                         testing::Values(SplitCase{"one", "abc", {"abc"}}, SplitCase{"two", "a\nb", {"a", "b"}},
                                         SplitCase{"empty_between", "a\n\nb", {"a", "", "b"}},
                                         SplitCase{"final_line_feed", "a\n", {"a"}},
                                         SplitCase{"windows_ends", "a\r\nb\rc", {"a", "b", "c"}},
                                         SplitCase{"empty", "", {}}),
                         [](const testing::TestParamInfo<SplitCase>& info) { return info.param.what; });

class PrintoutWrap : public testing::Test
{
protected:
    PrintoutWrap() : grid({1, 25, {80}, 40, 25}), page(*grid.grid, 16, 600, 900) {}

    int Width(const wxString& text)
    {
        page.dc.SetFont(font);
        return page.dc.GetTextExtent(text).GetWidth();
    }

    std::vector<wxString> Wrap(const wxString& line, int width)
    {
        const wxArrayString lines = page.printout.WrapLine(page.dc, line, wxRect(0, 0, width, 25), font);
        return std::vector<wxString>(lines.begin(), lines.end());
    }

    PrintedGrid grid;
    PagePrintout page;
    wxFont font{wxFontInfo(10).Family(wxFONTFAMILY_SWISS)};
};

// Words keep their trailing blank; a line takes words while they fit.
TEST_F(PrintoutWrap, BreaksAtBlanksWhereTheNextWordWouldNotFit)
{
    const int two = Width("alpha ") + Width("beta ");
    EXPECT_EQ(Wrap("alpha beta  gamma", two), (std::vector<wxString>{"alpha beta ", "gamma "}));
    EXPECT_EQ(Wrap("alpha\tbeta gamma", two + Width("gamma ")), (std::vector<wxString>{"alpha beta gamma "}));
}

// A word wider than the cell gets a line of its own after an empty one, and
// the clipping cuts it.
TEST_F(PrintoutWrap, AWordWiderThanTheCellFollowsAnEmptyLine)
{
    EXPECT_EQ(Wrap("unbreakable", Width("unb")), (std::vector<wxString>{"", "unbreakable "}));
}

TEST_F(PrintoutWrap, ATextWithoutWordsIsOneEmptyLine)
{
    EXPECT_EQ(Wrap("   ", 50), (std::vector<wxString>{""}));
    EXPECT_EQ(Wrap("", 50), (std::vector<wxString>{""}));
}

// The text box is the widest line by the sum of the lines' heights.
TEST_F(PrintoutWrap, TheTextBoxIsTheWidestLineByAllHeights)
{
    wxArrayString lines;
    lines.Add("a");
    lines.Add("wider line");
    page.dc.SetFont(font);
    long width = 0;
    long height = 0;
    page.printout.GetTextBoxSize(page.dc, lines, &width, &height);
    EXPECT_EQ(width, Width("wider line"));
    EXPECT_EQ(height, page.dc.GetTextExtent("a").GetHeight() + page.dc.GetTextExtent("wider line").GetHeight());
}

// A text placed to the right ends one pixel before the rectangle's right
// edge; to the left it starts one pixel after its left edge.
TEST_F(PrintoutWrap, PlacesTheLinesByTheAlignments)
{
    wxArrayString lines;
    lines.Add("MMM");
    const auto inkColumns = [&](int alignment)
    {
        page.dc.SetBackground(*wxWHITE_BRUSH);
        page.dc.SetDeviceOrigin(0, 0);
        page.dc.SetUserScale(1, 1);
        page.dc.Clear();
        page.dc.SetFont(font);
        page.dc.SetTextForeground(*wxBLACK);
        page.printout.DrawTextRectangle(page.dc, lines, wxRect(100, 100, 200, 40), alignment, wxALIGN_CENTRE,
                                        wxHORIZONTAL);
        page.dc.SelectObject(wxNullBitmap);
        const wxImage image = page.bitmap.ConvertToImage();
        page.dc.SelectObject(page.bitmap);
        int left = -1;
        int right = -1;
        for (int x = 0; x < image.GetWidth(); ++x)
            for (int y = 0; y < image.GetHeight(); ++y)
                if (image.GetRed(x, y) < 128)
                {
                    if (left < 0)
                        left = x;
                    right = x;
                }
        return std::pair<int, int>(left, right);
    };
    const auto [leftLeft, leftRight] = inkColumns(wxALIGN_LEFT);
    const auto [rightLeft, rightRight] = inkColumns(wxALIGN_RIGHT);
    EXPECT_GE(leftLeft, 101);
    EXPECT_LE(leftLeft, 104);
    EXPECT_LE(rightRight, 298);
    EXPECT_GE(rightRight, 294);
    EXPECT_EQ(rightLeft - leftLeft, 200 - 2 - Width("MMM"));
    EXPECT_EQ(rightRight - leftRight, rightLeft - leftLeft);
}
} // namespace
