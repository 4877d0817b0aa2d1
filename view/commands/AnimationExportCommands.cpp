#include "document/core/tqDoc.h"
#include "export/animation/VariableAnimation.h"
#include "export/dialogs/tqAnimationExportDialog.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <wx/image.h>

void tqDrawView::OnFileExportAnim(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    const wxWeakRef<tqDrawView> alive(this);
    tqAnimationExportDialog dialog(doc);
    if (!dialog.Run() || !alive)
        return;
    ModeFactory::RegionRequest request;
    request.fileName = dialog.GetPath();
    request.dpi = dialog.GetResolution();
    request.iterations = dialog.GetIterations();
    request.framesPerSecond = dialog.GetFramesPerSecond();
    request.variableName = dialog.GetVariableName();
    if (ModePtr tool = ModeFactory::MakeRegionMode(ModeFactory::AnimationExportRegion, this, request))
        PushMode(std::move(tool));
}

void tqDrawView::OnUpdateFileExportAnim(wxUpdateUIEvent& event)
{
    tqDoc* doc = GetDoc();
    event.Enable(doc && !m_resolvingConflict && !doc->GetVariables().Variables().empty());
}

AnimationOutcome tqDrawView::EncodeAnimation(const wxString& file, int resolution, int iterations,
                                             double framesPerSecond, const wxString& variableName,
                                             const wxRect& rect)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return AnimationOutcome::EncoderNotReady;
    const AnimationFrameRenderer renderFrame = [this, resolution, rect](wxImage& frame)
    { return RenderImage(frame, resolution, 0, true, rect); };
    return EncodeVariableAnimation(*doc, file, iterations, framesPerSecond, variableName, renderFrame,
                                   ExportDialogParent());
}
