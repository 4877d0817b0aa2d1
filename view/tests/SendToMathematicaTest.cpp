// Sending the selected result to Mathematica through the view's command,
// over a scripted stand-in for the MathLink library: the front end's input
// notebook or the kernel's input cell, the escapes of characters outside
// the library's set, and nothing sent (and the clipboard untouched)
// without a finished result or without the library.

#include "document/tests/BackgroundEvaluationSupport.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "links/mathlink/tqMathLink.h"
#include "links/tests/mathlink/ScriptedMathLink.h"
#include "view/tests/AppletCommandStage.h"
#include "view/tests/ContextMenuSupport.h"

#include <wx/file.h>

#include <algorithm>
#include <cstdio>

namespace
{
class SendToMathematica : public AppletCommandStage
{
protected:
    void SetUp() override
    {
        AppletCommandStage::SetUp();
        api = InstallScriptedMathLinkWithFrontEnd(wxString::FromUTF8(folder.File("front end")));
        host.mathLink = &link;
        PutTextOnClipboard("the user's own text");
    }
    void TearDown() override
    {
        host.mathLink = nullptr;
        link.CloseMathLink(false);
        tqMathLinkApi::Install(nullptr);
        AppletCommandStage::TearDown();
    }

    // A point held at the coordinates typed as text.
    tqItemPtr PlacedPoint(const std::wstring& coordinates)
    {
        const tqItemPtr point = Point(0, 0);
        Doc().AddCoordinateConstraint(point, tqValueObjectPtr(coordinates, 0));
        return point;
    }
    tqItemPtr FinishedDistance(const std::wstring& first, const std::wstring& second)
    {
        const tqItemPtr measure =
            Doc().AddDistanceMeasure(PlacedPoint(first), PlacedPoint(second), 0, nullptr, nullptr, false).lock();
        Doc().UpdateSymbolicResults(false);
        EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        Settle([] { return false; });
        return measure;
    }
    // What the copy as Mathematica input gives for the selection.
    wxString MathematicaInput()
    {
        std::unique_ptr<wxTextDataObject> text(tqDataObjectFactory::NewCopyAsTextDataObject(&Doc(), 6));
        return text ? text->GetText() : wxString();
    }
    // The text as the stand-in library writes it: characters outside ASCII
    // as "\:" and four hexadecimal digits, whose backslash is then doubled.
    static std::string OnTheWire(const wxString& text)
    {
        std::string wire;
        for (wxUniChar character : text)
        {
            const unsigned long value = character.GetValue();
            if (value < 0x80)
                wire += static_cast<char>(value);
            else
            {
                char escape[16];
                std::snprintf(escape, sizeof(escape), "\\\\:%04lx", value);
                wire += escape;
            }
        }
        return wire;
    }
    std::vector<std::string> LastPacket() const
    {
        const auto start = std::find(api->calls.rbegin(), api->calls.rend(), "MLNewPacket");
        return std::vector<std::string>(start.base() - 1, api->calls.end());
    }

