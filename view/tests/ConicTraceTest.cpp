// The arc and curve-approximation tools driven by the real pointer along
// conics drawn from their points: an ellipse (closed: either way round, and
// the whole curve on a return to the start), one branch of a hyperbola and a
// parabola (open: a return to the start makes nothing).

#include "document/items/tqArc.h"
#include "document/items/tqConic.h"
#include "document/items/tqPolyLineCollection.h"
#include "view/modes/tqTraceModes.h"
#include "view/tests/TraceToolFixture.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double Pi = std::numbers::pi;

// The conic's point for its curve parameter, in canvas pixels about the
// centre (320, 240): x = across(t), y = up(t) in pixels.
struct ConicShape
{
    const char* name;
    // How the tools classify the curve.
    int curveType;
    // The pixel offsets (right, up) from the centre of the point of
    // parameter t.
    double (*right)(double t);
    double (*up)(double t);
};

// An ellipse with semi-axes 150 and 90 pixels, foci 120 pixels left and
// right of the centre, through its right vertex.
double EllipseRight(double t)
{
    return 150 * std::cos(t);
}
double EllipseUp(double t)
{
    return 90 * std::sin(t);
}
// A hyperbola with semi-axes 60 and 80 pixels, foci 100 pixels left and
// right of the centre, through the vertex of its right branch.
double HyperbolaRight(double t)
{
    return 60 / std::cos(t);
}
double HyperbolaUp(double t)
{
    return 80 * std::tan(t);
}
// A parabola opening upwards with its vertex at the centre and its focus 40
// pixels above.
double ParabolaRight(double t)
{
    return 80 * t;
}
double ParabolaUp(double t)
{
    return 40 * t * t;
}

const ConicShape EllipseShape{"Ellipse", tqDrawView::TraceCurveMode::Ellipse, EllipseRight, EllipseUp};
const ConicShape HyperbolaShape{"Hyperbola", tqDrawView::TraceCurveMode::Hyperbola, HyperbolaRight, HyperbolaUp};
const ConicShape ParabolaShape{"Parabola", tqDrawView::TraceCurveMode::Parabola, ParabolaRight, ParabolaUp};

class ConicTraceFixture : public TraceToolFixture
{
protected:
    // Draws the conic from its points; the point it passes through (a
    // parabola's vertex) lies at parameter 0.
    void Draw(const ConicShape& shape)
    {
        drawn = &shape;
        if (shape.curveType == tqDrawView::TraceCurveMode::Parabola)
        {
            const tqItemPtr focus = ModelPoint(0, 40);
            start = ModelPoint(0, 0);
            conic = Doc().AddParabola(focus, start).lock();
        }
        else
        {
            const double focal = shape.curveType == tqDrawView::TraceCurveMode::Ellipse ? 120 : 100;
            const tqItemPtr left = ModelPoint(-focal, 0);
            const tqItemPtr right = ModelPoint(focal, 0);
            start = ModelPoint(shape.right(0), 0);
            conic = Doc().AddCentralConic(left, right, start,
                                          shape.curveType == tqDrawView::TraceCurveMode::Ellipse ? tqConic::Ellipse
                                                                                                  : tqConic::Hyperbola)
                        .lock();
        }
        ASSERT_TRUE(conic);
        view->PaintNow();
        Settle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    // The point item at the pixel offsets (right, up) from the centre.
    tqItemPtr ModelPoint(double right, double up)
    {
        const tqItemPtr point = Doc().AddPoint(ModelAt(right, up), ZRReal(0)).lock();
        EXPECT_TRUE(point);
        return point;
    }
    s_point ModelAt(double right, double up)
    {
        const s_point centre = Model(Centre);
        return s_point(centre.x + ZRReal(right * Pixel()), centre.y + ZRReal(up * Pixel()));
    }
    // The model point and the pixel of the drawn conic's parameter t.
    s_point ModelOn(double t) { return ModelAt(drawn->right(t), drawn->up(t)); }
    wxPoint On(double t) { return Zoom().ModelToDevicePixel(ModelOn(t)); }

    // From the start along the curve to the parameter, in steps.
    void TraceTo(double from, double to)
    {
        const int steps = 10;
        for (int step = 1; step <= steps; ++step)
            MoveTo(On(from + (to - from) * step / steps));
    }

    static inline const wxPoint Centre{320, 240};
    const ConicShape* drawn = nullptr;
    tqItemPtr conic;
    tqItemPtr start;
};

struct ConicArcCase
{
    const char* name;
    const ConicShape* shape;
    // The parameters of the press and of the end the pointer goes to; a
    // press at 0 is on the conic's own point.
    double from;
    double to;
    // The ends of the arc in increasing parameter order.
    double first;
    double second;
    // A parameter of the conic outside the traced part.
    double untraced;
};

class ConicTraceArc : public ConicTraceFixture, public testing::WithParamInterface<ConicArcCase>
{
};
} // namespace

