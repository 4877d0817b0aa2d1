#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/tests/LayoutBuilders.h"
#include "mathlayout/tests/TestMathDisplay.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace layout_build;

namespace
{
// Every test lays out through its own recording test display.
class WithTestDisplay : public ::testing::Test
{
protected:
    TestMathDisplay display;
    MathDisplayScope scope{&display};
};

// A fraction of fractions: taller above its axis than a sum's upper limit
// and half its sign.
RefCountPtr TallFraction()
{
    return Frac(Frac(T(L"a"), T(L"b")), Frac(T(L"c"), T(L"d")));
}

struct BoxCase
{
    const char* what;
    std::function<RefCountPtr()> make;
    int width;
    int height;
    int axis;
};

class MeasuredBox : public ::testing::TestWithParam<BoxCase>
{
protected:
    TestMathDisplay display;
    MathDisplayScope scope{&display};
};
} // namespace

TEST_P(MeasuredBox, HasItsSizeAndAxis)
{
    const BoxCase& c = GetParam();
    const RefCountPtr layout = c.make();
    L(layout).Measure(0);
    EXPECT_EQ(L(layout).box.width, c.width);
    EXPECT_EQ(L(layout).box.height, c.height);
    EXPECT_EQ(L(layout).box.axis, c.axis);
    EXPECT_EQ(L(layout).box.x, 0);
    EXPECT_EQ(L(layout).box.y, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, MeasuredBox,
    ::testing::Values(
        BoxCase{"text", [] { return T(L"abc"); }, 24, 16, 8},
        BoxCase{"empty text: the placeholder", [] { return T(L""); }, 8, 16, 8},
        BoxCase{"fraction ab over c", [] { return Frac(T(L"ab"), T(L"c")); }, 22, 35, 17},
        BoxCase{"fraction of two empty leaves", [] { return Frac(T(L""), T(L"")); }, 14, 35, 17},
        BoxCase{"x squared", [] { return Sup(T(L"x"), T(L"2")); }, 16, 27, 19},
        BoxCase{"x sub 1", [] { return Sub(T(L"x"), T(L"1")); }, 16, 27, 8},
        BoxCase{"row of ab and c/d",
                [] {
                    return Row({T(L"ab"), Frac(T(L"c"), T(L"d"))});
                },
                30, 35, 17},
        BoxCase{"row of one child", [] { return Row({Frac(T(L"c"), T(L"d"))}); }, 14, 35, 17},
        BoxCase{"sum of empty parts", [] { return Sum(T(L""), T(L""), T(L"")); }, 28, 56, 28},
        BoxCase{"sum with a tall body", [] { return Sum(T(L"n"), T(L"k"), TallFraction()); }, 40, 73, 36},
        BoxCase{"integral of empty parts", [] { return Int(T(L""), T(L""), T(L"")); }, 28, 56, 28},
        BoxCase{"square root", [] { return RefCountPtr(new MUISqrt(T(L"x"))); }, 20, 20, 12},
        BoxCase{"parentheses", [] { return RefCountPtr(new MUIParentheses(T(L"ab"))); }, 28, 20, 10},
        BoxCase{"absolute value", [] { return RefCountPtr(new MUIAbs(T(L"x"))); }, 20, 20, 10},
        BoxCase{"piecewise: no right fence",
                [] {
                    return RefCountPtr(new MUIPiecewise(Table(1, 2, {L"a", L"b"})));
                },
                32, 20, 10},
        BoxCase{"matrix",
                [] {
                    return Table(2, 2, {L"a", L"bb", L"ccc", L"d"});
                },
                50, 42, 8},
        BoxCase{"matrix row on its tallest cell",
                [] {
                    return Table(1, 2, {L"a", L"b"});
                },
                26, 16, 8}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(WithTestDisplay, AFractionCentresItsPartsAndDrawsTheBarOnTheAxis)
{
    const RefCountPtr fraction = Frac(T(L"ab"), T(L"c"));
    L(fraction).Measure(0);
    const auto& f = dynamic_cast<MUIDivide&>(L(fraction));
    EXPECT_EQ(L(f.First()).box.x, 3);
    EXPECT_EQ(L(f.Second()).box.x, 7);
    EXPECT_EQ(L(f.Second()).box.y, 19);
    L(fraction).Draw(0, 0, 0);
    EXPECT_EQ(display.calls, (std::vector<std::wstring>{L"text ab level 0 at 3,0", L"text c level 0 at 7,19",
                                                        L"bar 0-22 at 17"}));
}

TEST_F(WithTestDisplay, AnExponentIsRaisedOneLevelUpAndTheBaseLowered)
{
    const RefCountPtr power = Sup(T(L"x"), T(L"2"));
    L(power).Measure(0);
    L(power).Draw(0, 0, 0);
    EXPECT_EQ(display.calls,
              (std::vector<std::wstring>{L"text x level 0 at 0,11", L"text 2 level 1 at 8,0"}));
}

TEST_F(WithTestDisplay, ARowPutsItsChildrenOnOneAxis)
{
    const RefCountPtr row = Row({T(L"ab"), Frac(T(L"c"), T(L"d"))});
    L(row).Measure(0);
    const auto& children = dynamic_cast<MUILinearObject&>(L(row)).Children();
    EXPECT_EQ(L(children[0]).box.y, 9);
    EXPECT_EQ(L(children[1]).box.x, 16);
    EXPECT_EQ(L(children[1]).box.y, 0);
}

TEST_F(WithTestDisplay, ASumCentresItsLimitsOverTheSign)
{
    struct SumCase
    {
        const char* what;
        RefCountPtr sum;
        int upperX, upperY, lowerX, lowerY, bodyX, bodyY;
        const wchar_t* sign;
    };
    const SumCase cases[] = {
        {"empty parts", Sum(T(L""), T(L""), T(L"")), 6, 0, 6, 40, 20, 20, L"sum level 0 at 0,16"},
        {"a lower limit wider than the sign stays at x 0", Sum(T(L"n"), T(L"abcd"), T(L"k")), 12, 0, 0, 40,
         32, 20, L"sum level 0 at 6,16"},
        {"a tall body puts its top at y 0", Sum(T(L"n"), T(L"k"), TallFraction()), 6, 8, 6, 48, 20, 0,
         L"sum level 0 at 0,24"},
    };
    for (const SumCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        display.calls.clear();
        L(c.sum).Measure(0);
        const auto& sum = dynamic_cast<MUISummation&>(L(c.sum));
        EXPECT_EQ(L(sum.UpperLimit()).box.x, c.upperX);
        EXPECT_EQ(L(sum.UpperLimit()).box.y, c.upperY);
        EXPECT_EQ(L(sum.LowerLimit()).box.x, c.lowerX);
        EXPECT_EQ(L(sum.LowerLimit()).box.y, c.lowerY);
        EXPECT_EQ(L(sum.Body()).box.x, c.bodyX);
        EXPECT_EQ(L(sum.Body()).box.y, c.bodyY);
        L(c.sum).Draw(0, 0, 0);
        EXPECT_NE(std::find(display.calls.begin(), display.calls.end(), c.sign), display.calls.end())
            << testing::PrintToString(display.calls);
    }
}

TEST_F(WithTestDisplay, FencesAreCentredOnTheirContent)
{
    const RefCountPtr parentheses(new MUIParentheses(T(L"ab")));
    L(parentheses).Measure(0);
    L(parentheses).Draw(0, 0, 0);
    EXPECT_EQ(display.calls,
              (std::vector<std::wstring>{L"( 0,0 6x20", L"text ab level 0 at 6,2", L") 22,0 6x20"}));
    display.calls.clear();
    const RefCountPtr abs(new MUIAbs(T(L"x")));
    L(abs).Measure(0);
    L(abs).Draw(0, 0, 0);
    EXPECT_EQ(display.calls,
              (std::vector<std::wstring>{L"| 3,0 20", L"text x level 0 at 6,2", L"| 17,0 20"}));
}

TEST_F(WithTestDisplay, ARootHoldsItsContentAtTheRadicalsOffset)
{
    const RefCountPtr root(new MUISqrt(T(L"x")));
    L(root).Measure(0);
    L(root).Draw(0, 5, 7);
    EXPECT_EQ(display.calls, (std::vector<std::wstring>{L"radical 5,7 20x20", L"text x level 0 at 15,11"}));
}

TEST_F(WithTestDisplay, MatrixCellsAreLeftAlignedInTheirColumns)
{
    const RefCountPtr matrix = Table(2, 2, {L"a", L"bb", L"ccc", L"d"});
    L(matrix).Measure(0);
    const auto& table = dynamic_cast<MUIArray&>(L(matrix));
    EXPECT_EQ(L(table.Cell(0, 1)).box.x, 34);
    EXPECT_EQ(L(table.Cell(1, 1)).box.x, 34);
    EXPECT_EQ(L(table.Cell(1, 1)).box.y, 26);
    EXPECT_EQ(L(table.Cell(1, 0)).box.x, 0);
}

TEST(MathDisplaySystem, WithoutADeviceLayoutsMeasureEmptyAndDrawNothing)
{
    ASSERT_EQ(MathDisplaySystem::Current(), nullptr);
    const RefCountPtr layout = Row({Sum(T(L"n"), T(L"k"), Frac(T(L"ab"), T(L"c"))), T(L"x")});
    LayOut(layout);
    L(layout).Draw(0, 0, 0);
    EXPECT_EQ(L(layout).box.width, 0);
    EXPECT_EQ(L(layout).box.height, 0);
    EXPECT_EQ(L(layout).HitTest(5, 5).object.Get() != nullptr, true);
}

namespace
{
// A device that keeps every base answer and records what the base calls.
class BaseDisplay : public MathDisplaySystem
{
public:
    void GetTextExtent(const std::wstring& text, int, int& width, int& height) override
    {
        measured.push_back(text);
        width = 10 * static_cast<int>(text.size());
        height = 12;
    }
    void GetParenthesisSize(int, int contentWidth, int contentHeight, int& fenceWidth,
                            int& fenceHeight) override
    {
        fenceWidth = contentWidth + 1;
        fenceHeight = contentHeight + 2;
    }
    void DrawLeftParenthesis(int, int x, int, int, int) override
    {
        drawn.push_back(L"(" + std::to_wstring(x));
    }
    void DrawRightParenthesis(int, int x, int, int, int) override
    {
        drawn.push_back(L")" + std::to_wstring(x));
    }
    void DrawCaret(int x, int, int) override { drawn.push_back(L"caret" + std::to_wstring(x)); }
    void DrawSelection(int x1, int, int, int) override
    {
        drawn.push_back(L"selection" + std::to_wstring(x1));
    }

    std::vector<std::wstring> measured;
    std::vector<std::wstring> drawn;
};
} // namespace

TEST(MathDisplaySystem, TheBaseAnswersOfADevice)
{
    BaseDisplay device;
    EXPECT_EQ(device.GetFractionGap(0), 3);
    EXPECT_EQ(device.GetFractionPad(0), 3);
    EXPECT_EQ(device.GetEdgeSlack(0), 2);
    EXPECT_EQ(device.GetScriptOverlap(0), 5);
    EXPECT_EQ(device.GetRowGap(0), 10);
    EXPECT_EQ(device.GetColumnGap(0), 10);
    EXPECT_EQ(device.GetSumSignHeight(0), 15);
    EXPECT_EQ(device.GetIntegralSignHeight(0), 15);
    int width = 0, height = 0;
    device.GetPrefixExtent(L"abcd", 2, 0, width, height);
    EXPECT_EQ(width, 20);
    device.GetPlaceholderExtent(0, width, height);
    EXPECT_EQ(width, 10);
    EXPECT_EQ(device.measured, (std::vector<std::wstring>{L"ab", L"a"}));
    device.GetBraceSize(0, 5, 6, width, height);
    EXPECT_EQ(width, 6);
    EXPECT_EQ(height, 8);
    device.GetBarSize(0, 7, 6, width, height);
    EXPECT_EQ(width, 8);
    device.DrawLeftBrace(0, 1, 0, 0, 0);
    device.DrawRightBrace(0, 2, 0, 0, 0);
    device.MoveCaret(3, 0, 0, 4, 0, 0);
    device.MoveSelection(5, 0, 0, 0, 6, 0, 0, 0);
    EXPECT_EQ(device.drawn,
              (std::vector<std::wstring>{L"(1", L")2", L"caret3", L"caret4", L"selection5", L"selection6"}));
}

TEST(MathDisplaySystem, AScopePutsThePreviousDeviceBack)
{
    BaseDisplay outer;
    BaseDisplay inner;
    {
        const MathDisplayScope outerScope(&outer);
        {
            const MathDisplayScope innerScope(&inner);
            EXPECT_EQ(MathDisplaySystem::Current(), &inner);
        }
        EXPECT_EQ(MathDisplaySystem::Current(), &outer);
    }
    EXPECT_EQ(MathDisplaySystem::Current(), nullptr);
}

namespace
{
// A device that overrides nothing.
class BareDisplay : public MathDisplaySystem
{
};

struct BareAnswerCase
{
    const char* what;
    int (*ask)(BareDisplay& device);
    int answer;
};

// The width and height a measuring operation leaves in outputs that start at 0.
int Measured(void (*measure)(BareDisplay& device, int& width, int& height), BareDisplay& device)
{
    int width = 0;
    int height = 0;
    measure(device, width, height);
    return width + height;
}

class BareDeviceAnswers : public testing::TestWithParam<BareAnswerCase>
{
};

TEST_P(BareDeviceAnswers, AreTheFixedMetricsAndEmptyTexts)
{
    BareDisplay device;
    EXPECT_EQ(GetParam().ask(device), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BareDeviceAnswers,
    testing::Values(
        BareAnswerCase{"text", [](BareDisplay& d) {
                           return Measured([](BareDisplay& d, int& w, int& h) { d.GetTextExtent(L"x+1", 0, w, h); },
                                           d);
                       },
                       0},
        BareAnswerCase{"text prefix", [](BareDisplay& d) {
                           return Measured(
                               [](BareDisplay& d, int& w, int& h) { d.GetPrefixExtent(L"x+1", 2, 0, w, h); }, d);
                       },
                       0},
        BareAnswerCase{"placeholder", [](BareDisplay& d) {
                           return Measured([](BareDisplay& d, int& w, int& h) { d.GetPlaceholderExtent(0, w, h); },
                                           d);
                       },
                       0},
        BareAnswerCase{"fraction gap", [](BareDisplay& d) { return d.GetFractionGap(0); }, 3},
        BareAnswerCase{"fraction pad", [](BareDisplay& d) { return d.GetFractionPad(1); }, 3},
        BareAnswerCase{"edge slack", [](BareDisplay& d) { return d.GetEdgeSlack(0); }, 2},
        BareAnswerCase{"script overlap", [](BareDisplay& d) { return d.GetScriptOverlap(2); }, 5},
        BareAnswerCase{"row gap", [](BareDisplay& d) { return d.GetRowGap(0); }, 10},
        BareAnswerCase{"column gap", [](BareDisplay& d) { return d.GetColumnGap(0); }, 10},
        BareAnswerCase{"summation sign height", [](BareDisplay& d) { return d.GetSumSignHeight(0); }, 15},
        BareAnswerCase{"integral sign height", [](BareDisplay& d) { return d.GetIntegralSignHeight(1); }, 15}),
    [](const testing::TestParamInfo<BareAnswerCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });
} // namespace
