#include "view/tests/ViewTestHost.h"

#include <wx/statusbr.h>

ViewTestHost::ViewTestHost()
    : frame(new wxFrame(nullptr, wxID_ANY, "Quorrin view test", wxPoint(0, 0), wxSize(640, 480))),
      notebook(new wxNotebook(frame, wxID_ANY))
{
    frame->CreateStatusBar(3);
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
    frame->SetStatusText(text, field);
}

void ViewTestHost::NotifyToolPanel(const wxString& panelName, int code, int kind)
{
    notifications.push_back({panelName, code, kind});
}

void ViewTestHost::OnDocumentUpdateEvent(wxCommandEvent& event)
{
    documentUpdates.push_back({event.GetEventObject(), event.GetInt()});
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
