#include "view/core/ModeFactory.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"

#include <wx/xrc/xmlres.h>

namespace
{
// What a tool command installs: the kind of tool it makes, and whether it
// is the drag-grid or pan tool, made only over a different current tool.
struct ToolCommand
{
    const char* name;
    int kind;
    bool dragsGrid;
};

const ToolCommand toolCommands[] = {
    {"EDIT_SELECT_MODE", ModeKind::Select, false},
    {"EDIT_DRAG_GRID_MODE", ModeKind::MoveGeometry, true},
    {"VIEW_PAN_MODE", ModeKind::PanView, true},
    {"DRAW_POINT_MODE", ModeKind::DrawPoint, false},
    {"DRAW_LINE_INFINITE_MODE", ModeKind::DrawLineInfinite, false},
    {"DRAW_LINE_SEGMENT_MODE", ModeKind::DrawLineSegment, false},
    {"DRAW_POLYGON_MODE", ModeKind::DrawPolygon, false},
    {"DRAW_LINE_VECTOR_MODE", ModeKind::DrawVector, false},
    {"DRAW_CIRCLE_MODE", ModeKind::DrawCircle, false},
    {"DRAW_NGON_MODE", ModeKind::DrawNgon, false},
    {"DRAW_ELLIPSE_MODE", ModeKind::DrawEllipse, false},
    {"DRAW_HYPERBOLA_MODE", ModeKind::DrawHyperbola, false},
    {"DRAW_PARABOLA_MODE", ModeKind::DrawParabola, false},
    {"DRAW_TEXT_MODE", ModeKind::Text, false},
    {"DRAW_PICTURE_MODE", ModeKind::Picture, false},
    {"DRAW_PLOT_MODE", ModeKind::Plot, false},
    {"DRAW_TABLE_MODE", ModeKind::Table, false},
    {"DRAW_EXPRESSION_MODE", ModeKind::Expression, false},
    {"DRAW_EXPRESSION_ANNOTATION_MODE", ModeKind::ExpressionAnnotation, false},
    {"DRAW_CURVE_APPROXIMATION", ModeKind::DrawCurveApproximation, false},
    {"DRAW_ARC", ModeKind::DrawArc, false},
};

const ToolCommand* FindToolCommand(int id)
{
    for (const ToolCommand& tool : toolCommands)
        if (XRCID(tool.name) == id)
            return &tool;
    return nullptr;
}

// The bit of the document's available-tools set that enables each creation
// command. Commands sharing a code are offered by the same selections.
struct CreationCode
{
    const char* name;
    int code;
};

const CreationCode creationCodes[] = {
    {"CREATE_ANGLE_ANNOTATION", 0},
    {"CREATE_ANGLE_CONGRUENCE_ANNOTATION", 0},
    {"CREATE_PERPENDICULAR_ANNOTATION", 0},
    {"CONSTRUCT_ANGLE_BISECTOR", 1},
    {"CONSTRAIN_ANGLE", 3},
    {"CALC_ANGLE_SYMBOLIC", 4},
    {"CALC_ANGLE_REAL", 4},
    {"CALC_AREA_SYMBOLIC", 5},
    {"CALC_AREA_REAL", 5},
    {"CREATE_CIRCLE_RADIUS_ANNOTATION", 7},
    {"CONSTRAIN_CIRCLE_RADIUS", 8},
    {"CALC_CIRCLE_RADIUS_SYMBOLIC", 9},
    {"CALC_CIRCLE_RADIUS_REAL", 9},
    {"CREATE_CONGRUENCE_ANNOTATION", 10},
    {"CONSTRAIN_CONGRUENCE", 11},
    {"CREATE_COORDINATE_ANNOTATION", 12},
    {"CONSTRAIN_COORDINATE", 13},
    {"CALC_COORDINATE_SYMBOLIC", 14},
    {"CALC_COORDINATE_REAL", 14},
    {"CONSTRUCT_DILATION", 15},
    {"CREATE_DIRECTION_ANNOTATION", 16},
    {"CREATE_SLOPE_ANNOTATION", 16},
    {"CONSTRAIN_SLOPE", 17},
    {"CONSTRAIN_DIRECTION", 17},
    {"CALC_DIRECTION_SYMBOLIC", 18},
    {"CALC_DIRECTION_REAL", 18},
    {"CALC_SLOPE_SYMBOLIC", 18},
    {"CALC_SLOPE_REAL", 18},
    {"CREATE_DISTANCE_ANNOTATION", 19},
    {"CONSTRAIN_DISTANCE", 20},
    {"CALC_DISTANCE_SYMBOLIC", 21},
    {"CALC_DISTANCE_REAL", 21},
    {"DRAW_ENVELOPE", 22},
    {"CONSTRAIN_EQUATION_IMPLICIT", 23},
    {"CALC_EQUATION_IMPLICIT_SYMBOLIC", 24},
    {"CALC_EQUATION_IMPLICIT_REAL", 24},
    {"CALC_EQUATION_PARAMETRIC_SYMBOLIC", 24},
    {"CALC_EQUATION_PARAMETRIC_REAL", 24},
    {"DRAW_EXPRESSION_ANNOTATION_MODE", 26},
    {"CONSTRAIN_INCIDENCE", 27},
    {"CONSTRUCT_INTERSECTION", 28},
    {"DRAW_LOCUS", 32},
    {"CONSTRUCT_MIDPOINT", 34},
    {"CONSTRUCT_PARALLEL", 36},
    {"CREATE_PARALLEL_ANNOTATION", 37},
    {"CONSTRAIN_PARALLEL", 38},
    {"CALC_PERIMETER_SYMBOLIC", 39},
    {"CALC_PERIMETER_REAL", 39},
    {"CONSTRAIN_PERPENDICULAR", 40},
    {"CONSTRUCT_PERP_BISECTOR", 41},
    {"CONSTRUCT_PERPENDICULAR", 43},
    {"CONSTRAIN_POINT_PROPORTIONAL", 45},
    {"CONSTRUCT_POLYGON", 46},
    {"CONSTRUCT_REFLECTION", 47},
    {"CONSTRUCT_ROTATION", 48},
    {"CONSTRAIN_TANGENCY", 49},
    {"CONSTRUCT_TANGENT_TO_CURVE", 50},
    {"CONSTRUCT_TRANSLATION", 52},
    {"CREATE_VECTOR_COEFFICIENT_ANNOTATION", 54},
    {"CONSTRAIN_VECTOR_COEFFICIENT", 55},
    {"CALC_VECTOR_COEFFICIENT_MEASUREMENT_SYMBOLIC", 56},
    {"CALC_VECTOR_COEFFICIENT_MEASUREMENT_REAL", 56},
};
// The selection commands hand the figure back to the select tool first.
void ChangeSelectionWithSelectTool(tqDrawView& view, void (tqDoc::*change)())
{
    tqDoc* doc = view.GetDoc();
    if (!doc)
        return;
    view.InstallSelectMode();
    (doc->*change)();
    doc->SelectionChanged();
    doc->UpdateAllViews();
}
} // namespace

