// The grid's own services: the selection as text and as HTML, copying them
// to the clipboard, where an independent program reads them, and rendering
// into part of a bitmap.

#include "plots/table/wxGridEx.h"
#include "plots/tests/PlotTestSupport.h"
#include "plots/tests/TableTestSupport.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>

namespace
{
// A grid of the size whose cell (r, c) holds "r<r>c<c>".
class GridFixture : public testing::Test
{
protected:
    void Make(int rows, int columns)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "grid");
        grid = new wxGridEx(frame, wxID_ANY);
        grid->CreateGrid(rows, columns, wxGrid::wxGridSelectCells);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                grid->SetCellValue(row, column, wxString::Format("r%dc%d", row, column));
    }
    void Select(int row, int column, bool add = true) { grid->SelectBlock(row, column, row, column, add); }
    void TearDown() override
    {
        if (frame != nullptr)
            frame->Destroy();
        Settle();
    }

    wxFrame* frame = nullptr;
    wxGridEx* grid = nullptr;
};

using GridText = GridFixture;

TEST_F(GridText, SelectedCellsOfDifferentRowsAreOneLineFeedApart)
{
    Make(3, 2);
    Select(0, 1, false);
    Select(2, 0);
    EXPECT_EQ(grid->GetSelectionText(false), "r0c1\nr2c0");
}

TEST_F(GridText, TheWholeTableIsTabSeparatedRows)
{
    Make(2, 2);
    grid->SetCellValue(0, 0, "a");
    grid->SetCellValue(0, 1, "b");
    grid->SetCellValue(1, 0, "c");
    grid->SetCellValue(1, 1, "d");
    Select(1, 1, false);
    EXPECT_EQ(grid->GetSelectionText(true), "a\tb\nc\td");
    EXPECT_EQ(grid->GetSelectionText(false), "d");
}

TEST_F(GridText, WithoutASelectionBothCopiesAreEmpty)
{
    Make(2, 2);
    EXPECT_EQ(grid->GetSelectionText(false), "");
    EXPECT_EQ(grid->GetSelectionHtml(), "");
    grid->CopySelectionText();
    EXPECT_EQ(ClipboardText(), "");
    grid->CopySelectionHtml();
    EXPECT_EQ(ClipboardText(), "");
}

// The header lists every column though only one is selected; rows without
// a selected cell give no row; an empty text is a non-breaking space.
TEST_F(GridText, TheHtmlHeaderListsEveryColumn)
{
    Make(3, 2);
    grid->SetColLabelValue(0, "x");
    grid->SetColLabelValue(1, "");
    grid->SetCellValue(2, 0, "");
    grid->SelectBlock(1, 0, 2, 0);
    EXPECT_EQ(grid->GetSelectionHtml(), "<html>\n<body>\n"
                                        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\">\n"
                                        "<tr>\n"
                                        "<th align=\"center\" valign=\"bottom\">x</th>\n"
                                        "<th align=\"center\" valign=\"bottom\">&nbsp;</th>\n"
                                        "</tr>\n"
                                        "<tr>\n<td align=\"left\" valign=\"center\">r1c0</td>\n</tr>\n"
                                        "<tr>\n<td align=\"left\" valign=\"center\">&nbsp;</td>\n</tr>\n"
                                        "</table>\n</body>\n</html>\n");
}

struct EscapeCase
{
    const char* what;
    const char* text;
    const char* html;
};

class GridHtmlEscape : public GridFixture, public testing::WithParamInterface<EscapeCase>
{
};

// Names come from documents: a crafted one must not put markup into what
// the user pastes.
TEST_P(GridHtmlEscape, LabelsAndCellsAreEscaped)
{
    Make(1, 1);
    grid->SetColLabelValue(0, GetParam().text);
    grid->SetCellValue(0, 0, GetParam().text);
    Select(0, 0, false);
    const wxString html = grid->GetSelectionHtml();
    EXPECT_NE(html.find(wxString("<th align=\"center\" valign=\"bottom\">") + GetParam().html + "</th>"),
              wxString::npos)
        << html;
    EXPECT_NE(html.find(wxString("<td align=\"left\" valign=\"center\">") + GetParam().html + "</td>"),
              wxString::npos)
        << html;
}

