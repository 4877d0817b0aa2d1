#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/tests/LayoutBuilders.h"
#include "mathlayout/tests/TestMathDisplay.h"

#include <gtest/gtest.h>

using namespace layout_build;

namespace
{
class Cursor : public ::testing::Test
{
protected:
    TestMathDisplay display;
    MathDisplayScope scope{&display};

    // [leaf ab, fraction x over y, leaf cd], laid out at the origin.
    RefCountPtr AbFractionCd()
    {
        const RefCountPtr row = Row({T(L"ab"), Frac(T(L"x"), T(L"y")), T(L"cd")});
        LayOut(row);
        return row;
    }

    static const RefCountPtr& ChildOf(const RefCountPtr& row, size_t index)
    {
        return dynamic_cast<MUILinearObject&>(L(row)).Children()[index];
    }

    static int CaretX(const RefCountPtr& layout, int position)
    {
        int x = -1, midY = -1;
        L(layout).CaretPosition(position, x, midY);
        return x;
    }
};
} // namespace

TEST_F(Cursor, ARowCountsItsPositionsOverItsChildren)
{
    const RefCountPtr row = AbFractionCd();
    EXPECT_EQ(L(row).Length(), 6);
    EXPECT_EQ(CaretX(row, 2), L(ChildOf(row, 1)).box.absX);
    EXPECT_EQ(CaretX(row, 5), 46);
    EXPECT_EQ(L(Row({})).Length(), 1);
}

TEST_F(Cursor, MovingRightThroughARowEntersAndLeavesTheFraction)
{
    const RefCountPtr row = AbFractionCd();
    const RefCountPtr& fraction = ChildOf(row, 1);
    MUICursor cursor{row, 1};
    ASSERT_EQ(L(row).MoveCursor(cursor, MUIRight, true), MUIMoved);
    EXPECT_EQ(cursor, (MUICursor{row, 2}));
    ASSERT_EQ(L(row).MoveCursor(cursor, MUIRight, true), MUIMoved);
    EXPECT_TRUE(L(fraction).ContainsCursor(cursor));
    EXPECT_NE(cursor.object.Get(), fraction.Get());
    ASSERT_EQ(L(row).MoveCursor(cursor, MUIRight, true), MUIMoved);
    ASSERT_EQ(L(row).MoveCursor(cursor, MUIRight, true), MUIMoved);
    EXPECT_EQ(cursor, (MUICursor{row, 3}));
}

TEST_F(Cursor, WithoutTheFlagARowStepsOverItsOwnPositions)
{
    const RefCountPtr row = AbFractionCd();
    MUICursor cursor{row, 2};
    EXPECT_EQ(L(row).MoveCursor(cursor, MUIRight, false), MUIMoved);
    EXPECT_EQ(cursor, (MUICursor{row, 3}));
    cursor = MUICursor{row, 0};
    EXPECT_EQ(L(row).MoveCursor(cursor, MUILeft, false), MUIAtEdge);
    MUICursor elsewhere{T(L"q"), 0};
    EXPECT_EQ(L(row).MoveCursor(elsewhere, MUIRight, true), MUINotInside);
}

TEST_F(Cursor, EnteringAStructureGoesIntoItsWiderPart)
{
    struct EnterCase
    {
        const char* what;
        RefCountPtr layout;
        int direction;
        size_t part;
    };
    const EnterCase cases[] = {
        {"fraction of equal parts from the left: denominator", Frac(T(L"a"), T(L"b")), MUIRight, 1},
        {"fraction of equal parts from the right: denominator", Frac(T(L"a"), T(L"b")), MUILeft, 1},
        {"fraction with a wider numerator", Frac(T(L"ab"), T(L"b")), MUIRight, 0},
        {"sum of equal limits: the lower limit", Sum(T(L"n"), T(L"k"), T(L"x")), MUIRight, 1},
        {"sum with a narrower lower limit: the upper limit", Sum(T(L"nn"), T(L"k"), T(L"x")), MUIRight, 0},
    };
    for (const EnterCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        LayOut(c.layout);
        MUICursor cursor{c.layout, c.direction == MUIRight ? 0 : 1};
        ASSERT_EQ(L(c.layout).MoveCursor(cursor, c.direction, true), MUIMoved);
        const RefCountPtr expected = Part(c.layout, c.part);
        EXPECT_EQ(cursor.object.Get(), expected.Get());
        EXPECT_EQ(cursor.position, c.direction == MUIRight ? 0 : L(expected).Length());
    }
}

