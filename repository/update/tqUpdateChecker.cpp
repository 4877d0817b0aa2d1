#include "repository/update/tqUpdateChecker.h"

#include "document/core/tqCatalogueFormat.h"
#include "repository/OnlineAddresses.h"
#include "repository/store/wxHTTPEx.h"
#include "repository/update/UpdateLauncher.h"
#include "repository/update/tqUpdateDownloader.h"
#include "widgets/tqCustomDialog.h"

#include <string>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

namespace
{
tqUpdateChecker::Clock clockHook;

wxDateTime Now()
{
    return clockHook ? clockHook() : wxDateTime::Now();
}

// How long the check waits for the service's next bytes.
constexpr std::chrono::seconds CheckTimeout{30};

wxString ProductName()
{
    return wxGetTranslation(ApplicationName);
}
} // namespace

tqUpdateChecker::Clock tqUpdateChecker::SetClock(Clock clock)
{
    Clock previous = std::move(clockHook);
    clockHook = std::move(clock);
    return previous;
}

bool tqUpdateChecker::Check(int flags)
{
    if (result == -1)
    {
        result = NoAnswer;
        // A service that is not there is never asked.
        serviceSetUp = IsProductServiceSetUp();
        wxString address;
        if (serviceSetUp && wxConfigBase::Get(false) != nullptr && BuildRequestUrl(address) &&
            (IsDue() || (flags & ForceFlag)))
        {
            if (Ask(address))
                StoreCheckDate();
            else
                result = NoAnswer;
        }
    }
    if (flags & (AnnounceFlag | ReportAllFlag))
        return ShowResult(result, flags);
    return result == UpdateAvailable;
}

bool tqUpdateChecker::BuildRequestUrl(wxString& url) const
{
    const wxString address = ProductServiceAddress();
    OnlineAddress parsed;
    if (!ParseOnlineAddress(address, parsed) || parsed.scheme != "https")
        return false;
    wxString suffix = "&platform=1";
    wxString test;
    if (wxConfigBase* config = wxConfigBase::Get(false); config != nullptr && config->Read("/update_test", &test) &&
                                                          test == "1")
        suffix += "&d=1";
    url = wxString::Format("%s/updates/checkForUpdates.php?major=%d&minor=%d&build=%d%s", address, version.major,
                           version.minor, version.build, suffix);
    return true;
}

bool tqUpdateChecker::Ask(const wxString& address)
{
    wxHTTPEx client;
    client.RequireSecure();
    client.SetTimeout(CheckTimeout);
    std::string bytes;
    if (!client.Fetch(address, [&bytes](const char* data, size_t count)
                      {
                          bytes.append(data, count);
                          return true;
                      }))
        return false;
    return ParseReply(wxString::FromUTF8(bytes.data(), bytes.size()));
}

bool tqUpdateChecker::IsDue() const
{
    wxConfigBase* config = wxConfigBase::Get(false);
    long year = 0;
    long month = 0;
    long day = 0;
    if (config == nullptr || !config->Read("/Updates/Year", &year) || !config->Read("/Updates/Month", &month) ||
        !config->Read("/Updates/Day", &day))
        return true;
    // A stored date that is no date counts as no check at all.
    if (year < 1900 || year > 9999 || month < 0 || month > 11 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month), static_cast<int>(year)))
        return true;
    const wxDateTime last(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month),
                          static_cast<int>(year), 0, 0, 0);
    return (Now() - last).GetDays() >= DaysBetweenChecks;
}

void tqUpdateChecker::StoreCheckDate() const
{
    wxConfigBase* config = wxConfigBase::Get(false);
    if (config == nullptr)
        return;
    const wxDateTime today = Now();
    config->Write("/Updates/Year", static_cast<long>(today.GetYear()));
    config->Write("/Updates/Month", static_cast<long>(today.GetMonth()));
    config->Write("/Updates/Day", static_cast<long>(today.GetDay()));
    config->Write("/Updates/major", static_cast<long>(version.major));
    config->Write("/Updates/minor", static_cast<long>(version.minor));
    config->Write("/Updates/build", static_cast<long>(version.build));
}

bool tqUpdateChecker::ShowResult(int answer, int flags)
{
    switch (answer)
    {
    case NoAnswer:
        if ((flags & ReportAllFlag) && !serviceSetUp)
        {
            wxMessageDialog box(nullptr, UpdateServiceNotSetUpText(), ProductName(), wxOK | wxICON_INFORMATION);
            box.ShowModal();
        }
        else if (flags & ReportAllFlag)
        {
            tqCustomDialog box(nullptr, _("Update Error"),
                               wxString::Format(CatalogueFormat("<p>%s is unable to connect to the internet to check "
                                                                "for updates. <br/>%s</p>"),
                                                ProductName(), ConnectionHelpText()),
                               _("OK"), wxString(), false, true);
            box.ShowModal();
        }
        return false;
    case UpToDate:
        if (flags & ReportAllFlag)
        {
            wxMessageDialog box(nullptr,
                                wxString::Format(CatalogueFormat("You are currently using the most recent version of %s."),
                                                 ProductName()),
                                _("Up to Date"), wxOK | wxICON_INFORMATION);
            box.ShowModal();
        }
        return false;
    case UpdateAvailable:
    {
        wxMessageDialog question(
            nullptr,
            wxString::Format(CatalogueFormat("There is a new update of %s available.  Would you like to download it now?"),
                             ProductName()),
            _("Update Available"), wxYES_NO | wxICON_QUESTION);
        return question.ShowModal() == wxID_YES;
    }
    case MajorUpgrade:
    {
        const wxString site(ApplicationWebSite);
        tqCustomDialog box(nullptr, _("Update Available"),
                           wxString::Format(CatalogueFormat("<p>There is a new major upgrade of %s available.</p><p>Please "
                                                            "visit <a href=\"%s\">%s</a> for details on pricing.</p>"),
                                            ProductName(), site, site),
                           _("OK"), wxString(), false, true);
        box.ShowModal();
        return false;
    }
    default:
        return false;
    }
}

bool tqUpdateChecker::Download(wxWindow* mainWindow)
{
    if (!Check(0))
        return false;
    if (sha256.empty())
    {
        wxMessageDialog box(mainWindow, _("The update could not be verified."), _("Update Error"),
                            wxOK | wxICON_ERROR);
        box.ShowModal();
        return false;
    }
    const wxString destination = tqUpdateDownloader::MakeDestination(url);
    if (destination.empty())
        return false;
    int fetched = tqUpdateDownloader::NothingUsable;
    {
        tqUpdateDownloader downloader(wxString::Format(CatalogueFormat("%s Update"), ProductName()),
                                      _("Downloading update file"), url, destination, size, 100, mainWindow,
                                      wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME |
                                          wxPD_REMAINING_TIME);
        fetched = downloader.Download(sha256, hash);
    }
    if (fetched == tqUpdateDownloader::Corrupted)
    {
        wxMessageDialog box(mainWindow,
                            wxString::Format(CatalogueFormat("The update file is corrupted.  Please try downloading the "
                                                             "file again.  If this problem persists contact %s."),
                                             SupportAddress),
                            _("Update Error"), wxOK | wxICON_ERROR);
        box.ShowModal();
    }
    // The user may keep the main window (unsaved work): then nothing starts.
    if (fetched == tqUpdateDownloader::Fetched && (mainWindow == nullptr || mainWindow->Close(false)) &&
        StartDetached(destination))
        return true;
    RemoveDownload(destination);
    return false;
}
