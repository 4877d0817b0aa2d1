// The tool set of the selection: the bits each kind of selection offers,
// those that items already made take away, and the recomputation only after
// a selection change.

#include "document/core/tqDocParts.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqArc.h"
#include "document/results/tqValueObject.h"
#include "document/search/tqDocRelationSearchVisitors.h"
#include "document/tests/EditOperationsSupport.h"
#include "numeric/s_line.h"

#include <functional>
#include <ostream>
#include <string>

namespace
{
bool Has(uint64_t tools, int bit)
{
    return (tools >> bit & 1u) != 0;
}

class AvailableTools : public EditOperations
{
protected:
    tqItemPtr Line(double a, double b, double c)
    {
        return document->AddLineInfinite(s_line(ZRReal(a), ZRReal(b), ZRReal(c)), {}).lock();
    }
};

TEST_F(AvailableTools, TwoLinesOfferTheBisectorAndTheTransformations)
{
    Select({Line(0, 1, 0), Line(1, 0, 0)});
    const uint64_t tools = document->GetAvailableTools();
    EXPECT_TRUE(Has(tools, 1));
    for (int bit : {15, 47, 48, 52})
        EXPECT_TRUE(Has(tools, bit)) << bit;
    // Never set here.
    EXPECT_FALSE(Has(tools, 26));
}

TEST_F(AvailableTools, AnArcInTheSelectionDisablesTheTransformations)
{
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr circle = document->AddCircle(centre, Point(1, 0)).lock();
    ASSERT_TRUE(circle);
    const tqItemPtr arc = document->AddArc(circle, ZRReal(0), ZRReal(1), {}, {}).lock();
    ASSERT_TRUE(arc);
    Select({centre, arc});
    const uint64_t tools = document->GetAvailableTools();
    for (int bit : {15, 47, 48, 52})
        EXPECT_FALSE(Has(tools, bit)) << bit;
}

TEST_F(AvailableTools, AnEmptySelectionOffersNothing)
{
    document->DeselectAll();
    document->SelectionChanged();
    EXPECT_EQ(document->GetAvailableTools(), 0u);
}

TEST_F(AvailableTools, TheSetIsKeptUntilTheSelectionChanges)
{
    const tqItemPtr p = Point(0, 0);
    const tqItemPtr q = Point(1, 1);
    Select({p, q});
    const uint64_t first = document->GetAvailableTools();
    EXPECT_TRUE(Has(first, 34));
    EXPECT_FALSE(document->IsSelectionChanged());
    EXPECT_EQ(document->GetAvailableTools(), first);
    Select({p});
    EXPECT_FALSE(Has(document->GetAvailableTools(), 34));
}
TEST_F(AvailableTools, TwoLinesWithAngleItemsInAllFourQuadrantsOfferNoAngleTool)
{
    const tqItemPtr first = Line(0, 1, 0);
    const tqItemPtr second = Line(1, 0, 0);
    for (int index = 0; index < 4; ++index)
    {
        tqAngleMeasureRecord record;
        record.manager = document->GetResultManager();
        record.handler = document->GetBackgroundHandler();
        record.first = first;
        record.second = second;
        record.valueMode = 1;
        record.quadrant.SetIndex(index);
        document->AddItem(std::make_shared<tqAngleMeasure>(record));
    }
    Select({first, second});
    const uint64_t tools = document->GetAvailableTools();
    for (int bit : {0, 3, 4})
        EXPECT_FALSE(Has(tools, bit)) << bit;
    EXPECT_TRUE(Has(tools, 1));
}

TEST_F(AvailableTools, ParallelConstrainedLinesOfferNoAngleParallelPerpendicularOrDistanceConstraint)
{
    const tqItemPtr first = Line(0, 1, 0);
    const tqItemPtr second = Line(0, 1, -2);
    Select({first, second});
    const uint64_t before = document->GetAvailableTools();
    for (int bit : {3, 20, 38, 40})
        EXPECT_TRUE(Has(before, bit)) << bit;

    ASSERT_TRUE(document->AddParallelConstraint(first, second, false).lock());
    Select({first, second});
    const uint64_t after = document->GetAvailableTools();
    for (int bit : {3, 20, 38, 40})
        EXPECT_FALSE(Has(after, bit)) << bit;
}
} // namespace

