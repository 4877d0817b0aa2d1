#include "mathlayout/MathEditSession.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/print/LayoutOptions.h"
#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/tests/LayoutBuilders.h"
#include "mathlayout/tests/LayoutTestSupport.h"
#include "mathlayout/tests/TestMathDisplay.h"

#include <functional>
#include <gtest/gtest.h>

using namespace layout_build;

namespace
{
// A session over a layout that a second holder keeps, laid out on the fixed
// test display; every test checks that the second holder's layout is the
// same afterwards.
class EditSession : public ::testing::Test
{
protected:
    void Start(const RefCountPtr& layout)
    {
        original = layout;
        before = Describe(layout);
        session = std::make_unique<MathEditSession>(layout);
        session->Layout(0, 0);
    }
    void TearDown() override
    {
        session.reset();
        EXPECT_EQ(Describe(original), before) << "the layout another holder keeps changed";
    }
    MUICursor At(const RefCountPtr& object, int position) { return MUICursor{object, position}; }

    TestMathDisplay display;
    MathDisplayScope scope{&display};
    RefCountPtr original;
    std::wstring before;
    std::unique_ptr<MathEditSession> session;
};

TEST_F(EditSession, InsertsNothingBeforeTheCursorIsSetThenJoinsTexts)
{
    Start(T(L""));
    session->InsertText(L"1");
    EXPECT_EQ(Describe(session->root), L"");

    session->SetCursor(At(session->root, 0));
    for (const wchar_t* text : {L"1", L"+", L"2"})
        session->InsertText(text);
    EXPECT_EQ(Describe(session->root), L"1+2");
    EXPECT_EQ(session->cursor, At(session->root, 3));
    EXPECT_TRUE(session->caretShown);
}

TEST_F(EditSession, SelectToOnANewSessionShowsNothing)
{
    Start(T(L"abc"));
    session->SelectTo(At(session->root, 2));
    EXPECT_FALSE(session->caretShown);
    EXPECT_FALSE(session->hasSelection);
    EXPECT_TRUE(display.calls.empty());
}

TEST_F(EditSession, FractionTakesTheSelectionAsNumerator)
{
    Start(T(L"xab"));
    session->SetCursor(At(session->root, 1));
    session->SelectTo(At(session->root, 3));
    ASSERT_TRUE(session->hasSelection);
    session->InsertFraction();
    EXPECT_EQ(Describe(session->root), L"row[x|frac[ab|]]");
    const RefCountPtr denominator = Part(Part(session->root, 1), 1);
    EXPECT_EQ(session->cursor, At(denominator, 0));
}

TEST_F(EditSession, BackspaceAfterAStructureSelectsItThenDeletesIt)
{
    Start(Row({T(L"x"), Frac(T(L"a"), T(L"b"))}));
    session->SetCursor(At(session->root, 2));
    session->DeleteKey(MUILeft);
    ASSERT_TRUE(session->hasSelection);
    EXPECT_EQ(session->selection.object.Get(), session->root.Get());
    EXPECT_EQ(session->selection.start, 1);
    EXPECT_EQ(session->selection.end, 2);
    session->DeleteKey(MUILeft);
    EXPECT_EQ(Describe(session->root), L"x");
    EXPECT_TRUE(session->caretShown);
    EXPECT_FALSE(session->hasSelection);
}

TEST_F(EditSession, AWholeStructureDeletedLeavesAPlaceholder)
{
    Start(Frac(T(L"a"), T(L"b")));
    session->SetCursor(At(session->root, 0));
    session->SelectTo(At(session->root, 1));
    session->DeleteKey(MUIRight);
    EXPECT_EQ(Describe(session->root), L"");
    EXPECT_TRUE(L(session->root).IsEmpty());
}

TEST_F(EditSession, PiecewiseInsideAPiecewiseAddsARow)
{
    const RefCountPtr cases = Table(2, 2, {L"1", L"x>0", L"0", L"x<=0"});
    Start(RefCountPtr(new MUIPiecewise(cases)));
    session->SetCursor(At(static_cast<MUIArray*>(cases.Get())->Cell(0, 0), 0));
    session->InsertPiecewise();
    const auto* table = dynamic_cast<MUIArray*>(Part(session->root, 0).Get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Rows(), 3);
    EXPECT_EQ(static_cast<MUIArray*>(cases.Get())->Rows(), 2);
}

TEST_F(EditSession, WrappedSuperscriptPutsTheCursorInsideParentheses)
{
    Start(T(L"y"));
    session->SetCursor(At(session->root, 1));
    session->InsertSuperscript(true);
    EXPECT_EQ(Describe(session->root), L"row[y|sup[paren[]|]]");
    EXPECT_TRUE(session->IsCursorInType(session->cursor, MUIParenthesesKind));
    EXPECT_FALSE(session->IsCursorInType(session->cursor, MUIDivideKind));
}

TEST_F(EditSession, TypingDeepInsideCopiesOnlyThePath)
{
    const RefCountPtr numerator = T(L"a");
    const RefCountPtr untouched = T(L"z");
    Start(Row({Frac(numerator, T(L"b")), untouched}));
    session->SetCursor(At(numerator, 1));
    session->InsertText(L"c");
    EXPECT_EQ(Describe(session->root), L"row[frac[ac|b]|z]");
    EXPECT_NE(session->root.Get(), original.Get());
    EXPECT_EQ(Part(session->root, 1).Get(), untouched.Get());
}

TEST_F(EditSession, ShiftMovesGrowTheSelectionFromTheCursor)
{
    Start(T(L"1x+2"));
    session->SetCursor(At(session->root, 2));
    session->ExtendSelection(MUIRight);
    session->ExtendSelection(MUIRight);
    EXPECT_EQ(session->selection.start, 2);
    EXPECT_EQ(session->selection.end, 4);
    session->DeleteKey(MUILeft);
    EXPECT_EQ(Describe(session->root), L"1x");
}

TEST_F(EditSession, CaretAndSelectionAreDrawnThroughTheCurrentDevice)
{
    Start(T(L"ab"));
    session->SetCursor(At(session->root, 1));
    EXPECT_EQ(session->caretX, 8);
    EXPECT_EQ(session->caretTop, 0);
    EXPECT_EQ(session->caretBottom, 16);
    session->SelectTo(At(session->root, 2));
    EXPECT_FALSE(session->caretShown);
    EXPECT_EQ(session->selX1, 8);
    EXPECT_EQ(session->selX2, 16);
    session->SelectTo(At(session->root, 1));
    EXPECT_TRUE(session->caretShown);
    EXPECT_FALSE(session->hasSelection);
}

struct NormaliseCase
{
    const wchar_t* text;
    const wchar_t* normalised;
};

class LinearTextNormalisation : public ::testing::TestWithParam<NormaliseCase>
{
};

TEST_P(LinearTextNormalisation, GivesOneParenthesisedExpressionOrAPair)
{
    EXPECT_EQ(NormaliseLinearText(GetParam().text), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearTextNormalisation,
    ::testing::Values(NormaliseCase{L"x,y", L"(x,y)"}, NormaliseCase{L"(a)+(b)", L"(a)+(b)"},
                      NormaliseCase{L"((x+1", L"(x+1)"}, NormaliseCase{L"a)", L"(a)"},
                      NormaliseCase{L"", L"()"}, NormaliseCase{L"()", L"()"},
                      NormaliseCase{L"f(x,y)", L"(f(x,y))"}, NormaliseCase{L"a,b,c", L"(a,b,c)"},
                      NormaliseCase{L" ( x ) ", L"( x )"}, NormaliseCase{L"(x,(y", L"(x,(y))"},
                      NormaliseCase{L"x\u00a0", L"(x\u00a0)"}));

struct ParseCase
{
    const char* what;
    const wchar_t* layoutText;
    bool normalise;
    const wchar_t* sameAs;
};

class LayoutParsing : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(LayoutParsing, ParsesTheLinearText)
{
    const ParseCase& c = GetParam();
    SymExpression parsed;
    ASSERT_TRUE(ParseMUIExpression(T(c.layoutText), parsed, true, c.normalise));
    AlgebraParser parser(true);
    EXPECT_EQ(parsed.Print(15), parser.Parse(c.sameAs, true).Print(15));
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutParsing,
                         ::testing::Values(ParseCase{"pair", L"x,y", true, L"(x,y)"},
                                           ParseCase{"sum of parenthesised terms", L"(a)+(b)", true, L"a+b"},
                                           ParseCase{"plain", L"a*b", false, L"a*b"}),
                         [](const auto& info)
                         {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(LayoutParsingFailure, LeavesTheExpressionAsItWas)
{
    AlgebraParser parser(true);
    SymExpression expression = parser.Parse(L"q", true);
    EXPECT_FALSE(ParseMUIExpression(T(L"+*/"), expression, true, true));
    EXPECT_EQ(expression.Print(15), L"q");
    EXPECT_FALSE(ParseMUIExpression(RefCountPtr(), expression, true, true));
    EXPECT_EQ(expression.Print(15), L"q");
}

TEST(LayoutParsingPair, WithoutNormalisationTheTextIsParsedUnchanged)
{
    AlgebraParser parser(true);
    SymExpression plain;
    const SymExpression direct = parser.Parse(L"x,y", true);
    const bool parsed = ParseMUIExpression(T(L"x,y"), plain, true, false);
    EXPECT_EQ(parsed, parser.ErrorNumber() == 0);
    if (parsed)
        EXPECT_EQ(plain.Print(15), direct.Print(15));
}

TEST_F(EditSession, SelectedFractionAsMathMLHoldsBothMarkups)
{
    Start(Frac(T(L"a"), T(L"b")));
    std::wstring text;
    EXPECT_FALSE(session->SelectionToMathML(text, LayoutOptions{}));

    session->SetCursor(At(session->root, 0));
    session->SelectTo(At(session->root, 1));
    ASSERT_TRUE(session->SelectionToMathML(text, LayoutOptions{}));
    const std::string narrow(text.begin(), text.end());
    EXPECT_EQ(text.rfind(L"<math", 0), 0u) << narrow;
    EXPECT_NE(text.find(L"<mfrac>"), std::wstring::npos) << narrow;
    EXPECT_NE(text.find(L"MathML-Content"), std::wstring::npos) << narrow;
}

TEST_F(EditSession, UnparsableSelectionAsMathMLIsItsPresentation)
{
    Start(T(L"x+"));
    session->SetCursor(At(session->root, 1));
    session->SelectTo(At(session->root, 2));
    std::wstring text;
    ASSERT_TRUE(session->SelectionToMathML(text, LayoutOptions{}));
    EXPECT_EQ(text, L"<math>" + L(T(L"+")).ToMathML() + L"</math>");
}

TEST_F(EditSession, ParseSelectionNeedsASelection)
{
    Start(T(L"a+b"));
    SymExpression expression;
    EXPECT_FALSE(session->ParseSelection(expression));
    session->SetCursor(At(session->root, 2));
    session->SelectTo(At(session->root, 3));
    ASSERT_TRUE(session->ParseSelection(expression));
    EXPECT_EQ(expression.Print(15), L"b");
}
} // namespace