// The arc runs in increasing parameter order whichever way the pointer went,
// and the point under the start press is the arc's own end.
TEST_P(ConicTraceArc, RunsFromTheLowerParameterToTheHigherEndingWherePressed)
{
    const ConicArcCase& c = GetParam();
    Draw(*c.shape);
    auto* tool = Install<tqDrawView::DrawArcMode>();
    Click(On(c.from));
    ASSERT_TRUE(tool->IsTracing()) << "a press on the conic starts a trace";
    EXPECT_EQ(tool->GetCurve().lock(), conic);
    EXPECT_EQ(tool->GetCurveType(), c.shape->curveType);
    TraceTo(c.from, c.to);
    OutwaitDoubleClick();
    Click(On(c.to));
    EXPECT_FALSE(tool->IsTracing());
    const auto arc = OnlyArc();
    ASSERT_TRUE(arc) << "the trace makes one arc";
    EXPECT_EQ(arc->GetCurve().lock(), conic);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Arc"});
    EXPECT_LT(Distance(End(arc, false), ModelOn(c.first)), 3 * Pixel());
    EXPECT_LT(Distance(End(arc, true), ModelOn(c.second)), 3 * Pixel());
    if (c.from == 0)
        EXPECT_EQ((c.first == 0 ? arc->GetPoint1() : arc->GetPoint2()).lock(), start);

    // The arc's own pixels: with the conic hidden, the middle of the traced
    // part is drawn and the rest of the conic is not.
    Doc().SetItemHidden(conic, true);
    view->PaintNow();
    Settle();
    const wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_TRUE(HasInkNear(capture, On((c.from + c.to) / 2), 2)) << "the arc is drawn";
    EXPECT_FALSE(HasInkNear(capture, On(c.untraced), 2)) << "only the traced part is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    ConicTraceArcs, ConicTraceArc,
    testing::Values(
        ConicArcCase{"EllipseQuarterCounterclockwise", &EllipseShape, 0, Pi / 2, 0, Pi / 2, -Pi / 2},
        ConicArcCase{"EllipseQuarterClockwise", &EllipseShape, 0, -Pi / 2, -Pi / 2, 0, Pi / 2},
        ConicArcCase{"EllipseOverItsSeamFromAPressBesidePoints", &EllipseShape, -0.6, 0.8, -0.6, 0.8, Pi},
        ConicArcCase{"EllipseBackOverItsSeam", &EllipseShape, 0.8, -0.6, -0.6, 0.8, Pi},
        ConicArcCase{"HyperbolaBranchUpwards", &HyperbolaShape, 0, 0.8, 0, 0.8, -0.5},
        ConicArcCase{"HyperbolaBranchDownwards", &HyperbolaShape, 0, -0.8, -0.8, 0, 0.5},
        ConicArcCase{"HyperbolaFarBranchDownOverItsVertex", &HyperbolaShape, Pi + 0.6, Pi - 0.6, Pi - 0.6,
                     Pi + 0.6, 0.3},
        ConicArcCase{"HyperbolaFarBranchUpOverItsVertex", &HyperbolaShape, Pi - 0.6, Pi + 0.6, Pi - 0.6,
                     Pi + 0.6, -0.3},
        ConicArcCase{"ParabolaRightwards", &ParabolaShape, 0, 1.2, 0, 1.2, -0.8},
        ConicArcCase{"ParabolaLeftwards", &ParabolaShape, 0, -1.2, -1.2, 0, 0.8},
        ConicArcCase{"ParabolaOverItsVertexFromAPressBesidePoints", &ParabolaShape, 0.9, -0.7, -0.7, 0.9, 1.4}),
    [](const testing::TestParamInfo<ConicArcCase>& info) { return info.param.name; });

