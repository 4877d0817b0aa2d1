#pragma once

// A client of the request server on the loopback address, as an outside
// algebra system is one: plain sockets, bytes written as given and replies
// read without blocking while the toolkit's event loop runs the server.

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <wx/evtloop.h>

// A client of the server on 127.0.0.1 that writes bytes as given and reads
// without blocking while the toolkit's event loop runs the server.
class LoopbackClient
{
public:
    explicit LoopbackClient(unsigned short port, const char* host = "127.0.0.1")
    {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, host, &address.sin_addr);
        connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    }
    ~LoopbackClient() { Close(); }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool Connected() const { return connected; }

    // A port of the loopback address that nothing listens on now, for a
    // server the test starts; 0 when none could be found.
    static int FreePort()
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        const bool bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                           ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        ::close(probe);
        return bound ? ntohs(address.sin_port) : 0;
    }

    void Send(const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size())
        {
            const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0)
                sent += static_cast<size_t>(n);
            else
                Pump(1);
        }
    }

    // Runs the event loop until the received bytes number at least count,
    // or the time passes; answers what arrived.
    std::string Receive(size_t count, int milliseconds = 10000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (received.size() < count && std::chrono::steady_clock::now() < end)
        {
            Pump(5);
            ReadAvailable();
        }
        std::string taken = received.substr(0, std::min(count, received.size()));
        received.erase(0, taken.size());
        return taken;
    }

    // Runs the event loop until the received bytes hold the ending, or the
    // time passes; answers what arrived up to and with it (everything when
    // it never came).
    std::string ReceiveThrough(const std::string& ending, int milliseconds = 10000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (received.find(ending) == std::string::npos && std::chrono::steady_clock::now() < end)
        {
            Pump(5);
            ReadAvailable();
        }
        const size_t at = received.find(ending);
        const size_t taken = at == std::string::npos ? received.size() : at + ending.size();
        std::string through = received.substr(0, taken);
        received.erase(0, taken);
        return through;
    }

    // Everything that arrives while the loop runs for the time.
    std::string ReceiveFor(int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end)
        {
            Pump(5);
            ReadAvailable();
        }
        std::string taken;
        taken.swap(received);
        return taken;
    }

    // A request and its reply, which is expected to be that long.
    std::string Exchange(const std::string& request, size_t replyLength)
    {
        Send(request);
        return Receive(replyLength);
    }

    void Close()
    {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }

    static void Pump(int milliseconds)
    {
        wxEventLoopBase* running = wxEventLoopBase::GetActive();
        if (running != nullptr)
        {
            running->DispatchTimeout(milliseconds);
            return;
        }
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        loop.DispatchTimeout(milliseconds);
    }

private:
    void ReadAvailable()
    {
        char buffer[4096];
        for (;;)
        {
            const ssize_t n = ::recv(socket, buffer, sizeof(buffer), 0);
            if (n <= 0)
                return;
            received.append(buffer, static_cast<size_t>(n));
        }
    }

    int socket = -1;
    bool connected = false;
    std::string received;
};

// The request element for the source, type and further attributes.
inline std::string Request(const std::string& source, const std::string& type,
                           const std::string& attributes = std::string(), const std::string& text = std::string())
{
    return "<command source=\"" + source + "\" type=\"" + type + "\"" + (attributes.empty() ? "" : " ") +
           attributes + ">" + text + "</command>";
}

