// The applet's controls and result displays as the user's export choices
// make them from a real document: sliders fitted to their values, the
// animation modes of the page, named results with their components, angles
// in the document's unit, and entries found by name in both spellings when
// the figure has changed since they were stored.

#include "export/applet/document/AppletInputsOutputs.h"

#include "document/items/EngineObjectQueries.h"
#include "document/properties/AngleMode.h"
#include "document/settings/tqAppletSettings.h"
#include "document/variables/SymFunctionArray.h"
#include "document/variables/SymVariableArray.h"
#include "document/variables/tqFunctionVariable.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/elements/DragHandleInputUIElement.h"
#include "export/applet/elements/SliderInputScalarUIElement.h"
#include "export/applet/elements/TextInputElements.h"
#include "export/applet/elements/TextOutputElements.h"
#include "export/dialogs/ExportGridProperties.h"
#include "export/tests/html/HtmlExportStage.h"
#include "geometry/engine/EngineFacade.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The code names of the variables the inputs set, in the model's order.
std::vector<std::wstring> InputNames(const GeometryAppletModel& model)
{
    std::vector<std::wstring> names;
    for (size_t i = 0; i < model.inputs.Count(); ++i)
        if (const auto* input = dynamic_cast<const ScalarUIElement*>(model.inputs.At(i)))
            names.push_back(input->GetCodeName());
    return names;
}

template <class Element> const Element* OnlyInput(const GeometryAppletModel& model)
{
    return model.inputs.Count() == 1 ? dynamic_cast<const Element*>(model.inputs.At(0)) : nullptr;
}

class AppletInputsOutputs : public HtmlExportStage
{
protected:
    ~AppletInputsOutputs() override { SetCurrentAngleMode(0); }

    // A point held at the coordinates typed as text; the variables in them
    // become the engine's.
    tqItemPtr PlacedPoint(double x, double y, const std::wstring& coordinates)
    {
        const tqItemPtr point = Point(x, y);
        document->AddCoordinateConstraint(point, tqValueObjectPtr(coordinates, 0));
        document->SyncEngineVariables();
        return point;
    }

    SymVariableArray Variables()
    {
        SymVariableArray table;
        document->GetEngineVariables(table);
        return table;
    }

    std::vector<std::wstring> VariableOrder()
    {
        const SymVariableArray table = Variables();
        std::vector<std::wstring> names;
        for (int32_t i = 0; i < table.Count(); ++i)
            names.push_back(table.NameAt(i).Text());
        return names;
    }

    // An entry as the dialogs store it: with the variable's place in the
    // engine's table as it is now.
    tqExportItem Entry(const std::wstring& name, int32_t uiType)
    {
        tqExportItem entry(name, L"label " + name, uiType, true);
        entry.index = Variables().IndexOf(name);
        return entry;
    }

    // The user function g(x) = x^2 + 3 of the document and the engine.
    void FunctionG()
    {
        tqFunctionVariable g(ZRName::FromText(L"g"), SymScalar());
        const SymScalar x(std::wstring(L"x"), ZRReal(0));
        g.SetDefinition(x * x + SymScalar(3), document.Get());
        document->GetFunctions().Functions().insert_or_assign(L"g", g);
        document->ApplyVariablesAndFunctions();
    }

    // Removes the item as the user does, then lets the engine and the
    // document drop the variables nothing uses any more.
    void Remove(const tqItemPtr& item)
    {
        Select({item});
        document->RemoveSelectedItems();
        document->GetEngine()->ResolveConstraints(false);
        document->SyncEngineVariables();
        document->GetVariables().SyncAndPrune();
    }

    tqAppletSettings settings;
    GeometryAppletModel model;
};
} // namespace

// The slider's range.

namespace
{
struct RangeCase
{
    const char* name;
    double minimum, maximum, value;
    double fittedMinimum, fittedMaximum;
};

class SliderRange : public testing::TestWithParam<RangeCase>
{
};
} // namespace