TEST_F(ConicTraceFixture, ReturningToTheStartOfAnEllipseMakesTheWholeEllipse)
{
    Draw(EllipseShape);
    auto* tool = Install<tqDrawView::DrawArcMode>();
    Click(On(0));
    ASSERT_TRUE(tool->IsTracing());
    TraceTo(0, 5.3);
    MoveTo(On(0) + wxPoint(-3, 4));
    OutwaitDoubleClick();
    Click(On(0) + wxPoint(-3, 4));
    EXPECT_FALSE(tool->IsTracing());
    const auto arc = OnlyArc();
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->GetPoint1().lock(), start);
    EXPECT_EQ(arc->GetPoint2().lock(), start);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Arc"});
    Doc().SetItemHidden(conic, true);
    view->PaintNow();
    Settle();
    const wxImage capture = CaptureWindow(view->GetCanvas());
    for (const double t : {1.0, 2.5, 4.0, 5.5})
        EXPECT_TRUE(HasInkNear(capture, On(t), 2)) << "the whole ellipse is drawn, t = " << t;
}

namespace
{
class ConicTraceOpenCurve : public ConicTraceFixture, public testing::WithParamInterface<const ConicShape*>
{
};
} // namespace

TEST_P(ConicTraceOpenCurve, ReturningToTheStartMakesNothing)
{
    Draw(*GetParam());
    auto* tool = Install<tqDrawView::DrawArcMode>();
    Click(On(0));
    ASSERT_TRUE(tool->IsTracing());
    TraceTo(0, 0.7);
    TraceTo(0.7, 0);
    MoveTo(On(0) + wxPoint(-3, 4));
    OutwaitDoubleClick();
    Click(On(0) + wxPoint(-3, 4));
    EXPECT_FALSE(tool->IsTracing());
    EXPECT_TRUE(ItemsOf<tqArc>().empty());
    EXPECT_TRUE(Steps().empty());
}

INSTANTIATE_TEST_SUITE_P(ConicTraceOpenCurves, ConicTraceOpenCurve, testing::Values(&HyperbolaShape, &ParabolaShape),
                         [](const testing::TestParamInfo<const ConicShape*>& info) { return info.param->name; });

TEST_F(ConicTraceFixture, ACurveApproximationAlongAnEllipseEndsWherePressed)
{
    Draw(EllipseShape);
    auto* tool = Install<tqDrawView::DrawCurveApproximationMode>();
    Click(On(0));
    ASSERT_TRUE(tool->IsTracing());
    EXPECT_EQ(tool->GetCurveType(), tqDrawView::TraceCurveMode::Ellipse);
    TraceTo(0, 2.0);
    OutwaitDoubleClick();
    Click(On(2.0));
    EXPECT_FALSE(tool->IsTracing());
    const auto approximations = ItemsOf<tqCurveApproximation>();
    ASSERT_EQ(approximations.size(), 1u);
    const auto points = ItemsOf<tqPoint>();
    for (const double t : {0.0, 2.0})
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const std::shared_ptr<tqPoint>& point) {
            return Distance(PositionOf(point), ModelOn(t)) < 3 * Pixel();
        })) << "a point at the end of parameter " << t;
    // The count's editor holds the step open until it closes.
    view->EndInPlaceEditing();
    Settle();
    ASSERT_FALSE(Steps().empty());
    EXPECT_EQ(Steps().front(), "Add Curve Approximation");
}
