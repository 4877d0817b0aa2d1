// A symbolic distance measure between two points, edited as the user does:
// a right click on the canvas opens the selection's popup, whose Properties
// entry the popup driver chooses; the display-properties dialog
// is answered through the toolkit's modal test hook; the canvas's pixels
// are captured from the screen.

#include "dialogs/palette/tqColorDB.h"
#include "dialogs/properties/tqDisplayPropertiesDialog.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/tqResultDisplayOptions.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"
#include "view/tests/ContextMenuSupport.h"

#include <wx/cmdproc.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

namespace
{
// Gives the dialog's line colour row red, as the user's choice would.
class AnswerRedLine : public wxExpectModalBase<tqDisplayPropertiesDialog, AnswerRedLine>
{
public:
    explicit AnswerRedLine(int& shown) : shown(&shown) {}

protected:
    int OnInvoked(tqDisplayPropertiesDialog* dialog) const override
    {
        ++*shown;
        const wxString row =
            tqDisplayProperties::PropertySelectorText(dialog->GetCategory(), PropertySelector(DP_LINE_COLOUR));
        EXPECT_TRUE(dialog->GetGrid()->ChangePropertyValue(row, WXVARIANT(*wxRED)));
        return wxID_OK;
    }

private:
    int* shown;
};

int CountRed(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60)
                ++count;
    return count;
}

class ContextMenuEndToEnd : public CommandFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        ASSERT_TRUE(LoadViewMenus());
        OpenDocument();
        view->GetCanvas()->SetSize(wxSize(560, 330));
        Settle();
        tqDocUndo step(&Doc(), "Figure");
        a = PointAt(120, 160);
        b = PointAt(380, 160);
        measure = Doc().AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
        step.unchanged = false;
    }
    // The colour menus read the program's palette, which is saved while
    // the toolkit still runs.
    void TearDown() override
    {
        tqColorDB::Free();
        FreeDefaultTable();
    }

    tqItemPtr PointAt(int x, int y)
    {
        return Doc().AddPoint(view->GetZoom()->DevicePixelToModel(wxPoint(x, y)), ZRReal(0)).lock();
    }
    wxImage Capture()
    {
        view->GetCanvas()->Refresh();
        Settle();
        return CaptureWindow(view->GetCanvas());
    }
    void RightClickAt(const wxPoint& where)
    {
        wxUIActionSimulator simulator;
        MovePointer(simulator, view->GetCanvas()->ClientToScreen(where));
        Settle();
        simulator.MouseClick(wxMOUSE_BTN_RIGHT);
        Settle();
    }

    tqItemPtr a, b, measure;
};
} // namespace

TEST_F(ContextMenuEndToEnd, PropertiesFromThePopupAndTheValueBoxSwitchedOff)
{
    Select({measure});
    const wxImage before = Capture();
    EXPECT_EQ(CountRed(before), 0);
    const size_t steps = Steps().size();

    // Right click far from the figure: the popup opens and Properties runs.
    int shown = 0;
    {
        PopupDriver driver(view->GetCanvas(), XRCID("EDIT_PROPERTIES"));
        wxTEST_DIALOG(RightClickAt(wxPoint(500, 300)), AnswerRedLine(shown));
        EXPECT_EQ(driver.opened, 1);
    }
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(Steps().size(), steps + 1);
    EXPECT_EQ(Steps().back(), "Set Properties");
    EXPECT_EQ(measure->GetDisplayProperties().GetLineColour(measure->GetCategory()), *wxRED);
    EXPECT_GT(CountRed(Capture()), 20) << "the measure's leader is drawn red";
    // The figure unselected, as the later captures show it.
    Select({});
    const wxImage unselected = Capture();

    // The value box leaves the diagram in one step, and undo brings it back.
    Select({measure});
    ASSERT_TRUE(Enabled("CALC_SHOW_ON_DIAGRAM"));
    wxCommandEvent off(wxEVT_MENU, XRCID("CALC_SHOW_ON_DIAGRAM"));
    off.SetEventObject(host.frame);
    off.SetInt(0);
    host.frame->ProcessWindowEvent(off);
    Settle();
    ASSERT_EQ(Steps().size(), steps + 2);
    EXPECT_EQ(Steps().back(), "Change Output Settings");
    tqResultDisplayOptions options;
    ASSERT_TRUE(measure->GetResultDisplayOptions(options));
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::ShownOnDiagram));
    Select({});
    const wxImage hidden = Capture();
    EXPECT_GT(CountDiffering(unselected, hidden), 50) << "the value box is gone";

    Doc().GetCommandProcessor()->Undo();
    Doc().DeselectAll();
    Doc().SelectionChanged();
    Settle();
    const wxImage back = Capture();
    EXPECT_GT(CountDiffering(hidden, back), 50) << "the value box is back";
    EXPECT_GT(CountRed(back), 20) << "the leader stays red";
}
