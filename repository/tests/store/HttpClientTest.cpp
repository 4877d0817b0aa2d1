// The HTTP client against a loopback server: the request it sends, how it
// reads replies, its retry cycles and its limits.

#include "repository/store/tqRepositoryHTTPConnection.h"
#include "repository/store/wxHTTPEx.h"
#include "repository/tests/HttpTestSupport.h"
#include "repository/tests/LoopbackHttpServer.h"
#include "widgets/Base64.h"
#include "widgets/tqCustomDialog.h"

#include <gtest/gtest.h>

#include "dialogs/tests/ModalDriver.h"

#include <zlib.h>

#include <memory>
#include <wx/frame.h>
#include <wx/gauge.h>

namespace
{
// A gauge that counts its pulses.
class CountingGauge : public wxGauge
{
public:
    explicit CountingGauge(wxWindow* parent) : wxGauge(parent, wxID_ANY, 100) {}
    void Pulse() override
    {
        ++pulses;
        wxGauge::Pulse();
    }
    int pulses = 0;
};

// A client whose question is answered by the test, counting how often it
// was asked.
class ScriptedClient : public wxHTTPEx
{
public:
    bool AskRetry() override
    {
        ++asked;
        return asked <= yesAnswers;
    }
    int asked = 0;
    int yesAnswers = 0;
};

bool ConnectTo(wxHTTPEx& client, const LoopbackHttpServer& server)
{
    return client.ConnectWithRetry("127.0.0.1", server.Port());
}

std::string Compress(const std::string& text, bool gzip)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

TEST(HttpClient, FormFieldsMakeAPost)
{
    LoopbackHttpServer server;
    server.Answer("done");
    wxHTTPEx client;
    ASSERT_TRUE(ConnectTo(client, server));
    client.SetFormContentType();
    client.AddPostField("a", "x y");
    client.AddPostField("b", "1");
    EXPECT_EQ(client.GetResponseText("/form.php?mode=1"), "done");
    ASSERT_EQ(server.RequestCount(), 1u);
    const LoopbackHttpServer::Request request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/form.php?mode=1");
    EXPECT_EQ(request.body, "a=x%20y&b=1");
    EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
}

TEST(HttpClient, NoFieldsMakeAGetWithTheHeadersSet)
{
    LoopbackHttpServer server;
    server.Answer("<reply/>");
    wxHTTPEx client;
    ASSERT_TRUE(ConnectTo(client, server));
    client.SetContentType("text/xml");
    client.SetHeader("X-Extra", "1");
    client.SetHeader("x-extra", "2");
    wxString out = "kept ";
    client.ReadReply(out, "/list.php", nullptr);
    EXPECT_EQ(out, "kept <reply/>");
    ASSERT_EQ(server.RequestCount(), 1u);
    const LoopbackHttpServer::Request request = server.Requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.body, "");
    EXPECT_EQ(request.Header("content-type"), "text/xml");
    EXPECT_EQ(request.Header("x-extra"), "2");
    EXPECT_EQ(client.GetHeader("X-EXTRA"), "2");
}

TEST(HttpClient, ReplyArrivesInChunksAndWhole)
{
    std::string body;
    for (int index = 0; index < 4500; ++index)
        body += static_cast<char>('a' + index % 26);
    LoopbackHttpServer server;
    server.Answer(body);
    wxFrame frame(nullptr, wxID_ANY, "gauge");
    auto* gauge = new CountingGauge(&frame);
    wxHTTPEx client;
    ASSERT_TRUE(ConnectTo(client, server));
    wxString out;
    client.ReadReply(out, "/big", gauge);
    EXPECT_EQ(out, wxString(body));
    // 2000, 2000 and 500 bytes.
    EXPECT_EQ(gauge->pulses, 3);
}

