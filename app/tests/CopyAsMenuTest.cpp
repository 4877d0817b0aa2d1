// Edit > Copy As in the main window as the user meets it: every entry of
// the submenu has a mnemonic of its own, so that Alt+E, Y and an entry's
// letter start that entry; and the Mathematica applet, a copy of the whole
// figure, is offered with nothing selected. What lands on the clipboard is
// read back by xclip.

#include "document/core/tqDoc.h"
#include "document/items/tqPoint.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "export/dialogs/tqAppletGeneratorDialogs.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "dialogs/tests/ModalDriver.h"
#include "export/tests/clipboard/XclipReadBack.h"
#include "export/tests/dialogs/ExportDialogDriver.h"

namespace
{
// The letter a menu entry's label marks with "&" ("&&" is an ampersand),
// lower case; 0 for none.
char Mnemonic(const wxString& label)
{
    const std::string text = label.BeforeFirst('\t').utf8_string();
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&')
        {
            if (text[i + 1] != '&')
                return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
            ++i;
        }
    return 0;
}

// The labels of the menu's entries that share a mnemonic with another
// entry of the same menu, joined by " / " for each shared letter.
std::vector<std::string> SharedMnemonics(const wxMenu& menu)
{
    std::map<char, std::vector<std::string>> entries;
    for (const wxMenuItem* item : menu.GetMenuItems())
        if (!item->IsSeparator())
            if (const char letter = Mnemonic(item->GetItemLabel()))
                entries[letter].push_back(item->GetItemLabel().utf8_string());
    std::vector<std::string> shared;
    for (const auto& [letter, labels] : entries)
        if (labels.size() > 1)
        {
            std::string joined;
            for (const std::string& label : labels)
                joined += (joined.empty() ? "" : " / ") + label;
            shared.push_back(joined);
        }
    return shared;
}

// The menu commands the frame's windows receive, and whether a menu is
// open, as the toolkit sends them.
class MenuCommands : public wxEventFilter
{
public:
    MenuCommands() { wxEvtHandler::AddFilter(this); }
    ~MenuCommands() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MENU)
            commands.push_back(event.GetId());
        else if (type == wxEVT_MENU_OPEN)
            ++opened;
        else if (type == wxEVT_MENU_CLOSE)
            ++closed;
        return Event_Skip;
    }

    bool Received(int id) const
    {
        for (const int command : commands)
            if (command == id)
                return true;
        return false;
    }

    std::vector<int> commands;
    int opened = 0;
    int closed = 0;
};

// The main frame with a triangle ABC and the length of AB measured.
class CopyAsMenu : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        const wxSize canvas = view->GetCanvasClientSize();
        const wxPoint middle(canvas.x / 2, canvas.y / 2);
        const tqItemPtr a = PointAt(middle + wxPoint(-150, 100));
        const tqItemPtr b = PointAt(middle + wxPoint(150, 100));
        const tqItemPtr c = PointAt(middle + wxPoint(0, -120));
        ASSERT_TRUE(a && b && c);
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
            ASSERT_TRUE(document->AddLineSegment(from, to).lock());
        length = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
        ASSERT_TRUE(length);
        document->UpdateSymbolicResults(false);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        document->DeselectAll();
        document->SelectionChanged();
        document->Modify(false);
        view->PaintNow();
        Settle();
        XclipEmptyClipboard();
    }
    void TearDown() override
    {
        // A menu the keys left open takes the next test's keys.
        wxUIActionSimulator keys;
        for (int press = 0; press < 4 && menus.closed < menus.opened; ++press)
        {
            keys.Char(WXK_ESCAPE);
            Settle([this] { return menus.closed >= menus.opened; }, 100);
        }
        XclipEmptyClipboard();
        NewDocumentFrame::TearDown();
    }

    tqItemPtr PointAt(const wxPoint& pixel)
    {
        return document->AddPoint(view->GetZoom()->DevicePixelToModel(pixel), ZRReal(0)).lock();
    }

    void SelectLength()
    {
        length->SetSelected(true);
        document->SelectionChanged();
        Settle();
    }

    const wxMenu* CopyAsSubmenu()
    {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(XRCID("EDIT_COPY_AS_MENU"));
        return item ? item->GetSubMenu() : nullptr;
    }

    tqItemPtr length;
    MenuCommands menus;
};

TEST_F(CopyAsMenu, EveryEntryHasAMnemonicOfItsOwn)
{
    const wxMenu* copyAs = CopyAsSubmenu();
    ASSERT_NE(copyAs, nullptr);
    for (const wxMenuItem* item : copyAs->GetMenuItems())
        if (!item->IsSeparator())
            EXPECT_NE(Mnemonic(item->GetItemLabel()), 0) << item->GetItemLabel();
    const std::vector<std::string> shared = SharedMnemonics(*copyAs);
    EXPECT_TRUE(shared.empty()) << [&]
    {
        std::string all;
        for (const std::string& labels : shared)
            all += labels + "\n";
        return all;
    }();
}

struct CopyAsKey
{
    const char* what;
    char letter;
    const char* command;
    // A piece of the text the clipboard then holds: the length's name,
    // d_0, in the entry's form.
    const char* holds;
};

class CopyAsKeys : public CopyAsMenu, public testing::WithParamInterface<CopyAsKey>
{
};

// Mended: with two entries of one letter the key only moved between them
// and the menu stayed open, copying nothing.
TEST_P(CopyAsKeys, AltEYAndTheLetterCopyTheSelectedResult)
{
    SelectLength();
    ChooseByMnemonics('e', std::string("y") + GetParam().letter);
    EXPECT_TRUE(Settle([&] { return menus.Received(XRCID(GetParam().command)); }, 300))
        << "Alt+E, Y, " << GetParam().letter << " started no " << GetParam().command;
    EXPECT_TRUE(Settle([&] { return menus.closed >= menus.opened; }, 300)) << "a menu stayed open";
    const std::string text = XclipReadTarget("UTF8_STRING");
    EXPECT_NE(text.find(GetParam().holds), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Entries, CopyAsKeys,
                         testing::Values(CopyAsKey{"ContentMathML", 'c', "COPY_CONTENT_MATHML", "<math"},
                                         CopyAsKey{"CCode", 'o', "COPY_C", "d_0"},
                                         CopyAsKey{"TeXStandalone", 's', "COPY_TEX_STANDALONE", "$$d_{0}$$"},
                                         CopyAsKey{"JavaScriptCode", 'r', "COPY_JAVASCRIPT", "d_0"}),
                         [](const auto& info) { return std::string(info.param.what); });

// Mended: the notebook of the whole figure was offered only while one
// finished result was selected.
TEST_F(CopyAsMenu, TheMathematicaAppletIsCopiedWithNothingSelected)
{
    ASSERT_EQ(document->GetSelectionCount(), 0);
    {
        ModalDriver driver({}, wxID_OK);
        DriveWhenShown<tqMathematicaAppletGeneratorDialog> drive(driver);
        ChooseByMnemonics('e', "ye");
        Settle([&] { return drive.shown > 0 && driver.Ended(); }, 300);
        EXPECT_EQ(drive.shown, 1) << "Alt+E, Y, E showed no Mathematica Applet Generator";
        EXPECT_TRUE(driver.Ended());
    }
    EXPECT_TRUE(Settle([&] { return menus.Received(XRCID("COPY_MATHEMATICA_APPLET")); }, 300));
    const std::string text = XclipReadTarget("UTF8_STRING");
    EXPECT_NE(text.find("DynamicModule"), std::string::npos) << text;
}
} // namespace
