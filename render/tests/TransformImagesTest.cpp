#include "algebra/scalar/SymScalar.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqTransform.h"
#include "geometry/solver/gline.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/transformations/tqTransformImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{
class TransformImages : public ImageTestStage
{
public:
    tqItemPtr InfiniteLine(double a, double b, double c)
    {
        return Tool("Add Line", [&] { return document->AddLineInfinite(s_line(a, b, c), {}); });
    }
    tqItemPtr Seg(double x1, double y1, double x2, double y2)
    {
        return Segment(Point(x1, y1), Point(x2, y2));
    }

protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        source = Point(-6, 6);
    }

    tqItemPtr Rotation(double degrees)
    {
        const tqItemPtr centre = Point(0, 0);
        const SymExpression angle(
            SymScalarDivide(SymScalar(static_cast<int>(degrees)) * SymScalar::Pi(), SymScalar(180)));
        return Tool("Rotate",
                    [&] { return document->AddRotation({source}, centre, tqValueObjectPtr(angle, 0)); });
    }
    tqItemPtr Dilation()
    {
        const tqItemPtr centre = Point(0, 0);
        return Tool("Dilate",
                    [&] {
                        return document->AddDilation({source}, centre,
                                                     tqValueObjectPtr(SymExpression(SymScalar(2)), 0));
                    });
    }
    tqItemPtr Translation(const tqItemPtr& vector)
    {
        return Tool("Translate", [&] { return document->AddTranslation({source}, vector); });
    }
    tqItemPtr Vector(double x1, double y1, double x2, double y2)
    {
        const tqItemPtr tail = Point(x1, y1);
        const tqItemPtr head = Point(x2, y2);
        return Tool("Add Vector", [&] { return document->AddVector(tail, head); });
    }

    int Unit(const tqItemPtr& item) { return GetItemCharWidth(&Dc(), &zoom, item.get()); }
    wxPoint Pixel(const s_point& p) { return zoom.ModelToDevicePixel(p); }
    static wxPoint Centre(const wxRect& r) { return wxPoint(r.x + r.width / 2, r.y + r.height / 2); }

    // The union of the bounds of the sub-part's shapes.
    static wxRect Bounds(const bzShapeSet& shapes, int subPart) { return shapes.GetTargetBounds(subPart); }

    tqItemPtr source;
};

// A mirror and where the rhombus stands on it.
struct MirrorCase
{
    const char* what;
    std::function<tqItemPtr(TransformImages&)> mirror;
    // Where the rhombus should stand: the engine's reference point of the
    // mirror, which for a segment is its midpoint.
    bool segment;
};

class Reflections : public TransformImages, public testing::WithParamInterface<MirrorCase>
{
};

