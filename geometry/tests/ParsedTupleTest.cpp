#include "algebra/parser/AlgebraParser.h"
#include "geometry/values/SymPoint.h"
#include "geometry/values/SymVector.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

TEST(ParsedTuple, IsAVectorOfTwoComponents)
{
    AlgebraParser parser(false);
    const SymExpression value = parser.Parse(L"(1, x + 1)", false);
    ASSERT_EQ(parser.ErrorNumber(), NoParseError);
    ASSERT_EQ(value.Object()->TypeCode(), VectorExpressionKind);
    const auto& vector = static_cast<const SymVector&>(*value.Object());
    EXPECT_TRUE(SameExpression(vector.X(), SymScalar(1)));
    EXPECT_TRUE(SameExpression(vector.Y(), Variable(L"x", 0) + SymScalar(1)));
}

TEST(ParsedTuple, OfThreeComponentsIsAnError)
{
    AlgebraParser parser(false);
    parser.Parse(L"(1, 2, 3)", true);
    EXPECT_EQ(parser.ErrorNumber(), ActionParseError);
    parser.Parse(L"(1, 2) + 1", true);
    EXPECT_EQ(parser.ErrorNumber(), SyntaxParseError);
}
