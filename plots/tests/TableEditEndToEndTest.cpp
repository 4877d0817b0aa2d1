// A table box made through the table tool's dialog in a real document, then
// edited in the Edit Table window that a double click on the box opens: a
// wider column, a copy of two rows and a print into a PDF file; OK records
// one step, which the box's drawing shows and undo takes back.

#include <gtest/gtest.h>

#include "dialogs/tests/FieldDriver.h"
#include "document/items/tqTableBox.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tqDocIO.h"
#include "plots/PlotsLibrary.h"
#include "plots/edit/tqTableDialog.h"
#include "plots/edit/tqTableEditDialog.h"
#include "plots/table/tqTable.h"
#include "plots/tests/PlotEditFixture.h"
#include "plots/tests/TableTestSupport.h"
#include "render/images/boxes/tqPlotTableBoxImages.h"
#include "render/images/boxes/tqResizeableBoxImages.h"
#include "render/transform/tqZoom.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

namespace
{
class TableEditEndToEnd : public PlotEditFixture
{
protected:
    // The variable x with y = x^2 and z = x^3, and a box made through the
    // table tool's dialog: y and z in 5 rows from 0 to 1.
    void SetUp() override
    {
        InitializePlotsLibrary();
        // Undo rebuilds the document from the file format's snapshots.
        InstallDocumentStorage();
        SetVariables({{L"x", 0, 1}});
        Expression(L"y", L"x^2");
        Expression(L"z", L"x^3");
        ModalDriver driver({[&](wxDialog& shown)
                            {
                                ChooseEntry(shown, "TABLE_VARIABLES", "x");
                                auto* list = Find<wxListBox>(shown, "TABLE_EXPRESSIONS");
                                list->SetStringSelection("y");
                                list->SetStringSelection("z");
                                TypeInto(shown, "TABLE_ROW_COUNT", "5");
                                TypeInto(shown, "TABLE_VAR_START", "0");
                                TypeInto(shown, "TABLE_VAR_END", "1");
                            }});
        driver.Arm();
        const auto data = CreateTableData(document.Get(), nullptr);
        ASSERT_TRUE(data);
        tqDocUndo step(document.Get(), "Add Table");
        box = document->AddTableBox(wxRect2DDouble(0, 0, 300, 200), data);
        step.unchanged = !box;
        ASSERT_TRUE(box);
    }

    // The middle x of each column label in the box's drawing, from the
    // left: the labels sit centred above their columns.
    std::vector<int> DrawnLabelCentres() const
    {
        wxBitmap bitmap(400, 300, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            box->DrawOn(dc, 0, 255);
        }
        const wxImage image = bitmap.ConvertToImage();
        const tqTableWindow& grid = *box->GetTableWindow();
        // The labels' text lies well inside the strip, clear of its edges.
        const auto inked = [&](int x)
        {
            for (int y = 4; y < grid.GetColumnLabelHeight() - 4; ++y)
                if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 384)
                    return true;
            return false;
        };
        std::vector<int> centres;
        int first = -1;
        int last = -1;
        for (int x = grid.GetRowLabelWidth() + 2; x < image.GetWidth(); ++x)
        {
            if (!inked(x))
                continue;
            // A gap wider than a letter's own parts ends a label.
            if (first >= 0 && x - last > 4)
            {
                centres.push_back((first + last) / 2);
                first = -1;
            }
            if (first < 0)
                first = x;
            last = x;
        }
        if (first >= 0)
            centres.push_back((first + last) / 2);
        return centres;
    }

    // Sends one of the window's toolbar tools as a click on it does.
    static void ClickTool(tqTableEditDialog& window, const char* tool)
    {
        wxCommandEvent click(wxEVT_TOOL, XRCID(tool));
        click.SetEventObject(window.GetToolBar());
        window.GetToolBar()->GetEventHandler()->ProcessEvent(click);
    }

