#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGAngleBisector.h"
#include "geometry/engine/SymGCongruence3.h"
#include "geometry/engine/SymGCongruence4.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGMidpoint.h"
#include "geometry/engine/SymGPerpendicularBisector.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGProportionalpoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symconstructions/SymTransformConstructions.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace
{
// Points A (0, 0), B (4, 0), C (3, 4), D (10, 0) and the lines y = 0 and
// x = 0, registered with an engine that is never solved.
struct ExactFigure
{
    ExactFigure()
    {
        a = AddPoint(0, 0);
        b = AddPoint(4, 0);
        c = AddPoint(3, 4);
        d = AddPoint(10, 0);
        horizontal = Add(new SymGLine(&library, SymLine(SymVector(Number(0), Number(1)), Number(0))));
        vertical = Add(new SymGLine(&library, SymLine(SymVector(Number(1), Number(0)), Number(0))));
    }

    gobject* AddPoint(double x, double y) { return Add(new SymGPoint(&library, Point(x, y))); }
    gobject* Add(gobject* object)
    {
        engine.add_object(object);
        return object;
    }

    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
    constraint_engine engine;
    gobject *a, *b, *c, *d, *horizontal, *vertical;
};

// The construction a relation vertex makes once the member at the index has
// been peeled: its dependency edge done and its weight released.
std::unique_ptr<construction> RelationChoice(grelation& relation, int32_t peeled)
{
    relation.reset();
    relation.dependency(peeled)->set_flag(gobject::DoneFlag);
    relation.add_pending_weight(-relation.dependency(peeled)->dof());
    std::unique_ptr<construction> out;
    if (!relation.try_construct(out, true))
        return nullptr;
    return out;
}

// The construction a congruence makes once its link edge at the index is
// done.
std::unique_ptr<construction> CongruenceChoice(gcongruence& congruence, int32_t peeled)
{
    congruence.joining_edge(static_cast<size_t>(peeled))->set_flag(gobject::DoneFlag);
    return congruence.make_construction();
}

struct ChoiceCase
{
    const char* what;
    std::function<std::unique_ptr<construction>(ExactFigure&)> choose;
    std::type_index expected;
};

class ExactRelationChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

grelation& AddRelation(ExactFigure& f, grelation* relation)
{
    f.Add(relation);
    return *relation;
}

ChoiceCase PerpendicularBisectorCase(const char* what, int32_t peeled, std::type_index expected)
{
    return {what,
            [peeled](ExactFigure& f) {
                return RelationChoice(
                    AddRelation(f, new SymGPerpendicularBisector(&f.library, f.a, f.b, f.vertical)), peeled);
            },
            expected};
}

ChoiceCase AngleBisectorCase(const char* what, int32_t peeled, std::type_index expected)
{
    return {what,
            [peeled](ExactFigure& f) {
                return RelationChoice(
                    AddRelation(f, new SymGAngleBisector(&f.library, f.horizontal, f.vertical, nullptr, 1, 1)),
                    peeled);
            },
            expected};
}

ChoiceCase Congruence4Case(const char* what, int32_t peeled)
{
    return {what,
            [peeled](ExactFigure& f) {
                auto* congruence = new SymGCongruence4(&f.library, f.Add(new SymGSegment(&f.library, f.a, f.b)),
                                                       f.Add(new SymGSegment(&f.library, f.c, f.d)));
                f.Add(congruence);
                return CongruenceChoice(*congruence, peeled);
            },
            typeid(SymConstructCongruenceEndpoint)};
}

ChoiceCase Congruence3Case(const char* what, int32_t peeled, std::type_index expected)
{
    return {what,
            [peeled](ExactFigure& f) {
                auto* congruence =
                    new SymGCongruence3(&f.library, f.Add(new SymGSegment(&f.library, f.c, f.a)),
                                        f.Add(new SymGSegment(&f.library, f.c, f.b)), f.c);
                f.Add(congruence);
                return CongruenceChoice(*congruence, peeled);
            },
            expected};
}
} // namespace

