#include "app/wxAuiManagerEx.h"

#include "app/tqToolPanel.h"

#include <wx/aui/dockart.h>
#include <wx/aui/floatpane.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace
{
// The panel of a tool pane whose height follows its buttons; null for any
// other pane.
tqToolPanel* FittedPanel(const wxAuiPaneInfo& pane)
{
    auto* panel = dynamic_cast<tqToolPanel*>(pane.window);
    return panel != nullptr && panel->NarrowestWidth() >= 0 ? panel : nullptr;
}

// The toolkit drops the resize border of a pane that is not resizable when
// it sets the pane's window; this frame keeps it.
class ResizableFloatingFrame : public wxAuiFloatingFrame
{
public:
    using wxAuiFloatingFrame::wxAuiFloatingFrame;

    void SetWindowStyleFlag(long style) override
    {
        wxAuiFloatingFrame::SetWindowStyleFlag(style | wxRESIZE_BORDER);
    }
};

// A dock of panes that are not resizable places them at the pixel offsets
// of their positions, which the old heights set: numbered in their order
// instead, they follow one another without gaps. The docks of the tool
// panes only; the toolkit numbers a dock with a resizable pane so itself.
void CloseGaps(wxAuiPaneInfoArray& panes)
{
    std::vector<wxAuiPaneInfo*> docked;
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (dynamic_cast<tqToolPanel*>(panes[i].window) != nullptr && panes[i].IsDocked())
            docked.push_back(&panes[i]);
    std::stable_sort(docked.begin(), docked.end(),
                     [](const wxAuiPaneInfo* a, const wxAuiPaneInfo* b)
                     {
                         return std::tie(a->dock_direction, a->dock_layer, a->dock_row, a->dock_pos) <
                                std::tie(b->dock_direction, b->dock_layer, b->dock_row, b->dock_pos);
                     });
    int position = 0;
    for (size_t i = 0; i < docked.size(); ++i)
    {
        const bool sameDock = i > 0 && docked[i]->dock_direction == docked[i - 1]->dock_direction &&
                              docked[i]->dock_layer == docked[i - 1]->dock_layer &&
                              docked[i]->dock_row == docked[i - 1]->dock_row;
        position = sameDock ? position + 1 : 0;
        docked[i]->dock_pos = position;
    }
}

// The floating frame's client height becomes the panel's fitted height, at
// least that height and the narrowest width; its own manager lays the
// panel out at that least size too. Nothing changes when all is so already:
// the size events of a change ask for another fit.
void FitFloatingFrame(wxAuiPaneInfo& pane, const wxSize& least)
{
    auto* frame = dynamic_cast<wxAuiFloatingFrame*>(pane.frame);
    if (frame == nullptr)
        return;
    wxAuiPaneInfo& inner = frame->GetAuiManager().GetPane(pane.window);
    const bool innerChanged = inner.IsOk() && inner.min_size != least;
    if (innerChanged)
        inner.MinSize(least);
    const wxSize client = frame->GetClientSize();
    const int around = client.y - pane.window->GetSize().y;
    const wxSize leastClient(least.x, least.y + around);
    if (frame->GetMinClientSize() != leastClient)
        frame->SetMinClientSize(leastClient);
    if (client.y != leastClient.y)
        frame->SetClientSize(client.x, leastClient.y);
    if (innerChanged)
        frame->GetAuiManager().Update();
}
} // namespace

void wxAuiManagerEx::HideHint()
{
    if (auto* frame = dynamic_cast<wxFrame*>(GetManagedWindow()))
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
    if (FitPaneHeights())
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

bool wxAuiManagerEx::FitPaneHeights()
{
    bool changed = false;
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
    {
        wxAuiPaneInfo& pane = panes[i];
        if (dynamic_cast<tqToolPanel*>(pane.window) == nullptr)
            continue;
        tqToolPanel* panel = FittedPanel(pane);
        if (panel == nullptr)
        {
            changed |= !pane.IsResizable();
            pane.Resizable(true);
            continue;
        }
        const int width = panel->GetClientSize().x;
        const int height = panel->HeightForWidth(width);
        const bool across = pane.dock_direction == wxAUI_DOCK_TOP || pane.dock_direction == wxAUI_DOCK_BOTTOM;
        const int bestWidth = pane.best_size.x > 0 ? pane.best_size.x : width;
        const wxSize least(across ? bestWidth : panel->NarrowestWidth(), height);
        if (pane.IsFloating())
        {
            if (pane.IsShown())
                FitFloatingFrame(pane, least);
            continue;
        }
        const bool fits = !pane.IsShown() || (pane.min_size == least && pane.best_size.y == height);
        changed |= pane.IsResizable() || pane.dock_proportion != 0 || !fits;
        pane.Resizable(false);
        pane.dock_proportion = 0;
        if (pane.IsShown())
            pane.MinSize(least).BestSize(bestWidth, height);
    }
    if (changed)
        CloseGaps(panes);
    return changed;
}

void wxAuiManagerEx::FitPaneHeightsLater()
{
    if (fitPending)
        return;
    fitPending = true;
    CallAfter(
        [this]
        {
            fitPending = false;
            if (GetManagedWindow() != nullptr && FitPaneHeights())
                Update();
        });
}

wxAuiFloatingFrame* wxAuiManagerEx::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane)
{
    if (FittedPanel(pane) == nullptr)
        return wxAuiManager::CreateFloatingFrame(parent, pane);
    return new ResizableFloatingFrame(parent, this, pane);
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