TEST_F(Cursor, MovingDownFromTheNumeratorLandsAtTheNearestCharacter)
{
    const RefCountPtr fraction = Frac(T(L"ab"), T(L"abcd"));
    LayOut(fraction);
    const auto& parts = dynamic_cast<MUIDivide&>(L(fraction));
    MUICursor cursor{parts.First(), 2};
    ASSERT_EQ(L(fraction).MoveCursor(cursor, MUIDown, true), MUIMoved);
    EXPECT_EQ(cursor, (MUICursor{parts.Second(), 3}));
    ASSERT_EQ(L(fraction).MoveCursor(cursor, MUIUp, true), MUIMoved);
    EXPECT_EQ(cursor, (MUICursor{parts.First(), 2}));
    EXPECT_EQ(L(fraction).MoveCursor(cursor, MUIUp, true), MUIAtEdge);
}

TEST_F(Cursor, MovingLeftFromAFirstColumnCellLeavesTheMatrix)
{
    const RefCountPtr matrix = Table(3, 2, {L"a", L"b", L"c", L"d", L"e", L"f"});
    LayOut(matrix);
    for (int32_t row = 0; row < 3; ++row)
    {
        SCOPED_TRACE(row);
        MUICursor cursor{dynamic_cast<MUIArray&>(L(matrix)).Cell(row, 0), 0};
        ASSERT_EQ(L(matrix).MoveCursor(cursor, MUILeft, true), MUIMoved);
        EXPECT_EQ(cursor, (MUICursor{matrix, 0}));
    }
}

TEST_F(Cursor, AMatrixMovesBetweenCellsAndNotAboveItsFirstRow)
{
    const RefCountPtr matrix = Table(2, 2, {L"a", L"b", L"c", L"d"});
    LayOut(matrix);
    const auto& table = dynamic_cast<MUIArray&>(L(matrix));
    MUICursor cursor{matrix, 1};
    ASSERT_EQ(L(matrix).MoveCursor(cursor, MUILeft, true), MUIMoved);
    EXPECT_EQ(cursor, (MUICursor{table.Cell(0, 1), 1}));
    ASSERT_EQ(L(matrix).MoveCursor(cursor, MUIDown, true), MUIMoved);
    EXPECT_EQ(cursor, (MUICursor{table.Cell(1, 1), 1}));
    ASSERT_EQ(L(matrix).MoveCursor(cursor, MUIRight, true), MUIMoved);
    EXPECT_EQ(cursor, (MUICursor{matrix, 1}));
    cursor = MUICursor{table.Cell(0, 0), 0};
    EXPECT_EQ(L(matrix).MoveCursor(cursor, MUIUp, true), MUINotInside);
}

TEST_F(Cursor, TextHitTestFindsTheNearestCaret)
{
    const RefCountPtr text = T(L"abc");
    LayOut(text);
    struct HitCase
    {
        int x;
        int position;
    };
    for (const HitCase& c : {HitCase{3, 0}, HitCase{5, 1}, HitCase{8, 1}, HitCase{12, 2}, HitCase{-4, 0},
                             HitCase{23, 3}, HitCase{100, 3}})
    {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(L(text).HitTest(c.x, 0), (MUICursor{text, c.position}));
    }
}

