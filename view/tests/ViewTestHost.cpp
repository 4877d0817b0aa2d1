#include "view/tests/ViewTestHost.h"

#include "widgets/tqStatusBar.h"

#include <wx/docview.h>
#include <wx/statusbr.h>

namespace
{
// A document parent frame that can let go of its manager before the
// manager goes, since the frame outlives it until the next idle time.
class DocumentFrame : public wxDocParentFrame
{
public:
    using wxDocParentFrame::wxDocParentFrame;
    void ForgetManager() { m_docManager = nullptr; }
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override
    {
        return tqStatusBar::Make(this, number, style, id, name);
    }
};

// As the program's frame, the frames make the program's status bar.
class PlainFrame : public wxFrame
{
public:
    using wxFrame::wxFrame;
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override
    {
        return tqStatusBar::Make(this, number, style, id, name);
    }
};

wxFrame* MakeFrame(wxDocManager* manager)
{
    const wxString title = "Quorrin view test";
    if (manager)
        return new DocumentFrame(manager, nullptr, wxID_ANY, title, wxPoint(0, 0), wxSize(640, 480));
    return new PlainFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), wxSize(640, 480));
}
}

ViewTestHost::ViewTestHost() : ViewTestHost(nullptr) {}

ViewTestHost::ViewTestHost(wxDocManager* manager)
    : frame(MakeFrame(manager)), notebook(new wxNotebook(frame, wxID_ANY))
{
    // As the program's frame makes its bar: of the program's kind and
    // style, the frame that paints behind it with the theme's font and
    // colours as its own.
    frame->CreateStatusBar(3, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE);
    frame->SetOwnFont(frame->GetFont());
    frame->SetOwnForegroundColour(frame->GetForegroundColour());
    frame->SetOwnBackgroundColour(frame->GetBackgroundColour());
    frame->Show();
    frame->Raise();
    tqViewHost::Install(this);
}

ViewTestHost::~ViewTestHost()
{
    tqViewHost::Install(nullptr);
    frame->Destroy();
}

bool ViewTestHost::AddPage(wxWindow* page, const wxString& title)
{
    return notebook->AddPage(page, title, true);
}

bool ViewTestHost::RemovePage(wxWindow* page)
{
    const int index = notebook->FindPage(page);
    return index != wxNOT_FOUND && notebook->RemovePage(index);
}

bool ViewTestHost::SelectPage(wxWindow* page)
{
    const int index = notebook->FindPage(page);
    if (index == wxNOT_FOUND)
        return false;
    notebook->SetSelection(index);
    return true;
}

bool ViewTestHost::SetPageTitle(wxWindow* page, const wxString& title)
{
    const int index = notebook->FindPage(page);
    return index != wxNOT_FOUND && notebook->SetPageText(index, title);
}

void ViewTestHost::SetStatusField(int field, const wxString& text)
{
    SetStatusBarField(frame->GetStatusBar(), field, text);
}

void ViewTestHost::NotifyToolPanel(const wxString& panelName, int code, int kind)
{
    notifications.push_back({panelName, code, kind});
}

void ViewTestHost::OnDocumentUpdateEvent(wxCommandEvent& event)
{
    documentUpdates.push_back({event.GetEventObject(), event.GetInt()});
}

void ViewTestHost::ForgetDocumentManager()
{
    if (auto* documentFrame = dynamic_cast<DocumentFrame*>(frame))
        documentFrame->ForgetManager();
}

wxString ViewTestHost::GetStatusField(int field) const
{
    return frame->GetStatusBar()->GetStatusText(field);
}

std::vector<ViewTestHost::Notification> ViewTestHost::NotificationsTo(const wxString& panel) const
{
    std::vector<Notification> sent;
    for (const Notification& notification : notifications)
        if (notification.panel == panel)
            sent.push_back(notification);
    return sent;
}
