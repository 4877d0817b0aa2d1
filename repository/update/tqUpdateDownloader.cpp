#include "repository/update/tqUpdateDownloader.h"

#include "repository/OnlineAddresses.h"
#include "repository/digest/Md5.h"
#include "repository/digest/Sha256.h"
#include "repository/store/wxHTTPEx.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <wx/filename.h>
#include <wx/intl.h>

namespace
{
// How long the download waits for the server's next bytes.
constexpr std::chrono::seconds DownloadTimeout{100};
// The dialog moves on every this many bytes.
constexpr int64_t ProgressStep = 1000;
// How often a stalled transfer lets the dialog see the Cancel button.
constexpr std::chrono::milliseconds QuietRefresh{100};

// Whether the location is an "http" or "https" address with a host.
bool IsWebLocation(const wxString& location)
{
    const size_t schemeEnd = location.find("://");
    if (schemeEnd == wxString::npos)
        return false;
    OnlineAddress server;
    return ParseOnlineAddress(location.Left(location.find('/', schemeEnd + 3)), server);
}

bool WriteAll(int file, const char* bytes, size_t count)
{
    while (count > 0)
    {
        const ssize_t written = ::write(file, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}
} // namespace

tqUpdateDownloader::tqUpdateDownloader(const wxString& title, const wxString& message, const wxString& location,
                                       const wxString& destination, int64_t size, int maximum, wxWindow* parent,
                                       int style)
    : progressDialog(std::make_unique<wxProgressDialog>(title, message, maximum, parent, style)),
      fileUrl(location),
      filePath(destination),
      fileSize(size),
      maximum(maximum)
{
}

tqUpdateDownloader::~tqUpdateDownloader() = default;

wxString tqUpdateDownloader::SafeFileName(const wxString& location)
{
    wxString name;
    for (wxUniChar character : location.AfterLast('/'))
        if (character.IsAscii() && (wxIsalnum(character) || character == '.' || character == '_' || character == '-'))
            name << character;
    while (name.StartsWith("."))
        name.Remove(0, 1);
    return name.empty() ? wxString("update") : name;
}

wxString tqUpdateDownloader::MakeDestination(const wxString& location)
{
    std::string folder((wxFileName::GetTempDir() + "/quorrin-update-XXXXXX").fn_str());
    if (::mkdtemp(folder.data()) == nullptr)
        return wxString();
    return wxString(folder.c_str(), wxConvFile) + "/" + SafeFileName(location);
}

bool tqUpdateDownloader::ShowProgress(int value, const wxString& message)
{
    if (value == UnknownProgress)
        return progressDialog->Pulse(message);
    return progressDialog->Update(value, message);
}

int tqUpdateDownloader::Download(const wxString& expectedSha256, const wxString& expectedMd5)
{
    if (!IsWebLocation(fileUrl))
        return NothingUsable;

    // The file is made when the first bytes arrive, new and for its owner
    // only, so a failed request leaves nothing behind.
    int file = -1;
    bool unwritable = false;
    bool cancelled = false;
    int64_t total = 0;
    auto openFile = [&]
    {
        if (file < 0 && !unwritable)
        {
            file = ::open(filePath.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
            unwritable = file < 0;
        }
        return file >= 0;
    };
    // The value the dialog shows for the bytes so far: unknown without an
    // announced size, and short of the end until the file is checked.
    auto valueAt = [&](int64_t bytes)
    {
        if (fileSize <= 0)
            return static_cast<int>(UnknownProgress);
        const double share = static_cast<double>(bytes) / static_cast<double>(fileSize) * 100.0;
        return std::min(maximum - 1, static_cast<int>(share));
    };
    auto lastShown = std::chrono::steady_clock::now();
    auto sink = [&](const char* bytes, size_t count)
    {
        if (!openFile())
            return false;
        if (!WriteAll(file, bytes, count))
        {
            unwritable = true;
            return false;
        }
        const int64_t before = total;
        total += static_cast<int64_t>(count);
        for (int64_t mark = (before / ProgressStep + 1) * ProgressStep; mark <= total; mark += ProgressStep)
        {
            lastShown = std::chrono::steady_clock::now();
            if (!ShowProgress(valueAt(mark)))
            {
                cancelled = true;
                return false;
            }
        }
        return true;
    };
    auto progress = [&]
    {
        if (std::chrono::steady_clock::now() - lastShown < QuietRefresh)
            return true;
        lastShown = std::chrono::steady_clock::now();
        cancelled = !ShowProgress(valueAt(total));
        return !cancelled;
    };

    wxHTTPEx client;
    client.SetTimeout(DownloadTimeout);
    const bool complete = client.Fetch(fileUrl, sink, progress);
    if (complete)
        openFile();
    if (file >= 0)
        ::close(file);
    const bool fetchedAnything = file >= 0;
    if (cancelled || unwritable || !fetchedAnything)
    {
        if (fetchedAnything)
            wxRemoveFile(filePath);
        return NothingUsable;
    }

    const bool matches = !expectedSha256.empty() && Sha256OfFile(filePath).CmpNoCase(expectedSha256) == 0 &&
                         (expectedMd5.empty() || Md5OfFile(filePath).CmpNoCase(expectedMd5) == 0);
    ShowProgress(maximum, matches ? _("Download Completed") : _("Download Corrupted"));
    return matches ? Fetched : Corrupted;
}
