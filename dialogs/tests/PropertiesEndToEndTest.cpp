// The display properties of a selection edited as the user does, on a shown
// frame over a real document: first through the context menu's submenus,
// then through the "Display Properties" dialog.

#include "dialogs/palette/tqColorDB.h"
#include "dialogs/properties/EditSelectionDisplayProperties.h"
#include "dialogs/properties/tqDisplayPropertiesDialog.h"
#include "dialogs/properties/tqDisplayPropertiesMenuManager.h"
#include "dialogs/tests/CountingHost.h"
#include "dialogs/tests/FigureScope.h"
#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <wx/frame.h>
#include <wx/menu.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/GridDriver.h"
#include "dialogs/tests/ModalDriver.h"

namespace
{
wxMenuItem* EntryOf(wxMenu* menu, const wxString& label)
{
    for (wxMenuItem* item : menu->GetMenuItems())
        if (item->GetItemLabelText() == label)
            return item;
    return nullptr;
}

class PropertiesEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scope = std::make_unique<FigureScope>();
        document = std::make_unique<TestDocument>();
        {
            tqDocUndo step(document->Get(), "Figure");
            point = FigureScope::Point(**document, 0, 0);
            tqItemPtr a = FigureScope::Point(**document, 2, 0);
            tqItemPtr b = FigureScope::Point(**document, 4, 0);
            tqItemPtr c = FigureScope::Point(**document, 4, 3);
            circle = (*document)->AddCircle(a, b).lock();
            segment = (*document)->AddLineSegment(b, c).lock();
            step.unchanged = false;
        }
        startEntries = (*document)->GetCommandProcessor()->GetCommands().GetCount();
        host.document = document->Get();
        frame = new wxFrame(nullptr, wxID_ANY, "Figure", wxPoint(40, 40), wxSize(500, 400));
        frame->Show();
        Settle();
    }

    void TearDown() override
    {
        if (manager.IsPushed())
            frame->RemoveEventHandler(&manager);
        frame->Destroy();
        Settle();
        point.reset();
        circle.reset();
        segment.reset();
        document.reset();
        scope.reset();
    }

    std::vector<wxString> NewEntries() const
    {
        std::vector<wxString> labels;
        size_t index = 0;
        for (const wxObject* object : (*document)->GetCommandProcessor()->GetCommands())
            if (index++ >= startEntries)
                labels.push_back(static_cast<const wxCommand*>(object)->GetName());
        return labels;
    }

    std::unique_ptr<FigureScope> scope;
    std::unique_ptr<TestDocument> document;
    size_t startEntries = 0;
    tqItemPtr point, circle, segment;
    wxFrame* frame = nullptr;
    CountingHost host{nullptr};
    tqDisplayPropertiesMenuManager manager;
};
} // namespace