TEST(HttpClient, ZeroByteEndsItsChunk)
{
    // Chunk one is cut at its zero byte; chunk two arrives whole; chunk
    // three is cut again.
    std::string body(4500, 'x');
    body[100] = '\0';
    body.replace(2000, 3, "abc");
    body[4100] = '\0';
    LoopbackHttpServer server;
    server.Answer(body);
    wxHTTPEx client;
    ASSERT_TRUE(ConnectTo(client, server));
    wxString out;
    client.ReadReply(out, "/zero", nullptr);
    const std::string expected = std::string(100, 'x') + "abc" + std::string(1997, 'x') + std::string(100, 'x');
    EXPECT_EQ(out, wxString(expected));
}

class CompressedReply : public testing::TestWithParam<bool>
{
};

TEST_P(CompressedReply, Inflates)
{
    const std::string text = "<figures><figure id=\"1\"><name>Circle \xC3\xA9</name></figure></figures>";
    const std::string packed = Compress(text, GetParam());
    LoopbackHttpServer server;
    server.Answer(Base64EncodeBytes(reinterpret_cast<const unsigned char*>(packed.data()),
                                    static_cast<int>(packed.size()))
                      .utf8_string());
    wxHTTPEx client;
    ASSERT_TRUE(ConnectTo(client, server));
    wxString out;
    client.ReadCompressedReply(out, "/packed", nullptr);
    EXPECT_EQ(out, wxString::FromUTF8(text));
}

INSTANTIATE_TEST_SUITE_P(ZlibAndGzip, CompressedReply, testing::Values(false, true));

TEST(HttpClient, DamagedCompressedReplyLeavesOutUnchanged)
{
    LoopbackHttpServer server;
    server.Answer("bm90IGEgemxpYiBzdHJlYW0=");
    wxHTTPEx client;
    ASSERT_TRUE(ConnectTo(client, server));
    wxString out = "before";
    client.ReadCompressedReply(out, "/packed", nullptr);
    EXPECT_EQ(out, "before");
}

TEST(HttpClient, ErrorStatusLeavesOutUnchanged)
{
    LoopbackHttpServer server;
    server.Answer("<error/>", 500);
    wxHTTPEx client;
    ASSERT_TRUE(ConnectTo(client, server));
    wxString out = "before";
    client.ReadReply(out, "/fails", nullptr);
    EXPECT_EQ(out, "before");
    EXPECT_EQ(client.GetError(), wxHTTPEx::StatusError);
    EXPECT_EQ(client.GetResponseCode(), 500);
    EXPECT_EQ(client.GetResponseText("/fails"), "");
}

TEST(HttpClient, ReplyBeyondTheLimitIsAnError)
{
    LoopbackHttpServer server;
    server.Answer(std::string(wxHTTPEx::ReplyLimit + 1024 * 1024, 'x'));
    wxHTTPEx client;
    ASSERT_TRUE(ConnectTo(client, server));
    wxString out;
    client.ReadReply(out, "/huge", nullptr);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(client.GetError(), wxHTTPEx::TooLargeError);
}

TEST(HttpClient, BrokenOffReplyIsAnError)
{
    LoopbackHttpServer server;
    LoopbackHttpServer::Reply reply;
    reply.body = "<partial";
    reply.announcedLength = 5000;
    server.Answer(reply);
    wxHTTPEx client;
    ASSERT_TRUE(ConnectTo(client, server));
    wxString out;
    client.ReadReply(out, "/short", nullptr);
    EXPECT_TRUE(out.empty());
    EXPECT_NE(client.GetError(), wxHTTPEx::NoError);
}

TEST(HttpClient, ConnectIsOneAttemptWhenTheServerListens)
{
    LoopbackHttpServer server;
    CountedPauses pauses;
    ScriptedClient client;
    ASSERT_TRUE(ConnectTo(client, server));
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(pauses.count, 0);
    EXPECT_EQ(client.asked, 0);
    // Connected already: no new attempt. The server counts the first
    // connection once its thread has accepted it.
    ASSERT_TRUE(server.WaitForConnections(1));
    const size_t connections = server.ConnectionCount();
    EXPECT_TRUE(ConnectTo(client, server));
    EXPECT_EQ(server.ConnectionCount(), connections);
    EXPECT_EQ(server.RequestCount(), 0u);
}