TEST(CursorWithoutDevice, ATextOfNoWidthHitsTheEndBeyondItAndTheStartBefore)
{
    const RefCountPtr text = T(L"abc");
    LayOut(text);
    EXPECT_EQ(L(text).HitTest(5, 0).position, 3);
    EXPECT_EQ(L(text).HitTest(-1, 0).position, 0);
    EXPECT_EQ(L(T(L"")).HitTest(5, 0).position, 0);
}

TEST_F(Cursor, HitTestsOfContainersFindTheirParts)
{
    const RefCountPtr row = AbFractionCd();
    const auto& fraction = dynamic_cast<MUIDivide&>(L(ChildOf(row, 1)));
    EXPECT_EQ(L(row).HitTest(5, 17), (MUICursor{row, 1}));
    EXPECT_EQ(L(row).HitTest(22, 5), (MUICursor{fraction.First(), 0}));
    EXPECT_EQ(L(row).HitTest(24, 5), (MUICursor{fraction.First(), 1}));
    EXPECT_EQ(L(row).HitTest(24, 30), (MUICursor{fraction.Second(), 1}));
    EXPECT_EQ(L(row).HitTest(17, 5), (MUICursor{row, 2}));
    EXPECT_EQ(L(row).HitTest(29, 5), (MUICursor{row, 3}));
    EXPECT_EQ(L(row).HitTest(90, 5), (MUICursor{row, 5}));
}

TEST_F(Cursor, TheCaretMiddleIsTruncated)
{
    const RefCountPtr row = AbFractionCd();
    L(row).SetPosition(0, 0, 0);
    int x = -1, midY = -1;
    L(row).CaretPosition(0, x, midY);
    EXPECT_EQ(midY, 9 + 8);
    MUIObject plain;
    plain.box.height = 35;
    plain.box.absY = 0;
    plain.CaretPosition(0, x, midY);
    EXPECT_EQ(midY, 17);
}

TEST(BaseLeaf, HasPositionsZeroAndOne)
{
    const RefCountPtr leaf(new MUIObject());
    L(leaf).box.absX = 10;
    L(leaf).box.width = 7;
    int x = -1, midY = 0;
    L(leaf).CaretPosition(0, x, midY);
    EXPECT_EQ(x, 10);
    L(leaf).CaretPosition(1, x, midY);
    EXPECT_EQ(x, 17);
    x = 99;
    L(leaf).CaretPosition(2, x, midY);
    EXPECT_EQ(x, 99);
    EXPECT_EQ(L(leaf).Length(), 1);
    MUICursor cursor{leaf, 0};
    EXPECT_EQ(L(leaf).MoveCursor(cursor, MUIRight, false), MUIMoved);
    EXPECT_EQ(L(leaf).MoveCursor(cursor, MUIRight, false), MUIAtEdge);
    EXPECT_EQ(L(leaf).MoveCursor(cursor, MUIUp, false), MUIAtEdge);
    EXPECT_EQ(L(leaf).MoveCursor(cursor, 7, false), MUINotInside);
}

TEST_F(Cursor, ARowSelectsTheWholeChildThatAnEndLiesDeeperIn)
{
    const RefCountPtr row = AbFractionCd();
    const auto& fraction = dynamic_cast<MUIDivide&>(L(ChildOf(row, 1)));
    struct SelectionCase
    {
        const char* what;
        MUICursor a;
        MUICursor b;
        int start;
        int end;
    };
    const SelectionCase cases[] = {
        {"two texts", {ChildOf(row, 2), 1}, {ChildOf(row, 0), 1}, 1, 4},
        {"a text and inside the fraction", {ChildOf(row, 0), 1}, {fraction.First(), 0}, 1, 3},
        {"inside the fraction and the row", {fraction.Second(), 1}, {row, 5}, 2, 5},
        {"the row itself", {row, 4}, {row, 1}, 1, 4},
    };
    for (const SelectionCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const MUISelection selection = L(row).SelectionBetween(c.a, c.b);
        EXPECT_EQ(selection.object.Get(), row.Get());
        EXPECT_EQ(selection.start, c.start);
        EXPECT_EQ(selection.end, c.end);
    }
    const MUISelection inner = L(row).SelectionBetween({fraction.First(), 0}, {fraction.First(), 1});
    EXPECT_EQ(inner.object.Get(), fraction.First().Get());
}