TEST_F(PropertiesEndToEnd, TheMenuAndThenTheDialogSetTheSelectionsLines)
{
    const wxColour circleColour = circle->GetDisplayProperties().GetLineColour(circle->GetCategory());
    const wxColour segmentColour = segment->GetDisplayProperties().GetLineColour(segment->GetCategory());
    const tqPropertyMask pointBits = point->GetDisplayProperties().GetMask();
    (*document)->SetItemsSelected({circle, segment}, true, true);
    (*document)->SelectionChanged();

    // The view's part: the menu gets the property submenus before "Set
    // Properties" and the manager joins the frame's chain of handlers.
    wxMenu menu;
    menu.Append(wxID_ANY, "Set Properties");
    manager.SetHost(&host);
    manager.AddPropertyMenus(&menu, 0, (*document)->GetSelectedItems());
    frame->PushEventHandler(&manager);
    manager.SetPushed(true);
    wxMenu* lines = EntryOf(&menu, "Line Properties")->GetSubMenu();
    ASSERT_NE(lines, nullptr);
    wxMenu* colours = EntryOf(lines, "Line Color")->GetSubMenu();
    ASSERT_NE(colours, nullptr);
    wxMenuItem* red = EntryOf(colours, "(255,0,0)");
    ASSERT_NE(red, nullptr);
    int redIndex = 0;
    while (colours->FindItemByPosition(static_cast<size_t>(redIndex)) != red)
        ++redIndex;

    // The keyboard walks the popped-up menu: the first entry, into "Line
    // Properties", into "Line Color" (its first entry), down to red. Keys
    // sent before the menu is on the screen would be lost and leave it
    // open, so the walk waits for the menu to open.
    bool walked = false;
    bool opened = false;
    frame->Bind(wxEVT_MENU_OPEN,
                [&](wxMenuEvent& event)
                {
                    opened = true;
                    event.Skip();
                });
    wxTheApp->CallAfter(
        [&]
        {
            Settle([&] { return opened; }, 200);
            Settle();
            wxUIActionSimulator keys;
            keys.Char(WXK_DOWN);
            keys.Char(WXK_RIGHT);
            keys.Char(WXK_RIGHT);
            for (int step = 0; step < redIndex; ++step)
                keys.Char(WXK_DOWN);
            keys.Char(WXK_RETURN);
            walked = true;
        });
    frame->PopupMenu(&menu, wxPoint(50, 50));
    Settle();
    ASSERT_TRUE(walked);
    EXPECT_TRUE(opened);

    EXPECT_EQ(circle->GetDisplayProperties().GetLineColour(circle->GetCategory()), *wxRED);
    EXPECT_EQ(segment->GetDisplayProperties().GetLineColour(segment->GetCategory()), *wxRED);
    EXPECT_EQ(point->GetDisplayProperties().GetMask(), pointBits);
    EXPECT_EQ(NewEntries(), (std::vector<wxString>{"Set Line Color"}));

    // Undo brings the figure back from before the step, in items of its own.
    ASSERT_TRUE((*document)->GetCommandProcessor()->Undo());
    const auto circles = AllItemsOf<tqCircle>(**document);
    const auto segments = AllItemsOf<tqLineSegment>(**document);
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(circles[0]->GetDisplayProperties().GetLineColour(circle->GetCategory()), circleColour);
    EXPECT_EQ(segments[0]->GetDisplayProperties().GetLineColour(segment->GetCategory()), segmentColour);
    ASSERT_TRUE((*document)->GetCommandProcessor()->Redo());

    // The dialog, on the selection again: "Line Thickness" set to 3 with the
    // pointer and OK clicked.
    circle = AllItemsOf<tqCircle>(**document).at(0);
    segment = AllItemsOf<tqLineSegment>(**document).at(0);
    EXPECT_EQ(circle->GetDisplayProperties().GetLineColour(circle->GetCategory()), *wxRED);
    (*document)->DeselectAll();
    (*document)->SetItemsSelected({circle, segment}, true, false);
    (*document)->SelectionChanged();
    bool chosen = false;
    ModalDriver driver({[&](wxDialog& open)
                        {
                            auto& dialog = dynamic_cast<tqDisplayPropertiesDialog&>(open);
                            GridDriver rows(dialog.GetGrid());
                            chosen = rows.Choose(tqDisplayProperties::PropertySelectorText(
                                                     dialog.GetCategory(), PropertySelector(DP_LINE_WIDTH)),
                                                 "3");
                        }},
                       wxID_OK);
    driver.Arm();
    EXPECT_TRUE(EditSelectionDisplayProperties(document->Get(), frame, host));
    Settle();
    EXPECT_TRUE(driver.Ended());
    EXPECT_TRUE(chosen);
    EXPECT_EQ(circle->GetDisplayProperties().GetLineWidth(circle->GetCategory()), 3);
    EXPECT_EQ(segment->GetDisplayProperties().GetLineWidth(segment->GetCategory()), 3);
    EXPECT_EQ(host.viewUpdates, 2) << "once for the menu's choice, once for the dialog";
    EXPECT_EQ(NewEntries(), (std::vector<wxString>{"Set Line Color", "Set Properties"}));
}