struct RetryCase
{
    const char* what;
    int yesAnswers;
    int pauses;
    int asked;
};

class RetryCycles : public testing::TestWithParam<RetryCase>
{
};

TEST_P(RetryCycles, FiveAttemptsThenTheQuestion)
{
    CountedPauses pauses;
    ScriptedClient client;
    client.yesAnswers = GetParam().yesAnswers;
    EXPECT_FALSE(client.ConnectWithRetry("127.0.0.1", LoopbackHttpServer::RefusedPort()));
    EXPECT_EQ(pauses.count, GetParam().pauses);
    EXPECT_EQ(pauses.last, std::chrono::milliseconds(1000));
    EXPECT_EQ(client.asked, GetParam().asked);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(client.GetError(), wxHTTPEx::ConnectionError);
}

INSTANTIATE_TEST_SUITE_P(Answers, RetryCycles,
                         testing::Values(RetryCase{"No", 0, 5, 1}, RetryCase{"YesThenNo", 1, 10, 2},
                                         RetryCase{"YesTwiceThenNo", 2, 15, 3}),
                         [](const testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.what); });

TEST(HttpClient, RealPausesAgainstARefusedPortThenNo)
{
    wxHTTPEx client;
    ExpectMessageBox question("Connection attempt failed, retry?", "Connection Failed", wxID_NO);
    wxTEST_DIALOG(
        {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(client.ConnectWithRetry("127.0.0.1", LoopbackHttpServer::RefusedPort()));
            const auto waited = std::chrono::steady_clock::now() - start;
            EXPECT_GE(waited, std::chrono::milliseconds(4900));
        },
        question);
}

TEST(RepositoryConnection, RetryMessageNamesTheService)
{
    tqRepositoryHTTPConnection gallery;
    EXPECT_TRUE(gallery.GetRetryMessage().Contains("unable to connect to the Figure Gallery."));
    EXPECT_TRUE(gallery.GetRetryMessage().Contains("browse the entire Figure Gallery online"));
    EXPECT_FALSE(gallery.GetRetryMessage().Contains("Lonnimar"));
    tqRepositoryHTTPConnection repository;
    repository.useRepositoryService = true;
    const wxString message = repository.GetRetryMessage();
    EXPECT_TRUE(message.StartsWith("<p>Quorrin is unable to connect to the Lonnimar. <br/>Please make sure:"));
    EXPECT_TRUE(message.Contains("allow Quorrin to access the internet"));
    EXPECT_TRUE(message.Contains("<p>Would you like to try to connect again?</p>"));
    EXPECT_TRUE(message.Contains("browse the entire Lonnimar online at:<br><a href=\"https://"));
    EXPECT_FALSE(message.Contains("Figure Gallery"));
}

TEST(RepositoryConnection, ConnectsToTheConfiguredServiceAndAsksInItsBox)
{
    LoopbackHttpServer server;
    server.Answer("ok");
    OnlineConfiguration configuration;
    configuration.Write("/Online/RepositoryAddress", server.Address());
    configuration.Write("/Online/GalleryAddress",
                        wxString::Format("http://127.0.0.1:%u", LoopbackHttpServer::RefusedPort()));

    tqRepositoryHTTPConnection repository;
    repository.useRepositoryService = true;
    ASSERT_TRUE(repository.Connect());
    EXPECT_EQ(repository.GetResponseText("/lonnimarAccess.php?mode=test"), "ok");

    // The gallery refuses: after five attempts the program's box asks, and
    // its second button ("No") gives up.
    CountedPauses pauses;
    tqRepositoryHTTPConnection gallery;
    wxString title;
    ModalDriver driver({[&](wxDialog& dialog) { title = dialog.GetTitle(); }}, tqCustomDialog::SecondButtonId);
    driver.Arm();
    EXPECT_FALSE(gallery.Connect());
    EXPECT_TRUE(driver.Ended());
    EXPECT_EQ(title, "Connection Error");
    EXPECT_EQ(pauses.count, 5);
}

} // namespace