void tqDrawView::OnModeTool(wxCommandEvent& event)
{
    const ToolCommand* tool = FindToolCommand(event.GetId());
    if (!tool)
        return;
    if (tool->dragsGrid)
    {
        // Moving or panning works over the tool that was current.
        if (!GetCurrentMode() || GetCurrentModeKind() == tool->kind)
            return;
        if (ModePtr mode = ModeFactory::MakeDragGridMode(this, tool->kind == ModeKind::PanView, 1))
            SetMode(std::move(mode));
        return;
    }
    ModePtr mode = ModeFactory::MakeToolMode(tool->kind, this);
    if (!mode)
        return;
    // A drawing tool starts afresh: the outgoing tool forgets what it held.
    if (tool->kind != ModeKind::Select)
        DeselectAllAndResetMode();
    SetMode(std::move(mode));
}

void tqDrawView::OnSelectAll(wxCommandEvent&)
{
    ChangeSelectionWithSelectTool(*this, &tqDoc::SelectAll);
}

void tqDrawView::OnClearSelection(wxCommandEvent&)
{
    ChangeSelectionWithSelectTool(*this, &tqDoc::DeselectAll);
}

void tqDrawView::OnUpdateAvailable(wxUpdateUIEvent& event)
{
    event.Enable(!m_busy);
}

void tqDrawView::OnUpdateModeTool(wxUpdateUIEvent& event)
{
    const char* pressed = ModeKind::PressedCommand(GetCurrentModeKind());
    event.Check(pressed && XRCID(pressed) == event.GetId());
    event.Enable(!m_busy);
}

void tqDrawView::OnUpdateCreationCommand(wxUpdateUIEvent& event)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    const int code = GetCreationCode(event.GetId());
    const bool offered = code >= 0 && (doc->GetAvailableTools() >> code) & 1;
    event.Enable(!m_busy && GetCurrentModeKind() == ModeKind::Select && offered);
}

void tqDrawView::BuildCreationCodeMap()
{
    for (const CreationCode& entry : creationCodes)
        m_creationCommands[XRCID(entry.name)] = entry.code;
}

int tqDrawView::GetCreationCode(int id) const
{
    const auto found = m_creationCommands.find(id);
    return found == m_creationCommands.end() ? -1 : found->second;
}