TEST_F(Cursor, LeavingToTheEdgeOfARowChild)
{
    const RefCountPtr row = AbFractionCd();
    const auto& fraction = dynamic_cast<MUIDivide&>(L(ChildOf(row, 1)));
    for (const auto& [direction, position] :
         {std::pair{MUIRight, 3}, std::pair{MUILeft, 2}, std::pair{MUIUp, 2}})
    {
        MUICursor cursor{fraction.First(), 1};
        L(row).LeaveToEdge(cursor, direction);
        EXPECT_EQ(cursor, (MUICursor{row, position}));
    }
    MUICursor inFraction{fraction.Second(), 0};
    L(ChildOf(row, 1)).LeaveToEdge(inFraction, MUIDown);
    EXPECT_EQ(inFraction, (MUICursor{ChildOf(row, 1), 1}));
}

TEST_F(Cursor, ASumMovesBetweenItsLimitsAndItsBody)
{
    const RefCountPtr sum = Sum(T(L"nn"), T(L"k"), T(L"ab"));
    LayOut(sum);
    const RefCountPtr upper = Part(sum, 0);
    const RefCountPtr lower = Part(sum, 1);
    const RefCountPtr body = Part(sum, 2);
    struct MoveCase
    {
        const char* what;
        MUICursor from;
        int direction;
        MUICursor to;
        int answer;
    };
    const MoveCase cases[] = {
        {"down from the upper limit crosses at the caret's x", {upper, 1}, MUIDown, {lower, 1}, MUIMoved},
        {"up from the lower limit", {lower, 0}, MUIUp, {upper, 1}, MUIMoved},
        {"up from the upper limit stays", {upper, 1}, MUIUp, {upper, 1}, MUIAtEdge},
        {"right from a limit enters the body", {lower, 1}, MUIRight, {body, 0}, MUIMoved},
        {"left from a limit leaves the sum", {upper, 0}, MUILeft, {sum, 0}, MUIMoved},
        {"left from the body goes to the wider limit's end", {body, 0}, MUILeft, {upper, 2}, MUIMoved},
        {"up from the body goes to the upper limit's end", {body, 1}, MUIUp, {upper, 2}, MUIMoved},
        {"down from the body goes to the lower limit's end", {body, 1}, MUIDown, {lower, 1}, MUIMoved},
        {"right from the body leaves the sum", {body, 2}, MUIRight, {sum, 1}, MUIMoved},
        {"left into the sum enters the body's end", {sum, 1}, MUILeft, {body, 2}, MUIMoved},
        {"a cursor elsewhere is not inside", {T(L"q"), 0}, MUIRight, {}, MUINotInside},
    };
    for (const MoveCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        MUICursor cursor = c.from;
        ASSERT_EQ(L(sum).MoveCursor(cursor, c.direction, true), c.answer);
        if (c.answer != MUINotInside)
            EXPECT_EQ(cursor, c.to);
    }
}

TEST_F(Cursor, ASelectionReportsItsCaretsAndEnds)
{
    const RefCountPtr row = AbFractionCd();
    const MUISelection selection(row, 4, 1);
    int x1 = -1, top = -1, x2 = -1, bottom = -1;
    selection.SelectionGeometry(x1, top, x2, bottom);
    EXPECT_EQ(x1, 8);
    EXPECT_EQ(x2, 38);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 35);
    EXPECT_EQ(selection.StartCursor(), (MUICursor{row, 1}));
    EXPECT_EQ(selection.EndCursor(), (MUICursor{row, 4}));
    int x = -1;
    MUICursor{ChildOf(row, 2), 1}.CaretGeometry(x, top, bottom);
    EXPECT_EQ(x, 38);
    EXPECT_EQ(top, 9);
    EXPECT_EQ(bottom, 25);
}
