#pragma once

// What the request server's tests share: a document manager over the
// program's documents with a stand-in view that draws a fixed picture, a
// configuration in a scratch folder whose file folder is a scratch folder
// too, a plain frame that routes the socket events to the server as the
// main frame does, and a client on the loopback address.

#include "document/core/tqDoc.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/undo/tqDocUndo.h"
#include "document/variables/tqVariable.h"
#include "export/tqExportView.h"
#include "geometry/engine/EngineFacade.h"
#include "links/socket/tqSocketServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <fcntl.h>
#include <poll.h>
#include <vector>
#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>

// A draw view's stand-in: a light grey picture of 120 by 80 pixels, and
// a count of the times it was brought forward.
class StandInFigureView : public wxView, public tqExportView
{
public:
    bool OnCreate(wxDocument*, long) override { return true; }
    void OnDraw(wxDC*) override {}
    tqDoc* GetDoc() const override { return dynamic_cast<tqDoc*>(GetDocument()); }
    wxString GetExportBaseName() const override { return "figure"; }
    void RenderImage(wxImage& image, int, int, const wxRect&) override
    {
        image.Create(120, 80);
        image.SetRGB(wxRect(0, 0, 120, 80), 200, 200, 200);
    }
    void ExportImageToFile(const wxString&, int, int, wxDataObjectComposite*, const wxRect&) override {}
    void DrawFigure(bzDC&) override {}
    void AddDrawingToComposite(wxDataObjectComposite&) override {}
    void ShowInFrame() override { ++shown; }

    int shown = 0;

    wxDECLARE_DYNAMIC_CLASS(StandInFigureView);
};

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

// A manager over the program's documents viewed by the stand-in, a scratch
// configuration and file folder, and a frame routing the socket events.
class LinksStage : public testing::Test
{
public:
    LinksStage()
    {
        InitCategoryDefaults(32);
        if (wxImage::FindHandler(wxBITMAP_TYPE_JPEG) == nullptr)
            wxImage::AddHandler(new wxJPEGHandler());
        scratch = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/links");
        wxRemoveFile(scratch);
        wxFileName::Mkdir(scratch);
        folder = scratch + "/files";
        wxFileName::Mkdir(folder);
        delete wxConfigBase::Set(new wxFileConfig("Quorrin", "", scratch + "/settings.ini", "",
                                                  wxCONFIG_USE_LOCAL_FILE));
        wxConfigBase::Get()->Write("/Socket/Folder", folder);
        manager = std::make_unique<wxDocManager>();
        new wxDocTemplate(manager.get(), "Quorrin Files", "*.qv", "", "qv", "QV Doc", "QV View",
                          CLASSINFO(tqDoc), CLASSINFO(StandInFigureView));
        frame = new wxFrame(nullptr, wxID_ANY, "links", wxDefaultPosition, wxSize(320, 200));
        frame->Bind(wxEVT_SOCKET, [this](wxSocketEvent&) { if (server) server->Accept(); },
                    tqSocketServer::ListenerId);
        frame->Bind(wxEVT_SOCKET, [this](wxSocketEvent& event) { if (server) server->OnInput(event); },
                    tqSocketServer::ConnectionId);
        frame->Show();
    }

    ~LinksStage() override
    {
        server.reset();
        for (wxDocument* document : manager->GetDocumentsVector())
            document->Modify(false);
        manager->CloseDocuments(true);
        manager.reset();
        frame->Destroy();
        LoopbackClient::Pump(10);
        delete wxConfigBase::Set(nullptr);
        wxFileName::Rmdir(scratch, wxPATH_RMDIR_RECURSIVE);
    }

    // Starts the server on a free port of the address the configuration
    // gives.
    void StartServer()
    {
        wxIPV4address address;
        ASSERT_TRUE(tqSocketServer::ListeningAddress(1, address));
        address.Service(0);
        server = std::make_unique<tqSocketServer>(frame, address, wxSOCKET_NONE);
        ASSERT_TRUE(server->IsListening());
        ASSERT_NE(server->Port(), 0);
    }

    tqDoc* NewDocument()
    {
        auto* document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        EXPECT_NE(document, nullptr);
        return document;
    }

    // The named variables with their values, made as one step.
    static void SetVariables(tqDoc* document, const std::vector<std::pair<std::wstring, double>>& values)
    {
        tqDocUndo step(document, "Variables");
        std::vector<SymScalar> table;
        for (const auto& [name, value] : values)
            table.push_back(SymScalar(name, ZRReal(value)));
        document->GetEngine()->SetVariables(table);
        document->GetVariables().SyncFromEngine();
        step.unchanged = false;
    }

    // The document's first step records its starting state as well; a
    // step of its own keeps that out of the entries a test counts.
    static void StartHistory(tqDoc* document)
    {
        tqDocUndo step(document, "Start");
        step.unchanged = false;
    }

    // The labels of the document's undo history.
    static std::vector<wxString> History(tqDoc* document)
    {
        std::vector<wxString> labels;
        for (const wxObject* object : document->GetCommandProcessor()->GetCommands())
            labels.push_back(static_cast<const wxCommand*>(object)->GetName());
        return labels;
    }

    wxString InFolder(const wxString& name) const { return folder + "/" + name; }

    wxString scratch;
    wxString folder;
    std::unique_ptr<wxDocManager> manager;
    wxFrame* frame = nullptr;
    std::unique_ptr<tqSocketServer> server;
};
