#include "app/wxAuiManagerEx.h"

#include <wx/aui/dockart.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

void wxAuiManagerEx::HideHint()
{
    if (auto* frame = wxDynamicCast(GetManagedWindow(), wxFrame))
        if (wxStatusBar* bar = frame->GetStatusBar())
        {
            bar->Refresh(true);
            bar->Update();
        }
    wxAuiManager::HideHint();
}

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

wxAuiPaneInfo& wxAuiManagerEx::FindPane(const wxString& name)
{
    static wxAuiPaneInfo nullPane;
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (panes[i].name == name)
            return panes[i];
    nullPane = wxAuiPaneInfo();
    return nullPane;
}

bool wxAuiManagerEx::LoadLayout(const wxString& layout, bool update)
{
    const bool loaded = LoadPerspective(layout, update);
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        panes[i].caption = wxGetTranslation(panes[i].name);
    return loaded;
}

void wxAuiManagerEx::UpdateAndRescue()
{
    Update();
    wxWindow* managed = GetManagedWindow();
    // A window not yet on the screen has no screen places to compare.
    if (managed == nullptr || !managed->IsShownOnScreen())
        return;
    wxRect frame(managed->GetScreenPosition(), managed->GetSize());
    int step = 20;
    if (wxAuiDockArt* art = GetArtProvider())
    {
        step = art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE) + art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
        frame.height -= step;
    }
    int floated = 0;
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
    {
        wxAuiPaneInfo& pane = panes[i];
        if (!pane.IsShown() || pane.IsFloating() || pane.window == nullptr)
            continue;
        const wxRect place(pane.window->ClientToScreen(wxPoint(0, 0)), pane.window->GetSize());
        if (place.Intersects(frame))
            continue;
        pane.Float().FloatingPosition(frame.x, frame.y + step * floated);
        ++floated;
    }
    if (floated > 0)
        Update();
}

wxAuiNotebookEx::wxAuiNotebookEx(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style)
    : wxAuiNotebook(parent, id, position, size, style)
{
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, &wxAuiNotebookEx::OnPageVeto, this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &wxAuiNotebookEx::OnPageVeto, this);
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

void wxAuiNotebookEx::OnPageVeto(wxAuiNotebookEvent& event)
{
    if (locked)
        event.Veto();
    else
        event.Skip();
}
