#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymTransform.h"

#include <cwchar>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The exact line a segment holds from its making until an evaluation gives
// it another: whatever is read of it, and whenever, it is the line through
// its end points as they were when it was made, as a line made at once from
// them gives it. The figures put the end points at floating-point numbers,
// at integers, at the variables of an evaluation, on another segment and
// where no solve can put them; the readers come at once, after the end
// points moved, after a drag step moved one, after a solve, on a copy and on
// an image.

namespace
{
enum class Ends
{
    Numbers,
    Integers,
    Evaluated,
    OnASegment,
    Undetermined
};

enum class Before
{
    Nothing,
    EndPointsSet,
    EndPointDragged,
    Solved,
    Copied,
    Transformed
};

struct LineCase
{
    const char* what;
    Ends ends;
    Before before;
};

std::wstring Text(const SymScalar& s)
{
    wchar_t value[64];
    std::swprintf(value, 64, L" = %.17g", s.Value().Value());
    return s.PrintMaple() + value;
}

// Everything a reader can take of the stored value.
std::wstring ValueText(const SymBasicGeomObj& exact)
{
    const SymLine line = exact.GetLine();
    return Text(line.CoefficientX()) + L" | " + Text(line.CoefficientY()) + L" | " + Text(line.Constant()) +
           L" | s3 " + Text(exact.CurveParameter()) + L" | type " + std::to_wstring(exact.SymbolicType()) +
           L" | code " + std::to_wstring(exact.RepresentationCode()) + L" | vector " + Text(exact.GetVector().X()) +
           L", " + Text(exact.GetVector().Y());
}

SymBasicGeomObj& ExactOf(const RefCountPtr& h)
{
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(as_gobject(h));
    EXPECT_NE(exact, nullptr);
    return *exact;
}

// A translation by (3, -2) with exact integers.
SymTransform Shift()
{
    return SymTransform(SymVector(SymScalar(1), SymScalar(0)), SymVector(SymScalar(0), SymScalar(1)),
                        SymVector(SymScalar(3), SymScalar(-2)), SymVector(SymScalar(1), SymScalar(0)),
                        SymVector(SymScalar(0), SymScalar(1)), SymVector(SymScalar(-3), SymScalar(2)),
                        SymScalar(1), SymScalar(1));
}

class SegmentLineAtConstruction : public ::testing::TestWithParam<LineCase>
{
protected:
    // The two end points of the segment under test, made as the case says.
    void MakeEnds(Ends ends)
    {
        switch (ends)
        {
        case Ends::Numbers:
            first = figure.AddPoint(1.5, -0.25);
            second = figure.AddPoint(-4.75, 2.125);
            break;
        case Ends::Integers:
            figure.facade.CreatePointByCommand(first, SymScalar(2), SymScalar(-3), true);
            figure.facade.CreatePointByCommand(second, SymScalar(-5), SymScalar(7), true);
            break;
        case Ends::Evaluated:
            first = figure.AddPoint(1.5, -0.25);
            second = figure.AddPoint(-4.75, 2.125);
            ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
            break;
        case Ends::OnASegment:
        {
            const RefCountPtr a = figure.AddPoint(0, 0);
            const RefCountPtr b = figure.AddPoint(8, 0);
            const RefCountPtr carrier = figure.facade.CreateSegment(a, b, true);
            first = figure.AddPoint(3, 0.5);
            bool added = false;
            figure.facade.AddIncidence(first, carrier, added);
            ASSERT_TRUE(added);
            second = figure.AddPoint(2.5, 6);
            break;
        }
        case Ends::Undetermined:
        {
            // Two points 10 apart and a point 1 from each: no solve places it.
            const RefCountPtr a = figure.AddPoint(0, 0);
            const RefCountPtr b = figure.AddPoint(10, 0);
            bool added = false;
            figure.facade.AddDistanceConstraint(a, b, SymScalar(10), added);
            first = figure.AddPoint(5, 3);
            figure.facade.AddDistanceConstraint(a, first, SymScalar(1), added);
            figure.facade.AddDistanceConstraint(b, first, SymScalar(1), added);
            second = figure.AddPoint(-2, 4);
            break;
        }
        }
    }

