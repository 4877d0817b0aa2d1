// The download of an update file from a loopback server: where the file
// goes, the progress the dialog shows, Cancel, and the digest checks.

#include "repository/digest/Md5.h"
#include "repository/digest/Sha256.h"
#include "repository/tests/LoopbackHttpServer.h"
#include "repository/update/UpdateLauncher.h"
#include "repository/update/tqUpdateDownloader.h"

#include <gtest/gtest.h>

#include "repository/tests/update/UpdateTestSupport.h"

#include <sys/stat.h>

#include <memory>
#include <vector>
#include <wx/file.h>
#include <wx/filename.h>

namespace
{
constexpr int DialogStyle =
    wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME;

// A downloader that records every value it gives the dialog (-1 for a
// pulse) and, when asked, presses Cancel with the real pointer once the
// first value is shown.
class RecordingDownloader : public tqUpdateDownloader
{
public:
    RecordingDownloader(const std::string& location, const wxString& destination, int64_t size)
        : tqUpdateDownloader("Quorrin Update", "Downloading update file", location, destination, size, 100, nullptr,
                             DialogStyle)
    {
    }

    std::vector<int> values;
    std::vector<wxString> messages;
    bool pressCancel = false;
    int pointerPosted = -1;

protected:
    bool ShowProgress(int value, const wxString& message) override
    {
        values.push_back(value);
        messages.push_back(message);
        if (pressCancel && pointerPosted < 0)
        {
            auto* cancel = progressDialog->FindWindow(wxID_CANCEL);
            EXPECT_NE(cancel, nullptr);
            if (cancel != nullptr)
            {
                PointerDriver pointer(cancel);
                pointer.Click(wxPoint(cancel->GetClientSize().x / 2, cancel->GetClientSize().y / 2));
                pointerPosted = pointer.posted;
            }
        }
        return tqUpdateDownloader::ShowProgress(value, message);
    }
};

std::string Bytes(size_t count)
{
    std::string bytes;
    for (size_t index = 0; index < count; ++index)
        bytes += static_cast<char>(index * 7 % 251);
    return bytes;
}

wxString Sha256Of(const std::string& bytes)
{
    return Sha256OfBytes(bytes.data(), bytes.size());
}

wxString Md5Of(const std::string& bytes)
{
    Md5Context context;
    Md5Init(context);
    Md5Update(context, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    char digest[33];
    return Md5HexDigest(context, digest);
}

class UpdateDownload : public testing::Test
{
protected:
    void SetUp() override { destination = tqUpdateDownloader::MakeDestination(server.Address() + "/files/setup.exe"); }
    void TearDown() override { RemoveDownload(destination); }

    std::string Location() const { return server.Address() + "/files/setup.exe"; }

    LoopbackHttpServer server;
    wxString destination;
};

TEST_F(UpdateDownload, FileGoesIntoAPrivateFolder)
{
    ASSERT_FALSE(destination.empty());
    const wxFileName file(destination);
    EXPECT_EQ(file.GetFullName(), "setup.exe");
    EXPECT_EQ(wxFileName(file.GetPath()).GetPath(), wxFileName(wxFileName::GetTempDir(), "").GetPath());
    struct stat folder{};
    ASSERT_EQ(::stat(file.GetPath().fn_str(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // Each download has a folder of its own.
    const wxString other = tqUpdateDownloader::MakeDestination(Location());
    EXPECT_NE(wxFileName(other).GetPath(), file.GetPath());
    RemoveDownload(other);
}

struct NameCase
{
    const char* location;
    const char* name;
};

class FileNames : public testing::TestWithParam<NameCase>
{
};

TEST_P(FileNames, StayInsideTheFolder)
{
    EXPECT_EQ(tqUpdateDownloader::SafeFileName(wxString::FromUTF8(GetParam().location)), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Locations, FileNames,
                         testing::Values(NameCase{"https://h/files/setup.exe", "setup.exe"},
                                         NameCase{"https://h/files/..", "update"},
                                         NameCase{"https://h/files/", "update"},
                                         NameCase{"https://h/a/..%2F..%2Fetc%2Fpasswd", "2F..2Fetc2Fpasswd"},
                                         NameCase{"https://h/.profile", "profile"},
                                         NameCase{"setup-1_2.bin", "setup-1_2.bin"},
                                         NameCase{"https://h/x/\xC3\xA9t\xC3\xA9 $(rm).sh", "trm.sh"}));

TEST_F(UpdateDownload, ProgressOfAnnouncedSize)
{
    const std::string bytes = Bytes(2500);
    server.Answer(bytes);
    RecordingDownloader downloader(Location(), destination, 2500);
    EXPECT_EQ(downloader.Download(Sha256Of(bytes), ""), tqUpdateDownloader::Fetched);
    // 40 and 80 at 1000 and 2000 bytes, then the end.
    EXPECT_EQ(downloader.values, (std::vector<int>{40, 80, 100}));
    ASSERT_FALSE(downloader.messages.empty());
    EXPECT_EQ(downloader.messages.back(), "Download Completed");
}

struct DigestCase
{
    const char* what;
    bool upperCase;
    bool md5Given;
    bool sha256Right;
    bool md5Right;
    int result;
};

class Digests : public UpdateDownload, public testing::WithParamInterface<DigestCase>
{
};

TEST_P(Digests, DecideTheResult)
{
    const DigestCase& example = GetParam();
    const std::string bytes = Bytes(3000);
    server.Answer(bytes);
    wxString sha256 = example.sha256Right ? Sha256Of(bytes) : Sha256Of(bytes + "x");
    wxString md5;
    if (example.md5Given)
        md5 = example.md5Right ? Md5Of(bytes) : wxString(32, '0');
    if (example.upperCase)
    {
        sha256.MakeUpper();
        md5.MakeUpper();
    }
    RecordingDownloader downloader(Location(), destination, 3000);
    EXPECT_EQ(downloader.Download(sha256, md5), example.result);
    EXPECT_TRUE(wxFileName::FileExists(destination));
    ASSERT_FALSE(downloader.values.empty());
    EXPECT_EQ(downloader.values.back(), 100);
    EXPECT_EQ(downloader.messages.back(), example.result == 0 ? "Download Completed" : "Download Corrupted");
}

INSTANTIATE_TEST_SUITE_P(Cases, Digests,
                         testing::Values(DigestCase{"Sha256Only", false, false, true, true, 0},
                                         DigestCase{"BothRight", false, true, true, true, 0},
                                         DigestCase{"UpperCase", true, true, true, true, 0},
                                         DigestCase{"Sha256Wrong", false, true, false, true, 2},
                                         DigestCase{"Md5Wrong", false, true, true, false, 2}),
                         [](const testing::TestParamInfo<DigestCase>& info) { return std::string(info.param.what); });

TEST_F(UpdateDownload, NoDigestNeverMatches)
{
    server.Answer(Bytes(10));
    RecordingDownloader downloader(Location(), destination, 10);
    EXPECT_EQ(downloader.Download("", ""), tqUpdateDownloader::Corrupted);
}

TEST_F(UpdateDownload, UnknownSizePulses)
{
    const std::string bytes = Bytes(2500);
    server.Answer(bytes);
    RecordingDownloader downloader(Location(), destination, 0);
    EXPECT_EQ(downloader.Download(Sha256Of(bytes), ""), tqUpdateDownloader::Fetched);
    EXPECT_EQ(downloader.values, (std::vector<int>{-1, -1, 100}));
}

TEST_F(UpdateDownload, MoreThanAnnouncedStaysBelowTheEnd)
{
    const std::string bytes = Bytes(3000);
    server.Answer(bytes);
    RecordingDownloader downloader(Location(), destination, 1000);
    EXPECT_EQ(downloader.Download(Sha256Of(bytes), ""), tqUpdateDownloader::Fetched);
    EXPECT_EQ(downloader.values, (std::vector<int>{99, 99, 99, 100}));
}

TEST_F(UpdateDownload, BrokenOffTransferIsChecked)
{
    const std::string bytes = Bytes(3000);
    LoopbackHttpServer::Reply reply;
    reply.body = bytes.substr(0, 1500);
    reply.announcedLength = 3000;
    server.Answer(reply);
    RecordingDownloader downloader(Location(), destination, 3000);
    EXPECT_EQ(downloader.Download(Sha256Of(bytes), ""), tqUpdateDownloader::Corrupted);
}

struct UnusableCase
{
    const char* what;
    // The location, with "%s" for the server's address.
    const char* location;
    int status;
};

class Unusable : public UpdateDownload, public testing::WithParamInterface<UnusableCase>
{
};

TEST_P(Unusable, LeavesNoFile)
{
    server.Answer("missing", GetParam().status);
    RecordingDownloader downloader(wxString::Format(GetParam().location, server.Address()).utf8_string(),
                                   destination, 10);
    EXPECT_EQ(downloader.Download(std::string(64, 'a'), ""), tqUpdateDownloader::NothingUsable);
    EXPECT_FALSE(wxFileName::FileExists(destination));
}

INSTANTIATE_TEST_SUITE_P(Cases, Unusable,
                         testing::Values(UnusableCase{"NotFound", "%s/files/setup.exe", 404},
                                         UnusableCase{"ServerError", "%s/files/setup.exe", 500},
                                         UnusableCase{"NoWebAddress", "file:///etc/passwd", 200},
                                         UnusableCase{"NoAddressAtAll", "setup.exe", 200},
                                         UnusableCase{"RefusedPort", "http://127.0.0.1:1/setup.exe", 200}),
                         [](const testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.what); });

TEST_F(UpdateDownload, ExistingFileIsNeverReplaced)
{
    {
        wxFile planted(destination, wxFile::write);
        planted.Write("planted");
    }
    server.Answer(Bytes(10));
    RecordingDownloader downloader(Location(), destination, 10);
    EXPECT_EQ(downloader.Download(Sha256Of(Bytes(10)), ""), tqUpdateDownloader::NothingUsable);
    EXPECT_EQ(Sha256OfFile(destination), Sha256Of("planted"));
}

TEST_F(UpdateDownload, CancelLeavesNoFileAndNoMessage)
{
    LoopbackHttpServer::Reply reply;
    reply.body = Bytes(20000);
    reply.pieceSize = 1000;
    reply.piecePause = std::chrono::milliseconds(100);
    server.Answer(reply);
    FailOnDialog noMessage;
    RecordingDownloader downloader(Location(), destination, 20000);
    downloader.pressCancel = true;
    EXPECT_EQ(downloader.Download(Sha256Of(reply.body), ""), tqUpdateDownloader::NothingUsable);
    EXPECT_FALSE(wxFileName::FileExists(destination));
    EXPECT_EQ(downloader.pointerPosted, 0) << "the pointer did not reach Cancel";
    EXPECT_LT(downloader.values.size(), 20u);
}

} // namespace
