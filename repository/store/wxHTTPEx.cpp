#include "repository/store/wxHTTPEx.h"

#include "platform/ProgramVersion.h"
#include "platform/TranslatedFormat.h"
#include "platform/UrlEncode.h"
#include "widgets/Base64.h"

#include <curl/curl.h>
#include <zlib.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/thread.h>
#include <wx/toplevel.h>

namespace
{
wxString trustFile;
wxHTTPEx::Pause pauseHook;

void InitializeCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

struct ListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// What the callbacks of one transfer share.
struct Transfer
{
    const wxHTTPEx::Sink* sink = nullptr;
    const wxHTTPEx::Progress* progress = nullptr;
    size_t received = 0;
    bool tooLarge = false;
    bool stopped = false;
};

size_t WriteReply(char* bytes, size_t size, size_t count, void* data)
{
    auto& transfer = *static_cast<Transfer*>(data);
    const size_t length = size * count;
    transfer.received += length;
    if (transfer.received > wxHTTPEx::ReplyLimit)
    {
        transfer.tooLarge = true;
        return 0;
    }
    if (!(*transfer.sink)(bytes, length))
    {
        transfer.stopped = true;
        return 0;
    }
    return length;
}

int ReportProgress(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto& transfer = *static_cast<Transfer*>(data);
    if (transfer.progress != nullptr && *transfer.progress && !(*transfer.progress)())
    {
        transfer.stopped = true;
        return 1;
    }
    return 0;
}

// The error a failed transfer counts as.
wxHTTPEx::Error ErrorOf(CURLcode code, const Transfer& transfer)
{
    if (transfer.tooLarge)
        return wxHTTPEx::TooLargeError;
    if (transfer.stopped)
        return wxHTTPEx::StoppedError;
    switch (code)
    {
    case CURLE_OK:
        return wxHTTPEx::NoError;
    case CURLE_HTTP_RETURNED_ERROR:
        return wxHTTPEx::StatusError;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return wxHTTPEx::ConnectionError;
    default:
        return wxHTTPEx::TransferError;
    }
}

// Inflates a zlib or gzip stream (told apart by its header); false for a
// damaged stream or one that inflates beyond the reply limit.
bool Inflate(const std::vector<unsigned char>& packed, std::string& text)
{
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return false;
    stream.next_in = const_cast<unsigned char*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    std::vector<unsigned char> buffer(64 * 1024);
    int status = Z_OK;
    while (status == Z_OK)
    {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        text.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        if (text.size() > wxHTTPEx::ReplyLimit)
            break;
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            break;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

void ShowIssue(const wxString& text)
{
    wxMessageBox(text, "Message", wxOK | wxCENTRE);
}

struct MultiDeleter
{
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

// The host of a full address ("scheme://host[:port]/path"), as the wait's
// window names it.
wxString HostOf(const wxString& address)
{
    wxString rest = address.AfterFirst(':');
    while (rest.StartsWith("/"))
        rest.Remove(0, 1);
    return rest.BeforeFirst('/').BeforeFirst(':');
}

// How long a wait goes before its window with Cancel shows, and how long
// one look at the sockets may last before the windows get their turn.
constexpr std::chrono::milliseconds QuietWait{400};
constexpr int SocketSlice = 20;

// Runs the transfer of the easy handle, asking the wait before each look
// at the sockets whether to go on; the transfer's result, or
// CURLE_ABORTED_BY_CALLBACK once the wait says stop.
CURLcode Perform(CURL* easy, const std::function<bool()>& goOn)
{
    MultiHandle multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running > 0)
    {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
        {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0)
            break;
        if (!goOn())
        {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl_multi_poll(multi.get(), nullptr, 0, SocketSlice, nullptr);
    }
    if (running == 0)
    {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
                result = message->data.result;
    }
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}
} // namespace

// While a request waits on the GUI thread, the program's windows go on
// painting, and after a moment a window tells what is waited for, with a
// Cancel button. The other windows take no input meanwhile, so nothing the
// user does can start another request or close what this one's caller
// holds. Off the GUI thread a wait only counts.
class wxHTTPEx::Wait
{
public:
    explicit Wait(const wxString& host)
        : host(host), gui(wxTheApp != nullptr && wxTheApp->IsGUI() && wxThread::IsMain()),
          start(std::chrono::steady_clock::now())
    {
        // The windows paint, but what the program posted to itself waits
        // until the exchange is over: it may act on what the caller holds.
        if (gui && depth++ == 0)
            wxTheApp->SuspendProcessingOfPendingEvents();
    }
    ~Wait()
    {
        window.reset();
        if (gui && --depth == 0)
            wxTheApp->ResumeProcessingOfPendingEvents();
    }
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    // Gives the windows their turn; false once the user cancelled. A wait
    // whose caller shows progress of its own shows no window.
    bool Tick(bool mayShowWindow = true)
    {
        if (!gui || cancelled)
            return !cancelled;
        if (!window && mayShowWindow && std::chrono::steady_clock::now() - start >= QuietWait)
        {
            wxWindow* active = wxGetActiveWindow();
            window = std::make_unique<wxProgressDialog>(
                wxGetTranslation(ApplicationName),
                wxString::Format(CatalogueFormatText("Waiting for %s..."), host), 100,
                active != nullptr ? wxGetTopLevelParent(active) : nullptr,
                wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        }
        if (window)
            // Pulsing lets the window and the others paint and the Cancel
            // button be pressed.
            cancelled = !window->Pulse();
        else
        {
            wxEventLoopGuarantor loop;
            if (wxEventLoopBase* active = wxEventLoopBase::GetActive())
                active->YieldFor(wxEVT_CATEGORY_UI);
        }
        return !cancelled;
    }
    // Waits the time out, giving the windows their turn meanwhile; false
    // once the user cancelled.
    bool Pause(std::chrono::milliseconds pause)
    {
        const auto end = std::chrono::steady_clock::now() + pause;
        while (std::chrono::steady_clock::now() < end)
        {
            if (!Tick())
                return false;
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                std::chrono::milliseconds(SocketSlice), end - std::chrono::steady_clock::now()));
        }
        return Tick();
    }
    bool Cancelled() const { return cancelled; }

private:
    static wxString CatalogueFormatText(const char* english)
    {
        return wxString(
            TrustedFormat(wxGetTranslation(english).ToStdWstring(), wxString(english).ToStdWstring()));
    }

    // Waits in progress on the GUI thread, one inside another.
    static inline int depth = 0;

    wxString host;
    const bool gui;
    const std::chrono::steady_clock::time_point start;
    std::unique_ptr<wxProgressDialog> window;
    bool cancelled = false;
};

wxHTTPEx::wxHTTPEx()
{
    InitializeCurl();
}

wxHTTPEx::~wxHTTPEx() = default;

bool wxHTTPEx::ConnectWithRetry(const wxString& host, uint16_t port, bool)
{
    if (connected)
        return true;
    this->host = host;
    this->port = port;
    timeout = ConnectTimeout;
    while (true)
    {
        {
            // One wait for a whole cycle of attempts: its window stays up
            // from one attempt to the next.
            Wait wait(host);
            for (int failed = 0; failed < AttemptsPerCycle; ++failed)
            {
                if (AttemptConnect(wait))
                    return connected = true;
                // The user gave up waiting: no question, the request fails.
                if (wait.Cancelled())
                    return false;
                const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(PauseAfterFailure);
                if (pauseHook)
                    pauseHook(pause);
                else if (!wait.Pause(pause))
                    return false;
            }
        }
        if (!AskRetry())
            return false;
    }
}

bool wxHTTPEx::AskRetry()
{
    wxMessageDialog question(nullptr, GetRetryMessage(), _("Connection Failed"), wxYES_NO | wxNO_DEFAULT);
    return question.ShowModal() == wxID_YES;
}

wxString wxHTTPEx::GetRetryMessage()
{
    return _("Connection attempt failed, retry?");
}

void wxHTTPEx::SetHeader(const wxString& name, const wxString& value)
{
    if (value.empty())
        headers.erase(name.Lower());
    else
        headers[name.Lower()] = {name, value};
}

wxString wxHTTPEx::GetHeader(const wxString& name) const
{
    auto found = headers.find(name.Lower());
    return found == headers.end() ? wxString() : found->second.second;
}

void wxHTTPEx::SetContentType(const wxString& value)
{
    SetHeader("Content-Type", value);
}

void wxHTTPEx::SetFormContentType()
{
    SetContentType("application/x-www-form-urlencoded");
}

void wxHTTPEx::AddPostField(const wxString& name, const wxString& value)
{
    if (!postBuffer.empty())
        postBuffer += '&';
    postBuffer += name.utf8_string();
    postBuffer += '=';
    postBuffer += wxString(UrlEncode(value.ToStdWstring())).utf8_string();
}

wxString wxHTTPEx::GetResponseText(const wxString& path)
{
    std::string bytes;
    try
    {
        if (!Fetch(AddressOf(path), [&bytes](const char* data, size_t count)
                   {
                       bytes.append(data, count);
                       return true;
                   }))
            return wxString();
    }
    catch (const std::exception&)
    {
        ShowIssue("An Issue...");
        return wxString();
    }
    try
    {
        return wxString::FromUTF8(bytes.data(), bytes.size());
    }
    catch (const std::exception&)
    {
        ShowIssue("A later issue...");
        return wxString();
    }
}

bool wxHTTPEx::ReadChunks(std::string& bytes, const wxString& path, wxGauge* gauge)
{
    // The reply arrives in pieces of any size; it is taken in chunks of
    // ChunkSize bytes as they fill, the last one possibly shorter.
    std::string pending;
    auto takeChunk = [&](size_t length)
    {
        const size_t zero = pending.find('\0');
        bytes.append(pending, 0, std::min(length, zero));
        pending.erase(0, length);
        if (gauge != nullptr)
        {
            gauge->Pulse();
            gauge->Update();
        }
    };
    const bool complete = Fetch(AddressOf(path), [&](const char* data, size_t count)
                                {
                                    pending.append(data, count);
                                    while (pending.size() >= ChunkSize)
                                        takeChunk(ChunkSize);
                                    return true;
                                });
    if (!complete)
        return false;
    if (!pending.empty())
        takeChunk(pending.size());
    if (gauge != nullptr)
        gauge->Refresh();
    return true;
}

void wxHTTPEx::ReadReply(wxString& out, const wxString& path, wxGauge* gauge)
{
    std::string bytes;
    if (ReadChunks(bytes, path, gauge))
        out += wxString::FromUTF8(bytes.data(), bytes.size());
}

void wxHTTPEx::ReadCompressedReply(wxString& out, const wxString& path, wxGauge* gauge)
{
    std::string bytes;
    if (!ReadChunks(bytes, path, gauge))
        return;
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    int size = Base64DecodedSize(static_cast<int>(text.length()));
    std::vector<unsigned char> packed(static_cast<size_t>(size) + 1);
    if (!Base64DecodeTextToBuffer(text, packed.data(), size))
        return;
    packed.resize(static_cast<size_t>(size));
    std::string inflated;
    if (Inflate(packed, inflated))
        out += wxString::FromUTF8(inflated.data(), inflated.size());
}

bool wxHTTPEx::Fetch(const wxString& address, const Sink& sink, const Progress& progress)
{
    error = NoError;
    responseCode = 0;
    EasyHandle handle(curl_easy_init());
    if (!handle)
    {
        error = TransferError;
        return false;
    }
    const std::string url = address.utf8_string();
    Prepare(handle.get(), url);

    HeaderList list;
    // No "Expect: 100-continue" round before a long body.
    list.reset(curl_slist_append(list.release(), "Expect:"));
    for (const auto& [key, header] : headers)
        list.reset(curl_slist_append(list.release(), (header.first + ": " + header.second).utf8_string().c_str()));
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, list.get());
    if (!postBuffer.empty())
    {
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, postBuffer.c_str());
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBuffer.size()));
    }

    Transfer transfer;
    transfer.sink = &sink;
    transfer.progress = &progress;
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, WriteReply);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, ReportProgress);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
    // A transfer that stalls longer than the time-out fails, as the
    // socket's time-out of a blocking client would.
    curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeout.count()));

    // A caller that shows its own progress is asked instead of a window
    // of the wait's own.
    Wait wait(HostOf(address));
    const CURLcode code = Perform(handle.get(),
                                  [&]
                                  {
                                      if (progress)
                                      {
                                          if (!progress())
                                          {
                                              transfer.stopped = true;
                                              return false;
                                          }
                                          return wait.Tick(false);
                                      }
                                      if (!wait.Tick())
                                      {
                                          transfer.stopped = true;
                                          return false;
                                      }
                                      return true;
                                  });
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &responseCode);
    error = ErrorOf(code, transfer);
    return error == NoError;
}