    facade_figure figure;
    RefCountPtr first;
    RefCountPtr second;
};

TEST_P(SegmentLineAtConstruction, ReadsAsTheLineMadeFromTheEndPointsAtOnce)
{
    const LineCase& c = GetParam();
    MakeEnds(c.ends);
    ASSERT_TRUE(first && second);
    // The line a segment made at once holds: made now, from the end points
    // as they are now.
    SymBasicGeomObj expected(nullptr, SymBasicGeomObj::LineType);
    expected.SetLine(SymGeometryFormulas::LineThroughPoints(SymGSegment::ExactPointOf(as_gobject(first)),
                                                            SymGSegment::ExactPointOf(as_gobject(second))));
    const RefCountPtr segment = figure.facade.CreateSegment(first, second, true);
    ASSERT_TRUE(segment);
    const SymBasicGeomObj* read = &ExactOf(segment);
    std::unique_ptr<SymGSegment> copy;
    switch (c.before)
    {
    case Before::Nothing:
        break;
    case Before::EndPointsSet:
        ExactOf(first).SetPoint(Point(100, 200));
        ExactOf(second).SetPoint(SymPoint(SymScalar(std::wstring(L"q"), ZRReal(4)), SymScalar(-1)));
        break;
    case Before::EndPointDragged:
        static_cast<SymGPoint*>(as_gobject(first))->translate(s_vector(ZRReal(0.5), ZRReal(-7)));
        break;
    case Before::Solved:
        figure.facade.ResolveConstraints(false);
        // An evaluation that made the segment's line exactly gave it its
        // own line; one that did not left the line it was made with.
        if (as_gobject(segment)->has_flag(gobject::SymbolicPassFlag))
            GTEST_SKIP() << "the evaluation gave the segment its own line";
        break;
    case Before::Copied:
        copy = std::make_unique<SymGSegment>(nullptr, as_gobject(second), as_gobject(first));
        copy->assign_value(*static_cast<SymGSegment*>(as_gobject(segment)));
        read = copy.get();
        break;
    case Before::Transformed:
        static_cast<SymGSegment*>(as_gobject(segment))->apply_sym_transform(Shift());
        expected.ApplyTransform(Shift());
        break;
    }
    EXPECT_EQ(ValueText(*read), ValueText(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentLineAtConstruction,
    ::testing::Values(LineCase{"NumbersReadAtOnce", Ends::Numbers, Before::Nothing},
                      LineCase{"NumbersAfterTheEndPointsWereSet", Ends::Numbers, Before::EndPointsSet},
                      LineCase{"NumbersAfterADragStep", Ends::Numbers, Before::EndPointDragged},
                      LineCase{"NumbersCopied", Ends::Numbers, Before::Copied},
                      LineCase{"NumbersMapped", Ends::Numbers, Before::Transformed},
                      LineCase{"IntegersReadAtOnce", Ends::Integers, Before::Nothing},
                      LineCase{"IntegersAfterTheEndPointsWereSet", Ends::Integers, Before::EndPointsSet},
                      LineCase{"EvaluatedReadAtOnce", Ends::Evaluated, Before::Nothing},
                      LineCase{"EvaluatedAfterTheEndPointsWereSet", Ends::Evaluated, Before::EndPointsSet},
                      LineCase{"EvaluatedAfterADragStep", Ends::Evaluated, Before::EndPointDragged},
                      LineCase{"EvaluatedCopied", Ends::Evaluated, Before::Copied},
                      LineCase{"OnASegmentReadAtOnce", Ends::OnASegment, Before::Nothing},
                      LineCase{"OnASegmentAfterADragStep", Ends::OnASegment, Before::EndPointDragged},
                      LineCase{"UndeterminedReadAtOnce", Ends::Undetermined, Before::Nothing},
                      LineCase{"UndeterminedAfterASolve", Ends::Undetermined, Before::Solved},
                      LineCase{"UndeterminedMapped", Ends::Undetermined, Before::Transformed}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.what); });

// After an evaluation the segment holds the evaluation's line, and what it
// held before leaves nothing behind: the curve parameter slot is the zero a
// segment always had there.
TEST(SegmentLineAtConstruction, AnEvaluatedLineLeavesTheCurveParameterZero)
{
    facade_figure figure;
    const RefCountPtr a = figure.AddPoint(1.5, -0.25);
    const RefCountPtr b = figure.AddPoint(-4.75, 2.125);
    const RefCountPtr segment = figure.facade.CreateSegment(a, b, true);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    ASSERT_TRUE(as_gobject(segment)->has_flag(gobject::SymbolicPassFlag));
    EXPECT_EQ(Text(ExactOf(segment).CurveParameter()), Text(SymScalar()));
}
} // namespace
