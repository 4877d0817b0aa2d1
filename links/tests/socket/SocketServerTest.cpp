// The request server through a real client on the loopback address: framing
// of requests in pieces, several requests per connection, the reply's wire
// form, requests it refuses, peers that leave mid-request and the listening
// address.

#include "links/socket/SocketReply.h"
#include "links/socket/SocketRequestFraming.h"
#include "links/tests/LinksTestStage.h"

#include <wx/fileconf.h>

namespace
{
class SocketServer : public LinksStage
{
protected:
    void SetUp() override
    {
        StartServer();
        document = NewDocument();
        ASSERT_NE(document, nullptr);
        SetVariables(document, {{L"b", 1}, {L"a", 2.5}});
    }

    tqDoc* document = nullptr;
};

const std::string InputsRequest = Request("Mathematica", "Get Inputs");

TEST_F(SocketServer, ARequestInPiecesIsAnsweredOnceComplete)
{
    for (size_t piece : {size_t(1), size_t(7), size_t(300)})
    {
        SCOPED_TRACE(piece);
        LoopbackClient client(server->Port());
        ASSERT_TRUE(client.Connected());
        const std::string request = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + InputsRequest;
        for (size_t at = 0; at < request.size(); at += piece)
        {
            // Nothing comes back before the end tag is complete.
            EXPECT_EQ(client.ReceiveFor(at == 0 ? 20 : 2), "");
            client.Send(request.substr(at, piece));
        }
        EXPECT_EQ(client.Receive(5), "{a,b}");
    }
}

TEST_F(SocketServer, ACharacterSplitBetweenPiecesArrivesWhole)
{
    LoopbackClient client(server->Port());
    const std::string alpha = "\xCE\xB1";
    const std::string request = Request("Maple", "Get Input", "exprname=\"" + alpha + "\"");
    const size_t split = request.find(alpha) + 1;
    client.Send(request.substr(0, split));
    client.ReceiveFor(50);
    client.Send(request.substr(split));
    EXPECT_EQ(client.Receive(16), "Input not found.");
    // The name reached the document: with a variable of that name it is
    // found.
    SetVariables(document, {{std::wstring(1, wchar_t(0x3B1)), 3}});
    client.Send(request.substr(0, split));
    client.ReceiveFor(50);
    client.Send(request.substr(split));
    EXPECT_EQ(client.Receive(8), "3.000000");
}

TEST_F(SocketServer, RequestsWrittenAtOnceAreAnsweredInOrderOnTheirConnection)
{
    LoopbackClient first(server->Port());
    LoopbackClient second(server->Port());
    first.Send(InputsRequest + "\n" + Request("Maple", "Get Input", "exprname=\"a\"") + InputsRequest);
    EXPECT_EQ(first.Receive(5 + 8 + 5), "{a,b}2.500000{a,b}");
    EXPECT_EQ(second.ReceiveFor(50), "");
    EXPECT_EQ(second.Exchange(Request("Maple", "Get Inputs"), 5), "[a,b]");
    // The first connection is still served.
    EXPECT_EQ(first.Exchange(InputsRequest, 5), "{a,b}");
}

TEST_F(SocketServer, RefusedRequests)
{
    const std::pair<std::string, std::string> cases[] = {
        {Request("maple", "Get Inputs"), "Invalid Request"},
        {"<command type=\"Get Inputs\"></command>", "Invalid Request"},
        {Request("Maple", "Get inputs"), "Invalid Request"},
        {Request("Maple", ""), "Invalid Request"},
        {"<cmd source=\"Maple\" type=\"Get Inputs\"></cmd></command>", "Invalid XML"},
        {"not xml</command>", "Invalid XML"},
        // The reply the command left before the parse failed stands.
        {"<command source=\"Maple\" type=\"Get Inputs\"/></command>", "[a,b]"},
        {"</command>", "Invalid XML"},
    };
    LoopbackClient client(server->Port());
    for (const auto& [request, reply] : cases)
        EXPECT_EQ(client.Exchange(request, reply.size()), reply) << request;
}

TEST_F(SocketServer, APeerThatLeavesMidRequestGetsNoReplyAndLeavesNothing)
{
    {
        LoopbackClient client(server->Port());
        client.Send(InputsRequest.substr(0, 30));
        client.ReceiveFor(50);
        EXPECT_EQ(server->ConnectionCount(), 1u);
        EXPECT_EQ(server->PendingBytes(), 30u);
    }
    LoopbackClient::Pump(100);
    for (int i = 0; i < 50 && server->ConnectionCount() > 0; ++i)
        LoopbackClient::Pump(10);
    EXPECT_EQ(server->ConnectionCount(), 0u);
    EXPECT_EQ(server->PendingBytes(), 0u);
    // The next connection's request is read from its own start.
    LoopbackClient next(server->Port());
    EXPECT_EQ(next.Exchange(InputsRequest, 5), "{a,b}");
}

TEST_F(SocketServer, APeerThatNeverEndsItsRequestIsCutOff)
{
    LoopbackClient client(server->Port());
    client.Send("<command source=\"Maple\" type=\"Get Inputs\">");
    const std::string block(1024 * 1024, 'x');
    for (size_t sent = 0; sent <= SocketRequestFraming::MaxPendingBytes; sent += block.size())
    {
        client.Send(block);
        if (server->ConnectionCount() == 0)
            break;
    }
    for (int i = 0; i < 100 && server->ConnectionCount() > 0; ++i)
        LoopbackClient::Pump(10);
    EXPECT_EQ(server->ConnectionCount(), 0u);
}

TEST(SocketReply, WireForm)
{
    const std::pair<wxString, std::string> cases[] = {
        {"C:\\data\\a.qv", "C:\\\\data\\\\a.qv"},
        {wxString("a") + wxUniChar(0xA0) + "b", "a b"},
        {wxString("caf") + wxUniChar(0xE9), "caf\xE9"},
        {wxString("x") + wxUniChar(0x3B1), "The requested value contains invalid characters."},
        {"", ""},
    };
    for (const auto& [reply, bytes] : cases)
        EXPECT_EQ(EncodeSocketReply(reply), bytes) << reply;
}

TEST_F(SocketServer, RepliesTravelInTheirWireForm)
{
    ASSERT_TRUE(document->OnSaveDocument(InFolder("a b.qv")));
    LoopbackClient client(server->Port());
    const std::string files = "[\"" + std::string(folder.ToStdString()) + "/a b.qv\"]";
    EXPECT_EQ(client.Exchange(Request("Maple", "Get Files"), files.size()), files);
    SetVariables(document, {{L"caf\u00e9", 1}, {L"x\u00a0y", 1}});
    EXPECT_EQ(client.Exchange(Request("Maple", "Get Inputs"), 10), "[caf\xE9,x y]");
    SetVariables(document, {{L"\u03c9x", 1}});
    EXPECT_EQ(client.Exchange(Request("MathML", "Get Inputs"), 48), "The requested value contains invalid characters.");
}

TEST(SocketFraming, RequestsEndAtTheirEndTag)
{
    SocketRequestFraming framing;
    std::string request;
    EXPECT_TRUE(framing.Append("<command/></comm", 16));
    EXPECT_FALSE(framing.Next(request));
    EXPECT_TRUE(framing.Append("and>\n<command></command>", 24));
    ASSERT_TRUE(framing.Next(request));
    EXPECT_EQ(request, "<command/></command>");
    ASSERT_TRUE(framing.Next(request));
    EXPECT_EQ(request, "\n<command></command>");
    EXPECT_FALSE(framing.Next(request));
    EXPECT_EQ(framing.PendingSize(), 0u);
}

// Listening on the loopback address only, unless the setting widens it: a
// connection to the machine's other address is refused, then accepted.
class ListeningAddress : public LinksStage
{
protected:
    // An IPv4 address of this machine that is not a loopback one; empty
    // when it has none.
    static std::string OtherAddress()
    {
        wxIPV4address address;
        address.Hostname(wxGetFullHostName());
        std::string ip = address.IPAddress().ToStdString();
        if (ip.rfind("127.", 0) == 0 || ip == "0.0.0.0")
        {
            // The host name may be bound to a loopback address; ask the
            // routing table which address reaches the outside.
            int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in target{};
            target.sin_family = AF_INET;
            target.sin_port = htons(9);
            inet_pton(AF_INET, "192.0.2.200", &target.sin_addr);
            sockaddr_in local{};
            socklen_t length = sizeof(local);
            ip.clear();
            if (::connect(probe, reinterpret_cast<sockaddr*>(&target), sizeof(target)) == 0 &&
                ::getsockname(probe, reinterpret_cast<sockaddr*>(&local), &length) == 0)
            {
                char text[INET_ADDRSTRLEN] = {};
                inet_ntop(AF_INET, &local.sin_addr, text, sizeof(text));
                ip = text;
            }
            ::close(probe);
        }
        return ip;
    }
};

TEST_F(ListeningAddress, OtherHostsOnlyWhenAllowed)
{
    const std::string other = OtherAddress();
    ASSERT_FALSE(other.empty()) << "this machine has no address besides the loopback one";
    NewDocument();
    StartServer();
    {
        LoopbackClient remote(server->Port(), other.c_str());
        EXPECT_FALSE(remote.Connected());
        LoopbackClient local(server->Port());
        EXPECT_EQ(local.Exchange(Request("Maple", "Get Inputs"), 16), "No inputs found.");
    }
    server.reset();
    wxConfigBase::Get()->Write("/Socket/AllowRemote", true);
    StartServer();
    LoopbackClient remote(server->Port(), other.c_str());
    ASSERT_TRUE(remote.Connected());
    EXPECT_EQ(remote.Exchange(Request("Maple", "Get Inputs"), 16), "No inputs found.");
}
} // namespace
