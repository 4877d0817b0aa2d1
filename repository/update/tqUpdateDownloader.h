#pragma once

#include <cstdint>
#include <memory>
#include <wx/progdlg.h>
#include <wx/string.h>

// Fetches an update file into its destination while a progress dialog shows
// how far it got and offers Cancel, then checks its digests. Lives for one
// download; its dialog shows from construction to destruction.
class tqUpdateDownloader
{
public:
    enum Result
    {
        // Fetched, and the digests match.
        Fetched = 0,
        // Nothing usable: no valid location, no connection, the file could
        // not be written, or the user cancelled. No file is left.
        NothingUsable = 1,
        // Fetched, but a digest differs (also when the transfer broke off).
        Corrupted = 2,
    };

    // The progress runs from 0 to the maximum; the file arrives from the
    // location into the destination, which is created new (never replaced)
    // with permissions for its owner only.
    tqUpdateDownloader(const wxString& title, const wxString& message, const wxString& location,
                       const wxString& destination, int64_t size, int maximum, wxWindow* parent, int style);
    virtual ~tqUpdateDownloader();
    tqUpdateDownloader(const tqUpdateDownloader&) = delete;
    tqUpdateDownloader& operator=(const tqUpdateDownloader&) = delete;

    // Fetches the file and compares its SHA-256 with the first digest
    // (required) and, when the second is not empty, its MD5 with it (either
    // case).
    int Download(const wxString& expectedSha256, const wxString& expectedMd5);

    // Where a downloaded update goes: a new folder only the user can enter,
    // in the temporary folder, and in it the location's last part reduced
    // to letters, digits, ".", "_" and "-" without a leading dot ("update"
    // when nothing is left). Empty when the folder cannot be made.
    static wxString MakeDestination(const wxString& location);
    // The location's last part, reduced as above.
    static wxString SafeFileName(const wxString& location);

    std::unique_ptr<wxProgressDialog> progressDialog;
    wxString fileUrl;
    wxString filePath;
    int64_t fileSize = 0;

protected:
    // Moves the dialog to the value (unknown: pulses) with the message, or
    // the one it has when empty; false when the user pressed Cancel.
    virtual bool ShowProgress(int value, const wxString& message = wxString());
    static constexpr int UnknownProgress = -1;

private:
    int maximum;
};
