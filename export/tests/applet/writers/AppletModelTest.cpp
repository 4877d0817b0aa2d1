// The applet model and the state its writers share: the controls' lists,
// the outputs' renaming, the value lists Prepare fills and the literal form
// of the generated variables' values.

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RValue.h"
#include "algebra/tests/CaseName.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/writers/AppletWriter.h"
#include "export/tests/applet/elements/ElementTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace
{
SymScalar ModelIntermediate(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}

// The name of the output's value as generated code spells it.
std::wstring OutputCodeName(const GeometryAppletModel& model, size_t position)
{
    return static_cast<const ScalarUIElement*>(model.outputs.At(position))->GetCodeName();
}

std::vector<std::wstring> CodeNames(const SymScalarList& list)
{
    std::vector<std::wstring> names;
    list.ForEach([&names](const SymScalar& scalar) { names.push_back(AppletCodeText(scalar)); });
    return names;
}

// Literal form.

struct LiteralCase
{
    const char* what;
    ZRReal value;
    const wchar_t* literal;
};

class AppletValueLiterals : public ::testing::TestWithParam<LiteralCase>
{
};

TEST_P(AppletValueLiterals, FollowTheFifteenDigitForm)
{
    SymScalar valued(L"v", GetParam().value);
    EXPECT_EQ(AppletValueLiteral(valued), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppletValueLiterals,
                         ::testing::Values(LiteralCase{"tiny", ZRReal(1e-13), L"0.0"},
                                           LiteralCase{"plain", ZRReal(2.5), L"2.5"},
                                           LiteralCase{"third", ZRReal(1.0 / 3.0), L"0.333333333333333"},
                                           LiteralCase{"infinite", ZRReal(ZRReal::PlusInfinity), L"0"},
                                           LiteralCase{"indeterminate", ZRReal(ZRReal::Indeterminate), L"0"}),
                         DescribedCaseName());

// Outputs.

TEST(GeometryAppletModel, NumbersTheOutputsSuffixesInOrderOfAdding)
{
    const SymScalar x = Variable(L"x", 2);
    GeometryAppletModel model;
    model.AddScalarOutput(ModelIntermediate(L"u", x * x), L"first");
    model.AddScalarOutput(ModelIntermediate(L"w", x + x), L"second");
    EXPECT_EQ(OutputCodeName(model, 0), L"u_OUT0");
    EXPECT_EQ(OutputCodeName(model, 1), L"w_OUT1");
    EXPECT_EQ(model.outputs.At(1)->label, L"second");
}

TEST(GeometryAppletModel, CountsAVectorOutputAsOneElement)
{
    const SymScalar x = Variable(L"x", 2);
    GeometryAppletModel model;
    model.AddVectorOutput(SymVector(ModelIntermediate(L"p", x * x), ModelIntermediate(L"q", x + x)), L"v");
    model.AddScalarOutput(ModelIntermediate(L"u", x * x), L"s");
    const auto* vector = static_cast<const VectorUIElement*>(model.outputs.At(0));
    EXPECT_EQ(vector->GetXCodeName(), L"p_OUT0");
    EXPECT_EQ(vector->GetYCodeName(), L"q_OUT0");
    EXPECT_EQ(OutputCodeName(model, 1), L"u_OUT1");
    SymScalarList values;
    model.AddOutputValues(values);
    EXPECT_EQ(CodeNames(values), (std::vector<std::wstring>{L"p_OUT0", L"q_OUT0", L"u_OUT1"}));
}

TEST(GeometryAppletModel, LeavesTheDocumentsExpressionsAsTheyWereOverTwoExports)
{
    const SymScalar x = Variable(L"x", 2);
    const SymScalar inner = ModelIntermediate(L"u", x * x);
    const SymScalar result = ModelIntermediate(L"d", inner + x);
    for (int exportCount = 0; exportCount < 2; ++exportCount)
    {
        GeometryAppletModel model;
        model.AddScalarOutput(result, L"d");
        EXPECT_EQ(OutputCodeName(model, 0), L"d_OUT0");
    }
    EXPECT_EQ(AppletCodeText(result), L"d");
    EXPECT_EQ(AppletCodeText(inner), L"u");
}

TEST(GeometryAppletModel, RefusesASliderWithoutFiniteNumbers)
{
    const SymScalar a = Variable(L"a", 1);
    const ZRReal infinite = ZRReal(ZRReal::PlusInfinity);
    GeometryAppletModel model;
    model.AddSlider(a, 0, infinite, 1, L"a", 0, 5);
    model.AddSlider(a, ZRReal(ZRReal::Indeterminate), 2, 1, L"a", 0, 5);
    model.AddSlider(a, 0, 2, infinite, L"a", 0, 5);
    EXPECT_EQ(model.inputs.Count(), 0u);
    model.AddSlider(a, 0, 2, 1, L"a", 0, 5);
    ASSERT_EQ(model.inputs.Count(), 1u);
    EXPECT_EQ(model.inputs.At(0)->label, L"a");
}

TEST(GeometryAppletModel, KeepsExplicitBoundsForTheRestOfTheExport)
{
    GeometryAppletModel model;
    EXPECT_TRUE(model.autoBounds);
    model.SetBounds(s_region::from_bounds(-1, -3, 2, 4));
    AppletWriter writer(model, L"Demo");
    writer.Prepare();
    EXPECT_FALSE(model.autoBounds);
    EXPECT_EQ(model.bounds.xmin.Value(), -1);
    EXPECT_EQ(model.bounds.ymax.Value(), 4);
}

// Prepare.

TEST(AppletWriter, LeavesAnOutputThatIsAnInputVariableOutOfTheComputedValues)
{
    const SymScalar a = Variable(L"a", 1.5);
    const SymScalar x = Variable(L"x", 2);
    GeometryAppletModel model;
    auto* point = new SymScalarAppletGeometryPoint(x, x * a);
    model.objects.Add(point);
    model.AddScalarOutput(a, L"a");
    model.AddScalarOutput(ModelIntermediate(L"u", a + x), L"u");
    AppletWriter writer(model, L"Demo");
    EXPECT_EQ(writer.Prepare(), 1);
    EXPECT_EQ(CodeNames(writer.internalInputs), (std::vector<std::wstring>{L"a", L"x"}));
    EXPECT_EQ(CodeNames(writer.internalOutputs), (std::vector<std::wstring>{L"JGOB0X", L"JGOB0Y", L"u_OUT1"}));
    EXPECT_EQ(CodeNames(writer.outputValues), (std::vector<std::wstring>{L"u_OUT1"}));
}

TEST(AppletWriter, NamesTheGeneratedIdentifiersAfterTheApplet)
{
    GeometryAppletModel model;
    const AppletWriter writer(model, L"Demo");
    EXPECT_EQ(writer.CanvasClassName(), L"DemoCanvas");
    EXPECT_EQ(writer.GraphicsName(), L"DemoGraphics");
    EXPECT_EQ(writer.BoxName(), L"DemoBB");
    EXPECT_EQ(writer.PanelName(), L"UIPanel");
    EXPECT_EQ(writer.CanvasName(), L"UICanvas");
    EXPECT_EQ(writer.HandlesName(), L"UIhandles");
    EXPECT_EQ(writer.CanvasHandlesName(), L"handles");
}

// The element list.

// Notes whether each control was told it is the last.
class LastNotingInput : public InputScalarUIElement
{
public:
    LastNotingInput(std::vector<bool>& told) : InputScalarUIElement(Variable(L"a", 1)), told(told) {}

    void WriteMathematicaControl(CodeWriter&, bool isLast) const override { told.push_back(isLast); }

private:
    std::vector<bool>& told;
};

TEST(UIElementList, TellsOnlyTheLastControlItIsLast)
{
    std::vector<bool> told;
    UIElementList list;
    for (int i = 0; i < 3; ++i)
        list.Append(new LastNotingInput(told));
    list.Append(nullptr);
    CodeWriter out;
    list.WriteMathematicaControls(out);
    EXPECT_EQ(told, (std::vector<bool>{false, false, true}));
}

// Mended: a drag handle, which has no row, would have been told and the
// last row's "," left before the writer's own.
TEST(UIElementList, TellsTheLastRowBeforeATrailingHandleItIsLast)
{
    std::vector<bool> told;
    UIElementList list;
    list.Append(new LastNotingInput(told));
    list.Append(new LastNotingInput(told));
    list.Append(new DragHandleInputUIElement(HandlePosition(1, 2), 3, nullptr));
    CodeWriter out;
    list.WriteMathematicaControls(out);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

class ThreeHandles : public ::testing::Test
{
protected:
    ThreeHandles()
    {
        for (int i = 0; i < 3; ++i)
        {
            const std::wstring n = std::to_wstring(i);
            handles.push_back(new DragHandleInputUIElement(
                SymVector(Variable((L"px" + n).c_str(), i), Variable((L"py" + n).c_str(), i)), 3, nullptr));
            list.Append(handles.back());
            list.Append(new SliderInputScalarUIElement(Variable(L"a", 1), 0, 2, 1, 0, 5));
        }
    }

    std::vector<DragHandleInputUIElement*> handles;
    UIElementList list;
};

TEST_F(ThreeHandles, SeparateTheirEntriesOnlyBetweenHandles)
{
    std::vector<std::wstring> expected;
    for (const DragHandleInputUIElement* handle : handles)
    {
        if (!expected.empty())
            expected.push_back(L", ");
        const auto lines = WrittenElementLines([handle](CodeWriter& out) { handle->WriteJavaScriptDeclaration(out); });
        expected.insert(expected.end(), lines.begin(), lines.end());
    }
    EXPECT_EQ(WrittenElementLines([this](CodeWriter& out) { list.WriteJavaScriptHandleList(out); }), expected);
}

TEST_F(ThreeHandles, ReadTheirEntriesByTheirOwnCount)
{
    const std::wstring text = WrittenElementText([this](CodeWriter& out) { list.WriteJavaScriptReadInputs(out); });
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(text.find(L"px" + std::to_wstring(i) + L" = dragHandlesList[" + std::to_wstring(i) + L"].x;"),
                  std::wstring::npos)
            << text;
    EXPECT_EQ(text.find(L"dragHandlesList[3]"), std::wstring::npos);
}

TEST_F(ThreeHandles, TakeNoRowOfThePanel)
{
    EXPECT_EQ(list.PanelRowCount(), 3);
    std::vector<const gobject*> keys;
    list.CollectHandlePoints(keys);
    EXPECT_EQ(keys.size(), 3u);
}
} // namespace
