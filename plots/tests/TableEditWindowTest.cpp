// The Edit Table window on a real table box of a real document: the sizes
// and geometry it stores, Cancel leaving the box as it was, the popup menu
// and its copy entries, and the commands that open the sub-dialogs.

#include <gtest/gtest.h>

#include "dialogs/properties/tqBoxPropertiesEditor.h"
#include "dialogs/tests/FieldDriver.h"
#include "document/items/tqTableBox.h"
#include "document/undo/tqDocUndo.h"
#include "plots/PlotsLibrary.h"
#include "plots/edit/tqTableDialog.h"
#include "plots/edit/tqTableEditDialog.h"
#include "plots/edit/tqTablePropertiesDialog.h"
#include "plots/table/tqTable.h"
#include "plots/tests/PlotEditFixture.h"

#include <wx/config.h>
#include <wx/listbox.h>
#include <wx/memconf.h>
#include <wx/propgrid/propgrid.h>

namespace
{
// An edit window that records where its popup menu opens instead of
// showing a menu that waits for a choice.
class RecordingTableWindow : public tqTableEditDialog
{
public:
    using tqTableEditDialog::tqTableEditDialog;

    std::vector<wxPoint> popups;

protected:
    void ShowPopup(const wxPoint& position) override { popups.push_back(position); }
};



class TableEditWindow : public PlotEditFixture
{
protected:
    void SetUp() override
    {
        InitializePlotsLibrary();
        previousConfig = wxConfigBase::Set(new wxMemoryConfig());
        SetVariables({{L"x", 0, 1}});
        Expression(L"y", L"x^2");
        Expression(L"z", L"x^3");
        tqVariable x;
        ASSERT_TRUE(document->GetVariables().GetVariable(L"x", x));
        auto data = std::make_shared<tqTableData>();
        data->SetVariable(x);
        data->SetRange(0, 1);
        data->SetRows(5);
        tqResult y;
        ASSERT_TRUE(document->FindExpressionResult("y", y));
        data->AddResult(y);
        tqDocUndo step(document.Get(), "Add Table");
        box = document->AddTableBox(wxRect2DDouble(0, 0, 300, 200), data);
        step.unchanged = !box;
        ASSERT_TRUE(box);
    }
    void TearDown() override { delete wxConfigBase::Set(previousConfig); }

    template <class Window = tqTableEditDialog> std::unique_ptr<Window> Opened()
    {
        auto window = std::make_unique<Window>(document.Get(), nullptr,
                                               std::make_shared<tqTableData>(*box->GetTableData()), wxID_ANY,
                                               "Table");
        window->Show();
        Settle();
        return window;
    }

