#pragma once

#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <wx/brush.h>
#include <wx/pen.h>

#include <string>
#include <vector>

// The extended-real point (x, y).
inline s_point P(double x, double y)
{
    return s_point(ZRReal(x), ZRReal(y));
}

// An 800 x 600 bitmap whose visible rectangle is the whole bitmap, so that
// the clip region spans (-50, -50) to (849, 649); a black pen, a transparent
// brush and a recording scope open for target 1.
class RecordingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        dc.visibleRect = wxRect(0, 0, 800, 600);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.BeginRecording(1);
    }

    // Ends the scope; the kinds of the shapes recorded for target 1.
    std::vector<std::string> Recorded()
    {
        dc.EndRecording();
        return ShapeKinds(dc.shapes, 1);
    }

    bool InkNear(int x, int y) { return canvas.InkNear(x, y); }

    RenderTestCanvas canvas;
    bzDC& dc = canvas.Context();
};
