#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"

#include <string>

class CodeWriter;
class gobject;

// The brush style of a fill that shows nothing (the toolkit's transparent
// style), which every object has until its item gives it a fill.
constexpr int TransparentFillStyle = 106;

// A drawable object of an exported applet: a point, segment, line, axis,
// circle, conic, curve, polygon or trace of the figure.
//
// An object only writes source text. Each writing pass of the Java, page
// and notebook writers calls one of its operations, and the object appends
// its lines to the writer's CodeWriter; its exact values reach the
// generated program as intermediate variables (AddIntermediateVariables)
// that the program computes before it draws, so the drawing lines only name
// variables. Those names are the object's name, given by the list that owns
// it ("JGOB" and its position), followed by a suffix of the kind.
//
// Texts taken from the figure (labels) are escaped for each target's
// literal (export/applet/TargetText.h); numbers are formatted in the C
// locale from literal formats.
class AppletGeometryObject
{
public:
    AppletGeometryObject();
    virtual ~AppletGeometryObject();
    AppletGeometryObject(const AppletGeometryObject&) = delete;
    AppletGeometryObject& operator=(const AppletGeometryObject&) = delete;

    // Colour directives every kind writes the same way.
    // prefix + ".setColor(new Color(r,g,b));" with the line colour.
    virtual void WriteJavaColour(const std::wstring& prefix, CodeWriter& out) const;
    // "RGBColor[r/255,g/255,b/255]," with the line colour; the comma parts
    // the directive from the primitive on the next line.
    virtual void WriteMathematicaColour(CodeWriter& out) const;

    // The Java applet: prefix is the bounds object or the graphics object
    // the writer names.
    virtual void WriteJavaBounds(const std::wstring& prefix, CodeWriter& out) const;
    virtual void WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const;
    virtual void WriteJavaDeclaration(CodeWriter& out) const;
    virtual void WriteJavaCompute(CodeWriter& out) const;
    virtual void WriteJavaExtra(const std::wstring& prefix, CodeWriter& out) const;

    // The variables the generated program computes for the object, one
    // intermediate variable per generated variable, appended to the list.
    virtual void AddIntermediateVariables(SymScalarList& list) const;

    // The page script; ctx is the script's name of the drawing context.
    virtual void WriteJavaScriptDeclaration(CodeWriter& out) const;
    virtual void WriteJavaScriptCompute(CodeWriter& out) const;
    virtual void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const = 0;
    // The object drawn as part of a trace: as on the canvas unless a kind
    // says otherwise.
    virtual void WriteJavaScriptTraceDraw(CodeWriter& out, const std::wstring& ctx) const;
    virtual void WriteJavaScriptBounds(CodeWriter& out) const;
    // The second bounds pass, after every object's ordinary bounds.
    virtual void WriteJavaScriptInfiniteLineBounds(CodeWriter& out) const;
    // Sets isStatic from the applet's variables (inputs, then outputs).
    virtual void UpdateStaticFlag(const SymScalarList& variables);

    // The notebook: the entry in the graphics list, "," after it unless it
    // is the last.
    virtual void WriteMathematicaDraw(CodeWriter& out, bool isLast) const;
    virtual void WriteMathematicaEpilogue(CodeWriter& out) const;
    virtual void WriteMathematicaInit(CodeWriter& out) const;
    virtual void WriteMathematicaVariables(CodeWriter& out) const;

    // The colours, 0 to 255.
    virtual int Red() const;
    virtual int Green() const;
    virtual int Blue() const;
    virtual bool IsFilled() const;
    virtual int FillRed() const;
    virtual int FillGreen() const;
    virtual int FillBlue() const;

    // The line colour as the page's script takes it: "#rrggbb" in quotes.
    std::wstring QuotedLineColour() const;

    // The name followed by the suffix, the stem of a generated variable.
    std::wstring SuffixedName(const char* suffix) const;

    // The engine object the object stands for; only compared, never
    // followed.
    const gobject* key = nullptr;
    // "JGOB" and the position in the list, given when it is added.
    std::wstring name;
    int red = 0;
    int green = 0;
    int blue = 0;
    int fillRed = 0;
    int fillGreen = 0;
    int fillBlue = 0;
    // Percent, 0 to 100.
    int fillTransparency = 0;
    int fillStyle = TransparentFillStyle;
    int lineWidth = 1;
    // A point's size in pixels.
    ZRReal size = 0.0;
    // Skipped by the page's compute and bounds passes.
    bool isStatic = false;
};

// A new intermediate variable of the generated program: a variable named
// name (value 0) bound to the definition, flag 0.
SymScalar AppletIntermediateVariable(const std::wstring& name, const SymScalar& definition);

// prefix + ".setColor(new Color(r,g,b));", the Java colour line of any
// colour.
std::wstring JavaColourLine(const std::wstring& prefix, int red, int green, int blue);
// The same with the alpha of a fill's transparency in percent, as the
// drawing blends it.
std::wstring JavaColourLine(const std::wstring& prefix, int red, int green, int blue, int transparency);

// The pieces the objects' lines are made of: a number in decimal ("%ld"),
// a text between double quotes, and the "," that follows a notebook entry
// unless it is the last.
std::wstring DecimalText(long value);
std::wstring QuotedText(const std::wstring& text);
std::wstring EntrySeparator(bool isLast);

// "#rrggbb" in lower-case hexadecimal.
std::wstring HtmlColour(int red, int green, int blue);
// "r, g, b, alpha" with the alpha (100 - transparency) / 100 to two decimals.
std::wstring RgbaComponents(int red, int green, int blue, int transparency);
