#include "document/core/tqDoc.h"
#include "export/animation/VariableAnimation.h"
#include "export/dialogs/tqAnimationExportDialog.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <wx/image.h>

void tqDrawView::OnFileExportAnim(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    tqAnimationExportDialog dialog(doc);
    dialog.Run();
}

void tqDrawView::OnUpdateFileExportAnim(wxUpdateUIEvent& event)
{
    tqDoc* doc = GetDoc();
    event.Enable(doc && !m_resolvingConflict && !doc->GetVariables().Variables().empty());
}
