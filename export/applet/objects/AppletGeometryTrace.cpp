#include "export/applet/objects/AppletGeometryTrace.h"

#include "algebra/base/WideString.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/print/CodeGenerator.h"
#include "export/applet/objects/AppletSampling.h"

#include <cstdint>

AppletGeometryTrace::AppletGeometryTrace(const SymScalar& parameter, const ZRReal& start, const ZRReal& end,
                                         const ZRReal& stepCount)
    : parameter(parameter), start(start), end(end), stepCount(stepCount)
{
}

AppletGeometryTrace::~AppletGeometryTrace() = default;

void AppletGeometryTrace::AddTracedObject(AppletGeometryObject* object)
{
    traced.push_back(object);
}

void AppletGeometryTrace::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    if (!dynamic_cast<const RVVariable*>(parameter.Node()))
        return;
    const std::wstring v = parameter.Node()->PrintJavaScript(0);
    const std::wstring layer = SuffixedName("_auxCtx");
    std::wstring opacity;
    WideStringPrintf(opacity, L"%f", (100 - fillTransparency) / 100.0);
    const auto steps = static_cast<int32_t>(stepCount.Value());
    out.AppendLine(L"var " + layer + L" = submitCreateAux(" + ctx + L", " + opacity + L");");
    out.AppendLine(L"var " + v + L"_init" + L" = " + v + L";");
    out.AppendLine(SampleLoopHead(v + L"_i", steps));
    out.AppendLine(L"{");
    out.AppendLine(v + L" = lerp(0, " + DecimalText(steps) + L"-1, " + start.AsString(15) + L", " +
                   end.AsString(15) + L", " + v + L"_i" + L");");
    out.AppendLine(L"computeGeometry();");
    for (const AppletGeometryObject* object : traced)
        object->WriteJavaScriptTraceDraw(out, layer);
    out.AppendLine(L"}");
    out.AppendLine(v + L" = " + v + L"_init" + L";");
    out.AppendLine(L"computeGeometry();");
    out.AppendLine(L"submitDrawAux(" + ctx + L", " + layer + L", " + opacity + L");");
}
