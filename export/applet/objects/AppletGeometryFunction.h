#pragma once

#include "export/applet/objects/AppletGeometryObject.h"

#include <cstdint>
#include <string>

class AppletGeometryPoint;

// A function graph or parametric curve of the figure, drawn on the page
// only, as a polyline through the places its moving point takes while the
// curve's parameter runs over its range. The point is an object of the same
// list, added before the graph.
class AppletGeometryFunction : public AppletGeometryObject
{
public:
    AppletGeometryFunction(AppletGeometryPoint* point, double start, double end, int32_t sampleCount);

    // The array of samples.
    void WriteJavaScriptDeclaration(CodeWriter& out) const override;
    // The sweep of the parameter (AppletSampling.h).
    void WriteJavaScriptCompute(CodeWriter& out) const override;
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;
    // The samples neither of whose coordinates exceeds five times the other.
    void WriteJavaScriptBounds(CodeWriter& out) const override;
    // A graph is never static: its samples are always computed, since the
    // draw line reads them whatever the inputs are.
    void UpdateStaticFlag(const SymScalarList& variables) override;

    // The parameter as plain text, and as the identifier the script uses.
    virtual std::wstring& ParameterText(std::wstring& text) const = 0;
    virtual std::wstring& ParameterIdentifier(std::wstring& text) const = 0;

    std::wstring PointsName() const { return SuffixedName("_points"); }

    AppletGeometryPoint* point;
    int32_t sampleCount;
    ZRReal start;
    ZRReal end;
};

// A curve whose parameter is an exact variable.
class SymScalarAppletGeometryFunction : public AppletGeometryFunction
{
public:
    SymScalarAppletGeometryFunction(AppletGeometryPoint* point, const SymScalar& parameter, double start, double end,
                                    int32_t sampleCount);
    ~SymScalarAppletGeometryFunction() override;

    std::wstring& ParameterText(std::wstring& text) const override;
    std::wstring& ParameterIdentifier(std::wstring& text) const override;

    SymScalar parameter;
};
