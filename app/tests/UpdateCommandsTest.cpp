// The update check from the Help menu, end to end on this computer: the
// menu opened with Alt+H and the entry chosen by its letter on the real
// keyboard; the update service an HTTPS server of the test's own authority
// ("/Online/ProductAddress"); the update file a small shell script on a
// loopback HTTP server, which writes a marker file when it runs. Boxes are
// answered through the toolkit's modal hook; the progress dialog is no modal
// box and runs as the user sees it.

#include "repository/digest/Md5.h"
#include "repository/digest/Sha256.h"
#include "repository/store/wxHTTPEx.h"
#include "repository/tests/HttpsTestServer.h"
#include "repository/tests/LoopbackHttpServer.h"
#include "repository/update/tqUpdateChecker.h"
#include "view/core/tqCanvas.h"

#include <gtest/gtest.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "repository/tests/update/UpdateTestSupport.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

namespace
{
// Whether a process runs a file of a download folder. A started update runs
// detached, in a session of its own, so it is found by its command line: it
// is there from its start (the launcher returns once it runs) until it has
// done its work.
bool UpdateRuns()
{
    wxDir processes("/proc");
    wxString name;
    for (bool more = processes.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = processes.GetNext(&name))
    {
        if (!name.IsNumber())
            continue;
        std::ifstream file(("/proc/" + name + "/cmdline").ToStdString(), std::ios::binary);
        const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (line.find("/quorrin-update-") != std::string::npos)
            return true;
    }
    return false;
}

class UpdateCommands : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(https.Ready()) << "openssl could not make the test authority or run s_server";
        wxConfigBase::Get(false)->Write("/Online/ProductAddress", wxString(https.Address()));
        wxHTTPEx::SetTrustFile(https.TrustFile());
        marker = configuration.Folder() + "/marker";
        script = "#!/bin/sh\necho ran > '" + std::string(marker.fn_str()) + "'\n";
        watched = frame;
        foldersBefore = DownloadFolders();
        downloadsBefore = foldersBefore.size();
    }

    void TearDown() override
    {
        // The folder of an update that ran stays behind it.
        for (const wxString& folder : DownloadFolders())
            if (foldersBefore.count(folder) == 0)
                wxFileName::Rmdir(wxFileName::GetTempDir() + "/" + folder, wxPATH_RMDIR_RECURSIVE);
        wxHTTPEx::SetTrustFile("");
        NewDocumentFrame::TearDown();
    }

    // The reply announcing the script with the digests given.
    void Announce(const std::string& attributes)
    {
        https.Serve(UpdateCheckPath, UpdateReplyOf(2, " url=\"" + files.Address() + "/files/update.sh\" size=\"" +
                                                          std::to_string(script.size()) + "\"" + attributes));
    }
    std::string Digests() const
    {
        return " sha256=\"" + Sha256OfBytes(script.data(), script.size()).utf8_string() + "\" hash=\"" +
               Md5OfText(wxString::FromUTF8(script)).utf8_string() + "\"";
    }

    // Help > Check for Updates... on the real keyboard.
    void ChooseCheckForUpdates()
    {
        frame->Raise();
        view->GetCanvas()->SetFocus();
        Settle();
        EXPECT_TRUE(OpenMenuWithKey('h')) << "Alt+H opened no menu";
        keys.Char('u');
        Settle();
    }

    // The check chosen, and the events delivered until the file was fetched.
    void ChooseAndAwaitDownload()
    {
        ChooseCheckForUpdates();
        SettleUntil([&] { return files.RequestCount() == 1; }, std::chrono::seconds(10));
        Settle();
    }

    // The private download folders in the temporary folder.
    static std::set<wxString> DownloadFolders()
    {
        std::set<wxString> folders;
        wxDir temporary(wxFileName::GetTempDir());
        wxString name;
        for (bool more = temporary.GetFirst(&name, "quorrin-update-*", wxDIR_DIRS); more;
             more = temporary.GetNext(&name))
            folders.insert(name);
        return folders;
    }
    static size_t Downloads() { return DownloadFolders().size(); }

    // Whether the frame closed: gone, or waiting to be deleted (without a
    // running event loop the toolkit deletes it at once).
    bool Closing() const
    {
        return !watched || wxPendingDelete.Member(watched.get()) || wxTheApp->IsScheduledForDestruction(watched.get());
    }

    // The frame closed itself: the fixture must not close it again.
    void ForgetClosedFrame()
    {
        ASSERT_TRUE(Closing());
        frame = nullptr;
        document = nullptr;
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(watched);
    }

    HttpsTestServer https;
    LoopbackHttpServer files;
    wxUIActionSimulator keys;
    wxString marker;
    std::string script;
    wxWeakRef<wxWindow> watched;
    std::set<wxString> foldersBefore;
    size_t downloadsBefore = 0;
};

