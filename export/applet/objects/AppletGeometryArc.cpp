#include "export/applet/objects/AppletGeometryArc.h"

#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalarList.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletSampling.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/engine/SymGCurveApproximation.h"

AppletGeometryArc::~AppletGeometryArc() = default;

void AppletGeometryArc::WriteJavaScriptDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"var " + PointsName() + L" = new Array();");
}

void AppletGeometryArc::WriteJavaScriptCompute(CodeWriter& out) const
{
    if (point)
        WriteSampleLoop(out, TName(), parameterText, T0Name(), T1Name(), sampleCount, PointsName(), *point);
}

void AppletGeometryArc::WriteJavaScriptBounds(CodeWriter& out) const
{
    const std::wstring index = name + L"_i";
    const std::wstring sample = PointsName() + L"[" + index + L"]";
    out.AppendLine(SampleLoopHead(index, sampleCount));
    out.AppendLine(L"{");
    out.AppendLine(L"wrld.extend(" + sample + L".x, " + sample + L".y);");
    out.AppendLine(L"}");
}

void AppletGeometryArc::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    out.AppendLine(L"submitBeginPath(" + ctx + L");");
    out.AppendLine(L"submitMoveTo(TranMat, " + ctx + L", " + PointsName() + L"[0]);");
    WriteJavaScriptPath(out, true, ctx);
    out.AppendLine(L"submitStroke(" + ctx + L", " + QuotedLineColour() + L", " + DecimalText(lineWidth) + L");");
}

void AppletGeometryArc::WriteJavaScriptPath(CodeWriter& out, bool forward, const std::wstring& ctx) const
{
    out.AppendLine((forward ? L"submitPolyLine(TranMat, " : L"submitPolyLineReverse(TranMat, ") + ctx + L", " +
                   PointsName() + L");");
}

SymScalarAppletGeometryArc* SymScalarAppletGeometryArc::Create(const SymGCurveApproximation& approximation,
                                                               AppletGeometryObjectList& objects,
                                                               int32_t sampleCount)
{
    auto* arc = new SymScalarAppletGeometryArc;
    arc->sampleCount = sampleCount;
    arc->t0 = approximation.Start();
    arc->t1 = approximation.EndParameter();
    objects.Add(arc);
    const auto* parametric = dynamic_cast<const SymGAbstractParametricCurve*>(approximation.curve());
    const SymScalar parameter = parametric ? parametric->ParameterVariable() : SymScalar(arc->TName(), ZRReal(0));
    const SymPoint at = approximation.PointAtIndex(parameter);
    arc->point = new SymScalarAppletGeometryPoint(at.X(), at.Y());
    arc->parameterText = parameter.Node()->PrintJavaScript(0);
    objects.Add(arc->point);
    return arc;
}

SymScalarAppletGeometryArc::~SymScalarAppletGeometryArc() = default;

void SymScalarAppletGeometryArc::AddIntermediateVariables(SymScalarList& list) const
{
    list.AppendCopy(AppletIntermediateVariable(T0Name(), t0));
    list.AppendCopy(AppletIntermediateVariable(T1Name(), t1));
}
