#include "links/socket/tqSocketServer.h"

#include "links/socket/SocketReply.h"
#include "links/socket/tqSocketXMLHandler.h"
#include "xml/tqXMLParser.h"

#include <vector>
#include <wx/config.h>
#include <wx/intl.h>

tqSocketServer::tqSocketServer(wxEvtHandler* frame, const wxSockAddress& address, wxSocketFlags flags)
    : handler(std::make_shared<tqSocketXMLHandler>())
{
    Listen(frame, address, flags);
}

tqSocketServer::~tqSocketServer()
{
    for (auto& [socket, connection] : connections)
        socket->Destroy();
    connections.clear();
    if (listener)
        listener->Notify(false);
}

bool tqSocketServer::ListeningAddress(int port, wxIPV4address& address)
{
    if (port <= 0 || port > 65535)
        return false;
    bool allowRemote = false;
    if (wxConfigBase* config = wxConfigBase::Get(false))
        config->Read("/Socket/AllowRemote", &allowRemote, false);
    const bool host = allowRemote ? address.AnyAddress() : address.Hostname("127.0.0.1");
    return host && address.Service(static_cast<unsigned short>(port));
}

void tqSocketServer::Listen(wxEvtHandler* eventHandler, const wxSockAddress& address, wxSocketFlags flags)
{
    frame = eventHandler;
    listener = std::make_unique<wxSocketServer>(address, flags | wxSOCKET_REUSEADDR);
    listener->SetEventHandler(*frame, ListenerId);
    listener->SetNotify(wxSOCKET_CONNECTION_FLAG);
    listener->Notify(true);
}

bool tqSocketServer::IsListening() const
{
    return listener && listener->IsOk();
}

unsigned short tqSocketServer::Port() const
{
    wxIPV4address local;
    return GetLocal(local) ? local.Service() : 0;
}

bool tqSocketServer::GetLocal(wxIPV4address& address) const
{
    return IsListening() && listener->GetLocal(address);
}

size_t tqSocketServer::PendingBytes() const
{
    size_t bytes = 0;
    for (const auto& [socket, connection] : connections)
        bytes += connection.framing.PendingSize();
    return bytes;
}

void tqSocketServer::Accept()
{
    if (!IsListening())
        return;
    wxSocketBase* socket = listener->Accept(false);
    if (socket == nullptr)
        return;
    socket->SetFlags(wxSOCKET_NOWAIT);
    socket->SetEventHandler(*frame, ConnectionId);
    socket->SetNotify(wxSOCKET_INPUT_FLAG | wxSOCKET_LOST_FLAG);
    socket->Notify(true);
    connections[socket];
}

void tqSocketServer::OnInput(wxSocketEvent& event)
{
    wxSocketBase* socket = event.GetSocket();
    const auto found = connections.find(socket);
    if (found == connections.end())
        return;
    Connection& connection = found->second;
    switch (event.GetSocketEvent())
    {
    case wxSOCKET_INPUT:
        if (!ReadAvailable(socket, connection))
            return;
        break;
    case wxSOCKET_LOST:
        // A request the peer did not finish is dropped with it.
        connection.lost = true;
        if (!serving)
            Drop(socket);
        return;
    default:
        return;
    }
    ServeRequests();
}

bool tqSocketServer::ReadAvailable(wxSocketBase* socket, Connection& connection)
{
    std::vector<char> buffer(ChunkSize);
    for (;;)
    {
        socket->Read(buffer.data(), static_cast<wxUint32>(buffer.size()));
        const wxUint32 count = socket->LastCount();
        if (count == 0)
            return true;
        if (!connection.framing.Append(buffer.data(), count))
        {
            connection.lost = true;
            if (!serving)
                Drop(socket);
            return false;
        }
        if (count < buffer.size())
            return true;
    }
}

void tqSocketServer::ServeRequests()
{
    if (serving)
        return;
    serving = true;
    bool answered = true;
    while (answered)
    {
        answered = false;
        for (auto& [socket, connection] : connections)
        {
            std::string request;
            if (connection.lost || !connection.framing.Next(request))
                continue;
            connection.outgoing += AnswerRequest(*handler, request);
            // The command may have run a modal loop that changed the map;
            // look the connection up again before using it.
            const auto still = connections.find(socket);
            if (still != connections.end() && !still->second.lost)
                Send(socket, still->second);
            answered = true;
            break;
        }
    }
    serving = false;
    std::vector<wxSocketBase*> lost;
    for (auto& [socket, connection] : connections)
        if (connection.lost)
            lost.push_back(socket);
    for (wxSocketBase* socket : lost)
        Drop(socket);
}

std::string tqSocketServer::AnswerRequest(tqSocketXMLHandler& handler, const std::string& request)
{
    handler.SetReply(wxString());
    {
        // The parser holds its handlers shared; this one outlives it.
        tqXMLParser parser;
        parser.RegisterHandler(L"command", std::shared_ptr<tqXMLHandler>(&handler, [](tqXMLHandler*) {}));
        parser.ParseString(SocketRequestFraming::Decode(request));
    }
    wxString reply = handler.GetReply();
    if (reply.empty())
        reply = _("Invalid XML");
    return EncodeSocketReply(reply);
}

void tqSocketServer::Send(wxSocketBase* socket, Connection& connection)
{
    if (connection.outgoing.empty())
        return;
    socket->Write(connection.outgoing.data(), static_cast<wxUint32>(connection.outgoing.size()));
    connection.outgoing.erase(0, socket->LastCount());
    if (connection.outgoing.empty() || (socket->Error() && socket->LastError() != wxSOCKET_WOULDBLOCK))
        return;
    // A reply larger than the socket's buffer: the rest is written while
    // the toolkit goes on processing events (its events come back here
    // only to read, as serving is set).
    socket->SetFlags(wxSOCKET_WAITALL);
    socket->Write(connection.outgoing.data(), static_cast<wxUint32>(connection.outgoing.size()));
    socket->SetFlags(wxSOCKET_NOWAIT);
    connection.outgoing.clear();
}

void tqSocketServer::Drop(wxSocketBase* socket)
{
    connections.erase(socket);
    socket->Destroy();
}

wxString tqSocketServer::NormaliseSpaces(const wxString& text)
{
    wxString normal = text;
    normal.Replace(wxString(wxUniChar(0xA0)), " ");
    return normal;
}
