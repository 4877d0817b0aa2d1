#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "document/items/quantities/tqAngle.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/quantities/tqAngleImages.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
constexpr double Degree = M_PI / 180;

// Angles at the vertex (0, 0) between a leg along +x and one at the given
// angle, made through the document's operations.
class AngleImages : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    enum Role
    {
        Measure,
        Constraint,
        Annotation
    };

    tqItemPtr Angle(Role role, double degrees, double legs = 4)
    {
        const tqItemPtr v = Point(0, 0);
        const tqItemPtr first = Segment(v, Point(legs, 0));
        const tqItemPtr second =
            Segment(v, Point(legs * std::cos(degrees * Degree), legs * std::sin(degrees * Degree)));
        bzAngleQuadrant quadrant;
        const s_point inside(ZRReal(std::cos(degrees * Degree / 2)), ZRReal(std::sin(degrees * Degree / 2)));
        if (!first || !second || !document->ChooseAngleQuadrant(first, second, quadrant, inside))
            return nullptr;
        return Tool("Add Angle",
                    [&]() -> tqItemWeakPtr
                    {
                        if (role == Measure)
                            return document->AddAngleMeasure(quadrant, first, second, 1, nullptr, nullptr,
                                                             false);
                        if (role == Annotation)
                            return document->AddAngleAnnotation(
                                quadrant, first, second, Parsed(L"a").Object()->BuildLayout(LayoutOptions{}));
                        tqValueObjectPtr value(SymExpression(SymScalar(ZRReal(degrees * Degree))), 0);
                        value.SetAngleFlag(true);
                        return document->AddAngleConstraint(quadrant, first, second, value);
                    });
    }

    static tqAngle& AsAngle(const tqItemPtr& item) { return dynamic_cast<tqAngle&>(*item); }

    void Style(const tqItemPtr& item, int tics, int style)
    {
        tqDisplayProperties props = item->GetDisplayProperties();
        props.SetTicCount(tics);
        props.SetAngleCongruenceStyle(style);
        props.SetShowArrowheads(true);
        item->SetDisplayProperties(props);
    }

    int Unit(const tqItemPtr& item) { return GetItemCharWidth(&Dc(), &zoom, item.get()); }

    // The model length of the leg ends' chord against which the outside
    // arcs are chosen: four arrowhead lengths.
    double Threshold(const tqItemPtr& item)
    {
        return 4 * zoom.PixelsToModelLength(static_cast<int>(1.5 * Unit(item))).Value();
    }

    // Gives the placement the arc radius at which the leg ends of the angle
    // lie the factor times the threshold apart.
    void ChordAt(const tqItemPtr& item, double degrees, double factor)
    {
        const double legs = factor * Threshold(item) / (2 * std::sin(degrees * Degree / 2));
        const double r0 =
            zoom.PixelsToModelLength(4 * Unit(item)).Value() + image.GetGapLength(&zoom).Value();
        const double radius = legs - zoom.PixelsToModelLength(4 * Unit(item)).Value();
        AsAngle(item).SetArcRadius(ZRReal(radius - r0));
    }

    bool Split(const tqItemPtr& item)
    {
        tqAngleMarkGeometry geometry;
        EXPECT_TRUE(image.ComputeMarkGeometry(&Dc(), &AsAngle(item), &zoom,
                                              image.GetMarkRadius(&Dc(), &zoom, item), geometry, 0));
        return geometry.split;
    }

    static size_t Count(const bzShapeSet& shapes, int subPart, const char* kind)
    {
        const std::vector<std::string> kinds = ShapeKinds(shapes, subPart);
        return static_cast<size_t>(std::count(kinds.begin(), kinds.end(), kind));
    }

    tqAngleMeasureImage image{2};
};

struct FormCase
{
    const char* what;
    double degrees;
    // The leg ends' chord as a multiple of the outside arcs' threshold.
    double chord;
    int tics;
    int style;
    bool outside;
    size_t arcs;
    size_t strokes;
};

class AngleForms : public AngleImages, public testing::WithParamInterface<FormCase>
{
};

