#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <wx/string.h>

class wxGauge;

// The program's HTTP client, over libcurl. One object serves one exchange
// with one server: connect (retrying and asking the user whether to go on),
// set headers and form fields, then read the reply in one of three ways. A
// request with form fields is a POST with them as its body, one without is
// a GET. A call returns when its exchange is over, but on the GUI thread
// the windows keep processing their events meanwhile: they paint, and a
// wait longer than a moment shows a window with Cancel, which ends the
// exchange as failed (the other windows take no input while it waits). The
// gauge handed to a reader is pulsed and repainted while the reply arrives.
//
// Replies are capped at ReplyLimit bytes: a longer one fails as an error.
// TLS always verifies the server's certificate and host name against the
// system's trust store (a test may hand its own authority through
// SetTrustFile). Redirects are followed only to "http" and "https" (only
// "https" for a client that requires it).
class wxHTTPEx
{
public:
    // What went wrong in the last request or connect attempt.
    enum Error
    {
        NoError = 0,
        // No host, or the server could not be reached or went away.
        ConnectionError,
        // The server answered with a status of 400 or above.
        StatusError,
        // The reply was longer than ReplyLimit.
        TooLargeError,
        // The caller, or the user with the wait's Cancel, stopped it.
        StoppedError,
        // Any other failure of the transfer (TLS included).
        TransferError,
    };

    static constexpr size_t ReplyLimit = size_t{64} * 1024 * 1024;
    static constexpr size_t ChunkSize = 2000;
    static constexpr int AttemptsPerCycle = 5;
    static constexpr std::chrono::seconds ConnectTimeout{4};
    static constexpr std::chrono::seconds PauseAfterFailure{1};

    wxHTTPEx();
    virtual ~wxHTTPEx();
    wxHTTPEx(const wxHTTPEx&) = delete;
    wxHTTPEx& operator=(const wxHTTPEx&) = delete;

    // Tries to reach the host: a connect-only attempt with a 4-second limit,
    // up to 5 in a cycle with a 1-second pause after each failure; after a
    // failed cycle AskRetry decides whether another cycle starts. True at
    // once when connected already. The flag is ignored.
    virtual bool ConnectWithRetry(const wxString& host, uint16_t port, bool ignored = true);
    // Whether to start another cycle of attempts: a Yes/No question, No the
    // default.
    virtual bool AskRetry();
    // The question AskRetry shows.
    virtual wxString GetRetryMessage();

    // "http" (the default) or "https": how the host is reached.
    void SetScheme(const wxString& scheme) { this->scheme = scheme; }
    // Limits every later request (and its redirects) to "https".
    void RequireSecure() { secureOnly = true; }
    // How long a request may wait for the next bytes before it fails; the
    // connect attempts set it to 4 seconds.
    void SetTimeout(std::chrono::seconds timeout) { this->timeout = timeout; }

    // Request headers; an empty value removes the header.
    void SetHeader(const wxString& name, const wxString& value);
    wxString GetHeader(const wxString& name) const;
    // The header "Content-Type".
    void SetContentType(const wxString& value);
    // "application/x-www-form-urlencoded", for form fields.
    void SetFormContentType();
    // Appends "name=value" to the body ("&" between fields), the value
    // percent-encoded; the name goes as it is.
    void AddPostField(const wxString& name, const wxString& value);
    const std::string& GetPostBuffer() const { return postBuffer; }

    // The whole reply of the path (the script path and query after the
    // host) as UTF-8 text; empty after an error.
    wxString GetResponseText(const wxString& path);
    // Appends the reply of the path to out, read in chunks of ChunkSize
    // bytes: a zero byte ends its chunk's contribution, since replies are
    // text. The gauge, when given, is pulsed and repainted after each chunk
    // and refreshed at the end. After an error out is left as it was.
    void ReadReply(wxString& out, const wxString& path, wxGauge* gauge);
    // As ReadReply, for a reply that is the Base64 text of a zlib or gzip
    // stream: appends the inflated text.
    void ReadCompressedReply(wxString& out, const wxString& path, wxGauge* gauge);

    // Receives a reply's bytes as they arrive; false stops the transfer.
    using Sink = std::function<bool(const char* bytes, size_t count)>;
    // Asked now and then while a transfer waits or runs; false stops it. A
    // caller that hands one shows its own progress, and no wait window
    // shows.
    using Progress = std::function<bool()>;
    // Sends the request to the full address ("scheme://host[:port]/path")
    // and hands the reply's bytes to the sink. True when the whole reply
    // arrived with a status below 400.
    bool Fetch(const wxString& address, const Sink& sink, const Progress& progress = {});

    Error GetError() const { return error; }
    // The last reply's status code; 0 when none arrived.
    long GetResponseCode() const { return responseCode; }
    bool IsConnected() const { return connected; }
    // Forgets the connection; the next request needs a new connect.
    void Close();

    // The certificate authorities to trust instead of the system's: a PEM
    // file, for tests with their own authority; empty restores the
    // system's store.
    static void SetTrustFile(const wxString& path);
    // How the client waits between connect attempts; tests count the
    // pauses instead of sleeping. Answers the one set before; an empty one
    // restores sleeping.
    using Pause = std::function<void(std::chrono::milliseconds)>;
    static Pause SetPause(Pause pause);

private:
    class Wait;
    // One connect-only attempt at the host, waiting through the wait.
    bool AttemptConnect(Wait& wait);
    // The bytes of the path's reply in chunks (zero bytes cut as ReadReply
    // says); false after an error.
    bool ReadChunks(std::string& bytes, const wxString& path, wxGauge* gauge);
    wxString AddressOf(const wxString& path) const;
    // Applies the options every transfer shares to the easy handle.
    void Prepare(void* handle, const std::string& address) const;

    wxString scheme = "http";
    wxString host;
    uint16_t port = 80;
    bool connected = false;
    bool secureOnly = false;
    std::chrono::seconds timeout = ConnectTimeout;
    // By the name in lower case: the name as given and the value.
    std::map<wxString, std::pair<wxString, wxString>> headers;
    std::string postBuffer;
    Error error = NoError;
    long responseCode = 0;
};