TEST_P(Reflections, StandTheRhombusOnTheMirrorAcrossIt)
{
    const tqItemPtr mirror = GetParam().mirror(*this);
    ASSERT_TRUE(mirror);
    const tqItemPtr reflection = Tool("Reflect", [&] { return document->AddReflection({source}, mirror); });
    ASSERT_TRUE(reflection);
    const bzShapeSet shapes = DrawAlone(*ImageOf(reflection), reflection);
    EXPECT_EQ(ShapeKinds(shapes, 0), std::vector<std::string>(4, "Segment"));
    const auto* line = static_cast<const gline*>(gobject_ptr_as_linear(mirror->GetEngineObject()));
    const s_point expected = GetParam().segment ? s_point(ZRReal(2), ZRReal(-4)) : line->reference_point();
    const wxRect rhombus = Bounds(shapes, 0);
    const wxPoint centre = Pixel(expected);
    EXPECT_NEAR(Centre(rhombus).x, centre.x, 1);
    EXPECT_NEAR(Centre(rhombus).y, centre.y, 1);
    // Each half-diagonal two character units: along the horizontal mirror
    // and across it.
    const int half = static_cast<int>(2.0 * Unit(reflection));
    EXPECT_NEAR(rhombus.width, 2 * half + 1, 3);
    EXPECT_NEAR(rhombus.height, 2 * half + 1, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, Reflections,
    testing::Values(MirrorCase{"InfiniteLine", [](TransformImages& t) { return t.InfiniteLine(0, 1, -2); },
                               false},
                    MirrorCase{"Segment", [](TransformImages& t) { return t.Seg(-2, -4, 6, -4); }, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TransformImages, RotationsEitherWayDrawTheSameArcAndHeadUnderDifferentLabels)
{
    const tqItemPtr clockwise = Rotation(-30);
    const tqItemPtr counter = Rotation(30);
    ASSERT_TRUE(clockwise && counter);
    const bzShapeSet a = DrawAlone(*ImageOf(clockwise), clockwise);
    const bzShapeSet b = DrawAlone(*ImageOf(counter), counter);
    EXPECT_EQ(ShapeKinds(a, 0), (std::vector<std::string>{"Arc", "SolidPolygon"}));
    EXPECT_EQ(ShapeKinds(a, 0), ShapeKinds(b, 0));
    EXPECT_EQ(Bounds(a, 0), Bounds(b, 0));
    // Three character units about the centre, open below it.
    const int radius = static_cast<int>(3.0 * Unit(counter));
    const wxRect arc = ShapeBounds(b, 0, 0);
    const wxPoint centre = Pixel(s_point(0, 0));
    EXPECT_NEAR(arc.y, centre.y - radius, 2);
    EXPECT_NEAR(arc.x, centre.x - radius, 2);
    EXPECT_EQ(ShapeKinds(a, 1), std::vector<std::string>{"SolidRect"});
    EXPECT_NE(dynamic_cast<tqRotation&>(*clockwise).GetAngleText(),
              dynamic_cast<tqRotation&>(*counter).GetAngleText());
    EXPECT_GT(Bounds(a, 1).width, Bounds(b, 1).width) << "the minus sign";
}

TEST_F(TransformImages, ActivatingTheRotationsArcOrLabelEditsTheAngle)
{
    const tqItemPtr rotation = Rotation(30);
    const bzShapeSet shapes = DrawAlone(*ImageOf(rotation), rotation);
    for (const int subPart : {0, 1})
    {
        const wxRect bounds = Bounds(shapes, subPart);
        const std::shared_ptr<tqItemTarget> target =
            ImageOf(rotation)->CreateTarget(rotation, &bounds, subPart);
        ASSERT_TRUE(dynamic_cast<tqRotationTarget*>(target.get())) << subPart;
        EXPECT_EQ(target->GetSubPart(), -1);
        const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
        EXPECT_EQ(request->text, dynamic_cast<tqRotation&>(*rotation).GetAngleText());
        EXPECT_EQ(request->textBox, bounds);
        EXPECT_EQ(request->angleValue, 1);
        EXPECT_EQ(request->vectorValue, 0);
    }
    EXPECT_EQ(ImageOf(rotation)->GetValueSubpart(), 1);
}

// A vector and where the arrow beside it runs.
struct TranslationCase
{
    const char* what;
    double x1, y1, x2, y2;
    // The arrow's ends beside the vector; a short one's tail is found from
    // its head.
    double tailX, tailY, headX, headY;
    bool shortStem;
};

class Translations : public TransformImages, public testing::WithParamInterface<TranslationCase>
{
};

TEST_P(Translations, DrawAnArrowBesideTheVector)
{
    const TranslationCase& c = GetParam();
    const tqItemPtr translation = Translation(Vector(c.x1, c.y1, c.x2, c.y2));
    ASSERT_TRUE(translation);
    const bzShapeSet shapes = DrawAlone(*ImageOf(translation), translation);
    ASSERT_EQ(ShapeKinds(shapes, 0), (std::vector<std::string>{"Segment", "SolidPolygon"}));
    const int headLength = static_cast<int>(3.2 * Unit(translation));
    double tailX = c.tailX;
    if (c.shortStem)
        tailX = c.headX - zoom.PixelsToModelLength(headLength).Value() - tqTranslationImage::ShortStem;
    const wxPoint tail = Pixel(s_point(ZRReal(tailX), ZRReal(c.tailY)));
    const wxPoint head = Pixel(s_point(ZRReal(c.headX), ZRReal(c.headY)));
    const wxRect stem = ShapeBounds(shapes, 0, 0);
    EXPECT_NEAR(stem.GetLeft(), tail.x, 1);
    EXPECT_NEAR(stem.GetRight(), head.x, 1);
    EXPECT_NEAR(Centre(stem).y, head.y, 1);
    const wxRect tip = ShapeBounds(shapes, 0, 1);
    EXPECT_NEAR(tip.GetRight(), head.x, 1) << "the head's tip at the head end";
    EXPECT_NEAR(tip.width, headLength + 1, 2) << "the whole head";
}

INSTANTIATE_TEST_SUITE_P(Vectors, Translations,
                         testing::Values(
                             // 0.4 of 20 centred on (0, -8) moved 0.1 to the left of the vector.
                             TranslationCase{"Long", -10, -8, 10, -8, -4, -7.9, 4, -7.9, false},
                             // 0.4 of 0.5 is shorter than the head: the head with 0.008 of stem.
                             TranslationCase{"Short", 0, 5, 0.5, 5, 0, 5.1, 0.35, 5.1, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TransformImages, TheTranslationArrowScalesWithTheFigureWhileItsHeadFollowsTheFont)
{
    const tqItemPtr translation = Translation(Vector(-10, -8, 10, -8));
    const int stem = ShapeBounds(DrawAlone(*ImageOf(translation), translation), 0, 0).width;
    ZoomTo(2);
    const bzShapeSet zoomed = DrawAlone(*ImageOf(translation), translation);
    EXPECT_NEAR(ShapeBounds(zoomed, 0, 0).width, 2 * stem, 4);
    EXPECT_NEAR(ShapeBounds(zoomed, 0, 1).width, static_cast<int>(3.2 * Unit(translation)) + 1, 2);
}

TEST_F(TransformImages, TheDilationsFactorStandsAboveItsAnchorOverFourArrows)
{
    const tqItemPtr dilation = Dilation();
    ASSERT_TRUE(dilation);
    const bzShapeSet shapes = DrawAlone(*ImageOf(dilation), dilation);
    EXPECT_EQ(ShapeKinds(shapes, 1), std::vector<std::string>{"SolidRect"});
    const s_point anchor = zoom.ModelToDevice(dynamic_cast<tqAttachedItem&>(*dilation).GetAttachPoint(0));
    const double top = anchor.y.Value() - Dc().GetCharHeight() + 2.5;
    EXPECT_NEAR(Bounds(shapes, 1).y, top, 1);
    EXPECT_NEAR(Bounds(shapes, 1).x, anchor.x.Value(), 1);

    const std::vector<std::string> arrows = ShapeKinds(shapes, 0);
    EXPECT_EQ(std::count(arrows.begin(), arrows.end(), "SolidPolygon"), 4);
    const wxRect symbol = Bounds(shapes, 0);
    // Its centre point is at the origin.
    const wxPoint centre = Pixel(s_point(0, 0));
    const int reach = static_cast<int>(2.5 * Unit(dilation));
    EXPECT_NEAR(symbol.x, centre.x - reach, 2);
    EXPECT_NEAR(symbol.GetRight(), centre.x + reach, 2);
    EXPECT_NEAR(symbol.y, centre.y - 1 - reach, 2);
    EXPECT_NEAR(symbol.GetBottom(), centre.y - 1 + reach, 2);

    for (const int subPart : {0, 1})
    {
        const wxRect bounds = Bounds(shapes, subPart);
        const std::shared_ptr<tqItemTarget> target =
            ImageOf(dilation)->CreateTarget(dilation, &bounds, subPart);
        ASSERT_TRUE(dynamic_cast<tqDilationTarget*>(target.get()));
        EXPECT_EQ(target->GetSubPart(), -1);
        const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->text, dynamic_cast<tqDilation&>(*dilation).GetFactorText());
        EXPECT_EQ(request->angleValue, 0);
        EXPECT_EQ(request->vectorValue, 0);
    }
}

struct TypedAmountCase
{
    const char* what;
    bool rotation;
    const wchar_t* typed;
    bool accepted;
    const char* message;
};

class TypedAmounts : public TransformImages, public testing::WithParamInterface<TypedAmountCase>
{
};

TEST_P(TypedAmounts, AreCheckedAsOneNumber)
{
    const TypedAmountCase& c = GetParam();
    const tqItemPtr item = c.rotation ? Rotation(30) : Dilation();
    const CheckedValue checked = CheckTypedValue(*ImageOf(item), document.Get(), item, c.typed);
    EXPECT_EQ(checked.answer == 0, c.accepted);
    EXPECT_EQ(checked.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedAmounts,
    testing::Values(TypedAmountCase{"AngleNumber", true, L"45", true, ""},
                    TypedAmountCase{"AngleEquation", true, L"x = 2", false, "Input cannot be an equation."},
                    TypedAmountCase{"FactorNumber", false, L"3", true, ""},
                    TypedAmountCase{"FactorPair", false, L"(1, 2)", false, "Input must be a scalar."},
                    TypedAmountCase{"FactorEquation", false, L"x = 2", false,
                                    "Input cannot be an equation."}),
    [](const auto& info) { return std::string(info.param.what); });
} // namespace