    // The pointer drags the right border of the column's label until the
    // column is that wide, as a user widens a column.
    static void WidenByDragging(tqTable& table, int column, int width)
    {
        wxWindow* labels = table.GetGridColLabelWindow();
        const wxRect cell = table.CellToRect(0, column);
        const auto onLabels = [&](int x)
        { return labels->ClientToScreen(wxPoint(table.CalcScrolledPosition(wxPoint(x, 0)).x, cell.height / 2)); };
        wxUIActionSimulator pointer;
        pointer.MouseMove(onLabels(cell.GetRight() + 1));
        Settle();
        pointer.MouseDown();
        Settle();
        pointer.MouseMove(onLabels(cell.x + (cell.width + width) / 2));
        Settle();
        pointer.MouseMove(onLabels(cell.x + width));
        Settle();
        pointer.MouseUp();
        Settle();
    }

    void TearDown() override { tqDocStorage::Install(nullptr); }

    std::shared_ptr<tqTableBox> box;
};

TEST_F(TableEditEndToEnd, ADoubleClickOpensTheWindowWhoseWiderColumnCopyAndPrintOKRecordsInOneUndoableStep)
{
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Table"}));
    const wxString text(box->GetText());
    for (const char* row : {"0.000000", "0.250000", "0.500000", "0.750000", "1.000000"})
        EXPECT_NE(text.Find(row), wxNOT_FOUND) << row;

    const std::vector<int> narrow = DrawnLabelCentres();
    ASSERT_GE(narrow.size(), 3u);
    const wxString temporary = wxFileName::CreateTempFileName("table");
    const wxString pdf = temporary + ".pdf";
    document->GetPageSetup().SetPrintData(PdfPrintData(pdf));
    wxString copied;
    int widened = 0;
    bool printAnswered = false;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto& window = dynamic_cast<tqTableEditDialog&>(shown);
                            tqTable& table = *window.GetTable();
                            WidenByDragging(table, 1, 120);
                            widened = table.GetColSize(1);
                            table.SelectBlock(1, 0, 2, 2);
                            ClickTool(window, "TE_COPY");
                            copied = ReadClipboardWithXclip();
                            PrintDialogAnswer answer(GtkResponseOk);
                            ClickTool(window, "TE_PRINT");
                            printAnswered = answer.answered;
                        }});
    driver.Arm();
    tqZoom zoom;
    tqTableBoxImage image;
    const wxRect device = box->GetDeviceRect(zoom);
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(box, &device, BoxFrameSubpart);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Edit(document.Get(), &zoom), nullptr);
    EXPECT_TRUE(driver.Ended());

    EXPECT_EQ(widened, 120);
    EXPECT_EQ(copied, "0.250000\t0.062500\t0.015625\n0.500000\t0.250000\t0.125000");
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Table", "Edit Table"}));
    EXPECT_EQ(box->GetTableData()->GetColumnWidths(), (std::map<int32_t, int32_t>{{1, 120}}));

    EXPECT_TRUE(printAnswered);
    const wxString printed = wxJoin(PdfPageTexts(pdf), '\f');
    for (const char* text : {"y", "z", "0.125000"})
        EXPECT_TRUE(printed.Contains(text)) << text << " in " << printed;
    wxRemoveFile(pdf);
    wxRemoveFile(temporary);

    // Each label is half its column and half its neighbour's away from the
    // next: column 1, 40 wider, moves the labels of y and z 20 and 40 on.
    const std::vector<int> wide = DrawnLabelCentres();
    ASSERT_GE(wide.size(), 3u);
    EXPECT_NEAR(narrow[1] - narrow[0], 80, 1);
    EXPECT_NEAR(narrow[2] - narrow[1], 80, 1);
    EXPECT_EQ(wide[0], narrow[0]);
    EXPECT_EQ(wide[1] - narrow[1], 20);
    EXPECT_EQ(wide[2] - narrow[2], 40);

    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    // Undo rebuilds the figure as it was: the box is found again.
    const auto boxes = All<tqTableBox>();
    ASSERT_EQ(boxes.size(), 1u);
    box = boxes.front();
    EXPECT_TRUE(box->GetTableData()->GetColumnWidths().empty());
    EXPECT_EQ(DrawnLabelCentres(), narrow);
}
} // namespace