TEST_P(ExactRelationChoice, MakesTheExactConstruction)
{
    ExactFigure figure;
    const std::unique_ptr<construction> made = GetParam().choose(figure);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::type_index(typeid(*made)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Relations, ExactRelationChoice,
    ::testing::Values(
        PerpendicularBisectorCase("perpendicular_bisector_line", 2, typeid(SymConstructPerpendicularBisector)),
        PerpendicularBisectorCase("perpendicular_bisector_second_point", 1, typeid(SymConstructReflection)),
        PerpendicularBisectorCase("perpendicular_bisector_first_point", 0, typeid(SymConstructReflection)),
        AngleBisectorCase("angle_bisector_line", 2, typeid(SymConstructAngleBisectorMidLine)),
        AngleBisectorCase("angle_bisector_second_line", 1, typeid(SymConstructReflection)),
        AngleBisectorCase("angle_bisector_first_line", 0, typeid(SymConstructReflection)),
        Congruence4Case("congruence4_first_end", 0), Congruence4Case("congruence4_last_end", 3),
        Congruence3Case("congruence3_apex", 0, typeid(SymConstructCongruenceMidpoint)),
        Congruence3Case("congruence3_far_end", 1, typeid(SymConstructCongruenceEndpoint))),
    [](const auto& info) { return std::string(info.param.what); });

// The mirror image of A (0, 0) in x = 2 is B (4, 0): the exact reflection
// places the peeled second point there.
TEST(ExactPerpendicularBisector, MirrorsTheKnownPointExactly)
{
    ExactFigure f;
    gobject* axis = f.Add(new SymGLine(&f.library, SymLine(SymVector(Number(1), Number(0)), Number(-2))));
    gobject* free = f.AddPoint(7, 7);
    grelation& relation = AddRelation(f, new SymGPerpendicularBisector(&f.library, f.a, free, axis));
    const std::unique_ptr<construction> made = RelationChoice(relation, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->target(), free);
    made->evaluate_step();
    EXPECT_NEAR(free->get_point().x.Value(), 4, 1e-12);
    EXPECT_NEAR(free->get_point().y.Value(), 0, 1e-12);
}

struct AddedLineCase
{
    const char* what;
    bool angle;
};

class ExactBisectorAdded : public ::testing::TestWithParam<AddedLineCase>
{
};

// Added without its line, a bisector makes an exact line at the numeric
// bisector, registered before any solve, whose coefficients are numbers.
TEST_P(ExactBisectorAdded, CreatesAnExactLine)
{
    ExactFigure f;
    grelation* relation =
        GetParam().angle
            ? static_cast<grelation*>(new SymGAngleBisector(&f.library, f.horizontal, f.vertical, nullptr, 1, 1))
            : new SymGPerpendicularBisector(&f.library, f.a, f.b, nullptr);
    f.Add(relation);
    gobject* line = relation->member(2);
    ASSERT_NE(dynamic_cast<SymGLine*>(line), nullptr);
    EXPECT_TRUE(f.engine.objects().contains(line));
    const SymLine exact = SymBasicGeomObj::FromGobject(line)->GetLine();
    EXPECT_TRUE(HoldsConstant(exact.CoefficientX()));
    const s_line numeric = line->get_line();
    EXPECT_NEAR(ValueOf(exact.CoefficientX()), numeric.normal.x.Value(), 1e-12);
    EXPECT_NEAR(ValueOf(exact.CoefficientY()), numeric.normal.y.Value(), 1e-12);
    EXPECT_NEAR(ValueOf(exact.Constant()), numeric.constant.Value(), 1e-12);
    // The perpendicular bisector of (0, 0) and (4, 0) is x = 2; the bisector
    // of the axes passes through the origin.
    const s_point on = GetParam().angle ? s_point(0, 0) : s_point(2, 5);
    EXPECT_NEAR(s_line_evaluate(on, numeric).Value(), 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Relations, ExactBisectorAdded,
                         ::testing::Values(AddedLineCase{"perpendicular", false}, AddedLineCase{"angle", true}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace
{
// Records which visitor operation a relation calls.
struct RelationVisitor : gobjectVisitor
{
    void visit_perpendicular_bisector(SymGPerpendicularBisector&) override { seen = "perpendicular"; }
    void visit_angle_bisector(SymGAngleBisector&) override { seen = "angle"; }
    std::string seen;
};
} // namespace

TEST(ExactBisectors, CallTheirVisitorOperations)
{
    ExactFigure f;
    RelationVisitor visitor;
    SymGPerpendicularBisector perpendicular(&f.library, f.a, f.b, f.vertical);
    perpendicular.accept(visitor);
    EXPECT_EQ(visitor.seen, "perpendicular");
    SymGAngleBisector angle(&f.library, f.horizontal, f.vertical, f.vertical, 1, -1);
    angle.accept(visitor);
    EXPECT_EQ(visitor.seen, "angle");
}

TEST(SymCircleDefault, IsTheUnitCircleAboutTheOrigin)
{
    const SymCircle circle = SymCircle::ConstructDefault();
    EXPECT_TRUE(circle.Radius().IsOne());
    EXPECT_TRUE(circle.Center().X().IsZero());
    EXPECT_TRUE(circle.Center().Y().IsZero());
    // x^2 + y^2 - 1 = 0.
    EXPECT_NEAR(ValueOf(circle.CoefficientF()), -1, 1e-12);
}

TEST(TransformSavedState, SwappingTwiceRestoresTheMovedState)
{
    RefCountPtr handle(new gtransform());
    auto* map = static_cast<gtransform*>(as_gobject(handle));
    map->set_transform(transform::make_translation(s_vector(1, 2)));
    map->save_state();
    map->set_transform(transform::make_translation(s_vector(5, 6)));
    map->swap_saved_state();
    EXPECT_NEAR(map->current_transform().apply_to_point(s_point(0, 0)).x.Value(), 1, 1e-12);
    map->swap_saved_state();
    EXPECT_NEAR(map->current_transform().apply_to_point(s_point(0, 0)).x.Value(), 5, 1e-12);
    EXPECT_NEAR(map->current_transform().apply_to_point(s_point(0, 0)).y.Value(), 6, 1e-12);
}
