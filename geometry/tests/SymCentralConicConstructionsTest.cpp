#include "geometry/symconstructions/SymCentralConicConstructions.h"

#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gconic_focus.h"
#include "geometry/solver/gimage.h"
#include "geometry/tests/ConicTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr double Tolerance = 1e-9;

// A conic target with the links of one construction.
class Figure : public ConicFigure
{
public:
    edge* OnCurve(SymGCentralConic* conic, double x, double y)
    {
        edge* link = Link(new gon_curve(AddPoint(x, y), conic, ganimation::AnimationCode));
        link->set_flag(gobject::DefinedFlag);
        return link;
    }

    edge* Focus(SymGCentralConic* conic, double x, double y, int32_t role)
    {
        return Link(new gconic_focus(AddPoint(x, y), conic, role));
    }
};

// The point of the ellipse about (1, 1) with semi-axes 5 (along x) and 3,
// foci (-3, 1) and (5, 1), at the eccentric angle t.
s_point OnEllipse(double t)
{
    return s_point(1 + 5 * std::cos(t), 1 + 3 * std::sin(t));
}

// The parabola with focus (1, 2) and vertex (1, 0): y = (x - 1)^2 / 8.
s_point OnParabola(double x)
{
    return s_point(x, (x - 1) * (x - 1) / 8);
}

using Builder = std::function<std::unique_ptr<construction>(Figure&, SymGCentralConic*)>;

struct ConstructionCase
{
    const char* what;
    bool parabola;
    Builder build;
};

std::unique_ptr<construction> ThroughEllipsePoints(Figure& f, SymGCentralConic* conic, int count)
{
    std::vector<edge*> links;
    const double angles[] = {0.3, 1.2, 2.5, 4.0, 5.1};
    for (int i = 0; i < count; ++i)
        links.push_back(f.OnCurve(conic, OnEllipse(angles[i]).x.Value(), OnEllipse(angles[i]).y.Value()));
    switch (count)
    {
    case 1:
        return std::make_unique<SymConstructCentralConicOncurve>(&f.library, conic, links[0], 0);
    case 2:
        return std::make_unique<SymConstructCentralConicOncurve2>(&f.library, conic, links[0], links[1]);
    case 3:
        return std::make_unique<SymConstructCentralConicOncurve3>(&f.library, conic, links[0], links[1],
                                                                  links[2]);
    case 4:
        return std::make_unique<SymConstructCentralConicOncurve4>(&f.library, conic, links[0], links[1],
                                                                  links[2], links[3]);
    default:
        return std::make_unique<SymConstructCentralConicOncurve5>(&f.library, conic, links[0], links[1],
                                                                  links[2], links[3], links[4]);
    }
}

class CentralConicConstruction : public ::testing::TestWithParam<ConstructionCase>
{
};
} // namespace