TEST_P(SliderRange, HoldsTheValueAndIsNeverEmpty)
{
    const RangeCase& c = GetParam();
    ZRReal minimum(c.minimum);
    ZRReal maximum(c.maximum);
    FitSliderRange(minimum, maximum, ZRReal(c.value));
    EXPECT_EQ(minimum.Value(), c.fittedMinimum);
    EXPECT_EQ(maximum.Value(), c.fittedMaximum);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SliderRange,
                         testing::Values(RangeCase{"AboveAnEmptyRange", 0, 0, 10, 0, 15},
                                         RangeCase{"BelowAnEmptyRange", 0, 0, -4, -6, 0},
                                         RangeCase{"ZeroInAnEmptyRange", 0, 0, 0, 0, 1},
                                         RangeCase{"InsideTheRange", 2, 8, 5, 2, 8},
                                         RangeCase{"ThreeAboveAnEmptyRange", 0, 0, 3, 0, 4.5}),
                         [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

// The page's slider animates as the variable is set to.

namespace
{
struct ModeCase
{
    const char* name;
    int32_t variableMode;
    SliderAnimationMode sliderMode;
};

class PageSliderMode : public AppletInputsOutputs, public testing::WithParamInterface<ModeCase>
{
};
} // namespace

TEST_P(PageSliderMode, FollowsTheVariablesAnimation)
{
    const ModeCase& c = GetParam();
    PlacedPoint(2, 1, L"(a, 1)");
    tqVariable* a = document->GetVariables().GetVariableRef(L"a");
    ASSERT_NE(a, nullptr);
    a->SetAnimationMode(c.variableMode);
    a->SetAnimationDuration(7);
    settings.SetInput(Entry(L"a", UISlider));
    AddSettingInputs(model, *document, settings);
    const auto* slider = OnlyInput<SliderInputScalarUIElement>(model);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->animationMode, static_cast<int32_t>(c.sliderMode));
    EXPECT_EQ(slider->animationDuration, 7);
    EXPECT_EQ(slider->label, L"label a");
    EXPECT_EQ(slider->GetCodeName(), L"a");
    EXPECT_EQ(SliderModeOfVariableMode(c.variableMode), static_cast<int32_t>(c.sliderMode));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PageSliderMode,
    testing::Values(ModeCase{"Once", tqVariable::AnimateOnce, SliderAnimationMode::Once},
                    ModeCase{"Continuous", tqVariable::AnimateContinuous, SliderAnimationMode::Continuous},
                    ModeCase{"OncePingPong", tqVariable::AnimateOncePingPong, SliderAnimationMode::OncePingPong},
                    ModeCase{"ContinuousPingPong", tqVariable::AnimateContinuousPingPong,
                             SliderAnimationMode::ContinuousPingPong}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// The Java applet and the notebook animate every slider the same way and
// offer no drag handle or function input from the entries.
TEST_F(AppletInputsOutputs, JavaSlidersAnimateContinuouslyOverFourSecondsOverAFittedRange)
{
    PlacedPoint(2, 1, L"(a, b)");
    document->GetVariables().GetVariableRef(L"a")->SetAnimationMode(tqVariable::AnimateOnce);
    settings.SetInput(Entry(L"a", UISlider));
    settings.SetInput(Entry(L"b", UIDragHandle));
    AddVariableInputs(model, *document, settings);
    const auto* slider = OnlyInput<SliderInputScalarUIElement>(model);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->animationMode, static_cast<int32_t>(SliderAnimationMode::Continuous));
    EXPECT_EQ(slider->animationDuration, 4);
    EXPECT_LE(slider->minimum.Value(), slider->initialValue.Value());
    EXPECT_GE(slider->maximum.Value(), slider->initialValue.Value());
    EXPECT_LT(slider->minimum.Value(), slider->maximum.Value());
    EXPECT_NEAR(slider->initialValue.Value(), 2.0, 1e-9);
}

TEST_F(AppletInputsOutputs, EntriesNotShownGiveNothingOnEitherPath)
{
    PlacedPoint(2, 1, L"(a, b)");
    tqExportItem a = Entry(L"a", UISlider);
    a.shown = false;
    settings.SetInput(a);
    tqExportItem b = Entry(L"b", UITextBox);
    b.shown = false;
    settings.SetInput(b);
    AddVariableInputs(model, *document, settings);
    AddSettingInputs(model, *document, settings);
    EXPECT_EQ(model.inputs.Count(), 0u);
}

// The page lists its inputs by the entries' names, the Java applet by the
// engine's variables.
// The engine orders its variables by their plain names, the entries are
// stored under the names the generated code uses: a Greek letter sorts
// after the Latin ones in the first and before them in the second.
TEST_F(AppletInputsOutputs, PageInputsFollowTheNamesJavaInputsTheEnginesOrder)
{
    PlacedPoint(1, 2, L"(b, \u03b1)");
    ASSERT_EQ(VariableOrder(), (std::vector<std::wstring>{L"b", L"\u03b1"}));
    for (const wchar_t* name : {L"alpha", L"b"})
        settings.SetInput(Entry(name, UITextBox));

    AddSettingInputs(model, *document, settings);
    EXPECT_EQ(InputNames(model), (std::vector<std::wstring>{L"alpha", L"b"}));

    GeometryAppletModel java;
    AddVariableInputs(java, *document, settings);
    EXPECT_EQ(InputNames(java), (std::vector<std::wstring>{L"b", L"alpha"}));
}

namespace
{
struct FunctionCase
{
    const char* name;
    int32_t uiType;
    bool multiLine;
};

class FunctionInput : public AppletInputsOutputs, public testing::WithParamInterface<FunctionCase>
{
};
} // namespace

TEST_P(FunctionInput, IsMultiLineOnlyWhenAskedFor)
{
    FunctionG();
    SymFunctionArray table;
    document->GetEngineFunctions(table);
    tqExportItem entry(L"g", L"g(x) =", GetParam().uiType, true);
    entry.index = table.IndexOf(L"g");
    ASSERT_GE(entry.index, 0);
    settings.SetInput(entry);
    AddSettingInputs(model, *document, settings);
    EXPECT_EQ(model.inputs.Count(), 0u);
    AddFunctionInputs(model, *document, settings);
    const auto* input = OnlyInput<FunctionTextInputScalarUIElement>(model);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->multiLine, GetParam().multiLine);
    EXPECT_EQ(input->label, L"g(x) =");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FunctionInput,
                         testing::Values(FunctionCase{"OneLine", UIFunctionTextBox, false},
                                         FunctionCase{"MultiLine", UIMultilineTextBox, true}),
                         [](const testing::TestParamInfo<FunctionCase>& info) { return info.param.name; });

// A reopened figure keeps no places, and a removed variable moves the
// places after it: the page believes a stored place only while it still
// names the entry's variable, finds the variable by the entry's name
// otherwise, and skips an entry whose variable the figure no longer has.
TEST_F(AppletInputsOutputs, StalePlacesAreResolvedByNameAndGoneVariablesSkipped)
{
    PlacedPoint(2, 1, L"(a, 1)");
    PlacedPoint(3, 4, L"(b, c)");
    FunctionG();
    const SymVariableArray table = Variables();
    struct Stored
    {
        const wchar_t* name;
        int32_t index;
    };
    // As after a reopening, then as after variables before them were removed.
    for (const Stored& stored : {Stored{L"a", -1}, Stored{L"b", table.IndexOf(L"c")}, Stored{L"c", 99},
                                 Stored{L"gone", table.IndexOf(L"a")}})
    {
        tqExportItem entry(stored.name, std::wstring(L"label ") + stored.name, UITextBox, true);
        entry.index = stored.index;
        settings.SetInput(entry);
    }
    tqExportItem function(L"g", L"g", UIFunctionTextBox, true);
    function.index = 7;
    settings.SetInput(function);

    AddSettingInputs(model, *document, settings);
    AddFunctionInputs(model, *document, settings);
    ASSERT_EQ(model.inputs.Count(), 4u);
    EXPECT_EQ(InputNames(model), (std::vector<std::wstring>{L"a", L"b", L"c", L"g"}));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(model.inputs.At(i)->label, L"label " + InputNames(model)[i]);
}

// A variable named with a Greek letter: the dialogs may store its entry
// under either spelling, and both paths find it under both.
namespace
{
struct GreekCase
{
    const char* name;
    const wchar_t* key;
    bool java;
};

class GreekEntry : public AppletInputsOutputs, public testing::WithParamInterface<GreekCase>
{
};
} // namespace

TEST_P(GreekEntry, FindsTheVariable)
{
    const GreekCase& c = GetParam();
    PlacedPoint(2, 1, L"(\u03b1, 1)");
    const SymVariableArray table = Variables();
    const int32_t alpha = table.IndexOf(L"\u03b1");
    ASSERT_GE(alpha, 0);
    ASSERT_EQ(table.NameAt(alpha).Representation().JavaText(), L"alpha");
    tqExportItem entry(c.key, L"angle", UITextBox, true);
    settings.SetInput(entry);
    if (c.java)
        AddVariableInputs(model, *document, settings);
    else
        AddSettingInputs(model, *document, settings);
    const auto* input = OnlyInput<TextInputScalarUIElement>(model);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->value.Node(), table.ScalarAt(alpha).Node());
    EXPECT_EQ(input->label, L"angle");
}