void wxHTTPEx::Prepare(void* handle, const std::string& address) const
{
    const char* protocols = secureOnly ? "https" : "http,https";
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::chrono::milliseconds(timeout).count()));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, static_cast<const char*>(trustFile.utf8_str()));
    const std::string agent =
        wxString(std::wstring(ApplicationName) + L"/" + FormatVersionTriple(ApplicationVersion, L".")).utf8_string();
    curl_easy_setopt(handle, CURLOPT_USERAGENT, agent.c_str());
}

bool wxHTTPEx::AttemptConnect(Wait& wait)
{
    EasyHandle handle(curl_easy_init());
    if (!handle || host.empty())
    {
        error = ConnectionError;
        return false;
    }
    Prepare(handle.get(), AddressOf("/").utf8_string());
    curl_easy_setopt(handle.get(), CURLOPT_CONNECT_ONLY, 1L);
    const CURLcode code = Perform(handle.get(), [&wait] { return wait.Tick(); });
    error = code == CURLE_OK ? NoError : (wait.Cancelled() ? StoppedError : ConnectionError);
    return code == CURLE_OK;
}

wxString wxHTTPEx::AddressOf(const wxString& path) const
{
    return wxString::Format("%s://%s:%u%s", scheme, host, static_cast<unsigned>(port), path);
}

void wxHTTPEx::Close()
{
    connected = false;
}

void wxHTTPEx::SetTrustFile(const wxString& path)
{
    trustFile = path;
}

wxHTTPEx::Pause wxHTTPEx::SetPause(Pause pause)
{
    Pause previous = std::move(pauseHook);
    pauseHook = std::move(pause);
    return previous;
}
