#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the tests of the program's HTTP
// client: a thread on an ephemeral port that answers one connection at a
// time, records every request it reads and answers each with the next
// scripted reply (or the default one when the script is used up). A reply
// may wait before it is sent or close the connection without an answer;
// RefusedPort gives a port on which nobody listens.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class LoopbackHttpServer
{
public:
    struct Request
    {
        std::string method;
        // Everything after the host: the script path and the query.
        std::string target;
        // Header names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;

        std::string Header(const std::string& name) const
        {
            auto found = headers.find(name);
            return found == headers.end() ? std::string() : found->second;
        }
    };

    struct Reply
    {
        int status = 200;
        std::string body;
        std::string contentType = "text/xml; charset=utf-8";
        // How long the server waits before it answers.
        std::chrono::milliseconds delay{0};
        // Closes the connection after reading the request, answering nothing.
        bool closeWithoutAnswer = false;
        // Announces a length other than the body's (a broken-off reply), when
        // not negative.
        long long announcedLength = -1;
        // Sends the body in pieces of this size (all at once when 0) with the
        // pause between them: a slow download.
        size_t pieceSize = 0;
        std::chrono::milliseconds piecePause{0};
        // Holds the answer back until the test sets the flag (or the server
        // stops; after a minute at most, so that a client that never lets
        // the test go on cannot hang the run).
        std::shared_ptr<std::atomic<bool>> heldUntil;
        // Called on the server's thread once the request is read, before
        // the answer is held or sent.
        std::function<void()> onRequest;
    };

    LoopbackHttpServer()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int reuse = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address = LoopbackAddress(0);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        worker = std::thread([this] { Serve(); });
    }

    ~LoopbackHttpServer()
    {
        stopping = true;
        worker.join();
        ::close(listener);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t Port() const { return port; }
    // "http://127.0.0.1:<port>".
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

    // Queues a reply for the next request.
    void Answer(Reply reply)
    {
        std::lock_guard<std::mutex> lock(mutex);
        script.push_back(std::move(reply));
    }
    void Answer(const std::string& body, int status = 200)
    {
        Reply reply;
        reply.body = body;
        reply.status = status;
        Answer(std::move(reply));
    }
    // The reply once the script is used up: by default 404 with no body.
    void AnswerByDefault(Reply reply)
    {
        std::lock_guard<std::mutex> lock(mutex);
        fallback = std::move(reply);
    }

    std::vector<Request> Requests() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }
    size_t RequestCount() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return requests.size();
    }
    // Connections accepted, with or without a request in them.
    size_t ConnectionCount() const { return connections; }
    // Replies sent in full.
    size_t AnswerCount() const { return answers; }
    // Waits until the server has accepted at least this many connections
    // (the client's connect returns before the server's accept): false when
    // they have not come within a few seconds.
    bool WaitForConnections(size_t count) const
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (connections < count)
        {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // A port on 127.0.0.1 that refuses connections: bound for a moment and
    // released without listening.
    static uint16_t RefusedPort()
    {
        int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = LoopbackAddress(0);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }

private:
    static sockaddr_in LoopbackAddress(uint16_t port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    // Waits up to the time for the socket to become readable, checking the
    // stop flag every 50 ms.
    bool WaitReadable(int socket, std::chrono::milliseconds limit) const
    {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!stopping && std::chrono::steady_clock::now() < end)
        {
            pollfd entry{socket, POLLIN, 0};
            if (::poll(&entry, 1, 50) > 0)
                return true;
        }
        return false;
    }

    void Serve()
    {
        while (!stopping)
        {
            if (!WaitReadable(listener, std::chrono::milliseconds(100)))
                continue;
            int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            ++connections;
            Handle(connection);
            ::close(connection);
        }
    }

    // Reads until the headers are complete and the announced body has
    // arrived; false when the client closed first (a connect-only probe).
    bool ReadRequest(int connection, Request& request)
    {
        std::string data;
        size_t headerEnd = std::string::npos;
        size_t bodyLength = 0;
        char buffer[8192];
        while (true)
        {
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength)
                break;
            if (!WaitReadable(connection, std::chrono::seconds(10)))
                return false;
            ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0)
                return false;
            data.append(buffer, static_cast<size_t>(count));
            if (headerEnd == std::string::npos)
            {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos)
                {
                    ParseHead(data.substr(0, headerEnd), request);
                    std::string length = request.Header("content-length");
                    bodyLength = length.empty() ? 0 : std::stoul(length);
                }
            }
        }
        request.body = data.substr(headerEnd + 4, bodyLength);
        return true;
    }

    static void ParseHead(const std::string& head, Request& request)
    {
        size_t lineEnd = head.find("\r\n");
        std::string line = head.substr(0, lineEnd);
        size_t first = line.find(' ');
        size_t second = line.find(' ', first + 1);
        request.method = line.substr(0, first);
        request.target = line.substr(first + 1, second - first - 1);
        while (lineEnd != std::string::npos)
        {
            size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            std::string header = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
            size_t colon = header.find(':');
            if (colon == std::string::npos)
                continue;
            std::string name = header.substr(0, colon);
            for (char& character : name)
                character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
            size_t valueStart = header.find_first_not_of(' ', colon + 1);
            request.headers[name] = valueStart == std::string::npos ? std::string() : header.substr(valueStart);
        }
    }

    static const char* ReasonPhrase(int status)
    {
        switch (status)
        {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
        }
    }

    void Handle(int connection)
    {
        Request request;
        if (!ReadRequest(connection, request))
            return;
        Reply reply;
        {
            std::lock_guard<std::mutex> lock(mutex);
            requests.push_back(request);
            if (!script.empty())
            {
                reply = std::move(script.front());
                script.pop_front();
            }
            else
                reply = fallback;
        }
        if (reply.onRequest)
            reply.onRequest();
        auto end = std::chrono::steady_clock::now() + reply.delay;
        while (!stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto heldEnd = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (reply.heldUntil && !*reply.heldUntil && !stopping &&
               std::chrono::steady_clock::now() < heldEnd)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (reply.closeWithoutAnswer || stopping)
            return;
        long long length = reply.announcedLength >= 0 ? reply.announcedLength
                                                      : static_cast<long long>(reply.body.size());
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) +
                           "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " +
                           std::to_string(length) + "\r\nConnection: close\r\n\r\n";
        SendAll(connection, head);
        const size_t piece = reply.pieceSize == 0 ? std::max<size_t>(reply.body.size(), 1) : reply.pieceSize;
        for (size_t start = 0; start < reply.body.size() && !stopping; start += piece)
        {
            if (start > 0)
                std::this_thread::sleep_for(reply.piecePause);
            if (!SendAll(connection, reply.body.substr(start, piece)))
                return;
        }
        ++answers;
        ::shutdown(connection, SHUT_WR);
        // Lets the client read everything before the socket closes.
        WaitReadable(connection, std::chrono::seconds(2));
    }

    static bool SendAll(int connection, const std::string& data)
    {
        size_t sent = 0;
        while (sent < data.size())
        {
            ssize_t count = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return false;
            sent += static_cast<size_t>(count);
        }
        return true;
    }

    int listener = -1;
    uint16_t port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<size_t> connections{0};
    std::atomic<size_t> answers{0};
    mutable std::mutex mutex;
    std::deque<Reply> script;
    Reply fallback{404, "", "text/plain"};
    std::vector<Request> requests;
    std::thread worker;
};