INSTANTIATE_TEST_SUITE_P(Spellings, GreekEntry,
                         testing::Values(GreekCase{"JavaLetterWrittenOut", L"alpha", true},
                                         GreekCase{"JavaLetter", L"\u03b1", true},
                                         GreekCase{"PageLetterWrittenOut", L"alpha", false},
                                         GreekCase{"PageLetter", L"\u03b1", false}),
                         [](const testing::TestParamInfo<GreekCase>& info) { return info.param.name; });

// A drag handle needs two different variables of the table as it stands,
// and flags its point only while that point is one of the figure's.
namespace
{
struct HandleCase
{
    const char* name;
    // Places of the x and y variables: 0 a, 1 b, or these as given.
    int32_t x, y;
    bool handle;
};

class PageDragHandle : public AppletInputsOutputs, public testing::WithParamInterface<HandleCase>
{
};
} // namespace

TEST_P(PageDragHandle, NeedsTwoDifferentVariablesOfTheTable)
{
    const HandleCase& c = GetParam();
    const tqItemPtr point = PlacedPoint(2, 1, L"(a, b)");
    const SymVariableArray table = Variables();
    const int32_t places[] = {table.IndexOf(L"a"), table.IndexOf(L"b")};
    tqExportItem entry(L"a, b", L"a, b", UIDragHandle, true);
    entry.index = c.x >= 0 && c.x < 2 ? places[c.x] : c.x;
    entry.index2 = c.y >= 0 && c.y < 2 ? places[c.y] : c.y;
    entry.size = ZRReal(5);
    entry.pointKey = point->GetEngineObject();
    settings.SetInput(entry);
    AddSettingInputs(model, *document, settings);
    if (!c.handle)
    {
        EXPECT_EQ(model.inputs.Count(), 0u);
        return;
    }
    const auto* handle = OnlyInput<DragHandleInputUIElement>(model);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->GetXCodeName(), L"a");
    EXPECT_EQ(handle->GetYCodeName(), L"b");
    EXPECT_EQ(handle->size.Value(), 5.0);
    EXPECT_EQ(handle->point, gobject_ptr_object(point->GetEngineObject()));
}