// Every construction leaves an exact conic that is the drawn one.
TEST_P(CentralConicConstruction, ExactConicIsTheDrawnConic)
{
    const ConstructionCase& c = GetParam();
    Figure f;
    SymGCentralConic* conic = f.AddConic(c.parabola ? f.Parabola(1, 2, 1, 0) : f.Ellipse(1, 1, 5, 3));
    std::unique_ptr<construction> step = c.build(f, conic);
    GraphBuilder::run(*step);
    ASSERT_TRUE(conic->is_defined());
    const s_ellipse drawn = conic->get_conic();
    const SymEllipse& exact = conic->Value();
    EXPECT_EQ(exact.ConicType(), drawn.conicType);
    for (double t : {0.0, 0.7, 2.0, 3.5, 5.9})
    {
        const s_point p = c.parabola ? OnParabola(t - 3) : OnEllipse(t);
        EXPECT_NEAR(ConicValue(exact, p.x.Value(), p.y.Value()), 0, 1e-8) << "at " << t;
        int32_t flag = 0;
        const s_point q = drawn.point_at_parameter(ZRReal(t - 3), flag);
        EXPECT_NEAR(ConicValue(exact, q.x.Value(), q.y.Value()), 0, 1e-8) << "drawn at " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentralConicConstruction,
    ::testing::Values(
        ConstructionCase{"one_point", false,
                         [](Figure& f, SymGCentralConic* e) { return ThroughEllipsePoints(f, e, 1); }},
        ConstructionCase{"two_points", false,
                         [](Figure& f, SymGCentralConic* e) { return ThroughEllipsePoints(f, e, 2); }},
        ConstructionCase{"three_points", false,
                         [](Figure& f, SymGCentralConic* e) { return ThroughEllipsePoints(f, e, 3); }},
        ConstructionCase{"four_points", false,
                         [](Figure& f, SymGCentralConic* e) { return ThroughEllipsePoints(f, e, 4); }},
        ConstructionCase{"five_points", false,
                         [](Figure& f, SymGCentralConic* e) { return ThroughEllipsePoints(f, e, 5); }},
        ConstructionCase{"first_focus", false,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction> {
                             return std::make_unique<SymConstructCentralConicFocus>(&f.library, e,
                                                                                    f.Focus(e, -3, 1, 0), 0);
                         }},
        ConstructionCase{"second_focus", false,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction> {
                             return std::make_unique<SymConstructCentralConicFocus>(&f.library, e,
                                                                                    f.Focus(e, 5, 1, 1), 0);
                         }},
        ConstructionCase{"both_foci", false,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction>
                         {
                             return std::make_unique<SymConstructCentralConicFocusFocus>(
                                 &f.library, e, f.Focus(e, -3, 1, 0), f.Focus(e, 5, 1, 1), 0);
                         }},
        ConstructionCase{"point_and_second_focus", false,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction>
                         {
                             return std::make_unique<SymConstructCentralConicOncurveFocus>(
                                 &f.library, e, f.OnCurve(e, 1, 4), f.Focus(e, 5, 1, 1), 0);
                         }},
        ConstructionCase{"point_and_first_focus", false,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction>
                         {
                             return std::make_unique<SymConstructCentralConicOncurveFocus>(
                                 &f.library, e, f.OnCurve(e, 6, 1), f.Focus(e, -3, 1, 0), 0);
                         }},
        ConstructionCase{"point_and_both_foci", false,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction>
                         {
                             return std::make_unique<SymConstructCentralConicOncurveFocusFocus>(
                                 &f.library, e, f.OnCurve(e, 1, -2), f.Focus(e, -3, 1, 0),
                                 f.Focus(e, 5, 1, 1), 0);
                         }},
        ConstructionCase{"parabola_point", true,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction> {
                             return std::make_unique<SymConstructCentralConicOncurve>(&f.library, e,
                                                                                      f.OnCurve(e, 5, 2), 2);
                         }},
        ConstructionCase{"parabola_vertex", true,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction> {
                             return std::make_unique<SymConstructCentralConicFocus>(&f.library, e,
                                                                                    f.Focus(e, 1, 0, 0), 2);
                         }},
        ConstructionCase{"parabola_focus", true,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction> {
                             return std::make_unique<SymConstructCentralConicFocus>(&f.library, e,
                                                                                    f.Focus(e, 1, 2, 1), 2);
                         }},
        ConstructionCase{"parabola_vertex_and_focus", true,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction>
                         {
                             return std::make_unique<SymConstructCentralConicFocusFocus>(
                                 &f.library, e, f.Focus(e, 1, 0, 0), f.Focus(e, 1, 2, 1), 2);
                         }},
        ConstructionCase{"parabola_focus_and_vertex", true,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction>
                         {
                             return std::make_unique<SymConstructCentralConicFocusFocus>(
                                 &f.library, e, f.Focus(e, 1, 2, 1), f.Focus(e, 1, 0, 0), 2);
                         }},
        ConstructionCase{"parabola_point_and_vertex", true,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction>
                         {
                             return std::make_unique<SymConstructCentralConicOncurveFocus>(
                                 &f.library, e, f.OnCurve(e, 5, 2), f.Focus(e, 1, 0, 0), 2);
                         }},
        ConstructionCase{"parabola_point_and_focus", true,
                         [](Figure& f, SymGCentralConic* e) -> std::unique_ptr<construction>
                         {
                             return std::make_unique<SymConstructCentralConicOncurveFocus>(
                                 &f.library, e, f.OnCurve(e, -3, 2), f.Focus(e, 1, 2, 1), 2);
                         }}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
// A point X on the conic with foci (-5, 0) and (5, 0).
struct FociCase
{
    const char* what;
    int32_t type;
    double x, y;
    int32_t firstRole;
    double semiAxis;
    double axisX;
};

class ConicFromPointAndFoci : public ::testing::TestWithParam<FociCase>
{
};
} // namespace

// The semi-axis along the foci is (r1 + r2)/2 for an ellipse and
// |r1 - r2|/2 for a hyperbola; the axis point lies towards the focus of the
// second role.
TEST_P(ConicFromPointAndFoci, SemiAxisFromTheFocalDistances)
{
    const FociCase& c = GetParam();
    Figure f;
    SymGCentralConic* conic =
        f.AddConic(c.type == SymEllipse::Ellipse ? f.Ellipse(0, 0, 6, 4) : f.Hyperbola(0, 0, 4, 3));
    edge* onCurve = f.OnCurve(conic, c.x, c.y);
    edge* first = f.Focus(conic, -5, 0, c.firstRole);
    edge* second = f.Focus(conic, 5, 0, 1 - c.firstRole);
    SymConstructCentralConicOncurveFocusFocus step(&f.library, conic, onCurve, first, second, c.type);
    GraphBuilder::run(step);
    SymScalar a, b;
    conic->Value().SemiAxes(a, b);
    EXPECT_NEAR(ValueOf(a), c.semiAxis, Tolerance);
    ExpectPoint(conic->Value().AxisPoint(), c.axisX, 0);
    EXPECT_EQ(conic->Value().ConicType(), c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConicFromPointAndFoci,
    ::testing::Values(FociCase{"ellipse", SymEllipse::Ellipse, 0, 12, 0, 13, 13},
                      FociCase{"ellipse_roles_exchanged", SymEllipse::Ellipse, 0, 12, 1, 13, -13},
                      FociCase{"hyperbola", SymEllipse::Hyperbola, 4 * std::sqrt(2.0), 3, 0, 4, 4},
                      FociCase{"hyperbola_other_branch", SymEllipse::Hyperbola, -4 * std::sqrt(2.0), 3, 0, 4,
                               4}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct ImageRelationCase
{
    const char* what;
    bool with_point;  // a point on the conic besides both foci
    bool known_exact; // the other conic has its exact value in this pass
    bool mapped;      // the conic is the other one mapped, not from the foci
};

class ConicFromImageRelation : public ::testing::TestWithParam<ImageRelationCase>
{
};
} // namespace

// The conic with foci (-5, 0), (5, 0) through (0, 12) is also the image of
// (x + 1)^2 / 169 + y^2 / 144 = 1, held by its coefficients, under the
// translation by (1, 0). The mapped conic is taken when the relation is
// kept and the other conic is exact; an ellipse with two foci keeps no
// relation.
TEST_P(ConicFromImageRelation, MappedConicWhenTheOtherIsExact)
{
    const ImageRelationCase& c = GetParam();
    Figure f;
    SymGCentralConic* known = f.AddConic(SymEllipse::ConstructFromParts(
        &f.library, Number(144), Number(169), Number(0), Number(144), Number(0), Number(-24192)));
    if (c.known_exact)
        known->set_flag(gobject::SymbolicPassFlag);
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 6, 4));
    auto* translation = f.Hold(new SymGTranslation(&f.library, SymVector(Number(1), Number(0))));
    auto* atKnown = f.Link(new gimage(translation, known, true, 2));
    auto* atConic = f.Link(new gimage(translation, conic, false, 2));
    gimage::pair(*atKnown, *atConic);
    std::unique_ptr<construction> step;
    if (c.with_point)
        step = std::make_unique<SymConstructCentralConicOncurveFocusFocus>(
            &f.library, conic, f.OnCurve(conic, 0, 12), f.Focus(conic, -5, 0, 0), f.Focus(conic, 5, 0, 1),
            SymEllipse::Ellipse, atConic);
    else
        step = std::make_unique<SymConstructCentralConicFocusFocus>(
            &f.library, conic, f.Focus(conic, -5, 0, 0), f.Focus(conic, 5, 0, 1), SymEllipse::Ellipse,
            atConic);
    GraphBuilder::run(*step);
    EXPECT_EQ(conic->Value().IsGeometric(), !c.mapped);
    if (!c.mapped)
        return;
    ExpectPoint(conic->Value().Centre(), 0, 0);
    SymScalar a, b;
    conic->Value().SemiAxes(a, b);
    EXPECT_NEAR(ValueOf(a), 13, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConicFromImageRelation,
    ::testing::Values(ImageRelationCase{"point_and_foci_mapped", true, true, true},
                      ImageRelationCase{"point_and_foci_other_not_exact", true, false, false},
                      ImageRelationCase{"ellipse_foci_keep_no_relation", false, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(CentralConicThroughOnePoint, FreesBothFoci)
{
    Figure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(1, 1, 5, 3));
    SymConstructCentralConicOncurve step(&f.library, conic, f.OnCurve(conic, 6, 1), 0);
    GraphBuilder::run(step);
    const std::wstring text = conic->Value().Centre().X().AsString(10);
    for (const wchar_t* name : {L"u[0]", L"u[1]"})
        EXPECT_NE(text.find(name), std::wstring::npos) << name;
}

TEST(CentralConicOfParabolaVertex, PointOnTheVertexTangentHasNoFiniteFocus)
{
    Figure f;
    SymGCentralConic* conic = f.AddConic(f.Parabola(1, 2, 1, 0));
    SymGPoint* x = f.AddPoint(5, 2);
    edge* onCurve = f.Link(new gon_curve(x, conic, ganimation::AnimationCode));
    onCurve->set_flag(gobject::DefinedFlag);
    SymConstructCentralConicOncurveFocus step(&f.library, conic, onCurve, f.Focus(conic, 1, 0, 0), 2);
    // The exact point lies on the tangent at the vertex, where the drawn
    // one does not.
    x->SetPoint(Point(5, 0));
    GraphBuilder::run(step);
    ASSERT_TRUE(conic->is_defined());
    EXPECT_FALSE(conic->Value().AxisPoint().X().Value().IsBoundedFinite() &&
                 conic->Value().AxisPoint().Y().Value().IsBoundedFinite());
}

// A conic the numeric step leaves pending keeps its exact value too.
TEST(CentralConicAfterFailedNumericStep, StoresNothing)
{
    Figure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(1, 1, 5, 3));
    s_ellipse none = conic->get_conic();
    none.conicType = s_ellipse::no_conic;
    conic->set_conic(none);
    SymConstructCentralConicOncurve step(&f.library, conic, f.OnCurve(conic, 6, 1), 0);
    GraphBuilder::run(step);
    EXPECT_FALSE(conic->is_defined());
    ExpectPoint(conic->Value().AxisPoint(), 6, 1);
}

namespace
{
// The links a conic is given, and the construction it then chooses.
struct ChoiceCase
{
    const char* what;
    std::function<void(Figure&, SymGCentralConic*)> link;
    std::function<bool(const construction*)> expected;
};

template <class T>
std::function<bool(const construction*)> Is()
{
    return [](const construction* step) { return dynamic_cast<const T*>(step) != nullptr; };
}

class CentralConicChoice : public ::testing::TestWithParam<ChoiceCase>
{
};
} // namespace

// The conic builds the exact construction its links call for, and that
// construction evaluates.
TEST_P(CentralConicChoice, BuildsTheExactConstruction)
{
    const ChoiceCase& c = GetParam();
    Figure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(1, 1, 5, 3));
    c.link(f, conic);
    std::unique_ptr<construction> step = GraphBuilder::choice(*conic);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(c.expected(step.get()));
    GraphBuilder::run(*step);
    EXPECT_TRUE(conic->is_defined());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentralConicChoice,
    ::testing::Values(
        ChoiceCase{"one_point", [](Figure& f, SymGCentralConic* e) { f.OnCurve(e, 6, 1); },
                   Is<SymConstructCentralConicOncurve>()},
        ChoiceCase{"five_points",
                   [](Figure& f, SymGCentralConic* e) {
                       for (double t : {0.3, 1.2, 2.5, 4.0, 5.1})
                           f.OnCurve(e, OnEllipse(t).x.Value(), OnEllipse(t).y.Value());
                   },
                   Is<SymConstructCentralConicOncurve5>()},
        ChoiceCase{"one_focus", [](Figure& f, SymGCentralConic* e) { f.Focus(e, -3, 1, 0); },
                   Is<SymConstructCentralConicFocus>()},
        ChoiceCase{"both_foci",
                   [](Figure& f, SymGCentralConic* e) {
                       f.Focus(e, -3, 1, 0);
                       f.Focus(e, 5, 1, 1);
                   },
                   Is<SymConstructCentralConicFocusFocus>()},
        ChoiceCase{"point_and_both_foci",
                   [](Figure& f, SymGCentralConic* e) {
                       f.OnCurve(e, 6, 1);
                       f.Focus(e, -3, 1, 0);
                       f.Focus(e, 5, 1, 1);
                   },
                   Is<SymConstructCentralConicOncurveFocusFocus>()}),
    [](const auto& info) { return std::string(info.param.what); });