TEST_P(AngleForms, FollowTheAnglesSizeAndCongruenceStyle)
{
    const FormCase& c = GetParam();
    const tqItemPtr angle = Angle(Measure, c.degrees);
    ASSERT_TRUE(angle);
    Style(angle, c.tics, c.style);
    ChordAt(angle, c.degrees, c.chord);
    // Whatever the earlier choice.
    for (const bool before : {false, true})
    {
        AsAngle(angle).SetImageFlag(before);
        const bzShapeSet shapes = DrawAlone(image, angle);
        EXPECT_EQ(AsAngle(angle).GetImageFlag(), c.outside) << before;
        EXPECT_EQ(Count(shapes, 1, "Arc"), c.arcs) << before;
        // Two legs, then the strokes.
        EXPECT_EQ(Count(shapes, 1, "Segment"), 2 + c.strokes) << before;
        EXPECT_EQ(Count(shapes, 1, "SolidPolygon"), c.outside ? 2u : 2u * (c.style == 0 ? c.arcs : 1u))
            << before;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleForms,
                         testing::Values(FormCase{"WideEnough", 60, 2, 0, 0, false, 1, 0},
                                         FormCase{"Narrow", 20, 0.5, 0, 0, true, 2, 0},
                                         FormCase{"RightAngleSmall", 90, 0.5, 0, 0, false, 1, 0},
                                         FormCase{"ObtuseSmall", 120, 0.3, 0, 0, false, 1, 0},
                                         FormCase{"NarrowWithATick", 20, 0.5, 1, 0, false, 1, 0},
                                         FormCase{"ThreeArcs", 60, 2, 3, 0, false, 3, 0},
                                         FormCase{"TwoStrokes", 60, 2, 2, 1, false, 1, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(AngleImages, TheOutsideArcsComeAndGoAsTheLegEndsCrossTheThreshold)
{
    const tqItemPtr angle = Angle(Measure, 30);
    ASSERT_TRUE(angle);
    Style(angle, 0, 0);
    const struct
    {
        double chord;
        bool outside;
    } steps[] = {{0.9, true}, {0.999, true}, {1.001, false}, {1.5, false}, {0.999, true}};
    for (const auto& step : steps)
    {
        ChordAt(angle, 30, step.chord);
        EXPECT_EQ(Split(angle), step.outside) << step.chord;
    }
}

TEST_F(AngleImages, AnOutsideStubIsFiveCharacterWidthsLongOnTheScreen)
{
    const tqItemPtr angle = Angle(Measure, 15);
    ASSERT_TRUE(angle);
    Style(angle, 0, 0);
    for (const double chord : {0.2, 0.5, 0.9})
    {
        ChordAt(angle, 15, chord);
        tqAngleMarkGeometry g;
        ASSERT_TRUE(image.ComputeMarkGeometry(&Dc(), &AsAngle(angle), &zoom, ZRReal(0), g, 0));
        ASSERT_TRUE(g.split);
        const double radius = s_point_distance(g.arcEnd, g.vertex).Value();
        const double span = s_point_angle_at(g.arcStart, g.vertex, g.arcEnd).Value();
        EXPECT_NEAR(radius * span, 5 * Unit(angle), 1.5) << chord;
        const double span2 = s_point_angle_at(g.arc2Start, g.vertex, g.arc2End).Value();
        EXPECT_NEAR(radius * span2, 5 * Unit(angle), 1.5) << chord;
    }
}

TEST_F(AngleImages, TheOutsideArrowheadsPointInTowardsTheLegs)
{
    const tqItemPtr angle = Angle(Measure, 20);
    ASSERT_TRUE(angle);
    Style(angle, 0, 0);
    ChordAt(angle, 20, 0.5);
    tqAngleMarkGeometry g;
    ASSERT_TRUE(image.ComputeMarkGeometry(&Dc(), &AsAngle(angle), &zoom, ZRReal(0), g, 0));
    ASSERT_TRUE(g.split);
    // Each reference lies on the far side of its tip from the other leg.
    const s_vector across = s_vector_sub(g.arc2Start, g.arcEnd);
    EXPECT_LT(s_vector_dot(s_vector_sub(g.arrowRef1, g.arcEnd), across).Value(), 0);
    EXPECT_GT(s_vector_dot(s_vector_sub(g.arrowRef2, g.arc2Start), across).Value(), 0);
}

TEST_F(AngleImages, LegEndsOnOnePointDrawTheInsideArcAndKeepTheChoice)
{
    const tqItemPtr angle = Angle(Measure, 1e-7);
    ASSERT_TRUE(angle);
    Style(angle, 0, 0);
    AsAngle(angle).SetImageFlag(true);
    const bzShapeSet shapes = DrawAlone(image, angle);
    EXPECT_TRUE(AsAngle(angle).GetImageFlag());
    EXPECT_EQ(Count(shapes, 1, "Arc"), 1u);
}

TEST_F(AngleImages, WithTheSymbolHiddenOnlyTheTextIsRecorded)
{
    const tqItemPtr angle = Angle(Measure, 60);
    ASSERT_TRUE(angle);
    tqDisplayProperties props = angle->GetDisplayProperties();
    props.SetHideSymbol(true);
    angle->SetDisplayProperties(props);
    const bzShapeSet shapes = DrawAlone(image, angle);
    EXPECT_FALSE(shapes.GetTargetBounds(2).IsEmpty());
    EXPECT_TRUE(shapes.GetTargetBounds(1).IsEmpty());
    EXPECT_TRUE(shapes.GetTargetBounds(0).IsEmpty());
}

TEST_F(AngleImages, ALabelDraggedAboutTheVertexShowsTheTurnedMarkAsPartZero)
{
    const tqItemPtr angle = Angle(Measure, 60);
    ASSERT_TRUE(angle);
    EXPECT_TRUE(DrawAlone(image, angle).GetTargetBounds(0).IsEmpty());
    const s_point label = AsAngle(angle).GetAttachPoint(0);
    const s_point turned(ZRReal(-label.y.Value()), label.x);
    AsAngle(angle).DragLabel(label, turned);
    ASSERT_TRUE(AsAngle(angle).HasOffsetAngle());
    const bzShapeSet shapes = DrawAlone(image, angle);
    EXPECT_EQ(Count(shapes, 0, "Arc"), Count(shapes, 1, "Arc"));
    EXPECT_FALSE(shapes.GetTargetBounds(0).IsEmpty());
    EXPECT_NE(shapes.GetTargetBounds(0), shapes.GetTargetBounds(1));

    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(angle, nullptr, 0);
    target->SetSelected(true);
    EXPECT_TRUE(AsAngle(angle).IsMarkSelected());
    EXPECT_TRUE(AsAngle(angle).IsValueSelected());
}

struct SelectionCase
{
    const char* what;
    int subPart;
    bool mark;
    bool value;
};

class AngleSelections : public AngleImages, public testing::WithParamInterface<SelectionCase>
{
};

TEST_P(AngleSelections, SelectTheirOwnPart)
{
    const SelectionCase& c = GetParam();
    const tqItemPtr angle = Angle(Measure, 60);
    ASSERT_TRUE(angle);
    tqAngleImage plain(2);
    const std::shared_ptr<tqItemTarget> target = plain.CreateTarget(angle, nullptr, c.subPart);
    target->SetSelected(true);
    EXPECT_EQ(AsAngle(angle).IsMarkSelected(), c.mark);
    EXPECT_EQ(AsAngle(angle).IsValueSelected(), c.value);
    EXPECT_TRUE(target->IsSelected());
    // The selection colour shows on the selected parts only.
    const wxColour selection = tqDisplayProperties().GetLineColour(DC_SELECTION);
    for (const auto& [subPart, selected] : {std::pair{1, c.mark}, std::pair{2, c.value}})
    {
        int width = 0;
        wxColour colour;
        const bool shown = plain.GetHighlightStyle(angle, subPart, &width, &colour);
        EXPECT_EQ(shown && colour.GetRGB() == selection.GetRGB(), selected) << subPart;
    }
    target->SetSelected(false);
    EXPECT_FALSE(angle->IsSelected());
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleSelections,
                         testing::Values(SelectionCase{"Mark", 1, true, false},
                                         SelectionCase{"Value", 2, false, true},
                                         SelectionCase{"Whole", -1, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(AngleImages, TheMarksArcLiesAtItsRadiusAboutTheVertex)
{
    const tqItemPtr angle = Angle(Measure, 70);
    ASSERT_TRUE(angle);
    Style(angle, 0, 0);
    const bzShapeSet shapes = DrawAlone(image, angle);
    const wxRect arc = shapes.GetTargetBounds(1);
    const wxPoint vertex = zoom.ModelToDevicePixel(s_point(0, 0));
    const double radius = 4 * Unit(angle) + 2;
    // The leg along +x reaches past the arc; the arc reaches above the vertex.
    EXPECT_NEAR(vertex.y - arc.GetTop(), (4 * Unit(angle) + radius) * std::sin(70 * Degree), 2);
    EXPECT_GE(arc.GetRight(), vertex.x + radius);
}

TEST_F(AngleImages, AMeasuresTextRenamesItsOutputAndItsMarkEditsNothing)
{
    const tqItemPtr angle = Angle(Measure, 60);
    ASSERT_TRUE(angle);
    const wxRect bounds(1, 2, 30, 10);
    const std::shared_ptr<tqItemTarget> text = image.CreateTarget(angle, &bounds, 2);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetSubPart(), -1);
    const std::shared_ptr<tqEditRequest> request = text->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::OutputName);
    EXPECT_TRUE(request->text.empty());
    EXPECT_FALSE(image.CreateTarget(angle, &bounds, 1)->GetEditRequest(document.Get()));
}

TEST_F(AngleImages, AConstraintsTextEditsItsValueAsAnAngle)
{
    const tqItemPtr angle = Angle(Constraint, 45);
    ASSERT_TRUE(angle);
    tqAngleConstraintImage constraints(2);
    const wxRect bounds(1, 2, 30, 10);
    for (const int subPart : {2, -1})
    {
        const std::shared_ptr<tqEditRequest> request =
            constraints.CreateTarget(angle, &bounds, subPart)->GetEditRequest(document.Get());
        ASSERT_TRUE(request) << subPart;
        EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
        EXPECT_EQ(request->angleValue, 1);
        EXPECT_FALSE(request->text.empty());
        EXPECT_EQ(request->text, dynamic_cast<tqAngleConstraint&>(*angle).GetValueText());
        EXPECT_EQ(request->textBox, bounds);
    }
    for (const int subPart : {0, 1})
        EXPECT_FALSE(constraints.CreateTarget(angle, &bounds, subPart)->GetEditRequest(document.Get()));
}

TEST_F(AngleImages, AnAnnotationDrawsItsFormulaAsPartTwoAndEditsIt)
{
    const tqItemPtr angle = Angle(Annotation, 50);
    ASSERT_TRUE(angle);
    tqAngleAnnotationImage annotations(2);
    const bzShapeSet shapes = DrawAlone(annotations, angle);
    const wxRect text = shapes.GetTargetBounds(2);
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_FALSE(shapes.GetTargetBounds(1).IsEmpty());
    const s_vector extent = AsAngle(angle).GetLabelExtent();
    EXPECT_NEAR(extent.x.Value(), zoom.PixelsToModelLength(text.width).Value(),
                zoom.PixelsToModelLength(2).Value());
    const std::shared_ptr<tqEditRequest> request =
        annotations.CreateTarget(angle, &text, 2)->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Annotation);
    EXPECT_EQ(request->text, "a");
}

struct TypedAngleCase
{
    const char* what;
    const wchar_t* typed;
    int answer;
    const char* message;
};

class TypedAngles : public AngleImages, public testing::WithParamInterface<TypedAngleCase>
{
};

TEST_P(TypedAngles, AreCheckedBeforeTheyApply)
{
    const TypedAngleCase& c = GetParam();
    const tqItemPtr angle = Angle(Constraint, 45);
    ASSERT_TRUE(angle);
    tqResultDisplayOptions named;
    named.SetRequestedName(ZRName::FromText(L"m"));
    ASSERT_FALSE(document->AddDistanceMeasure(Point(0, 2), Point(4, 2), 0, nullptr, &named, false).expired());
    tqAngleConstraintImage constraints(2);
    const CheckedValue checked = CheckTypedValue(constraints, document.Get(), angle, c.typed);
    EXPECT_EQ(checked.answer, c.answer);
    EXPECT_EQ(checked.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedAngles,
    testing::Values(TypedAngleCase{"Number", L"30", 0, ""},
                    // An angle may be negative, unlike a distance.
                    TypedAngleCase{"Negative", L"-30", 0, ""},
                    TypedAngleCase{"Equation", L"x = 1", 2, "Input cannot be an equation."},
                    TypedAngleCase{"MeasurementName", L"m + 1", 2,
                                   "Constraints cannot contain measurement or expression names."}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
