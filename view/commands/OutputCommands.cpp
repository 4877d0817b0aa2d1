// The output pane under the canvas: the command that shows and hides it, the
// sash it keeps, its holding while a constraint conflict is resolved, and
// the view's answers to the pane's requests.

#include "document/core/tqDoc.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"
#include "view/core/tqFramePage.h"
#include "view/core/tqOutputPane.h"

#include <wx/xrc/xmlres.h>

class tqDrawView::OutputWindowHandler : public tqOutputPane::Listener
{
public:
    explicit OutputWindowHandler(tqDrawView* view) : view(view) {}

    void OnOutputActivated(const tqItemWeakPtr& item, int) override
    {
        view->DeselectAllAndResetMode();
        if (const tqItemPtr selected = item.lock())
        {
            selected->SetSelected(true);
            if (ModePtr mode = view->GetCurrentMode())
                mode->Reset();
        }
        view->UpdateAllViews();
    }
    void OnRefresh() override
    {
        view->DeselectAllAndResetMode();
        view->UpdateAllViews();
    }
    void OnHide() override { Request(false); }
    void OnShow() override { Request(true); }

private:
    // Goes the way of the command, unless the pane is held hidden. The pane
    // asks while the canvas paints, so the page is split after the paint.
    void Request(bool show)
    {
        if (view->m_outputLocked)
            return;
        tqDrawView* target = view;
        view->CallAfter(
            [target, show]
            {
                if (target->m_outputLocked)
                    return;
                wxCommandEvent command(wxEVT_MENU, XRCID("VIEW_OUTPUT"));
                command.SetInt(show ? 1 : 0);
                command.SetEventObject(target);
                target->ProcessEvent(command);
            });
    }

    tqDrawView* view;
};

void tqDrawView::ConnectOutputWindow()
{
    if (!m_outputWindowHandler)
        m_outputWindowHandler = std::make_shared<OutputWindowHandler>(this);
    if (m_outputWindow)
        m_outputWindow->SetListener(m_outputWindowHandler);
}

void tqDrawView::OnViewOutput(wxCommandEvent& event)
{
    ShowOutputWindow(event.IsChecked());
}

void tqDrawView::OnUpdateViewOutput(wxUpdateUIEvent& event)
{
    if (!m_page)
        return;
    event.Check(m_page->IsSplit());
    event.Enable(!m_busy);
}

void tqDrawView::ShowOutputWindow(bool show)
{
    if (!m_page || !m_outputWindow)
        return;
    wxWindow* pane = m_outputWindow->GetWindow();
    if (show)
    {
        if (m_page->IsSplit() || !pane)
            return;
        // The first time the pane takes the lowest quarter; a negative
        // position counts from the bottom.
        if (m_outputSashPosition == 0 && m_canvas)
            m_outputSashPosition = -(m_canvas->GetSize().GetHeight() * 25 / 100);
        // The canvas was made at the page's size, which would otherwise keep
        // the sash at the bottom.
        m_canvas->SetMinSize(wxDefaultSize);
        m_page->SplitHorizontally(m_canvas, pane, m_outputSashPosition);
        return;
    }
    if (!m_page->IsSplit())
        return;
    m_outputSashPosition = m_page->GetSashPosition();
    m_page->Unsplit(pane);
    // The canvas grows: curves are sampled again for its new size.
    if (tqDoc* doc = GetDoc())
        doc->InvalidateCurveCaches();
}

void tqDrawView::HideOutputWindowTemporarily(bool hide)
{
    if (hide == m_outputLocked)
        return;
    if (hide)
        ShowOutputWindow(false);
    else if (m_outputWindow && m_outputWindow->HasPages())
        ShowOutputWindow(true);
    m_outputLocked = hide;
}
