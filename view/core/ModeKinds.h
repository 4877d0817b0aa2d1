#pragma once

// The kind of each interaction mode, as its GetKind answers. The view and the
// tool panels read it to show the matching tool as pressed, so every mode
// keeps its code distinct here.
namespace ModeKind
{
constexpr int Select = 0;
constexpr int Drag = 1;
constexpr int DragFromOutside = 2;
constexpr int MoveGeometry = 3;
constexpr int DrawPoint = 4;
constexpr int DrawLineSegment = 5;
constexpr int DrawLineInfinite = 6;
constexpr int DrawPolygon = 7;
constexpr int DrawVector = 8;
constexpr int DrawCircle = 9;
constexpr int DrawEllipse = 10;
constexpr int DrawHyperbola = 11;
constexpr int DrawParabola = 12;
constexpr int DrawCurveApproximation = 13;
// Does nothing: pushed while the drawing is copied, so no tool draws into it.
constexpr int Empty = 14;
constexpr int EditExpression = 15;
constexpr int EditLabel = 16;
constexpr int EditSymbolic = 18;
constexpr int EditAnnotation = 19;
constexpr int ZoomSelect = 20;
constexpr int ResolveConstraintConflict = 21;
constexpr int HideShow = 22;
constexpr int Text = 23;
constexpr int Expression = 24;
constexpr int ExpressionAnnotation = 25;
constexpr int Rotation = 26;
constexpr int Dilation = 27;
constexpr int Reflection = 28;
constexpr int Translation = 29;
constexpr int PanView = 30;
constexpr int Picture = 32;
constexpr int Plot = 33;
constexpr int Table = 34;
constexpr int CopyMarquee = 35;
constexpr int TraceCurve = 36;
constexpr int DrawArc = 37;
constexpr int EditOutputName = 38;
constexpr int DrawNgon = 39;

// The command whose menu item and tool button show as pressed while a mode
// of the kind is current; null for a kind that presses none.
const char* PressedCommand(int kind);
}