INSTANTIATE_TEST_SUITE_P(Cases, GridHtmlEscape,
                         testing::Values(EscapeCase{"plain", "x", "x"}, EscapeCase{"empty", "", "&nbsp;"},
                                         EscapeCase{"markup", "<b>&", "&lt;b&gt;&amp;"},
                                         EscapeCase{"quotes", "say \"hi\"", "say &quot;hi&quot;"}),
                         [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.what; });

using GridClipboard = GridFixture;

TEST_F(GridClipboard, AnotherProgramReadsTheCopiedText)
{
    Make(3, 2);
    grid->SelectBlock(0, 0, 1, 1);
    grid->CopySelectionText();
    EXPECT_EQ(ClipboardText(), "r0c0\tr0c1\nr1c0\tr1c1");
    EXPECT_EQ(ReadClipboardWithXclip(), "r0c0\tr0c1\nr1c0\tr1c1");
}

TEST_F(GridClipboard, TheHtmlCopyIsTextAndHtml)
{
    Make(2, 2);
    grid->SetColLabelValue(0, "x");
    grid->SetColLabelValue(1, "y");
    grid->SelectBlock(0, 0, 0, 1);
    grid->CopySelectionHtml();
    const wxString html = grid->GetSelectionHtml();
    EXPECT_EQ(ClipboardText(), html);
    EXPECT_EQ(ReadClipboardWithXclip(), html);
    EXPECT_EQ(ReadClipboardWithXclip("text/html"), html);
}

using GridRender = GridFixture;

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Into a 200 by 100 rectangle at (50, 40): the row labels are 40 wide, the
// column labels 25 high, the columns 80 and the rows 25, so columns 0 and 1
// and rows 0 to 2 show, column 1 cut at x 250; nothing lands outside.
TEST_F(GridRender, DrawsOnlyWhatFitsCutAtTheRectangle)
{
    Make(5, 4);
    grid->SetRowLabelSize(40);
    grid->SetColLabelSize(25);
    grid->SetDefaultColSize(80, true);
    grid->SetDefaultRowSize(25, true);
    const wxColour cell(200, 230, 255);
    grid->SetDefaultCellBackgroundColour(cell);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            grid->SetCellValue(row, column, "");
    wxBitmap bitmap(400, 300, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetDeviceOrigin(50, 40);
        grid->Render(dc, 50, 40, 200, 100);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // The corner, the label strips and the labels.
    EXPECT_EQ(Pixel(image, 50 + 20, 40 + 12), face);
    EXPECT_EQ(Pixel(image, 51, 60), *wxWHITE) << "the corner's light edge";
    EXPECT_EQ(Pixel(image, 50 + 40 + 5, 40 + 5), face);
    EXPECT_EQ(Pixel(image, 245, 40 + 5), face);
    EXPECT_EQ(Pixel(image, 50 + 5, 40 + 25 + 5), face);
    EXPECT_EQ(Pixel(image, 50 + 5, 135), face);
    // The cells that fit, the last column and row cut at the edges.
    EXPECT_EQ(Pixel(image, 100, 70), cell);
    EXPECT_EQ(Pixel(image, 245, 70), cell);
    EXPECT_EQ(Pixel(image, 100, 135), cell);
    // Nothing outside the rectangle.
    for (const wxPoint outside : {wxPoint(250, 70), wxPoint(100, 140), wxPoint(49, 60), wxPoint(60, 39),
                                  wxPoint(300, 200), wxPoint(330, 70)})
        EXPECT_EQ(Pixel(image, outside.x, outside.y), *wxWHITE) << outside.x << ", " << outside.y;
}

// Hidden row labels give no row-label column and no corner.
TEST_F(GridRender, HiddenRowLabelsLeaveNoColumn)
{
    Make(2, 2);
    grid->SetRowLabelSize(0);
    grid->SetColLabelSize(25);
    grid->SetDefaultColSize(80, true);
    grid->SetDefaultRowSize(25, true);
    const wxColour cell(200, 230, 255);
    grid->SetDefaultCellBackgroundColour(cell);
    grid->SetCellValue(0, 0, "");
    wxBitmap bitmap(300, 200, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        grid->Render(dc, 0, 0, 300, 200);
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(Pixel(image, 5, 25 + 12), cell);
    EXPECT_EQ(Pixel(image, 5, 25 + 50 + 12), *wxWHITE) << "below the last row";
}
} // namespace
