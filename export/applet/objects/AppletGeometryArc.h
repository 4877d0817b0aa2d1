#pragma once

#include "export/applet/objects/AppletGeometryObject.h"

#include <cstdint>
#include <string>

class AppletGeometryObjectList;
class AppletGeometryPoint;
class SymGCurveApproximation;

// An arc of the figure: a piece of a curve between two parameter values,
// which the page samples into a polyline through the places of its moving
// point (an object of the same list, numbered right after the arc). Only
// the page draws it; it is also the curved side of a polygon
// (WriteJavaScriptPath).
class AppletGeometryArc : public AppletGeometryObject
{
public:
    ~AppletGeometryArc() override;

    void WriteJavaScriptDeclaration(CodeWriter& out) const override;
    void WriteJavaScriptCompute(CodeWriter& out) const override;
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;
    void WriteJavaScriptBounds(CodeWriter& out) const override;
    // The samples added to a path already open, forwards or backwards.
    virtual void WriteJavaScriptPath(CodeWriter& out, bool forward, const std::wstring& ctx) const;

    std::wstring T0Name() const { return SuffixedName("T0"); }
    std::wstring T1Name() const { return SuffixedName("T1"); }
    std::wstring TName() const { return SuffixedName("T"); }
    std::wstring PointsName() const { return SuffixedName("_points"); }

    // Owned by the list.
    AppletGeometryPoint* point = nullptr;
    // The parameter variable in the script.
    std::wstring parameterText;
    int32_t sampleCount = 0;
};

// An arc whose ends are exact parameter values of its curve.
class SymScalarAppletGeometryArc : public AppletGeometryArc
{
public:
    // A new arc of the engine's curve approximation, added to the list, then
    // its moving point. The arc sweeps a variable of its own named by TName
    // (its name is known once it is added, so two arcs never share one);
    // an arc on a parametric curve sweeps the curve's parameter.
    static SymScalarAppletGeometryArc* Create(const SymGCurveApproximation& approximation,
                                              AppletGeometryObjectList& objects, int32_t sampleCount);
    ~SymScalarAppletGeometryArc() override;

    // T0 bound to t0, then T1 bound to t1.
    void AddIntermediateVariables(SymScalarList& list) const override;

    SymScalar t0;
    SymScalar t1;

private:
    SymScalarAppletGeometryArc() = default;
};
