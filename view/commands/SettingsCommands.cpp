#include "document/results/tqBackgroundEvaluate.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/undo/tqDocUndo.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqOutputPane.h"

#include <wx/xrc/xmlres.h>

#include <functional>

namespace
{
using Options = tqResultDisplayOptions;

// One step "Change Output Settings" on the only selected result: recorded
// whenever the options could be read and the change applies, even when it
// leaves them as they were.
void ChangeOutputSettings(tqDoc* doc, const std::function<bool(Options&)>& change)
{
    if (!doc)
        return;
    tqDocUndo step(doc, wxGetTranslation("Change Output Settings"));
    Options options;
    if (!doc->GetSelectedResultOptions(options) || !change(options))
        return;
    doc->SetSelectedResultOptions(options);
    step.unchanged = false;
}

// The setting a command stands for: true to store the options.
bool ApplySetting(int id, bool checked, Options& options)
{
    if (id == XRCID("CALC_USE_ASSUMPTIONS"))
        options.Set(Options::UseAssumptions, checked);
    else if (id == XRCID("CALC_USE_IV"))
        options.Set(Options::SubstituteIntermediate, !checked);
    else if (id == XRCID("CALC_SHOW_NAME"))
        options.Set(Options::ShowName, checked);
    else if (id == XRCID("CALC_SHOW_IV"))
        options.Set(Options::ShowIntermediate, checked);
    else if (id == XRCID("CALC_SHOW_IN_OUTPUT_WINDOW"))
        options.SetShownInOutputWindow(checked);
    else if (id == XRCID("CALC_SHOW_ON_DIAGRAM"))
        options.Set(Options::ShownOnDiagram, checked);
    else if (id == XRCID("CALC_CLOSE_OUTPUT_TAB"))
    {
        if (!options.IsShownInOutputWindow())
            return false;
        options.SetShownInOutputWindow(false);
    }
    else
        return false;
    return true;
}
} // namespace

void tqDrawView::OnCalcSetting(wxCommandEvent& event)
{
    const int id = event.GetId();
    const bool checked = event.GetInt() != 0;
    ChangeOutputSettings(std::as_const(*this).GetDoc(),
                         [id, checked](Options& options) { return ApplySetting(id, checked, options); });
}

void tqDrawView::OnCalcTooBigForDiagram(wxCommandEvent& event)
{
    if (tqDoc* doc = std::as_const(*this).GetDoc())
        doc->SetSelectedResultTooBigForDiagram(event.GetInt() != 0);
}

void tqDrawView::OnCalcStop(wxCommandEvent&)
{
    CancelAllBackgroundEvaluations();
}

void tqDrawView::OnCalcGo(wxCommandEvent&)
{
    if (tqDoc* doc = std::as_const(*this).GetDoc())
    {
        doc->RecalculateIfIdle(false);
        doc->UpdateAllViews();
    }
}

// Every setting starts disabled and unchecked; the only selected result's
// options decide, and nothing is offered while a conflict is resolved.
void tqDrawView::OnUpdateCalcSetting(wxUpdateUIEvent& event)
{
    event.Enable(false);
    event.Check(false);
    tqDoc* doc = std::as_const(*this).GetDoc();
    Options options;
    const bool readable = doc && doc->GetSelectedResultOptions(options);
    if (!readable)
        return;
    const bool symbolic = options.Get(Options::Symbolic);
    const bool free = !m_busy;
    const int id = event.GetId();
    if (id == XRCID("CALC_USE_IV"))
    {
        event.Enable(symbolic && free);
        event.Check(symbolic && free && !options.Get(Options::SubstituteIntermediate));
    }
    else if (id == XRCID("CALC_USE_ASSUMPTIONS"))
    {
        event.Enable(symbolic && free);
        event.Check(symbolic && free && options.Get(Options::UseAssumptions));
    }
    else if (id == XRCID("CALC_SHOW_NAME"))
    {
        event.Enable(options.IsOnDiagramOnly() && free);
        event.Check(options.IsNameShown());
    }
    else if (id == XRCID("CALC_SHOW_IV"))
    {
        const bool offered = symbolic && !options.Get(Options::SubstituteIntermediate);
        event.Enable(offered && free);
        event.Check(offered && options.Get(Options::ShowIntermediate));
    }
    else if (id == XRCID("CALC_SHOW_IN_OUTPUT_WINDOW"))
    {
        event.Enable(free);
        event.Check(options.IsShownInOutputWindow());
    }
    else if (id == XRCID("CALC_SHOW_ON_DIAGRAM"))
    {
        event.Enable(options.FitsLimit() && free);
        event.Check(options.IsShownOnDiagram());
    }
    else if (id == XRCID("CALC_TOO_BIG_FOR_DIAGRAM"))
    {
        event.Enable(symbolic && free);
        event.Check(symbolic && options.Get(Options::TooBig));
    }
}

// Offered while the only selected result has a tab in the output window.
void tqDrawView::OnUpdateCalcCloseOutputTab(wxUpdateUIEvent& event)
{
    tqDoc* doc = std::as_const(*this).GetDoc();
    Options options;
    event.Enable(!m_busy && doc && doc->GetSelectedResultOptions(options) && options.IsShownInOutputWindow());
}

void tqDrawView::OnUpdateCalcStop(wxUpdateUIEvent& event)
{
    event.Enable(!m_busy && GetRunningBackgroundEvaluationCount() >= 1);
}

void tqDrawView::OnUpdateCalcGo(wxUpdateUIEvent& event)
{
    if (tqDoc* doc = std::as_const(*this).GetDoc())
        event.Enable(!m_busy && doc->HasOutdatedSymbolicResults());
}

void tqDrawView::ShowItemResultPages(const tqItemWeakPtr& selected)
{
    const tqItemPtr item = selected.lock();
    // Real-valued measurements have no pages of their own.
    if (!item || item->GetCalculationMode() != 0 || !m_outputWindow)
        return;
    for (int result = 0; result < item->GetResultCount(); ++result)
        m_outputWindow->ShowResultPage(item, result);
}
