#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/tqLineLineAngleAttachment.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/quantities/tqDirectionImages.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
constexpr double Degree = M_PI / 180;

// Slopes and directions of a segment from (0, 0) at the given angle, made
// through the document's operations.
class DirectionImages : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    enum Role
    {
        Measure,
        Constraint,
        Annotation
    };

    tqItemPtr Direction(Role role, int kind, double degrees)
    {
        const tqItemPtr line =
            Segment(Point(0, 0), Point(4 * std::cos(degrees * Degree), 4 * std::sin(degrees * Degree)));
        if (!line)
            return nullptr;
        return Tool("Add Direction",
                    [&]() -> tqItemWeakPtr
                    {
                        if (role == Measure)
                            return document->AddDirectionMeasure(line, kind, 1, nullptr, nullptr, false);
                        if (role == Annotation)
                            return document->AddDirectionAnnotation(
                                line, kind, Parsed(L"m").Object()->BuildLayout(LayoutOptions{}));
                        tqValueObjectPtr value(SymExpression(SymScalar(ZRReal(degrees * Degree))), 0);
                        value.SetAngleFlag(kind == tqDirection::Direction);
                        return document->AddDirectionConstraint(line, kind, value);
                    });
    }

    static tqDirection& AsDirection(const tqItemPtr& item) { return dynamic_cast<tqDirection&>(*item); }

    static tqLineLineAngleAttachment& Attachment(const tqItemPtr& item)
    {
        return dynamic_cast<tqLineLineAngleAttachment&>(*AsDirection(item).GetBehavior());
    }

    int Unit(const tqItemPtr& item) { return GetItemCharWidth(&Dc(), &zoom, item.get()); }

    double Threshold(const tqItemPtr& item)
    {
        return 4 * zoom.PixelsToModelLength(static_cast<int>(1.5 * Unit(item))).Value();
    }

    // Gives the placement the arc radius at which the arm ends lie the
    // factor times the threshold apart.
    void ChordAt(const tqItemPtr& item, double degrees, double factor)
    {
        tqLineLineAngleAttachment::AngleFrame frame;
        ASSERT_TRUE(Attachment(item).GetAngleFrame(AsDirection(item), frame));
        const double sweep = std::acos(s_vector_dot(frame.ray1.unit(), frame.ray2.unit()).Value());
        (void)degrees;
        const double arms = factor * Threshold(item) / (2 * std::sin(sweep / 2));
        const double extra = zoom.PixelsToModelLength(4 * Unit(item)).Value();
        const double r0 =
            image.GetGapLength(&zoom).Value() + zoom.PixelsToModelLength(5 * Unit(item)).Value();
        Attachment(item).SetArcRadius(ZRReal(arms - extra - r0));
    }

    tqDirectionSymbol Symbol(const tqItemPtr& item)
    {
        tqDirectionSymbol symbol;
        image.ComputeSymbol(&AsDirection(item), &Dc(), &zoom, image.GetArmLength(&Dc(), &zoom, item), symbol);
        return symbol;
    }

    static size_t Count(const bzShapeSet& shapes, int subPart, const char* kind)
    {
        const std::vector<std::string> kinds = ShapeKinds(shapes, subPart);
        return static_cast<size_t>(std::count(kinds.begin(), kinds.end(), kind));
    }

    tqDirectionMeasureImage image{2};
};

TEST_F(DirectionImages, TheSlopeTrianglesHypotenuseIsSevenAndAHalfCharacterWidthsAlongTheLine)
{
    const tqItemPtr slope = Direction(Measure, tqDirection::Slope, 30);
    ASSERT_TRUE(slope);
    const tqDirectionSymbol s = Symbol(slope);
    EXPECT_NEAR(s_point_distance(s.p[0], s.p[2]).Value(), 7.5 * Unit(slope), 1.5);
    // The run is horizontal, the rise vertical.
    EXPECT_NEAR(s.p[1].y.Value(), s.p[0].y.Value(), 0.5);
    EXPECT_NEAR(s.p[2].x.Value(), s.p[1].x.Value(), 0.5);
    EXPECT_FALSE(s.outsideArcs);
}

TEST_F(DirectionImages, TheSlopeTriangleIgnoresTheArcChoice)
{
    const tqItemPtr slope = Direction(Measure, tqDirection::Slope, 10);
    ASSERT_TRUE(slope);
    AsDirection(slope).SetImageFlag(true);
    const bzShapeSet shapes = DrawAlone(image, slope);
    EXPECT_EQ(Count(shapes, 1, "Arc"), 0u);
    EXPECT_FALSE(shapes.GetTargetBounds(1).IsEmpty());
    EXPECT_FALSE(shapes.GetTargetBounds(2).IsEmpty());
}

