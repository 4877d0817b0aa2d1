#include "view/core/ModeKinds.h"

#include <map>

const char* ModeKind::PressedCommand(int kind)
{
    static const std::map<int, const char*> commands{
        {Select, "EDIT_SELECT_MODE"},
        {Drag, "EDIT_SELECT_MODE"},
        {MoveGeometry, "EDIT_DRAG_GRID_MODE"},
        {DrawPoint, "DRAW_POINT_MODE"},
        {DrawLineSegment, "DRAW_LINE_SEGMENT_MODE"},
        {DrawLineInfinite, "DRAW_LINE_INFINITE_MODE"},
        {DrawPolygon, "DRAW_POLYGON_MODE"},
        {DrawVector, "DRAW_LINE_VECTOR_MODE"},
        {DrawCircle, "DRAW_CIRCLE_MODE"},
        {DrawEllipse, "DRAW_ELLIPSE_MODE"},
        {DrawHyperbola, "DRAW_HYPERBOLA_MODE"},
        {DrawParabola, "DRAW_PARABOLA_MODE"},
        {DrawCurveApproximation, "DRAW_CURVE_APPROXIMATION"},
        {HideShow, "VIEW_TOGGLE_SHOW"},
        {Text, "DRAW_TEXT_MODE"},
        {Expression, "DRAW_EXPRESSION_MODE"},
        {ExpressionAnnotation, "DRAW_EXPRESSION_ANNOTATION_MODE"},
        {PanView, "VIEW_PAN_MODE"},
        {Picture, "DRAW_PICTURE_MODE"},
        {Plot, "DRAW_PLOT_MODE"},
        {Table, "DRAW_TABLE_MODE"},
        {DrawArc, "DRAW_ARC"},
        {DrawNgon, "DRAW_NGON_MODE"},
    };
    const auto found = commands.find(kind);
    return found == commands.end() ? nullptr : found->second;
}
