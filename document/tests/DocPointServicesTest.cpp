// Symbolic points built from coordinates and taken apart, and positions
// snapped onto the engine objects under the cursor.

#include "document/core/tqDocPointServices.h"
#include "document/tests/DocTestSupport.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/values/SymPoint.h"
#include "numeric/s_region.h"

#include <gtest/gtest.h>

namespace
{
SymExpression Scalar(int value)
{
    return SymExpression(SymScalar(value));
}

TEST(PointExpression, JoinsTwoScalars)
{
    const SymExpression point = MakePointExpression(Scalar(2), Scalar(3));
    ASSERT_FALSE(point.IsEmpty());
    EXPECT_EQ(point.Object()->TypeCode(), PointExpressionKind);
    SymScalar x(0);
    SymScalar y(0);
    ASSERT_TRUE(SplitPointExpression(point, x, y));
    EXPECT_DOUBLE_EQ(x.Value().Value(), 2);
    EXPECT_DOUBLE_EQ(y.Value().Value(), 3);
}

TEST(PointExpression, WithAVectorPartIsEmpty)
{
    const SymExpression vector(SymVector(SymScalar(1), SymScalar(2)));
    EXPECT_TRUE(MakePointExpression(vector, Scalar(3)).IsEmpty());
    EXPECT_TRUE(MakePointExpression(Scalar(3), SymExpression()).IsEmpty());
}

TEST(PointExpression, SplitsAVectorButNotAScalar)
{
    SymScalar x(7);
    SymScalar y(8);
    EXPECT_FALSE(SplitPointExpression(Scalar(1), x, y));
    EXPECT_FALSE(SplitPointExpression(SymExpression(), x, y));
    EXPECT_DOUBLE_EQ(x.Value().Value(), 7);
    ASSERT_TRUE(SplitPointExpression(SymExpression(SymVector(SymScalar(4), SymScalar(5))), x, y));
    EXPECT_DOUBLE_EQ(x.Value().Value(), 4);
    EXPECT_DOUBLE_EQ(y.Value().Value(), 5);
}

RefCountPtr Line(double a, double b, double c)
{
    return RefCountPtr(new gline(s_line(a, b, c)));
}

struct SnapCase
{
    const char* what;
    int mode;
    RefCountPtr (*first)();
    RefCountPtr (*second)();
    double x;
    double y;
};

class SnapPoint : public testing::TestWithParam<SnapCase>
{
};

// The region [0, 4] x [0, 4]; the position (1, 1).
TEST_P(SnapPoint, MovesOntoTheObjects)
{
    TestDocument document;
    const s_region region = s_region::from_bounds(ZRReal(0), ZRReal(0), ZRReal(4), ZRReal(4));
    const RefCountPtr first = GetParam().first ? GetParam().first() : RefCountPtr();
    const RefCountPtr second = GetParam().second ? GetParam().second() : RefCountPtr();
    const s_point snapped = document->SnapPoint(s_point(1, 1), region, GetParam().mode, first, second);
    EXPECT_NEAR(snapped.x.Value(), GetParam().x, 1e-12);
    EXPECT_NEAR(snapped.y.Value(), GetParam().y, 1e-12);
}

RefCountPtr VerticalAt2() { return Line(1, 0, -2); }
RefCountPtr VerticalAt3() { return Line(1, 0, -3); }
RefCountPtr HorizontalAt3() { return Line(0, 1, -3); }
RefCountPtr HorizontalAt4() { return Line(0, 1, -4); }
RefCountPtr HorizontalAt9() { return Line(0, 1, -9); }
RefCountPtr PointAt23() { return RefCountPtr(new gpoint(s_point(2, 3))); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapPoint,
    testing::Values(SnapCase{"onto a line", 1, VerticalAt2, nullptr, 2, 1},
                    SnapCase{"onto a point", 3, PointAt23, nullptr, 2, 3},
                    SnapCase{"mode 5 onto a line", 5, HorizontalAt3, nullptr, 1, 3},
                    SnapCase{"no first object", 1, nullptr, VerticalAt2, 1, 1},
                    SnapCase{"mode 2 stays", 2, VerticalAt2, nullptr, 1, 1},
                    SnapCase{"intersection inside", 4, VerticalAt2, HorizontalAt3, 2, 3},
                    SnapCase{"intersection on the border", 4, VerticalAt3, HorizontalAt4, 3, 4},
                    SnapCase{"intersection outside", 4, VerticalAt2, HorizontalAt9, 1, 1},
                    SnapCase{"parallel lines", 4, VerticalAt2, VerticalAt3, 1, 1},
                    SnapCase{"one object only", 4, VerticalAt2, nullptr, 1, 1}));
} // namespace
