#include "repository/store/wxHTTPEx.h"

#include "platform/ProgramVersion.h"
#include "platform/UrlEncode.h"
#include "widgets/Base64.h"

#include <curl/curl.h>
#include <zlib.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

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
} // namespace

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
        for (int failed = 0; failed < AttemptsPerCycle; ++failed)
        {
            if (AttemptConnect())
                return connected = true;
            const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(PauseAfterFailure);
            if (pauseHook)
                pauseHook(pause);
            else
                std::this_thread::sleep_for(pause);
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

    const CURLcode code = curl_easy_perform(handle.get());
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

bool wxHTTPEx::AttemptConnect()
{
    EasyHandle handle(curl_easy_init());
    if (!handle || host.empty())
    {
        error = ConnectionError;
        return false;
    }
    Prepare(handle.get(), AddressOf("/").utf8_string());
    curl_easy_setopt(handle.get(), CURLOPT_CONNECT_ONLY, 1L);
    const CURLcode code = curl_easy_perform(handle.get());
    error = code == CURLE_OK ? NoError : ConnectionError;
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
