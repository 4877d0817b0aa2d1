#pragma once

#include "export/applet/writers/AppletWriter.h"

#include <cstdint>
#include <string>

class CodeWriter;

// Writes the model as the source of a Java applet on the AWT (the applet
// class with its panel of controls, animation thread and handlers, then
// the canvas class that computes and draws the figure), and, made with an
// empty name, as a Mathematica dynamic module. The support sources that
// define RealCanvas, DraggableHandleList, DoubleBoundingBox and the
// controls are appended by the export.
class JavaAppletWriter : public AppletWriter
{
public:
    JavaAppletWriter(GeometryAppletModel& model, const std::wstring& appletName);

    // Prepare, then the applet class and the canvas class. Answers 1.
    int WriteJavaApplet(CodeWriter& out);
    void WriteJavaAppletClass(CodeWriter& out);
    void WriteJavaCanvasClass(CodeWriter& out);
    // Prepare, then the module. The text ends without a line feed. Answers 1.
    int WriteMathematicaNotebook(CodeWriter& out);

    std::wstring PanelPosition() const { return panelPosition; }

    // The applet's size; it does not follow the page settings.
    int32_t height = 400;
    int32_t width = 400;
    std::wstring panelPosition = L"\"South\"";

private:
    void WriteAppletThread(CodeWriter& out);
    void WriteAppletMouseHandlers(CodeWriter& out);
    void WriteAppletInit(CodeWriter& out);
    void WriteAppletEventHandlers(CodeWriter& out);
    void WriteAppletUpdates(CodeWriter& out);
    void WriteCanvasPaintAndBounds(CodeWriter& out);
};
