#pragma once

#include "export/applet/objects/AppletGeometryObject.h"

#include <string>

// A point of the figure: a small disc, with its label when it is shown. Its
// coordinates are the generated variables XName and YName; segments,
// polygons, arcs and curves that pass through it spell them the same way.
class AppletGeometryPoint : public AppletGeometryObject
{
public:
    ~AppletGeometryPoint() override;

    void WriteJavaBounds(const std::wstring& prefix, CodeWriter& out) const override;
    // The label (when shown) in its colour, then the disc in the line
    // colour, its size as DrawPoint's radius in pixels.
    void WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const override;
    // The disc (twice the size across), then the label when shown.
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;
    // The disc alone, never draggable.
    void WriteJavaScriptTraceDraw(CodeWriter& out, const std::wstring& ctx) const override;
    void WriteJavaScriptBounds(CodeWriter& out) const override;
    // The colour, then the label at the point when shown, else the point.
    void WriteMathematicaDraw(CodeWriter& out, bool isLast) const override;

    std::wstring XName() const { return SuffixedName("X"); }
    std::wstring YName() const { return SuffixedName("Y"); }

    // The label colour with each component of -1 taken from the line colour.
    int LabelRed() const { return labelRed == -1 ? Red() : labelRed; }
    int LabelGreen() const { return labelGreen == -1 ? Green() : labelGreen; }
    int LabelBlue() const { return labelBlue == -1 ? Blue() : labelBlue; }

    std::wstring labelText;
    bool labelShown = false;
    int labelRed = -1;
    int labelGreen = -1;
    int labelBlue = -1;
    // Moved by a drag handle of the page.
    bool draggable = false;

private:
    std::wstring DrawPointLine(const std::wstring& ctx, bool asDraggable) const;
};

// A point with its exact coordinates.
class SymScalarAppletGeometryPoint : public AppletGeometryPoint
{
public:
    SymScalarAppletGeometryPoint(const SymScalar& x, const SymScalar& y);
    ~SymScalarAppletGeometryPoint() override;

    // X bound to x, then Y bound to y.
    void AddIntermediateVariables(SymScalarList& list) const override;

    SymScalar x;
    SymScalar y;
};