TEST_F(UpdateCommands, VerifiedUpdateRunsAfterTheWindowCloses)
{
    Announce(Digests());
    files.Answer(script);
    ExpectMessageBox question("There is a new update of Quorrin available.  Would you like to download it now?",
                              "Update Available", wxID_YES);
    wxTEST_DIALOG(
        {
            ChooseCheckForUpdates();
            SettleUntil([&] { return Closing(); }, std::chrono::seconds(10));
        },
        question);
    ASSERT_EQ(files.RequestCount(), 1u);
    EXPECT_EQ(files.Requests()[0].target, "/files/update.sh");
    ForgetClosedFrame();
    EXPECT_TRUE(SettleUntil([&] { return wxFileName::FileExists(marker); }, std::chrono::seconds(10)))
        << "the update never ran";
    // The started file stays until it has done its work.
    EXPECT_EQ(Downloads(), downloadsBefore + 1);
}

TEST_F(UpdateCommands, TamperedUpdateIsReportedAndDeleted)
{
    Announce(Digests());
    files.Answer(script + "echo tampered\n");
    ExpectMessageBox question("There is a new update of Quorrin available.  Would you like to download it now?",
                              "Update Available", wxID_YES);
    ExpectMessageBox corrupted("The update file is corrupted.  Please try downloading the file again.  If this "
                               "problem persists contact support@quorrin.invalid.",
                               "Update Error");
    wxTEST_DIALOG(
        ChooseAndAwaitDownload(),
        question, corrupted);
    EXPECT_FALSE(Closing());
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(Downloads(), downloadsBefore);
    // Had the update been started, it would run now or have left its marker.
    EXPECT_TRUE(SettleUntil([] { return !UpdateRuns(); }, std::chrono::seconds(10)));
    EXPECT_FALSE(wxFileName::FileExists(marker));
}

TEST_F(UpdateCommands, ReplyWithoutSha256DownloadsNothing)
{
    Announce(" hash=\"" + Md5OfText(wxString::FromUTF8(script)).utf8_string() + "\"");
    files.Answer(script);
    ExpectMessageBox question("There is a new update of Quorrin available.  Would you like to download it now?",
                              "Update Available", wxID_YES);
    ExpectMessageBox unverified("The update could not be verified.", "Update Error");
    wxTEST_DIALOG(ChooseCheckForUpdates(), question, unverified);
    EXPECT_EQ(files.ConnectionCount(), 0u);
    EXPECT_FALSE(Closing());
    EXPECT_EQ(Downloads(), downloadsBefore);
    EXPECT_FALSE(wxFileName::FileExists(marker));
}

TEST_F(UpdateCommands, UntrustedServiceIsNoAnswer)
{
    wxHTTPEx::SetTrustFile(https.ForeignTrustFile());
    Announce(Digests());
    files.Answer(script);
    ExpectCustomDialog failure("Update Error", "unable to connect to the internet to check for updates");
    wxTEST_DIALOG(ChooseCheckForUpdates(), failure);
    EXPECT_EQ(files.ConnectionCount(), 0u);
    EXPECT_FALSE(Closing());
    EXPECT_FALSE(wxFileName::FileExists(marker));
}

TEST_F(UpdateCommands, KeepingTheWindowOpenStartsNothing)
{
    Announce(Digests());
    files.Answer(script);
    document->Modify(true);
    ExpectMessageBox question("There is a new update of Quorrin available.  Would you like to download it now?",
                              "Update Available", wxID_YES);
    // The question whether to save the changed drawing: Cancel keeps it.
    wxExpectModal<wxMessageDialog> keep(wxID_CANCEL);
    wxTEST_DIALOG(
        ChooseAndAwaitDownload(),
        question, keep);
    EXPECT_FALSE(Closing());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(Downloads(), downloadsBefore);
    // Had the update been started, it would run now or have left its marker.
    EXPECT_TRUE(SettleUntil([] { return !UpdateRuns(); }, std::chrono::seconds(10)));
    EXPECT_FALSE(wxFileName::FileExists(marker));
}

} // namespace
