#include "widgets/wxTabbedToolBar.h"

#include <wx/notebook.h>
#include <wx/panel.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxTabbedToolBar, wxToolBar);

wxBEGIN_EVENT_TABLE(wxTabbedToolBar, wxToolBar)
    EVT_SIZE(wxTabbedToolBar::OnSize)
wxEND_EVENT_TABLE()

wxTabbedToolBar::wxTabbedToolBar(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style, const wxString& name)
    : wxToolBar(parent, id, position, size, style, name)
{
}

wxNotebook* wxTabbedToolBar::GetNotebook()
{
    if (!notebook)
    {
        hostPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
        notebook = new wxNotebook(hostPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
        notebook->SetPageSize(wxSize(320, 54));
    }
    return notebook;
}

void wxTabbedToolBar::LayoutNotebook()
{
    wxNotebook* book = GetNotebook();
    const int width = GetParent() ? GetParent()->GetSize().x : GetSize().x;
    book->SetPageSize(wxSize(width, pageHeight));
    SetToolBitmapSize(wxSize(toolWidth, book->GetSize().y));
    for (size_t page = 0; page < book->GetPageCount(); ++page)
        book->GetPage(page)->Move(0, 0);
}

void wxTabbedToolBar::OnSize(wxSizeEvent& event)
{
    LayoutNotebook();
    event.Skip();
}
