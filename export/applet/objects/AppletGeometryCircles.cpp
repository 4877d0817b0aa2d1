#include "export/applet/objects/AppletGeometryCircles.h"

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalarList.h"

#include <vector>

SymScalarAppletGeometryCircle::SymScalarAppletGeometryCircle(const SymScalar& centreX, const SymScalar& centreY,
                                                             const SymScalar& radius)
    : centreX(centreX), centreY(centreY), radius(radius)
{
}

SymScalarAppletGeometryCircle::~SymScalarAppletGeometryCircle() = default;

void SymScalarAppletGeometryCircle::WriteJavaBounds(const std::wstring& prefix, CodeWriter& out) const
{
    out.AppendLine(prefix + L".Extend(" + XName() + L" - " + RName() + L" , " + YName() + L" - " + RName() + L");");
    out.AppendLine(prefix + L".Extend(" + XName() + L" + " + RName() + L" , " + YName() + L" + " + RName() + L");");
}

void SymScalarAppletGeometryCircle::WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const
{
    const std::wstring drawing = L"DrawCircle(" + prefix + L" , " + XName() + L" , " + YName() + L" , " + RName();
    // Filled as the drawing fills it, in the fill colour with its
    // transparency, then outlined in the line colour, so that what lies
    // beneath the disc shows through.
    if (IsFilled())
    {
        out.AppendLine(JavaColourLine(prefix, FillRed(), FillGreen(), FillBlue(), fillTransparency));
        out.AppendLine(drawing + L" , 1," + DecimalText(lineWidth) + L");");
    }
    WriteJavaColour(prefix, out);
    out.AppendLine(drawing + L" , 0," + DecimalText(lineWidth) + L");");
}

void SymScalarAppletGeometryCircle::AddIntermediateVariables(SymScalarList& list) const
{
    list.AppendCopy(AppletIntermediateVariable(XName(), centreX));
    list.AppendCopy(AppletIntermediateVariable(YName(), centreY));
    list.AppendCopy(AppletIntermediateVariable(RName(), radius));
}

std::wstring SymScalarAppletGeometryCircle::OutlineLine(const std::wstring& ctx) const
{
    return L"drawCircle(TranMat, " + ctx + L", " + XName() + L", " + YName() + L", " + RName() + L", false, " +
           RgbaComponents(Red(), Green(), Blue(), 0) + L", " + DecimalText(lineWidth) + L");";
}

void SymScalarAppletGeometryCircle::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    if (IsFilled())
        out.AppendLine(L"drawCircle(TranMat, " + ctx + L", " + XName() + L", " + YName() + L", " + RName() +
                       L", true, " + RgbaComponents(FillRed(), FillGreen(), FillBlue(), fillTransparency) + L", " +
                       DecimalText(lineWidth) + L");");
    out.AppendLine(OutlineLine(ctx));
}

void SymScalarAppletGeometryCircle::WriteJavaScriptTraceDraw(CodeWriter& out, const std::wstring& ctx) const
{
    out.AppendLine(OutlineLine(ctx));
}

void SymScalarAppletGeometryCircle::WriteJavaScriptBounds(CodeWriter& out) const
{
    out.AppendLine(L"wrld.extend(" + XName() + L" - " + RName() + L", " + YName() + L" - " + RName() + L");");
    out.AppendLine(L"wrld.extend(" + XName() + L" + " + RName() + L", " + YName() + L" + " + RName() + L");");
}

void SymScalarAppletGeometryCircle::WriteMathematicaDraw(CodeWriter& out, bool isLast) const
{
    WriteMathematicaColour(out);
    out.AppendLine((IsFilled() ? L"Disk[{" : L"Circle[{") + XName() + L"," + YName() + L"}," + RName() + L"]" +
                   EntrySeparator(isLast));
}

SymScalarAppletGeometryConic::SymScalarAppletGeometryConic(const SymScalar& coefficientA,
                                                           const SymScalar& coefficientB,
                                                           const SymScalar& coefficientC,
                                                           const SymScalar& coefficientD,
                                                           const SymScalar& coefficientE,
                                                           const SymScalar& coefficientF)
    : coefficientA(coefficientA), coefficientB(coefficientB), coefficientC(coefficientC),
      coefficientD(coefficientD), coefficientE(coefficientE), coefficientF(coefficientF)
{
}

SymScalarAppletGeometryConic::~SymScalarAppletGeometryConic() = default;

void SymScalarAppletGeometryConic::AddIntermediateVariables(SymScalarList& list) const
{
    // All six variables first, then their bindings, as the engine numbers
    // new variables in the order they are made.
    const std::wstring names[] = {AName(), BName(), CName(), DName(), EName(), FName()};
    const SymScalar* const definitions[] = {&coefficientA, &coefficientB, &coefficientC,
                                            &coefficientD, &coefficientE, &coefficientF};
    std::vector<SymScalar> variables;
    for (const std::wstring& name : names)
        variables.emplace_back(name, ZRReal(0));
    for (size_t i = 0; i < variables.size(); ++i)
        variables[i] = SymScalar(new RVIntermediateVariable(variables[i], *definitions[i], 0));
    for (const SymScalar& variable : variables)
        list.AppendCopy(variable);
}

void SymScalarAppletGeometryConic::WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const
{
    out.AppendLine(L"drawConic(wrld, TranMat, " + ctx + L", " + AName() + L", " + BName() + L", " + CName() + L", " +
                   DName() + L", " + EName() + L", " + FName() + L", " + QuotedLineColour() + L", " +
                   DecimalText(lineWidth) + L");");
}
