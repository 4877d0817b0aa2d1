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
#include "links/tests/LoopbackClient.h"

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
