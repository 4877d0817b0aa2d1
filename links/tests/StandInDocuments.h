#pragma once

// The documents the request server's tests and fuzz target work on: a
// document manager over the program's documents viewed by a stand-in for
// the draw view, and a configuration in a scratch folder whose file folder
// ("/Socket/Folder") is a scratch folder too.

#include "document/core/tqDoc.h"
#include "document/properties/CategoryDefaults.h"
#include "export/tqExportView.h"

#include <memory>
#include <wx/config.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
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
    bool RenderImage(wxImage& image, int, int, const wxRect&) override
    {
        image.Create(120, 80);
        image.SetRGB(wxRect(0, 0, 120, 80), 200, 200, 200);
        return true;
    }
    bool ExportImageToFile(const wxString&, int, int, wxDataObjectComposite*, const wxRect&) override
    {
        return false;
    }
    bool DrawFigure(bzDC&) override { return false; }
    void AddDrawingToComposite(wxDataObjectComposite&) override {}
    void ShowInFrame() override { ++shown; }

    int shown = 0;

    wxDECLARE_DYNAMIC_CLASS(StandInFigureView);
};

class StandInDocuments
{
public:
    StandInDocuments()
    {
        InitCategoryDefaults(32);
        if (wxImage::FindHandler(wxBITMAP_TYPE_JPEG) == nullptr)
            wxImage::AddHandler(new wxJPEGHandler());
        scratch = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/links");
        wxRemoveFile(scratch);
        wxFileName::Mkdir(scratch);
        folder = scratch + "/files";
        wxFileName::Mkdir(folder);
        previousConfig = wxConfigBase::Set(new wxFileConfig("Quorrin", "", scratch + "/settings.ini", "",
                                                            wxCONFIG_USE_LOCAL_FILE));
        wxConfigBase::Get()->Write("/Socket/Folder", folder);
        manager = std::make_unique<wxDocManager>();
        new wxDocTemplate(manager.get(), "Quorrin Files", "*.qv", "", "qv", "QV Doc", "QV View",
                          CLASSINFO(tqDoc), CLASSINFO(StandInFigureView));
    }
    virtual ~StandInDocuments()
    {
        CloseDocuments();
        manager.reset();
        delete wxConfigBase::Set(previousConfig);
        wxFileName::Rmdir(scratch, wxPATH_RMDIR_RECURSIVE);
    }
    StandInDocuments(const StandInDocuments&) = delete;
    StandInDocuments& operator=(const StandInDocuments&) = delete;

    // Closes every document without asking about its changes.
    void CloseDocuments()
    {
        for (wxDocument* document : manager->GetDocumentsVector())
            document->Modify(false);
        manager->CloseDocuments(true);
    }

    tqDoc* NewDocument() { return dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW)); }

    wxString InFolder(const wxString& name) const { return folder + "/" + name; }

    wxString scratch;
    wxString folder;
    std::unique_ptr<wxDocManager> manager;

private:
    wxConfigBase* previousConfig = nullptr;
};
