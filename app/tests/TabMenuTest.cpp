// A right click on a document's tab shows the tab's menu, titled with the
// tab's text, for the document of that tab.

#include <gtest/gtest.h>

#include "app/tests/NewDocumentFrame.h"
#include "widgets/tests/PopupDriver.h"

#include <wx/aui/auibook.h>

#include <algorithm>

namespace
{
class TabMenu : public NewDocumentFrame
{
protected:
    // The middle of the tab of the page, on the screen.
    wxPoint TabCentre(wxAuiNotebook& tabs, size_t page)
    {
        for (wxWindow* child : tabs.GetChildren())
            if (auto* strip = dynamic_cast<wxAuiTabCtrl*>(child))
                for (size_t index = 0; index < strip->GetPageCount(); ++index)
                    if (strip->GetPage(index).window == tabs.GetPage(page))
                    {
                        const wxRect rect = strip->GetPage(index).rect;
                        return strip->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2);
                    }
        ADD_FAILURE() << "no tab for page " << page;
        return {};
    }
};

TEST_F(TabMenu, ARightClickOnAnotherTabClosesThatDrawingFromItsMenu)
{
    wxDocument* second = manager->CreateDocument(wxString(), wxDOC_NEW);
    ASSERT_NE(second, nullptr);
    Settle();
    auto* tabs = wxDynamicCast(frame->GetNotebook(), wxAuiNotebook);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetPageCount(), 2u);
    tabs->SetSelection(0);
    Settle();
    const wxString caption = tabs->GetPageText(1);

    PopupDriver driver(tabs, wxID_CLOSE);
    wxUIActionSimulator simulator;
    simulator.MouseMove(TabCentre(*tabs, 1));
    Settle();
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(SettleUntil([&] { return driver.opened == 1 && manager->GetDocumentsVector().size() == 1; },
                            std::chrono::seconds(10)));

    EXPECT_EQ(driver.title, caption);
    for (int id : {wxID_SAVE, wxID_SAVEAS, wxID_CLOSE, wxID_CLOSE_ALL})
        EXPECT_NE(std::find(driver.ids.begin(), driver.ids.end(), id), driver.ids.end()) << id;
    // The tab under the pointer was the one closed.
    const wxDocVector left = manager->GetDocumentsVector();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], document);
}
} // namespace
