// The link to a Mathematica front end against a scripted stand-in for the
// MathLink library: opening with the stored program path or the user's
// choice, reuse, reopening after an error, closing, the exchange of a text
// and the reading of replies.

#include "links/mathlink/tqMathLink.h"
#include "links/tests/mathlink/ScriptedMathLink.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "widgets/tests/FileChooserAnswer.h"

namespace
{
// Answers message boxes without showing them, and file dialogs as the
// user does, on the real keyboard: the path typed and Enter, or Escape when
// it is empty; keeps the kind of each dialog shown.
class DialogAnswers : public wxModalDialogHook
{
public:
    DialogAnswers(int boxAnswer, wxString path) : boxAnswer(boxAnswer), files(path, !path.empty())
    {
        Register();
    }
    ~DialogAnswers() override { Unregister(); }

    std::vector<std::string> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<wxMessageDialog*>(dialog) != nullptr)
        {
            shown.push_back("message");
            return boxAnswer;
        }
        if (dynamic_cast<wxFileDialog*>(dialog) != nullptr)
        {
            // The toolkit reports a file dialog's loop twice.
            if (seenFiles.insert(dialog).second)
                shown.push_back("file");
            return wxID_NONE;
        }
        shown.push_back("other");
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    int boxAnswer;
    FileChooserAnswer files;
    std::set<wxDialog*> seenFiles;
};

class MathLink : public testing::Test
{
protected:
    MathLink()
    {
        scratch = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/mathlink");
        wxRemoveFile(scratch);
        wxFileName::Mkdir(scratch + "/Maths dir", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        program = scratch + "/Maths dir/front end";
        wxFile(program, wxFile::write).Write("x", 1);
        delete wxConfigBase::Set(new wxFileConfig("Quorrin", "", scratch + "/settings.ini", "",
                                                  wxCONFIG_USE_LOCAL_FILE));
        auto scripted = std::make_unique<ScriptedMathLink>();
        api = scripted.get();
        tqMathLinkApi::Install(std::move(scripted));
    }
    ~MathLink() override
    {
        link.CloseMathLink(false);
        tqMathLinkApi::Install(nullptr);
        delete wxConfigBase::Set(nullptr);
        wxFileName::Rmdir(scratch, wxPATH_RMDIR_RECURSIVE);
    }

    void StorePath() { wxConfigBase::Get()->Write("/Mathematica", program); }

    size_t Count(const std::string& call) const { return std::count(api->calls.begin(), api->calls.end(), call); }

    wxString scratch;
    wxString program;
    ScriptedMathLink* api = nullptr;
    tqMathLink link;
};

TEST_F(MathLink, AStoredPathWithABlankIsLaunchedQuoted)
{
    StorePath();
    DialogAnswers answers(wxID_OK, wxString());
    ASSERT_NE(link.OpenMathLink(), nullptr);
    EXPECT_TRUE(answers.shown.empty());
    const std::string command = "\"" + program.utf8_string() + "\" -mathlink";
    EXPECT_EQ(api->calls, (std::vector<std::string>{"MLInitialize",
                                                    "MLOpenArgv [-linkname] [" + command + "] [-linkmode] [launch]",
                                                    "MLConnect"}));
    EXPECT_EQ(tqMathLink::LaunchCommand("/a \"b\"\\c"), "\"/a \\\"b\\\"\\\\c\" -mathlink");
}

TEST_F(MathLink, ASecondSendReusesTheLink)
{
    StorePath();
    DialogAnswers answers(wxID_OK, wxString());
    api->replies = {ScriptedMathLink::String("Untitled-1"), ScriptedMathLink::String("Untitled-1")};
    ASSERT_TRUE(link.SendText("x+1"));
    const size_t first = api->calls.size();
    ASSERT_TRUE(link.SendText(L"\u03b1+\\:"));
    EXPECT_EQ(Count("MLInitialize"), 1u);
    EXPECT_TRUE(answers.shown.empty());
    EXPECT_EQ(api->CallsFrom(first),
              (std::vector<std::string>{"MLNewPacket", "MLPutFunction FrontEnd`AbsoluteOptions 2",
                                        "MLPutFunction FrontEnd`InputNotebook 0", "MLPutString WindowTitle",
                                        "MLEndPacket", "MLFlush", "MLNewPacket",
                                        "MLPutFunction FrontEnd`NotebookWrite 2",
                                        "MLPutFunction FrontEnd`InputNotebook 0",
                                        "MLPutString \\\\:03b1+\\\\:", "MLEndPacket", "MLFlush"}));
    EXPECT_EQ(api->disowned, 2);
}

TEST_F(MathLink, CancelInTheQuestionShowsNoFileDialogAndStoresNothing)
{
    DialogAnswers answers(wxID_CANCEL, program);
    EXPECT_EQ(link.OpenMathLink(), nullptr);
    EXPECT_EQ(answers.shown, (std::vector<std::string>{"message"}));
    EXPECT_FALSE(wxConfigBase::Get()->HasEntry("/Mathematica"));
    EXPECT_TRUE(api->calls.empty());
}

TEST_F(MathLink, TheChosenProgramIsStored)
{
    {
        DialogAnswers answers(wxID_OK, program);
        EXPECT_NE(link.OpenMathLink(), nullptr);
        EXPECT_EQ(answers.shown, (std::vector<std::string>{"message", "file"}));
    }
    EXPECT_EQ(wxConfigBase::Get()->Read("/Mathematica", wxString()), program);
    link.CloseMathLink(false);
    DialogAnswers none(wxID_CANCEL, wxString());
    EXPECT_NE(link.OpenMathLink(), nullptr);
    EXPECT_TRUE(none.shown.empty());
}

TEST_F(MathLink, ACancelledFileDialogStoresNothing)
{
    DialogAnswers answers(wxID_OK, wxString());
    EXPECT_EQ(link.OpenMathLink(), nullptr);
    EXPECT_EQ(answers.shown, (std::vector<std::string>{"message", "file"}));
    EXPECT_FALSE(wxConfigBase::Get()->HasEntry("/Mathematica"));
}

TEST_F(MathLink, WithoutANotebookTheTextBecomesAnInputCell)
{
    StorePath();
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("kept"));
    wxTheClipboard->Close();
    api->replies = {ScriptedMathLink::Symbol("$Failed")};
    ASSERT_TRUE(link.SendText("a\"b\\c"));
    const std::vector<std::string> sent(api->calls.end() - 5, api->calls.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"MLNewPacket", "MLPutFunction ToExpression 1",
                                              "MLPutString Cell[\"a\\\"b\\\\c\", \"Input\", ShowSpecialCharacters->True]",
                                              "MLEndPacket", "MLFlush"}));
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject text;
    EXPECT_TRUE(wxTheClipboard->GetData(text));
    wxTheClipboard->Close();
    EXPECT_EQ(text.GetText(), "kept");
}

