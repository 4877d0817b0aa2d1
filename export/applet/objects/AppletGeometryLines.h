#pragma once

#include "export/applet/objects/AppletGeometryObject.h"

#include <string>

class AppletGeometryPoint;

// A segment or vector of the figure between two point objects of the same
// list, which carry its variables. The arrow placement reaches the page
// only: 0 none, 2 a head at the end (a vector).
class AppletGeometryLineSegment : public AppletGeometryObject
{
public:
    // A segment without both end points writes nothing: it would name
    // variables no object computes.
    void WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const override;
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;
    void WriteMathematicaDraw(CodeWriter& out, bool isLast) const override;

    AppletGeometryPoint* start = nullptr;
    AppletGeometryPoint* end = nullptr;
    int arrowPlacement = 0;

private:
    bool HasEnds() const { return start && end; }
};

// An infinite line of the figure.
class AppletGeometryInfiniteLine : public AppletGeometryObject
{
};

// An infinite line held as the exact coefficients of a x + b y + c = 0,
// the generated variables AName, BName and CName. The notebook does not
// draw it: its entry is its colour and the colour name "Red".
class SymScalarAppletGeometryInfiniteLine : public AppletGeometryInfiniteLine
{
public:
    SymScalarAppletGeometryInfiniteLine(const SymScalar& coefficientA, const SymScalar& coefficientB,
                                        const SymScalar& coefficientC);
    ~SymScalarAppletGeometryInfiniteLine() override;

    void WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const override;
    void AddIntermediateVariables(SymScalarList& list) const override;
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;
    // Fits the line to the box the other objects span.
    void WriteJavaScriptInfiniteLineBounds(CodeWriter& out) const override;
    void WriteMathematicaDraw(CodeWriter& out, bool isLast) const override;

    std::wstring AName() const { return SuffixedName("A"); }
    std::wstring BName() const { return SuffixedName("B"); }
    std::wstring CName() const { return SuffixedName("C"); }

    SymScalar coefficientA;
    SymScalar coefficientB;
    SymScalar coefficientC;
};

// A coordinate axis, drawn on the page only, with its tick labels in the
// text colour. Until its item's properties are copied in it is the
// horizontal axis in units 0 without labels, its text black.
class AppletGeometryAxis : public AppletGeometryObject
{
public:
    // Axis types 0 (horizontal) and 1 (vertical); any other writes nothing.
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;

    virtual int TextRed() const;
    virtual int TextGreen() const;
    virtual int TextBlue() const;

    int axisType = 0;
    int units = 0;
    bool showLabels = false;
    int textRed = 0;
    int textGreen = 0;
    int textBlue = 0;
};
