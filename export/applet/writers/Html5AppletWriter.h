#pragma once

#include "export/applet/writers/AppletWriter.h"

#include <string>
#include <vector>

class CodeWriter;
class gobject;

// Writes the model as an HTML5 page in three texts: the head up to the
// opening script tag, the script that computes and draws the figure on the
// canvas, and the tail from the closing script tag on. The export puts the
// support script common.js between the script and the tail; it calls the
// functions the script defines.
class Html5AppletWriter : public AppletWriter
{
public:
    Html5AppletWriter(GeometryAppletModel& model, const std::wstring& appletName);

    // Prepare, then the script and the page around it. Marks the points the
    // drag handles move as draggable. Answers 1.
    int WriteHtml5Applet(CodeWriter& script, CodeWriter& head, CodeWriter& tail);
    // The head and the tail. The title is written as text; the description
    // and the footer are page HTML the model's filler made safe.
    void WriteHtml5AppletPage(CodeWriter& head, CodeWriter& tail);

    // The engine points of the drag handles, in the inputs' order.
    std::vector<const gobject*> handlePoints;

private:
    void WriteDeclarations(CodeWriter& script);
    void WriteControlFunctions(CodeWriter& script);
    void WriteGeometryFunctions(CodeWriter& script);
    void WriteInit(CodeWriter& script);
};
