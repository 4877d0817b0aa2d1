// The base of the applets' drawable objects: the colour texts every kind
// shares, the defaults of a fresh object, and the trace form that kinds
// keep from the base.

#include "algebra/print/CodeGenerator.h"
#include "export/applet/objects/AppletGeometryObject.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The least a kind must write: its draw line.
class BaseProbeObject : public AppletGeometryObject
{
public:
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override
    {
        out.AppendLine(L"drawProbe(" + ctx + L", " + name + L");");
    }
};

struct RgbaCase
{
    int transparency;
    const wchar_t* text;
};

class RgbaAlpha : public testing::TestWithParam<RgbaCase>
{
};

TEST_P(RgbaAlpha, IsTheOpacityWithTwoDecimals)
{
    EXPECT_EQ(RgbaComponents(10, 20, 30, GetParam().transparency), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Transparencies, RgbaAlpha,
                         testing::Values(RgbaCase{25, L"10, 20, 30, 0.75"}, RgbaCase{0, L"10, 20, 30, 1.00"},
                                         RgbaCase{40, L"10, 20, 30, 0.60"}, RgbaCase{100, L"10, 20, 30, 0.00"}));

TEST(AppletObjectBase, HtmlColourHasTwoLowerCaseDigitsPerComponent)
{
    EXPECT_EQ(HtmlColour(255, 0, 16), L"#ff0010");
    EXPECT_EQ(HtmlColour(0, 128, 255), L"#0080ff");
}

TEST(AppletObjectBase, WritesTheColourDirectives)
{
    BaseProbeObject object;
    object.red = 0;
    object.green = 128;
    object.blue = 255;
    CodeWriter java;
    object.WriteJavaColour(L"DemoGraphics", java);
    EXPECT_EQ(java.text, L"DemoGraphics.setColor(new Color(0,128,255));\n");
    CodeWriter notebook;
    object.WriteMathematicaColour(notebook);
    EXPECT_EQ(notebook.text, L"RGBColor[0/255,128/255,255/255],\n");
}

TEST(AppletObjectBase, AFreshObjectHasTheDefaults)
{
    const BaseProbeObject object;
    EXPECT_EQ(object.name, L"");
    EXPECT_EQ(object.key, nullptr);
    EXPECT_EQ(object.Red() + object.Green() + object.Blue(), 0);
    EXPECT_EQ(object.FillRed() + object.FillGreen() + object.FillBlue(), 0);
    EXPECT_EQ(object.fillTransparency, 0);
    EXPECT_EQ(object.fillStyle, 106);
    EXPECT_FALSE(object.IsFilled());
    EXPECT_EQ(object.lineWidth, 1);
    EXPECT_TRUE(object.size.IsFinite());
    EXPECT_EQ(object.size.Value(), 0);
    EXPECT_FALSE(object.isStatic);
}

TEST(AppletObjectBase, AnyOtherFillStyleFills)
{
    BaseProbeObject object;
    object.fillStyle = 100;
    EXPECT_TRUE(object.IsFilled());
}

TEST(AppletObjectBase, PassesWithoutLinesOfTheirOwnWriteNothing)
{
    BaseProbeObject object;
    object.name = L"JGOB0";
    CodeWriter out;
    object.WriteJavaBounds(L"DemoBB", out);
    object.WriteJavaDraw(L"DemoGraphics", out);
    object.WriteJavaDeclaration(out);
    object.WriteJavaCompute(out);
    object.WriteJavaExtra(L"Demo", out);
    object.WriteJavaScriptDeclaration(out);
    object.WriteJavaScriptCompute(out);
    object.WriteJavaScriptBounds(out);
    object.WriteJavaScriptInfiniteLineBounds(out);
    object.WriteMathematicaDraw(out, true);
    object.WriteMathematicaEpilogue(out);
    object.WriteMathematicaInit(out);
    object.WriteMathematicaVariables(out);
    SymScalarList variables;
    object.AddIntermediateVariables(variables);
    object.UpdateStaticFlag(variables);
    EXPECT_EQ(out.text, L"");
    EXPECT_EQ(variables.Count(), 0);
    EXPECT_FALSE(object.isStatic);
}

TEST(AppletObjectBase, TheTraceFormIsTheDrawFormUnlessAKindSaysOtherwise)
{
    BaseProbeObject object;
    object.name = L"JGOB4";
    CodeWriter draw;
    object.WriteJavaScriptDraw(draw, L"traceCtx");
    CodeWriter trace;
    object.WriteJavaScriptTraceDraw(trace, L"traceCtx");
    EXPECT_EQ(trace.text, draw.text);
    EXPECT_EQ(trace.text, L"drawProbe(traceCtx, JGOB4);\n");
}

TEST(AppletObjectBase, SuffixedNamesFollowTheName)
{
    BaseProbeObject object;
    object.name = L"JGOB3";
    EXPECT_EQ(object.SuffixedName("X"), L"JGOB3X");
    EXPECT_EQ(object.SuffixedName("_points"), L"JGOB3_points");
}
} // namespace
