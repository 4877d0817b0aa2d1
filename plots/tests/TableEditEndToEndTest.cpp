// A table box made through the table tool's dialog in a real document, then
// edited in the Edit Table window that a double click on the box opens: a
// wider column and a copy of two rows, and OK records one step.

#include <gtest/gtest.h>

#include "dialogs/tests/FieldDriver.h"
#include "document/items/tqTableBox.h"
#include "document/undo/tqDocUndo.h"
#include "plots/PlotsLibrary.h"
#include "plots/edit/tqTableDialog.h"
#include "plots/edit/tqTableEditDialog.h"
#include "plots/table/tqTable.h"
#include "plots/tests/PlotEditFixture.h"
#include "plots/tests/TableTestSupport.h"
#include "render/images/boxes/tqPlotTableBoxImages.h"
#include "render/images/boxes/tqResizeableBoxImages.h"
#include "render/transform/tqZoom.h"

#include <wx/listbox.h>
#include <wx/toolbar.h>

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

    std::shared_ptr<tqTableBox> box;
};

TEST_F(TableEditEndToEnd, ADoubleClickOpensTheWindowWhoseWiderColumnAndCopyOKRecordsOneStep)
{
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Table"}));
    const wxString text(box->GetText());
    for (const char* row : {"0.000000", "0.250000", "0.500000", "0.750000", "1.000000"})
        EXPECT_NE(text.Find(row), wxNOT_FOUND) << row;

    wxString copied;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto& window = dynamic_cast<tqTableEditDialog&>(shown);
                            tqTable& table = *window.GetTable();
                            table.SetColSize(1, 120);
                            table.SelectBlock(1, 0, 2, 2);
                            wxCommandEvent copy(wxEVT_TOOL, XRCID("TE_COPY"));
                            copy.SetEventObject(window.GetToolBar());
                            window.GetToolBar()->GetEventHandler()->ProcessEvent(copy);
                            copied = ReadClipboardWithXclip();
                        }});
    driver.Arm();
    tqZoom zoom;
    tqTableBoxImage image;
    const wxRect device = box->GetDeviceRect(zoom);
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(box, &device, BoxFrameSubpart);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Edit(document.Get(), &zoom), nullptr);
    EXPECT_TRUE(driver.Ended());

    EXPECT_EQ(copied, "0.250000\t0.062500\t0.015625\n0.500000\t0.250000\t0.125000");
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Table", "Edit Table"}));
    EXPECT_EQ(box->GetTableData()->GetColumnWidths(), (std::map<int32_t, int32_t>{{1, 120}}));
}
} // namespace
