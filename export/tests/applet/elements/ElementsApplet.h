#pragma once

// A Java applet of the applet's controls as the Java export lays it out:
// the controls' fields, init building them into a panel whose grid has a
// row for each unit the controls take, UpdateInputs, UpdateOutputs and
// DoIncrement; the figure's values are public fields of a canvas derived
// from the support canvas. Its main method, given by the test, hosts the
// applet in a frame on the test display and prints findings.

#include "export/applet/elements/UIElement.h"

#include <string>
#include <utility>
#include <vector>

// The start of a main method that hosts the applet ("applet") in a frame
// ("frame") on the display, as an applet viewer would.
inline const char* const ShowElementsApplet = R"(
Frame frame = new Frame("Elements");
Elements applet = new Elements();
frame.add(applet);
applet.init();
frame.setSize(400, 500);
frame.setVisible(true);
)";

struct ElementsApplet
{
    // The canvas's fields and their starting values.
    std::vector<std::pair<std::string, double>> fields;
    std::vector<const UIElement*> inputs;
    std::vector<const UIElement*> outputs;

    // The source of the class "Elements" with the support sources.
    std::string Source(const std::string& mainBody) const;
    // Compiles the source and runs the main method on the display: the
    // program's output, with ok false when it did not build or run.
    std::string Run(const std::string& mainBody, bool& ok) const;
};
