#pragma once

#include "platform/ProgramVersion.h"
#include "xml/tqXMLParser.h"

#include <cstdint>
#include <functional>
#include <wx/datetime.h>
#include <wx/string.h>

class wxWindow;

// Asks the product's update service whether a newer version exists, tells
// the user, and on request downloads, verifies and starts the update. The
// shell makes one checker for each check (start-up, the Help menu); a
// checker asks the service at most once.
//
// The request goes only over HTTPS with the server's certificate and host
// name checked; an update runs only when its file's SHA-256 equals the
// "sha256" of that reply (and its MD5 the "hash", when the reply gave one).
class tqUpdateChecker
{
public:
    // Check flags.
    enum
    {
        // Show the answers "update available" and "major upgrade".
        AnnounceFlag = 2,
        // Show also "no connection" and "up to date".
        ReportAllFlag = 4,
        // Ask even when the last check is recent.
        ForceFlag = 8,
    };
    // The service's answers.
    enum
    {
        NoAnswer = 0,
        UpToDate = 1,
        UpdateAvailable = 2,
        MajorUpgrade = 5,
    };
    // The days after which start-up asks again.
    static constexpr int DaysBetweenChecks = 30;

    // Asks the service unless this checker asked already or, without
    // ForceFlag, the last check is recent; then shows what the flags ask
    // for. Answers, with AnnounceFlag or ReportAllFlag, whether the user
    // wants the update; otherwise whether an update is available.
    bool Check(int flags);
    // The request's address; false when the service's address is not an
    // "https" one.
    bool BuildRequestUrl(wxString& url) const;
    // Reads result, url, size, hash and sha256 from a reply; a reply that is
    // not XML or holds no "tqupdate_result" counts as no answer (false).
    bool ParseReply(const wxString& text);
    // Shows the answer's message as the flags ask; true when the user
    // agreed to download.
    bool ShowResult(int answer, int flags);
    // Downloads, verifies and starts the announced update: closes the main
    // window (normally: the user may keep it, and then nothing starts) and
    // starts the file. True when it was started.
    bool Download(wxWindow* mainWindow);

    // -1 until the first Check.
    int32_t result = -1;
    // Whether the service was there to be asked at the first Check: a
    // product address in the reserved ".invalid" domain names none.
    bool serviceSetUp = true;
    wxString url;
    int64_t size = 0;
    wxString hash;
    wxString sha256;
    // The version the request names and the configuration records.
    ProgramVersion version = ApplicationVersion;

    // The reader of the service's reply: the attributes of every
    // "tqupdate_result" element, wherever it is; a later one overrides.
    class UpdateResponseParser : public tqXMLParser
    {
    public:
        UpdateResponseParser();
        void ResetValues();

        int32_t result = -1;
        wxString url;
        int64_t size = 0;
        wxString hash;
        wxString sha256;
        // Whether any "tqupdate_result" element was read.
        bool found = false;

        class Handler;
    };

    // The local time checks are dated by; tests set their own. Answers the
    // clock set before; an empty one restores the system's.
    using Clock = std::function<wxDateTime()>;
    static Clock SetClock(Clock clock);

private:
    // Whether the stored date of the last check is missing or 30 or more
    // days old.
    bool IsDue() const;
    // Records today and this version under "/Updates/".
    void StoreCheckDate() const;
    // Fetches and reads the reply; false when none arrived or it was no
    // answer.
    bool Ask(const wxString& address);
};