namespace
{
// A small figure: a triangle p q r with its sides, a vector, a circle with
// an arc, a line through nothing of it and two free points.
struct ToolFigure
{
    tqItemPtr p, q, r, pq, qr, rp, tail, head, vector, centre, rim, circle, arc, line, free, other;
};

// One selection and the items added before it is made; the bits listed as
// on must be set and those listed as off must not.
struct ToolCase
{
    const char* name;
    std::function<std::vector<tqItemWeakPtr>(const ToolFigure&)> selection;
    std::function<void(tqDoc&, const ToolFigure&)> prepare;
    std::vector<int> on;
    std::vector<int> off;
};

std::ostream& operator<<(std::ostream& out, const ToolCase& c)
{
    return out << c.name;
}

tqValueObjectPtr Value(double number)
{
    return tqValueObjectPtr(SymExpression(SymScalar(ZRReal(number))), 0);
}

const ToolCase ToolCases[] = {
    {"OnePoint",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.free}; },
     nullptr,
     {12, 13, 14, 32, 22, 15, 47, 48, 52},
     {7, 8, 9, 16, 17, 18, 19, 27, 24}},
    {"OnePointWithCoordinateMeasure",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.free}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddCoordinateMeasure(f.free, 0, nullptr, nullptr, false); },
     {32},
     {12, 13, 14}},
    {"OnePointWithCoordinateAnnotation",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.free}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddCoordinateAnnotation(f.free, RefCountPtr()); },
     {},
     {12, 13, 14}},
    {"OneCircle",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.circle}; },
     nullptr,
     {5, 7, 8, 9, 23, 24, 39, 50, 32},
     {12, 16, 54}},
    {"OneCircleWithRadiusMeasure",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.circle}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddCircleRadiusMeasure(f.circle, 0, nullptr, nullptr, false); },
     {5, 39},
     {7, 8, 9}},
    {"OneCircleWithRadiusConstraint",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.circle}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddCircleRadiusConstraint(f.circle, Value(2)); },
     {5, 39},
     {7, 8, 9}},
    {"OneCircleWithAreaMeasure",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.circle}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddAreaMeasure(f.circle, 0, nullptr, nullptr, false); },
     {39, 7},
     {5}},
    {"OneCircleWithPerimeterMeasure",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.circle}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddPerimeterMeasure(f.circle, 0, nullptr, nullptr, false); },
     {5},
     {39}},
    {"OneSegment",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.pq}; },
     nullptr,
     // A segment counts as its two ends: its length, its midpoint and its
     // bisector are offered.
     {16, 17, 18, 24, 10, 37, 32, 19, 20, 21, 34, 41},
     // Two ends have no one coordinate pair; the engine gives a segment no
     // equation of its line.
     {12, 13, 14, 54, 7, 23}},
    {"EndsOfOneSegment",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.p, f.q};
     },
     nullptr,
     {19, 20, 21, 34, 41},
     {12, 13, 14}},
    {"OneSegmentWithItsLengthConstrained",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.pq}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddDistanceConstraint(f.p, f.q, Value(4)); },
     {34, 41},
     {19, 20, 21}},
    {"OneSegmentWithItsLengthMeasured",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.pq}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddDistanceMeasure(f.p, f.q, 0, nullptr, nullptr, false); },
     {34, 41},
     {19, 20, 21}},
    {"OneLine",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.line}; },
     nullptr,
     {16, 17, 18, 23, 24, 32},
     {34, 41, 46}},
    {"OneSegmentWithDirectionMeasure",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.pq}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddDirectionMeasure(f.pq, 1, 0, nullptr, nullptr, false); },
     {24},
     {16, 17, 18}},
    {"OneSegmentWithCongruenceMark",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.pq}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddCongruenceAnnotation(f.pq); },
     {37},
     {10}},
    {"OneSegmentWithParallelMark",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.pq}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddParallelAnnotation(f.pq); },
     {10},
     {37}},
    {"TwoSegmentsOneMarked",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.pq, f.qr};
     },
     [](tqDoc& d, const ToolFigure& f) { d.AddCongruenceAnnotation(f.qr); },
     {11, 37},
     {10}},
    {"TwoSegments",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.pq, f.qr};
     },
     nullptr,
     // Their only crossing, q, has its point already.
     {10, 11, 37, 1, 0, 3, 4, 38, 40},
     {16, 24, 28}},
    {"ThreeSidesOfATriangle",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.pq, f.qr, f.rp};
     },
     nullptr,
     {10, 11, 37, 38, 46},
     {1, 0, 28}},
    {"OneVector",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.vector}; },
     nullptr,
     // A vector counts as its two ends too.
     {54, 55, 56, 16, 19, 20, 21, 34, 41},
     {7, 12, 23}},
    {"OneVectorWithCoefficientMeasure",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.vector}; },
     [](tqDoc& d, const ToolFigure& f)
     { d.AddVectorCoefficientMeasure(f.vector, 0, nullptr, nullptr, false); },
     {16},
     {54, 55, 56}},
    {"OneArc",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.arc}; },
     nullptr,
     {19, 21, 22},
     {20, 15, 47, 48, 52}},
    {"OneArcWithLengthMeasure",
     [](const ToolFigure& f) { return std::vector<tqItemWeakPtr>{f.arc}; },
     [](tqDoc& d, const ToolFigure& f) { d.AddArcDistanceMeasure(f.arc, 0, nullptr, nullptr, false); },
     {22},
     {19, 21}},
    {"TwoPoints",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.free, f.other};
     },
     nullptr,
     {19, 20, 21, 34, 41},
     {27, 45, 28, 46}},
    // The polygon command takes sides, not corners.
    {"CornersOfATriangle",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.p, f.q, f.r};
     },
     nullptr,
     {22},
     {34, 19, 46}},
    {"TwoPointsWithDistanceAnnotation",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.free, f.other};
     },
     [](tqDoc& d, const ToolFigure& f) { d.AddDistanceAnnotation(f.free, f.other, RefCountPtr()); },
     {34},
     {19, 20, 21}},
    {"PointAndLine",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.free, f.line};
     },
     nullptr,
     {27, 45, 36, 43, 19, 20, 21},
     {28, 49}},
    {"PointAndLineAlreadyIncident",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.free, f.line};
     },
     [](tqDoc& d, const ToolFigure& f) { d.AddIncidence(f.free, f.line); },
     {36},
     {27}},
    {"PointAndCircle",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.free, f.circle};
     },
     nullptr,
     {27, 45, 50},
     {36, 28}},
    {"PointAndCircleProportional",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.free, f.circle};
     },
     [](tqDoc& d, const ToolFigure& f) { d.AddPointProportionality(f.circle, f.free, Value(0.5)); },
     {50},
     {45}},
    {"PointAndOwnSegment",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.p, f.pq};
     },
     nullptr,
     {36},
     {45}},
    {"LineAndCircle",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.line, f.circle};
     },
     nullptr,
     {28, 49},
     {27, 45, 19}},
    {"LineTangentToCircle",
     [](const ToolFigure& f) {
         return std::vector<tqItemWeakPtr>{f.line, f.circle};
     },
     [](tqDoc& d, const ToolFigure& f) { d.AddTangency(f.line, f.circle, tqItemWeakPtr()); },
     {},
     {49}},
};