    wxConfigBase* previousConfig = nullptr;
    std::shared_ptr<tqTableBox> box;
};

TEST_F(TableEditWindow, WithoutAllFourGeometryKeysOpensAt640By480AndClosingWritesAllFour)
{
    wxConfigBase* config = wxConfigBase::Get();
    config->Write("/Settings/TableEdit.PosX", 10L);
    config->Write("/Settings/TableEdit.PosY", 10L);
    config->Write("/Settings/TableEdit.Height", 700L);
    {
        const auto window = Opened();
        EXPECT_EQ(window->GetSize(), wxSize(640, 480));
    }
    EXPECT_EQ(config->ReadLong("/Settings/TableEdit.Width", 0), 640);
    EXPECT_EQ(config->ReadLong("/Settings/TableEdit.Height", 0), 480);
    EXPECT_TRUE(config->HasEntry("/Settings/TableEdit.PosX"));
}

struct WidthCase
{
    const char* what;
    int width;
    bool stored;
};

class TableEditWindowWidths : public TableEditWindow, public testing::WithParamInterface<WidthCase>
{
};

TEST_P(TableEditWindowWidths, OKStoresOnlyWidthsThatDifferFromTheStandard)
{
    const WidthCase& c = GetParam();
    tqTableProperties properties;
    auto stored = box->GetTableData();
    stored->SetColumnWidth(1, 150);
    ModalDriver driver({[&](wxDialog& shown)
                        { dynamic_cast<tqTableEditDialog&>(shown).GetTable()->SetColSize(1, c.width); }});
    driver.Arm();
    EXPECT_TRUE(EditTableBox(document.Get(), box));
    const auto& widths = box->GetTableData()->GetColumnWidths();
    EXPECT_EQ(widths.count(1), c.stored ? 1u : 0u);
    EXPECT_EQ(box->GetTableData()->GetColumnWidth(1), c.width);
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Table", "Edit Table"}));
}

INSTANTIATE_TEST_SUITE_P(Widths, TableEditWindowWidths,
                         testing::Values(WidthCase{"Wider", 120, true}, WidthCase{"Standard", 80, false}),
                         [](const auto& info) { return info.param.what; });

TEST_F(TableEditWindow, CancelAfterResizingEditingRowsAndPropertiesLeavesTheBox)
{
    const auto record = box->GetTableData();
    const tqTableData before = *record;
    const auto answered = std::make_shared<int>(0);
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            auto& window = dynamic_cast<tqTableEditDialog&>(shown);
                            window.GetTable()->SetColSize(0, 130);
                            AnswerNext<tqTablePropertiesDialog>(
                                [](tqTablePropertiesDialog& properties)
                                {
                                    auto* grid = dynamic_cast<wxPropertyGrid*>(
                                        wxWindow::FindWindowByName("wxPropertyGrid", &properties));
                                    grid->ChangePropertyValue("rows", 9L);
                                    grid->ChangePropertyValue("title", wxString("Changed"));
                                },
                                wxID_OK, answered);
                            SendCommand(window, XRCID("TE_PROPERTIES"));
                            AnswerNext<tqTableDialog>(
                                [](tqTableDialog& rows)
                                { Find<wxListBox>(rows, "TABLE_EXPRESSIONS")->SetStringSelection("z"); },
                                wxID_OK, answered);
                            SendCommand(window, XRCID("TE_EDIT_ROWS"));
                            EXPECT_EQ(window.GetTitle(), "Changed");
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_FALSE(EditTableBox(document.Get(), box));
    EXPECT_EQ(*answered, 2);
    EXPECT_EQ(box->GetTableData(), record);
    EXPECT_EQ(record->GetRows(), before.GetRows());
    EXPECT_EQ(record->GetResults().size(), 1u);
    EXPECT_EQ(record->GetColumnWidths(), before.GetColumnWidths());
    EXPECT_EQ(record->GetTableProperties(), before.GetTableProperties());
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Table"}));
}

TEST_F(TableEditWindow, EditingTheRowsRetitlesTheWindow)
{
    const auto window = Opened();
    const auto answered = std::make_shared<int>(0);
    AnswerNext<tqTableDialog>(
        [](tqTableDialog& rows)
        {
            Find<wxListBox>(rows, "TABLE_EXPRESSIONS")->SetStringSelection("y");
            Find<wxListBox>(rows, "TABLE_EXPRESSIONS")->SetStringSelection("z");
        },
        wxID_OK, answered);
    SendCommand(*window, XRCID("TE_EDIT_ROWS"));
    EXPECT_EQ(*answered, 1);
    EXPECT_EQ(window->GetTitle(), "Table of y, z vs x");
    EXPECT_EQ(window->GetTable()->GetNumberCols(), 3);
}

TEST_F(TableEditWindow, ARightClickInACellShowsThePopupWhoseCopyWaitsForASelection)
{
    const auto window = Opened<RecordingTableWindow>();
    tqTable& table = *window->GetTable();
    const wxRect cell = table.CellToRect(1, 1);
    const wxPoint inCells(cell.x + 5, cell.y + 5);
    PointerDriver pointer(table.GetGridWindow());
    pointer.Click(inCells, wxMOUSE_BTN_RIGHT);
    ASSERT_EQ(window->popups.size(), 1u);
    EXPECT_EQ(window->popups.front(),
              window->ScreenToClient(table.GetGridWindow()->ClientToScreen(inCells)));
    wxMenu& menu = window->GetPopupMenu();
    EXPECT_FALSE(menu.IsEnabled(XRCID("TE_COPY")));
    EXPECT_FALSE(menu.IsEnabled(XRCID("TE_COPY_HTML")));
    table.SelectBlock(0, 0, 1, 1);
    pointer.Click(inCells, wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(menu.IsEnabled(XRCID("TE_COPY")));
    EXPECT_TRUE(menu.IsEnabled(XRCID("TE_COPY_HTML")));
}

// The properties command's step on a table box: the table's properties
// dialog on a copy of the record, which the box takes after OK.
TEST_F(TableEditWindow, ThePropertiesStepGivesATableBoxItsNewTitle)
{
    const auto before = box->GetTableData();
    tqBoxPropertiesEditor* editor = tqBoxPropertiesEditor::Installed();
    ASSERT_NE(editor, nullptr);
    wxString title;
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            title = shown.GetTitle();
                            auto* grid = dynamic_cast<wxPropertyGrid*>(
                                wxWindow::FindWindowByName("wxPropertyGrid", &shown));
                            ASSERT_NE(grid, nullptr);
                            grid->ChangePropertyValue("title", wxString("Squares"));
                        }});
    driver.Arm();
    {
        tqDocUndo step(document.Get(), "Set Properties");
        step.unchanged = !editor->Edit(document.Get(), nullptr, box);
    }
    EXPECT_EQ(title, "Properties of Table of y vs x");
    EXPECT_EQ(box->GetTableData()->GetTitle(), "Squares");
    EXPECT_EQ(box->GetDisplayProperties().GetTableProperties(box->GetCategory()).title, "Squares");
    EXPECT_TRUE(before->GetTitle().empty());
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Add Table", "Set Properties"}));
}

struct TableCommandCase
{
    const char* id;
    bool opensProperties;
};

class TableEditWindowCommands : public TableEditWindow, public testing::WithParamInterface<TableCommandCase>
{
};

TEST_P(TableEditWindowCommands, OnlyThePropertiesCommandOpensThePropertiesDialog)
{
    const auto window = Opened();
    const auto answered = std::make_shared<int>(0);
    // The command runs a dialog's loop before it returns: one round finds it.
    AnswerNext<tqTablePropertiesDialog>([](tqTablePropertiesDialog&) {}, wxID_CANCEL, answered, 1);
    SendCommand(*window, XRCID(GetParam().id));
    Settle();
    EXPECT_EQ(*answered, GetParam().opensProperties ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ids, TableEditWindowCommands,
                         testing::Values(TableCommandCase{"TE_PROPERTIES", true},
                                         TableCommandCase{"TE_NO_SUCH_COMMAND", false},
                                         TableCommandCase{"wxID_ABOUT", false}));
} // namespace
