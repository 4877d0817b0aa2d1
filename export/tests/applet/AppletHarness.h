#pragma once

// Real consumers of the applets' generated pieces, until the applet writers
// exist: a harness page run in headless Chromium and a harness canvas class
// compiled with javac and painted headless by java. Both are made of what the
// objects write (declarations, bounds and draw lines), a recalculation that
// the applet code generators write from the objects' intermediate variables,
// and the support texts (common.js; Utility.j and RealCanv.j). A test may add
// its own pieces (an element's declarations, controls, input and output
// updates) and a probe that notes what it finds as lines name=value.
//
// The page: globals for every free variable (at its value) and every
// output, the objects' "// Declare " sections, recalcGeometry,
// computeGeometry with the "// Compute " sections, setMinBounds with the
// bounds sections, drawShapes with the draw lines, and init, which runs the
// full update. The probe runs after the page has loaded, with the helpers of
// export/tests/support/probe-common.js (probeNote, probePixel, probeScreen,
// probeFullUpdate) and probeUnits(text), the text's UTF-16 units in hex.
//
// The Java source: the public class Harness with main, the canvas class
// HarnessCanvas extending RealCanvas (fields for the free variables and the
// outputs, paint with the draw lines on HarnessGraphics, ResetBounds with
// the bounds lines on HarnessBB, GeometryRecalc, ComputeGeometry), then the
// support sources. main computes, fits the bounds, paints a 400 by 400
// image (saved as canvas.png) and runs the probe, which may use canvas,
// image, note(name, value), at(x, y) (the hex colour of the pixel where the
// world point lands), pixel(px, py) and units(text); the canvas keeps every
// text DrawString received in drawnTexts.

#include "algebra/scalar/SymScalarList.h"
#include "export/tests/Consumers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AppletGeometryObject;
class AppletGeometryObjectList;

namespace applet_harness
{
struct HarnessFigure
{
    const AppletGeometryObjectList* objects = nullptr;
    // The drawing list, in drawing order; empty draws every object in list
    // order.
    std::vector<const AppletGeometryObject*> drawing;
    // Values computed besides the objects' variables (an output's).
    SymScalarList extraOutputs;
    // Code of the test's own, in the form's language.
    std::string declarations;
    std::string updateInputs;
    std::string updateOutputs;
    std::string init;
    // The page's body after the canvas (controls).
    std::string body;
};

// The figure's script as the page holds it.
std::wstring HarnessPageScript(const HarnessFigure& figure);
// Writes the page with the probe into the folder and loads it in Chromium:
// the probe's findings, empty when Chromium did not run. The full output of
// Chromium goes to output when given.
std::string RunPageHarness(const consumers::Folder& folder, const HarnessFigure& figure, const std::string& probe,
                           std::string* output = nullptr);

// The Java source of the harness with the probe.
std::wstring HarnessJavaSource(const HarnessFigure& figure, const std::string& probe);
// Compiles and runs it headless in the folder: the compiler's run when it
// failed, else the program's (the notes in its output).
consumers::Run RunJavaHarness(const consumers::Folder& folder, const HarnessFigure& figure,
                              const std::string& probe);

// The page probe's finding name, "r,g,b" of a pixel, is within the
// tolerance of the colour in every channel (a line's smoothed edge allows
// some).
::testing::AssertionResult PixelNear(const std::string& findings, const std::string& name, int red, int green,
                                     int blue, int tolerance);

// The text's UTF-16 units as lower-case hex, joined by ",", as the probes
// write texts they received.
std::string Utf16Units(const std::wstring& text);
// UTF-8 bytes of generated text.
std::string Utf8(const std::wstring& text);

// Java statements for a main whose String[] is named arguments: a canvas of
// the exported applet's canvas class, computed and painted headless on a
// white 400 by 400 image, then for each argument from the first given, a
// world point "x,y", the line "paint<i>=rrggbb" of the pixel where it lands.
std::string CanvasPaintStatements(const std::string& canvasClass, int firstArgument);
} // namespace applet_harness