INSTANTIATE_TEST_SUITE_P(Places, PageDragHandle,
                         testing::Values(HandleCase{"TwoVariables", 0, 1, true},
                                         HandleCase{"OneVariableTwice", 0, 0, false},
                                         HandleCase{"NotSet", -1, 1, false},
                                         HandleCase{"BeyondTheTable", 0, 9, false}),
                         [](const testing::TestParamInfo<HandleCase>& info) { return info.param.name; });

TEST_F(AppletInputsOutputs, AHandlesPointThatIsNoLongerAFiguresPointFlagsNothing)
{
    PlacedPoint(2, 1, L"(a, b)");
    const tqItemPtr gone = Point(5, 5);
    const tqItemPtr other = Point(6, 5);
    const tqItemPtr segment = Segment(gone, other);
    const SymVariableArray table = Variables();
    tqExportItem entry(L"a, b", L"a, b", UIDragHandle, true);
    entry.index = table.IndexOf(L"a");
    entry.index2 = table.IndexOf(L"b");
    // An engine object of the figure, but no point's.
    entry.pointKey = segment->GetEngineObject();
    settings.SetInput(entry);
    AddSettingInputs(model, *document, settings);
    // A point the figure has dropped.
    entry.pointKey = gone->GetEngineObject();
    settings.SetInput(entry);
    Remove(gone);
    AddSettingInputs(model, *document, settings);
    ASSERT_EQ(model.inputs.Count(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        const auto* handle = dynamic_cast<const DragHandleInputUIElement*>(model.inputs.At(i));
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->point, nullptr);
    }
}

// The outputs.

// A vector-valued expression, and a point-valued measurement.
namespace
{
struct ComponentsCase
{
    const char* name;
    bool measured;
    double x, y;
};

class ComponentsOutput : public AppletInputsOutputs, public testing::WithParamInterface<ComponentsCase>
{
};
} // namespace