    ScriptedMathLink* api = nullptr;
    tqMathLink link;
};

struct DestinationCase
{
    const char* name;
    const char* title; // the front end's answer for the input notebook's title
    const wchar_t* first;
    const wchar_t* second;
    bool notebook;
};

class SendToMathematicaDestinations : public SendToMathematica, public testing::WithParamInterface<DestinationCase>
{
};

void PrintTo(const DestinationCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

TEST_P(SendToMathematicaDestinations, TheResultGoesToTheNotebookOrTheKernelAsTheFrontEndAnswers)
{
    const DestinationCase& c = GetParam();
    const tqItemPtr measure = FinishedDistance(c.first, c.second);
    Select({measure});
    ASSERT_TRUE(Enabled("SEND_TO_MATHEMATICA"));
    const wxString input = MathematicaInput();
    ASSERT_FALSE(input.empty());
    api->replies = {ScriptedMathLink::Symbol(c.title)};

    ASSERT_TRUE(Send("SEND_TO_MATHEMATICA"));

    // The query for the input notebook's title, then the text.
    const std::vector<std::string> query{"MLNewPacket", "MLPutFunction FrontEnd`AbsoluteOptions 2",
                                         "MLPutFunction FrontEnd`InputNotebook 0", "MLPutString WindowTitle",
                                         "MLEndPacket", "MLFlush"};
    ASSERT_GE(api->calls.size(), query.size());
    const auto at = std::search(api->calls.begin(), api->calls.end(), query.begin(), query.end());
    EXPECT_NE(at, api->calls.end());
    std::vector<std::string> expected{"MLNewPacket"};
    if (c.notebook)
    {
        expected.push_back("MLPutFunction FrontEnd`NotebookWrite 2");
        expected.push_back("MLPutFunction FrontEnd`InputNotebook 0");
        expected.push_back("MLPutString " + OnTheWire(input));
    }
    else
    {
        expected.push_back("MLPutFunction ToExpression 1");
        expected.push_back("MLPutString Cell[\"" + OnTheWire(input) + "\", \"Input\", ShowSpecialCharacters->True]");
    }
    expected.push_back("MLEndPacket");
    expected.push_back("MLFlush");
    EXPECT_EQ(LastPacket(), expected);
    // The text went straight to the link: the user's clipboard is as it was.
    EXPECT_EQ(ClipboardText(), "the user's own text");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendToMathematicaDestinations,
    testing::Values(DestinationCase{"NotebookOpen", "Untitled-1", L"(0, 0)", L"(3, 4)", true},
                    DestinationCase{"NoNotebook", "$Failed", L"(0, 0)", L"(3, 4)", false},
                    DestinationCase{"GreekLetterInTheNotebook", "Untitled-1", L"(0, 0)", L"(\u03b1, 0)", true},
                    DestinationCase{"GreekLetterInACell", "$Failed", L"(0, 0)", L"(\u03b1, 0)", false}),
    [](const testing::TestParamInfo<DestinationCase>& info) { return info.param.name; });

TEST_F(SendToMathematica, AGreekLetterTravelsAsItsEscapeWithTheBackslashColonDoubled)
{
    const tqItemPtr measure = FinishedDistance(L"(0, 0)", L"(\u03b1, 0)");
    Select({measure});
    const wxString input = MathematicaInput();
    ASSERT_NE(input.find(wxUniChar(0x3b1)), wxString::npos) << input;
    api->replies = {ScriptedMathLink::String("Untitled-1")};
    ASSERT_TRUE(Send("SEND_TO_MATHEMATICA"));
    const std::vector<std::string> packet = LastPacket();
    ASSERT_EQ(packet.size(), 6u);
    EXPECT_NE(packet[3].find("\\\\:03b1"), std::string::npos) << packet[3];
}

TEST_F(SendToMathematica, WithoutAFinishedResultNothingIsSentAndTheClipboardStays)
{
    const tqItemPtr measure =
        Doc().AddDistanceMeasure(PlacedPoint(L"(0, 0)"), PlacedPoint(L"(3, 4)"), 0, nullptr, nullptr, false).lock();
    Select({measure});
    ASSERT_TRUE(MathematicaInput().empty());
    // The command as the menu sends it, whatever its enabling says.
    wxCommandEvent command(wxEVT_MENU, XRCID("SEND_TO_MATHEMATICA"));
    view->ProcessEvent(command);
    Settle([] { return false; });
    EXPECT_TRUE(api->calls.empty());
    EXPECT_EQ(ClipboardText(), "the user's own text");
}

TEST_F(SendToMathematica, WithoutTheLibraryTheUserIsToldOnceAndNothingIsAsked)
{
    tqMathLinkApi::Install(nullptr);
    api = nullptr;
    const tqItemPtr measure = FinishedDistance(L"(0, 0)", L"(3, 4)");
    Select({measure});
    std::vector<ShownBox> shown;
    wxTEST_DIALOG(EXPECT_TRUE(Send("SEND_TO_MATHEMATICA")), RecordBox(shown));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Sending to Mathematica is not available in this build.");
    EXPECT_EQ(shown[0].caption, "Send to Mathematica");
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(ClipboardText(), "the user's own text");
}

TEST_F(SendToMathematica, TheCommandIsEnabledAsTheCopyAsCommandsAre)
{
    const tqItemPtr measure = FinishedDistance(L"(0, 0)", L"(3, 4)");
    Select({});
    EXPECT_FALSE(Enabled("SEND_TO_MATHEMATICA"));
    Select({measure});
    EXPECT_EQ(Enabled("SEND_TO_MATHEMATICA"), Enabled("COPY_MATHEMATICA_INPUT"));
    EXPECT_TRUE(Enabled("SEND_TO_MATHEMATICA"));
    // The selection's context menu keeps the entry now that it can run.
    ASSERT_TRUE(LoadViewMenus());
    const std::unique_ptr<wxMenu> menu = view->BuildContextMenu();
    ASSERT_TRUE(menu);
    EXPECT_NE(menu->FindChildItem(XRCID("SEND_TO_MATHEMATICA")), nullptr);
}
