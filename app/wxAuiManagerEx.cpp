#include "app/wxAuiManagerEx.h"

wxAuiPaneInfo& wxAuiManagerEx::FindPaneById(int id)
{
    static wxAuiPaneInfo nullPane;
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (panes[i].window != nullptr && panes[i].window->GetId() == id)
            return panes[i];
    nullPane = wxAuiPaneInfo();
    return nullPane;
}

wxAuiNotebookEx::wxAuiNotebookEx(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style)
    : wxAuiNotebook(parent, id, position, size, style)
{
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &wxAuiNotebookEx::VetoWhileLocked, this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &wxAuiNotebookEx::VetoWhileLocked, this);
}

bool wxAuiNotebookEx::AddPageWithImage(wxWindow* page, const wxString& caption, bool select, int image)
{
    const bool known = image >= 0 && image < GetImageCount();
    return wxAuiNotebook::AddPage(page, caption, select, known ? GetBitmapBundle(image) : wxBitmapBundle());
}

bool wxAuiNotebookEx::SetPageImage(size_t page, int image)
{
    if (page >= GetPageCount() || image < 0 || image >= GetImageCount())
        return false;
    return SetPageBitmap(page, GetBitmapBundle(image));
}

void wxAuiNotebookEx::VetoWhileLocked(wxAuiNotebookEvent& event)
{
    if (locked)
        event.Veto();
    else
        event.Skip();
}
