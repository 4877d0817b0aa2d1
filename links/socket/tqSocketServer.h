#pragma once

#include "links/socket/SocketRequestFraming.h"

#include <map>
#include <memory>
#include <string>
#include <wx/socket.h>

class tqSocketXMLHandler;
class wxEvtHandler;
class wxIPV4address;

// Lets an outside algebra system drive the program over TCP: each
// connection sends requests, one XML element "command" each, and gets one
// reply per request, in order, on that connection. Everything runs on the
// GUI thread in the socket events that the frame (the event handler given
// at creation) routes here: identifier ListenerId to Accept, ConnectionId to
// OnInput. Reads never wait for a slow peer.
class tqSocketServer
{
public:
    static constexpr int ListenerId = 100;
    static constexpr int ConnectionId = 101;
    // The most bytes one read takes.
    static constexpr size_t ChunkSize = 64 * 1024;

    tqSocketServer(wxEvtHandler* frame, const wxSockAddress& address, wxSocketFlags flags);
    ~tqSocketServer();
    tqSocketServer(const tqSocketServer&) = delete;
    tqSocketServer& operator=(const tqSocketServer&) = delete;

    // The address to listen on at the port: the loopback address, or every
    // interface when the configuration's "/Socket/AllowRemote" is true.
    // False for a port outside 1 to 65535.
    static bool ListeningAddress(int port, wxIPV4address& address);

    void Listen(wxEvtHandler* frame, const wxSockAddress& address, wxSocketFlags flags);
    bool IsListening() const;
    // The port the server listens on; 0 when it does not.
    unsigned short Port() const;
    // The address it listens on; false when it does not.
    bool GetLocal(wxIPV4address& address) const;

    void Accept();
    void OnInput(wxSocketEvent& event);

    // Every no-break space as a blank.
    static wxString NormaliseSpaces(const wxString& text);
    // The reply's bytes to one complete request (SocketRequestFraming):
    // the command's reply, "Invalid Request" for an unknown source or
    // type, "Invalid XML" when no request element started.
    static std::string AnswerRequest(tqSocketXMLHandler& handler, const std::string& request);

    // The number of open connections and the bytes they keep unanswered.
    size_t ConnectionCount() const { return connections.size(); }
    size_t PendingBytes() const;

private:
    struct Connection
    {
        SocketRequestFraming framing;
        // The reply being written.
        std::string outgoing;
        bool lost = false;
    };

    // Reads what the connection has without waiting; false when it sent too
    // much without a complete request and was closed.
    bool ReadAvailable(wxSocketBase* socket, Connection& connection);
    // Answers every complete request of every connection, in order.
    void ServeRequests();
    void Send(wxSocketBase* socket, Connection& connection);
    void Drop(wxSocketBase* socket);

    std::shared_ptr<tqSocketXMLHandler> handler;
    std::unique_ptr<wxSocketServer> listener;
    wxEvtHandler* frame = nullptr;
    std::map<wxSocketBase*, Connection> connections;
    // A command may show a modal question, during which further socket
    // events arrive; they only read, and the outer call answers.
    bool serving = false;
};