TEST_F(MathLink, AnErrorOnTheLinkClosesItWithExitAndOpensItOnce)
{
    StorePath();
    api->replies = {ScriptedMathLink::String("t"), ScriptedMathLink::String("t")};
    ASSERT_TRUE(link.SendText("1"));
    api->error = 5;
    const size_t first = api->calls.size();
    ASSERT_TRUE(link.SendText("2"));
    const std::vector<std::string> calls = api->CallsFrom(first);
    ASSERT_GE(calls.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 8),
              (std::vector<std::string>{"MLNewPacket", "MLPutFunction Exit 0", "MLEndPacket", "MLFlush", "MLClose",
                                        "MLDeinitialize", "MLInitialize", calls[7]}));
    EXPECT_EQ(Count("MLInitialize"), 2u);
    EXPECT_EQ(calls.back(), "MLFlush");
}

TEST_F(MathLink, ShutdownClosesWithoutExit)
{
    StorePath();
    ASSERT_NE(link.OpenMathLink(), nullptr);
    EXPECT_TRUE(link.CloseMathLink(false));
    EXPECT_EQ(Count("MLPutFunction Exit 0"), 0u);
    EXPECT_EQ(api->calls.back(), "MLDeinitialize");
    EXPECT_FALSE(link.CloseMathLink(false));
}

TEST_F(MathLink, ALibraryThatRefusesLeavesTheLinkClosed)
{
    StorePath();
    api->failOpen = true;
    EXPECT_EQ(link.OpenMathLink(), nullptr);
    EXPECT_FALSE(link.IsOpen());
    api->failOpen = false;
    EXPECT_NE(link.OpenMathLink(), nullptr);
}

TEST_F(MathLink, WithoutAnImplementationNothingOpensAndNothingShows)
{
    tqMathLinkApi::Install(nullptr);
    DialogAnswers answers(wxID_OK, program);
    EXPECT_EQ(link.OpenMathLink(), nullptr);
    EXPECT_FALSE(link.SendText("x"));
    EXPECT_TRUE(answers.shown.empty());
}

TEST_F(MathLink, RepliesAreReadAsText)
{
    using S = ScriptedMathLink;
    api->replies = {S::Function(2), S::Symbol("List"), S::Function(1), S::Symbol("f"), S::Symbol("x"),
                    S::String("y")};
    std::string text;
    ASSERT_TRUE(tqMathLink::ReadMathLinkExpression(*api, nullptr, text));
    EXPECT_EQ(text, "List[f[x], y]");
}

TEST_F(MathLink, ADeepOrLongReplyIsNotRead)
{
    StorePath();
    ASSERT_NE(link.OpenMathLink(), nullptr);
    for (int i = 0; i < 10000; ++i)
    {
        api->replies.push_back(ScriptedMathLink::Function(1));
        api->replies.push_back(ScriptedMathLink::Symbol("f"));
    }
    api->replies.push_back(ScriptedMathLink::Symbol("x"));
    const size_t before = api->calls.size();
    EXPECT_FALSE(link.SendText("x"));
    EXPECT_EQ(Count("MLPutFunction ToExpression 1") + Count("MLPutFunction FrontEnd`NotebookWrite 2"), 0u);
    EXPECT_EQ(api->calls.size(), before + 6);
    api->replies.clear();
    api->replies.push_back(ScriptedMathLink::String(std::string(tqMathLink::MaxReplyBytes + 1, 'a')));
    std::string text;
    EXPECT_FALSE(tqMathLink::ReadMathLinkExpression(*api, nullptr, text));
    api->replies.clear();
    for (int i = 0; i < tqMathLink::MaxReplyDepth; ++i)
    {
        api->replies.push_back(ScriptedMathLink::Function(1));
        api->replies.push_back(ScriptedMathLink::Symbol("f"));
    }
    api->replies.push_back(ScriptedMathLink::Symbol("x"));
    text.clear();
    EXPECT_TRUE(tqMathLink::ReadMathLinkExpression(*api, nullptr, text));
}
} // namespace
