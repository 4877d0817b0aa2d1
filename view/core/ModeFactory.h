#pragma once

#include "view/core/tqDrawView.h"

#include <functional>
#include <memory>
#include <optional>

// The modes that the view itself pushes, made through one function each so
// that the view does not build on the mode classes. Each mode library
// installs its maker; a mode without a maker is not pushed.
namespace ModeFactory
{
// The drag-grid mode: pan (kind 30) or move the geometry (kind 3); how is
// 0 for the right-button drag and 1 for the command.
using DragGridMaker = std::function<tqDrawView::ModePtr(tqDrawView* view, bool pan, int how)>;
// Whether a drag-grid mode has moved; empty for any other mode.
using DragGridMovedTest = std::function<std::optional<bool>(tqDrawView::Mode& mode)>;
using ConflictMaker = std::function<tqDrawView::ModePtr(
    tqDrawView* view, std::shared_ptr<tqDoc::PendingConstraintStep> conflict)>;
// Whether the conflict concerns the axes, so that they are shown while it is resolved.
using ConflictAxisTest = std::function<bool(tqDoc& document)>;
using ViewModeMaker = std::function<tqDrawView::ModePtr(tqDrawView* view)>;
// The mode whose dragged rectangle zooms the view to it or, with scale set,
// scales the geometry to it.
using ZoomSelectMaker = std::function<tqDrawView::ModePtr(tqDrawView* view, bool scale)>;

// The in-place edit mode of an edit request's kind (2 symbolic value, 3
// label, 4 expression, 5 annotation, 6 output name); with switchToSelect
// the select tool lies beneath it. creation and batch are the open step and
// batch of a creation the edit follows on (else null); the mode keeps them
// until it ends.
using EditModeMaker = std::function<tqDrawView::ModePtr(tqDrawView* view, std::shared_ptr<tqEditRequest> request,
                                                         tqDocUndoPtr creation,
                                                         std::shared_ptr<tqDocUpdateBatch> batch,
                                                         bool switchToSelect)>;

// The region tools: the copy of a dragged rectangle and the exports of one.
// Each shows crosshairs, lets the user outline a rectangle and hands it, in
// canvas pixels, with the command's values to the view's copy or export.
enum RegionKind
{
    CopyMarqueeRegion = 0,
    ImageExportRegion = 1,
    AnimationExportRegion = 2,
    EpsExportRegion = 3,
    EmfExportRegion = 4,
    AppletExportRegion = 5,
    HtmlExportRegion = 6
};
// What the command asked before the tool was pushed: the target file (empty
// for the copy and the HTML page), the applet's second page, the image's
// resolution and type code (0 BMP, 1 JPEG, 2 TIFF, 3 PNG, 4 XPM), and the
// animation's loops, frame rate and variable.
struct RegionRequest
{
    wxString fileName;
    wxString secondPagePath;
    int dpi = 0;
    int imageType = 0;
    int iterations = 0;
    double framesPerSecond = 0;
    wxString variableName;
};
using RegionMaker = std::function<tqDrawView::ModePtr(tqDrawView* view, const RegionRequest& request)>;
// Without a maker for its kind no tool is made, and the command ends after
// its dialog.
void InstallRegionMode(int kind, RegionMaker maker);
tqDrawView::ModePtr MakeRegionMode(int kind, tqDrawView* view, const RegionRequest& request);

void InstallEditMode(int kind, EditModeMaker maker);
tqDrawView::ModePtr MakeEditMode(int kind, tqDrawView* view, std::shared_ptr<tqEditRequest> request,
                                 tqDocUndoPtr creation, std::shared_ptr<tqDocUpdateBatch> batch,
                                 bool switchToSelect);
void InstallDragGridMode(DragGridMaker maker, DragGridMovedTest moved);
void InstallConflictMode(ConflictMaker maker, ConflictAxisTest axisTest);
void InstallDragFromOutsideMode(ViewModeMaker maker);
void InstallZoomSelectMode(ZoomSelectMaker maker);
// The tool that a tool command installs, by the kind the tool reports (the
// hide/show tool too, which its command pushes). Without a maker the select
// tool (kind 0) is a stand-in that leaves every event alone, and other tools
// are not made.
void InstallToolMode(int kind, ViewModeMaker maker);

tqDrawView::ModePtr MakeDragGridMode(tqDrawView* view, bool pan, int how);
std::optional<bool> DragGridMoved(tqDrawView::Mode& mode);
tqDrawView::ModePtr MakeConflictMode(tqDrawView* view, std::shared_ptr<tqDoc::PendingConstraintStep> conflict);
tqDrawView::ModePtr MakeDragFromOutsideMode(tqDrawView* view);
tqDrawView::ModePtr MakeZoomSelectMode(tqDrawView* view, bool scale);
bool ConflictInvolvesAxes(tqDoc& document);
tqDrawView::ModePtr MakeToolMode(int kind, tqDrawView* view);
}