TEST_F(DirectionImages, TheOutsideArcsComeAndGoAsTheArmEndsCrossTheThreshold)
{
    const tqItemPtr direction = Direction(Measure, tqDirection::Direction, 30);
    ASSERT_TRUE(direction);
    const struct
    {
        double chord;
        bool outside;
    } steps[] = {{0.9, true}, {0.999, true}, {1.001, false}, {1.5, false}, {0.999, true}};
    for (const auto& step : steps)
    {
        ChordAt(direction, 30, step.chord);
        EXPECT_EQ(Symbol(direction).outsideArcs, step.outside) << step.chord;
        EXPECT_EQ(AsDirection(direction).GetImageFlag(), step.outside) << step.chord;
    }
}

struct FormCase
{
    const char* what;
    double degrees;
    double chord;
    size_t arcs;
};

class DirectionForms : public DirectionImages, public testing::WithParamInterface<FormCase>
{
};

TEST_P(DirectionForms, DrawArmsArcsAndTwoArrowheads)
{
    const FormCase& c = GetParam();
    const tqItemPtr direction = Direction(Measure, tqDirection::Direction, c.degrees);
    ASSERT_TRUE(direction);
    ChordAt(direction, c.degrees, c.chord);
    const bzShapeSet shapes = DrawAlone(image, direction);
    EXPECT_EQ(Count(shapes, 1, "Segment"), 2u);
    EXPECT_EQ(Count(shapes, 1, "Arc"), c.arcs);
    EXPECT_EQ(Count(shapes, 1, "SolidPolygon"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectionForms,
                         testing::Values(FormCase{"Wide", 60, 2, 1}, FormCase{"Narrow", 15, 0.5, 2},
                                         FormCase{"Steep", 120, 2, 1}, FormCase{"Downwards", -40, 2, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DirectionImages, ANegativeStoredRadiusNeverDrawsTheArcInsideFiveCharacterWidthsAndTheGap)
{
    const tqItemPtr direction = Direction(Measure, tqDirection::Direction, 60);
    ASSERT_TRUE(direction);
    Attachment(direction).SetArcRadius(ZRReal(-100));
    const tqDirectionSymbol s = Symbol(direction);
    const double radius = s_point_distance(s.p[0], s.p[3]).Value();
    EXPECT_NEAR(radius, 5 * Unit(direction) + 2, 1.5);
}

TEST_F(DirectionImages, WithTheSymbolHiddenOnlyTheTextIsRecorded)
{
    const tqItemPtr direction = Direction(Measure, tqDirection::Direction, 60);
    ASSERT_TRUE(direction);
    tqDisplayProperties props = direction->GetDisplayProperties();
    props.SetHideSymbol(true);
    direction->SetDisplayProperties(props);
    const bzShapeSet shapes = DrawAlone(image, direction);
    EXPECT_FALSE(shapes.GetTargetBounds(2).IsEmpty());
    EXPECT_TRUE(shapes.GetTargetBounds(1).IsEmpty());
}

struct SelectionCase
{
    const char* what;
    int subPart;
    bool symbol;
    bool value;
};

class DirectionSelections : public DirectionImages, public testing::WithParamInterface<SelectionCase>
{
};

TEST_P(DirectionSelections, SelectTheirOwnPart)
{
    const SelectionCase& c = GetParam();
    const tqItemPtr direction = Direction(Measure, tqDirection::Direction, 60);
    ASSERT_TRUE(direction);
    tqDirectionImage plain(2);
    const std::shared_ptr<tqItemTarget> target = plain.CreateTarget(direction, nullptr, c.subPart);
    target->SetSelected(true);
    EXPECT_EQ(AsDirection(direction).IsMarkSelected(), c.symbol);
    EXPECT_EQ(AsDirection(direction).IsValueSelected(), c.value);
    EXPECT_TRUE(target->IsSelected());
    const wxColour selection = tqDisplayProperties().GetLineColour(DC_SELECTION);
    for (const auto& [subPart, selected] : {std::pair{1, c.symbol}, std::pair{2, c.value}})
    {
        int width = 0;
        wxColour colour;
        const bool shown = plain.GetHighlightStyle(direction, subPart, &width, &colour);
        EXPECT_EQ(shown && colour.GetRGB() == selection.GetRGB(), selected) << subPart;
    }
    target->SetSelected(false);
    EXPECT_FALSE(direction->IsSelected());
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectionSelections,
                         testing::Values(SelectionCase{"Symbol", 1, true, false},
                                         SelectionCase{"Value", 2, false, true},
                                         SelectionCase{"Whole", -1, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DirectionImages, AMeasuresTextRenamesItsOutputAndItsSymbolEditsNothing)
{
    const tqItemPtr direction = Direction(Measure, tqDirection::Direction, 60);
    ASSERT_TRUE(direction);
    const wxRect bounds(1, 2, 30, 10);
    const std::shared_ptr<tqEditRequest> request =
        image.CreateTarget(direction, &bounds, 2)->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::OutputName);
    EXPECT_TRUE(request->text.empty());
    EXPECT_FALSE(image.CreateTarget(direction, &bounds, 1)->GetEditRequest(document.Get()));
}

struct RequestCase
{
    const char* what;
    int kind;
    int angleFlag;
};

class DirectionConstraintRequests : public DirectionImages, public testing::WithParamInterface<RequestCase>
{
};

TEST_P(DirectionConstraintRequests, EditTheValueFromTheTextOrTheWholeItem)
{
    const RequestCase& c = GetParam();
    const tqItemPtr direction = Direction(Constraint, c.kind, 45);
    ASSERT_TRUE(direction);
    tqDirectionConstraintImage constraints(2);
    const wxRect bounds(1, 2, 30, 10);
    for (const int subPart : {2, -1})
    {
        const std::shared_ptr<tqEditRequest> request =
            constraints.CreateTarget(direction, &bounds, subPart)->GetEditRequest(document.Get());
        ASSERT_TRUE(request) << subPart;
        EXPECT_EQ(request->angleValue, c.angleFlag) << subPart;
        EXPECT_EQ(request->textBox, bounds);
        EXPECT_FALSE(request->text.empty());
    }
    EXPECT_FALSE(constraints.CreateTarget(direction, &bounds, 1)->GetEditRequest(document.Get()));
    EXPECT_FALSE(tqDirectionAnnotationImage(2).CreateTarget(direction, &bounds, 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectionConstraintRequests,
                         testing::Values(RequestCase{"Direction", tqDirection::Direction, 1},
                                         RequestCase{"Slope", tqDirection::Slope, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DirectionImages, AnAnnotationDrawsItsFormulaAndEditsIt)
{
    const tqItemPtr direction = Direction(Annotation, tqDirection::Direction, 60);
    ASSERT_TRUE(direction);
    tqDirectionAnnotationImage annotations(2);
    const bzShapeSet shapes = DrawAlone(annotations, direction);
    EXPECT_FALSE(shapes.GetTargetBounds(2).IsEmpty());
    const std::shared_ptr<tqEditRequest> request =
        annotations.CreateTarget(direction, nullptr, 2)->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->text, wxString("m"));
}
struct TypedCase
{
    const char* what;
    const wchar_t* typed;
    int answer;
    const char* message;
};

class TypedDirections : public DirectionImages, public testing::WithParamInterface<TypedCase>
{
};

TEST_P(TypedDirections, AreCheckedBeforeTheyApply)
{
    const TypedCase& c = GetParam();
    const tqItemPtr direction = Direction(Constraint, tqDirection::Slope, 45);
    ASSERT_TRUE(direction);
    tqResultDisplayOptions named;
    named.SetRequestedName(ZRName::FromText(L"m"));
    ASSERT_FALSE(document->AddDistanceMeasure(Point(0, 2), Point(4, 2), 0, nullptr, &named, false).expired());
    tqDirectionConstraintImage constraints(2);
    const CheckedValue checked = CheckTypedValue(constraints, document.Get(), direction, c.typed);
    EXPECT_EQ(checked.answer, c.answer);
    EXPECT_EQ(checked.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedDirections,
    testing::Values(TypedCase{"Number", L"2", 0, ""},
                    // A slope may be negative, and zero.
                    TypedCase{"Negative", L"-3", 0, ""}, TypedCase{"Zero", L"0", 0, ""},
                    TypedCase{"Equation", L"x = 1", 2, "Input cannot be an equation."},
                    TypedCase{"MeasurementName", L"m + 1", 2,
                              "Constraints cannot contain measurement or expression names."}),
    [](const auto& info) { return std::string(info.param.what); });
} // namespace
