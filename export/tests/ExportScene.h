#pragma once

// One figure's worth of drawing through the program's drawing context, for
// the exports' end-to-end tests: segments, a filled polygon with a hole
// filled by the odd-even rule, circles, a rounded rectangle, arcs, dashed
// lines, a clipped region, a bitmap with alpha and the texts "x-1", "αβγ"
// and "Area = 12". The circle that moves with the frame number lets an
// animation show it.

class bzDC;

constexpr int ExportSceneWidth = 240;
constexpr int ExportSceneHeight = 160;

// Draws the scene at 72 dots per inch (one point a pixel) onto the context,
// whose drawing area is ExportSceneWidth by ExportSceneHeight.
void DrawExportScene(bzDC& dc, int frame = 0);
