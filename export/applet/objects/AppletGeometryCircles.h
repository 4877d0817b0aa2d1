#pragma once

#include "export/applet/objects/AppletGeometryObject.h"

#include <string>

// A circle of the figure.
class AppletGeometryCircle : public AppletGeometryObject
{
};

// A circle held as its exact centre and radius, the generated variables
// XName, YName and RName. Filled, the page draws the disc first and the
// opaque outline over it; traced, only the outline.
class SymScalarAppletGeometryCircle : public AppletGeometryCircle
{
public:
    SymScalarAppletGeometryCircle(const SymScalar& centreX, const SymScalar& centreY, const SymScalar& radius);
    ~SymScalarAppletGeometryCircle() override;

    void WriteJavaBounds(const std::wstring& prefix, CodeWriter& out) const override;
    void WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const override;
    void AddIntermediateVariables(SymScalarList& list) const override;
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;
    void WriteJavaScriptTraceDraw(CodeWriter& out, const std::wstring& ctx) const override;
    void WriteJavaScriptBounds(CodeWriter& out) const override;
    // A disc when filled, else a circle.
    void WriteMathematicaDraw(CodeWriter& out, bool isLast) const override;

    std::wstring XName() const { return SuffixedName("X"); }
    std::wstring YName() const { return SuffixedName("Y"); }
    std::wstring RName() const { return SuffixedName("R"); }

    SymScalar centreX;
    SymScalar centreY;
    SymScalar radius;

private:
    std::wstring OutlineLine(const std::wstring& ctx) const;
};

// A conic section of the figure.
class AppletGeometryConic : public AppletGeometryObject
{
};

// A conic held as the six exact coefficients of its equation in the
// engine's order, the generated variables AName to FName. Only the page
// draws it, as a curve, and it takes no part in the page's box.
class SymScalarAppletGeometryConic : public AppletGeometryConic
{
public:
    SymScalarAppletGeometryConic(const SymScalar& coefficientA, const SymScalar& coefficientB,
                                 const SymScalar& coefficientC, const SymScalar& coefficientD,
                                 const SymScalar& coefficientE, const SymScalar& coefficientF);
    ~SymScalarAppletGeometryConic() override;

    void AddIntermediateVariables(SymScalarList& list) const override;
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;

    std::wstring AName() const { return SuffixedName("A"); }
    std::wstring BName() const { return SuffixedName("B"); }
    std::wstring CName() const { return SuffixedName("C"); }
    std::wstring DName() const { return SuffixedName("D"); }
    std::wstring EName() const { return SuffixedName("E"); }
    std::wstring FName() const { return SuffixedName("F"); }

    SymScalar coefficientA;
    SymScalar coefficientB;
    SymScalar coefficientC;
    SymScalar coefficientD;
    SymScalar coefficientE;
    SymScalar coefficientF;
};
