#pragma once

// What the request server's tests share: the stand-in documents, a plain
// frame that routes the socket events to the server as the main frame
// does, and a client on the loopback address.

#include "document/core/tqDoc.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/undo/tqDocUndo.h"
#include "document/variables/tqVariable.h"
#include "export/tqExportView.h"
#include "geometry/engine/EngineFacade.h"
#include "links/socket/tqSocketServer.h"
#include "links/tests/LoopbackClient.h"
#include "links/tests/StandInDocuments.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>

// The stand-in documents and a frame routing the socket events.
class LinksStage : public testing::Test, public StandInDocuments
{
public:
    LinksStage()
    {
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
        CloseDocuments();
        frame->Destroy();
        LoopbackClient::Pump(10);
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
        tqDoc* document = StandInDocuments::NewDocument();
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

    wxFrame* frame = nullptr;
    std::unique_ptr<tqSocketServer> server;
};
