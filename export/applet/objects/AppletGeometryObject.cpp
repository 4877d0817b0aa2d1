#include "export/applet/objects/AppletGeometryObject.h"

#include "algebra/base/WideString.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/print/CodeGenerator.h"

#include <algorithm>

AppletGeometryObject::AppletGeometryObject() = default;

AppletGeometryObject::~AppletGeometryObject() = default;

void AppletGeometryObject::WriteJavaColour(const std::wstring& prefix, CodeWriter& out) const
{
    out.AppendLine(JavaColourLine(prefix, Red(), Green(), Blue()));
}

void AppletGeometryObject::WriteMathematicaColour(CodeWriter& out) const
{
    std::wstring colour;
    WideStringPrintf(colour, L"RGBColor[%ld/255,%ld/255,%ld/255],", static_cast<long>(Red()),
                     static_cast<long>(Green()), static_cast<long>(Blue()));
    out.AppendLine(colour);
}

void AppletGeometryObject::WriteJavaBounds(const std::wstring&, CodeWriter&) const {}

void AppletGeometryObject::WriteJavaDraw(const std::wstring&, CodeWriter&) const {}

void AppletGeometryObject::WriteJavaDeclaration(CodeWriter&) const {}

void AppletGeometryObject::WriteJavaCompute(CodeWriter&) const {}

void AppletGeometryObject::WriteJavaExtra(const std::wstring&, CodeWriter&) const {}

void AppletGeometryObject::AddIntermediateVariables(SymScalarList&) const {}

void AppletGeometryObject::WriteJavaScriptDeclaration(CodeWriter&) const {}

void AppletGeometryObject::WriteJavaScriptCompute(CodeWriter&) const {}

void AppletGeometryObject::WriteJavaScriptTraceDraw(CodeWriter& out, const std::wstring& ctx) const
{
    WriteJavaScriptDraw(out, ctx);
}

void AppletGeometryObject::WriteJavaScriptBounds(CodeWriter&) const {}

void AppletGeometryObject::WriteJavaScriptInfiniteLineBounds(CodeWriter&) const {}

void AppletGeometryObject::UpdateStaticFlag(const SymScalarList&) {}

void AppletGeometryObject::WriteMathematicaDraw(CodeWriter&, bool) const {}

void AppletGeometryObject::WriteMathematicaEpilogue(CodeWriter&) const {}

void AppletGeometryObject::WriteMathematicaInit(CodeWriter&) const {}

void AppletGeometryObject::WriteMathematicaVariables(CodeWriter&) const {}

int AppletGeometryObject::Red() const
{
    return red;
}

int AppletGeometryObject::Green() const
{
    return green;
}

int AppletGeometryObject::Blue() const
{
    return blue;
}

bool AppletGeometryObject::IsFilled() const
{
    return fillStyle != TransparentFillStyle;
}

int AppletGeometryObject::FillRed() const
{
    return fillRed;
}

int AppletGeometryObject::FillGreen() const
{
    return fillGreen;
}

int AppletGeometryObject::FillBlue() const
{
    return fillBlue;
}

std::wstring AppletGeometryObject::QuotedLineColour() const
{
    return QuotedText(HtmlColour(Red(), Green(), Blue()));
}

std::wstring AppletGeometryObject::SuffixedName(const char* suffix) const
{
    return name + WideStringFromNarrow(suffix);
}

std::wstring HtmlColour(int red, int green, int blue)
{
    std::wstring text;
    WideStringPrintf(text, L"#%.02x%.02x%.02x", static_cast<unsigned>(red), static_cast<unsigned>(green),
                     static_cast<unsigned>(blue));
    return text;
}

std::wstring RgbaComponents(int red, int green, int blue, int transparency)
{
    std::wstring text;
    WideStringPrintf(text, L"%d, %d, %d, %.2f", red, green, blue, (100 - transparency) / 100.0);
    return text;
}

SymScalar AppletIntermediateVariable(const std::wstring& name, const SymScalar& definition)
{
    SymScalar variable(name, ZRReal(0));
    variable = SymScalar(new RVIntermediateVariable(variable, definition, 0));
    return variable;
}

std::wstring JavaColourLine(const std::wstring& prefix, int red, int green, int blue)
{
    std::wstring colour;
    WideStringPrintf(colour, L".setColor(new Color(%ld,%ld,%ld));", static_cast<long>(red), static_cast<long>(green),
                     static_cast<long>(blue));
    return prefix + colour;
}

std::wstring JavaColourLine(const std::wstring& prefix, int red, int green, int blue, int transparency)
{
    // A transparency read from a file may lie outside 0 to 100; Java's
    // Color refuses an alpha outside 0 to 255.
    const long alpha = (100 - std::clamp(transparency, 0, 100)) * 255 / 100;
    std::wstring colour;
    WideStringPrintf(colour, L".setColor(new Color(%ld,%ld,%ld,%ld));", static_cast<long>(red),
                     static_cast<long>(green), static_cast<long>(blue), alpha);
    return prefix + colour;
}

std::wstring DecimalText(long value)
{
    std::wstring text;
    WideStringPrintf(text, L"%ld", value);
    return text;
}

std::wstring QuotedText(const std::wstring& text)
{
    return L"\"" + text + L"\"";
}

std::wstring EntrySeparator(bool isLast)
{
    return isLast ? L"" : L",";
}
