#include "view/core/ModeFactory.h"
#include "view/modes/DrawingTools.h"
#include "view/modes/tqBoxModes.h"
#include "view/modes/tqCircleConicModes.h"
#include "view/modes/tqExpressionModes.h"
#include "view/modes/tqHideShowMode.h"
#include "view/modes/tqPointLineModes.h"
#include "view/modes/tqTraceModes.h"
#include "view/modes/tqZoomSelectMode.h"

#include <memory>

namespace
{
template <typename Tool>
void InstallTool(int kind)
{
    ModeFactory::InstallToolMode(kind, [](tqDrawView* view) { return std::make_shared<Tool>(view); });
}

void InstallExpressionTool(int kind, bool annotation)
{
    ModeFactory::InstallToolMode(
        kind, [annotation](tqDrawView* view) { return std::make_shared<tqExpressionMode>(view, annotation); });
}

void InstallConicTool(int kind, int hyperbola)
{
    ModeFactory::InstallToolMode(
        kind, [hyperbola](tqDrawView* view) { return std::make_shared<tqDrawView::DrawCentralConicMode>(view, hyperbola); });
}
} // namespace

void DrawingTools::InstallToolModes()
{
    InstallTool<tqDrawView::DrawPointMode>(ModeKind::DrawPoint);
    InstallTool<tqDrawView::DrawLineMode>(ModeKind::DrawLineSegment);
    InstallTool<tqDrawView::DrawLineInfiniteMode>(ModeKind::DrawLineInfinite);
    InstallTool<tqDrawView::DrawPolyLineMode>(ModeKind::DrawPolygon);
    InstallTool<tqDrawView::DrawVectorMode>(ModeKind::DrawVector);
    InstallTool<tqDrawView::DrawCircleMode>(ModeKind::DrawCircle);
    InstallTool<tqDrawView::DrawNgonMode>(ModeKind::DrawNgon);
    InstallConicTool(ModeKind::DrawEllipse, 0);
    InstallConicTool(ModeKind::DrawHyperbola, 1);
    InstallTool<tqDrawView::DrawParabolaMode>(ModeKind::DrawParabola);
    InstallTool<tqDrawView::DrawArcMode>(ModeKind::DrawArc);
    InstallTool<tqDrawView::DrawCurveApproximationMode>(ModeKind::DrawCurveApproximation);
    InstallExpressionTool(ModeKind::Expression, false);
    InstallExpressionTool(ModeKind::ExpressionAnnotation, true);
    InstallTool<tqHideShowMode>(ModeKind::HideShow);
    InstallTool<tqTextMode>(ModeKind::Text);
    InstallTool<tqPictureMode>(ModeKind::Picture);
    InstallTool<tqPlotMode>(ModeKind::Plot);
    InstallTool<tqTableMode>(ModeKind::Table);
    ModeFactory::InstallZoomSelectMode(
        [](tqDrawView* view, bool scale) { return std::make_shared<tqZoomSelectMode>(view, scale); });
}