class AvailableToolsTable : public AvailableTools, public testing::WithParamInterface<ToolCase>
{
protected:
    ToolFigure Figure()
    {
        ToolFigure f;
        f.p = Point(0, 0);
        f.q = Point(4, 0);
        f.r = Point(0, 3);
        f.pq = document->AddLineSegment(f.p, f.q).lock();
        f.qr = document->AddLineSegment(f.q, f.r).lock();
        f.rp = document->AddLineSegment(f.r, f.p).lock();
        f.tail = Point(6, 6);
        f.head = Point(8, 7);
        f.vector = document->AddVector(f.tail, f.head).lock();
        f.centre = Point(10, 0);
        f.rim = Point(12, 0);
        f.circle = document->AddCircle(f.centre, f.rim).lock();
        f.arc = document->AddArc(f.circle, ZRReal(0), ZRReal(1), {}, {}).lock();
        f.line = Line(1, 0, -20);
        f.free = Point(-5, -5);
        f.other = Point(-7, -2);
        return f;
    }
};

TEST_P(AvailableToolsTable, SelectionGivesItsTools)
{
    const ToolFigure figure = Figure();
    for (const tqItemPtr& item :
         {figure.pq, figure.qr, figure.rp, figure.vector, figure.circle, figure.arc, figure.line})
        ASSERT_TRUE(item);
    if (GetParam().prepare)
        GetParam().prepare(*document, figure);
    Select(GetParam().selection(figure));
    const uint64_t tools = document->GetAvailableTools();
    for (int bit : GetParam().on)
        EXPECT_TRUE(Has(tools, bit)) << "bit " << bit;
    for (int bit : GetParam().off)
        EXPECT_FALSE(Has(tools, bit)) << "bit " << bit;
    EXPECT_FALSE(Has(tools, 26));
}

INSTANTIATE_TEST_SUITE_P(Selections, AvailableToolsTable, testing::ValuesIn(ToolCases),
                         [](const testing::TestParamInfo<ToolCase>& info)
                         { return std::string(info.param.name); });

TEST(AnnotationParents, MarksAnswerForTheirOwnKindOnly)
{
    MarkerStorageScope storage;
    TestDocument document;
    const tqItemPtr a = document->AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0)).lock();
    const tqItemPtr b = document->AddPoint(s_point(ZRReal(1), ZRReal(0)), ZRReal(0)).lock();
    const tqItemPtr c = document->AddPoint(s_point(ZRReal(1), ZRReal(1)), ZRReal(0)).lock();
    const tqItemPtr ab = document->AddLineSegment(a, b).lock();
    const tqItemPtr bc = document->AddLineSegment(b, c).lock();
    const tqItemPtr ca = document->AddLineSegment(c, a).lock();
    ASSERT_TRUE(document->AddCongruenceAnnotation(ab).lock());
    ASSERT_TRUE(document->AddParallelAnnotation(bc).lock());
    tqDoc::GetAnnotationParentsVisitor marks;
    document->VisitItems(marks, tqDoc::PriorityOrder);
    EXPECT_TRUE(marks.IsCongruenceAnnotated(ab));
    EXPECT_FALSE(marks.IsParallelAnnotated(ab));
    EXPECT_TRUE(marks.IsParallelAnnotated(bc));
    EXPECT_FALSE(marks.IsCongruenceAnnotated(bc));
    EXPECT_FALSE(marks.IsCongruenceAnnotated(ca));
    EXPECT_FALSE(marks.IsCongruenceAnnotated(tqItemWeakPtr()));
}
} // namespace
