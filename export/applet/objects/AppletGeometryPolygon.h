#pragma once

#include "export/applet/objects/AppletGeometryObject.h"

#include <cstdint>
#include <string>
#include <vector>

class AppletGeometryObjectList;
class AppletGeometryPoint;
class SymGCurveApproximation;
class SymScalarAppletGeometryArc;

// One piece of a polygon's boundary: a corner (kind 0) or an arc walked
// forwards or backwards (kind 1).
struct PolygonElement
{
    int32_t kind = 0;
    AppletGeometryPoint* point = nullptr;
    SymScalarAppletGeometryArc* arc = nullptr;
    bool forward = true;
};

// A polygon or n-gon of the figure, its boundary a run of corners and arcs
// that are objects of the same list. The Java applet and the notebook have
// no arc path, so there the boundary runs straight from the corner before
// an arc to the corner after it; the page follows the arc.
class AppletGeometryPolygon : public AppletGeometryObject
{
public:
    ~AppletGeometryPolygon() override;

    void AddPoint(AppletGeometryPoint* point);
    // A new arc of the engine's approximation with 150 samples, added to
    // the list with its moving point, as the next piece of the boundary.
    void AddArc(AppletGeometryObjectList& objects, const SymGCurveApproximation& approximation, bool forward);

    // The corners into the arrays XName and YName, then DrawPolygon: a
    // filled polygon in its fill colour and transparency, then its outline.
    void WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const override;
    // The path, filled first when the polygon is, then stroked; a polygon
    // without elements writes no path.
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;
    // The corners as a polygon, always filled in the line colour.
    void WriteMathematicaDraw(CodeWriter& out, bool isLast) const override;

    std::wstring XName() const { return SuffixedName("X"); }
    std::wstring YName() const { return SuffixedName("Y"); }

    std::vector<PolygonElement> elements;

private:
    std::vector<const AppletGeometryPoint*> Corners() const;
};
