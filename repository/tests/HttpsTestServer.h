#pragma once

// An HTTPS server on 127.0.0.1 for the tests of the update check: OpenSSL's
// own "s_server -WWW" (Debian "openssl") serving the files of a scratch
// folder, its certificate issued for 127.0.0.1 by a test authority made at
// start. A request's path and query name the file that answers it, so a
// test that writes the reply under the exact request path also checks that
// path. Clients trust the authority through TrustFile; another authority,
// made alongside, trusts nothing of this server.

#include "repository/tests/LoopbackHttpServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <wx/filename.h>

class HttpsTestServer
{
public:
    HttpsTestServer()
    {
        folder = std::string(wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/https").fn_str());
        ::unlink(folder.c_str());
        ::mkdir(folder.c_str(), 0700);
        ::mkdir((folder + "/www").c_str(), 0700);
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        const std::string authority = " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign";
        std::ofstream(folder + "/ext.cnf") << "subjectAltName=IP:127.0.0.1\n";
        ready = Run("openssl req -x509" + ec + "-keyout ca.key -out ca.pem -subj '/CN=Quorrin Test Authority' -days 2" +
                    authority) &&
                Run("openssl req -x509" + ec + "-keyout other.key -out other.pem -subj '/CN=Other Authority' -days 2" +
                    authority) &&
                Run("openssl req" + ec + "-keyout server.key -out server.csr -subj /CN=127.0.0.1") &&
                Run("openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem "
                    "-days 2 -extfile ext.cnf");
        if (ready)
            ready = Start();
    }

    ~HttpsTestServer()
    {
        if (server > 0)
        {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // Whether the authority, the certificate and the server came up.
    bool Ready() const { return ready; }
    uint16_t Port() const { return port; }
    // "https://127.0.0.1:<port>".
    std::string Address() const { return "https://127.0.0.1:" + std::to_string(port); }
    // The test authority's certificate, and one of an authority that never
    // signed anything of this server.
    std::string TrustFile() const { return folder + "/ca.pem"; }
    std::string ForeignTrustFile() const { return folder + "/other.pem"; }

    // Serves the text as the answer to the path (with its query), which
    // starts with "/"; its folders are made.
    void Serve(const std::string& pathAndQuery, const std::string& text) const
    {
        const std::string file = folder + "/www" + pathAndQuery;
        for (size_t slash = file.find('/', folder.size() + 5); slash != std::string::npos;
             slash = file.find('/', slash + 1))
            ::mkdir(file.substr(0, slash).c_str(), 0700);
        std::ofstream(file, std::ios::binary) << text;
    }
    // Answers the path no more (the server then answers with a text that is
    // no XML).
    void Withdraw(const std::string& pathAndQuery) const { ::unlink((folder + "/www" + pathAndQuery).c_str()); }

private:
    bool Run(const std::string& command) const
    {
        return std::system(("cd '" + folder + "' && " + command + " >/dev/null 2>&1").c_str()) == 0;
    }

    bool Start()
    {
        port = LoopbackHttpServer::RefusedPort();
        const std::string accept = "127.0.0.1:" + std::to_string(port);
        const std::string certificate = folder + "/server.pem";
        const std::string key = folder + "/server.key";
        const std::string www = folder + "/www";
        server = ::fork();
        if (server == 0)
        {
            if (::chdir(www.c_str()) != 0)
                ::_exit(126);
            const int quiet = ::open("/dev/null", O_RDWR);
            ::dup2(quiet, 0);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execlp("openssl", "openssl", "s_server", "-WWW", "-quiet", "-accept", accept.c_str(), "-cert",
                     certificate.c_str(), "-key", key.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (server < 0)
            return false;
        // Up once it accepts a connection.
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            int probe = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool up = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(probe);
            if (up)
                return true;
            if (::waitpid(server, nullptr, WNOHANG) == server)
            {
                server = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::string folder;
    uint16_t port = 0;
    pid_t server = -1;
    bool ready = false;
};
