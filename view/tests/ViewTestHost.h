#pragma once

#include "view/core/tqViewHost.h"

#include <wx/frame.h>
#include <wx/notebook.h>

#include <map>
#include <vector>

// A main frame for the view's tests: a real frame with a document notebook
// and a three-field status bar, which records what the views tell the tool
// panels. It installs itself as the host for as long as it lives.
class wxDocManager;

class ViewTestHost : public tqViewHost
{
public:
    struct Notification
    {
        wxString panel;
        int code;
        int kind;
        bool operator==(const Notification&) const = default;
    };

    ViewTestHost();
    // With a document manager the frame is the toolkit's document parent
    // frame, which offers every command to the manager and its active view
    // first, as the program's main frame does.
    explicit ViewTestHost(wxDocManager* manager);
    // The document frame stops consulting the manager, which is going.
    void ForgetDocumentManager();
    ~ViewTestHost() override;

    wxWindow* GetFrameWindow() override { return frame; }
    wxWindow* GetNotebook() override { return notebook; }
    wxSize GetNotebookClientSize() override { return notebook->GetClientSize(); }
    bool AddPage(wxWindow* page, const wxString& title) override;
    bool RemovePage(wxWindow* page) override;
    bool SelectPage(wxWindow* page) override;
    bool SetPageTitle(wxWindow* page, const wxString& title) override;
    void SetStatusField(int field, const wxString& text) override;
    void NotifyToolPanel(const wxString& panelName, int code, int kind) override;
    void SetConflictResolution(bool on) override { conflictResolution.push_back(on); }
    void OnDocumentUpdateEvent(wxCommandEvent& event) override;
    bool HasMouseCapture() override { return frameHasCapture; }
    wxHelpControllerBase* GetHelpController() override { return nullptr; }
    void PushEventHandler(wxEvtHandler* handler) override { frame->PushEventHandler(handler); }
    bool RemoveEventHandler(wxEvtHandler* handler) override { return frame->RemoveEventHandler(handler); }
    std::map<wxString, int> GetLanguages() override { return languages; }
    tqMathLink* GetMathLink() override { return mathLink; }

    wxString GetStatusField(int field) const;
    // The notifications sent to the named panel, oldest first.
    std::vector<Notification> NotificationsTo(const wxString& panel) const;

    wxFrame* frame;
    wxNotebook* notebook;
    std::vector<Notification> notifications;
    // What the frame was told of conflict resolution, in order.
    std::vector<bool> conflictResolution;
    struct DocumentUpdate
    {
        wxObject* document;
        int code;
        bool operator==(const DocumentUpdate&) const = default;
    };
    std::vector<DocumentUpdate> documentUpdates;
    bool frameHasCapture = false;
    std::map<wxString, int> languages;
    // The application's link, when a test gives the frame one.
    tqMathLink* mathLink = nullptr;
};