TEST_P(ComponentsOutput, ShowsTheTwoComponentsByTheResultsName)
{
    const ComponentsCase& c = GetParam();
    wxString name = "P";
    if (c.measured)
        name = ResultName(document->AddCoordinateMeasure(Point(c.x, c.y), 1, nullptr, nullptr, false).lock());
    else
        Expression(L"P", L"(1, 2)");
    Expression(L"e", L"2*3+1");
    CompleteResults();
    settings.SetOutput(tqExportItem(name, L"Where", 0, true));
    AddOutputs(model, *document, settings);
    ASSERT_EQ(model.outputs.Count(), 1u);
    const auto* output = dynamic_cast<const TextOutputVectorUIElement*>(model.outputs.At(0));
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->label, L"Where");
    // The model numbers its outputs' names.
    const std::wstring base = ZRName::FromText(name.ToStdWstring()).Representation().JavaText();
    EXPECT_EQ(output->GetXCodeName(), base + L"_X_OUT0");
    EXPECT_EQ(output->GetYCodeName(), base + L"_Y_OUT0");
    EXPECT_NEAR(output->vector.X().Value().Value(), c.x, 1e-12);
    EXPECT_NEAR(output->vector.Y().Value().Value(), c.y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Results, ComponentsOutput,
                         testing::Values(ComponentsCase{"VectorExpression", false, 1, 2},
                                         ComponentsCase{"PointMeasurement", true, 3, 4}),
                         [](const testing::TestParamInfo<ComponentsCase>& info) { return info.param.name; });

TEST_F(AppletInputsOutputs, MeasurementsComeBeforeExpressionsEachByName)
{
    Triangle();
    const wxString ab = ResultName(DistanceMeasure(a, b));
    const wxString bc = ResultName(DistanceMeasure(b, c));
    Expression(L"A", L"2*3+1");
    const wxString hidden = ResultName(DistanceMeasure(c, a));
    for (const wxString& name : {ab, bc, wxString("A")})
        settings.SetOutput(tqExportItem(name, name, 0, true));
    settings.SetOutput(tqExportItem(hidden, hidden, 0, false));
    CompleteResults();
    AddOutputs(model, *document, settings);
    std::vector<std::wstring> labels;
    for (size_t i = 0; i < model.outputs.Count(); ++i)
        labels.push_back(model.outputs.At(i)->label);
    std::vector<std::wstring> measured = {ab.ToStdWstring(), bc.ToStdWstring()};
    std::sort(measured.begin(), measured.end());
    // "A" sorts before the measurements' names, yet comes after them.
    EXPECT_EQ(labels, (std::vector<std::wstring>{measured[0], measured[1], L"A"}));
}

namespace
{
struct AngleCase
{
    const char* name;
    int angleMode;
    double factor;
};

class AngleOutput : public AppletInputsOutputs, public testing::WithParamInterface<AngleCase>
{
};
} // namespace

TEST_P(AngleOutput, IsShownInTheDocumentsUnit)
{
    SetCurrentAngleMode(GetParam().angleMode);
    Triangle();
    const tqItemPtr angle = AngleAtA();
    ASSERT_TRUE(angle);
    CompleteResults();
    const wxString name = ResultName(angle);
    settings.SetOutput(tqExportItem(name, L"angle", 0, true));
    AddOutputs(model, *document, settings);
    ASSERT_EQ(model.outputs.Count(), 1u);
    const auto* output = dynamic_cast<const TextOutputScalarUIElement*>(model.outputs.At(0));
    ASSERT_NE(output, nullptr);
    EXPECT_NEAR(output->value.Value().Value(), std::atan2(3.0, 1.0) * GetParam().factor, 1e-9);
    // Named as the generated code spells the result's name.
    EXPECT_EQ(output->GetCodeName(), ZRName::FromText(name.ToStdWstring()).Representation().JavaText() + L"_OUT0");
}

INSTANTIATE_TEST_SUITE_P(Modes, AngleOutput,
                         testing::Values(AngleCase{"Radians", 0, 1.0}, AngleCase{"Degrees", 1, 180.0 / M_PI}),
                         [](const testing::TestParamInfo<AngleCase>& info) { return info.param.name; });
