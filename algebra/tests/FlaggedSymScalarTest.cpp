#include "algebra/scalar/FlaggedSymScalar.h"

#include "algebra/tests/ConditionTestSupport.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;
} // namespace

TEST(FlaggedAngle, ReadsTheStoredAngleByItsFlags)
{
    struct FlagCase
    {
        double stored;
        uint8_t flags;
        double radians;
        double angle;
    };
    const uint8_t both = FlaggedSymScalar::Supplement | FlaggedSymScalar::Degrees;
    for (const FlagCase& c :
         {FlagCase{1.0, 0, 1.0, 1.0}, FlagCase{1.0, FlaggedSymScalar::Supplement, 1.0, pi - 1.0},
          FlagCase{30.0, FlaggedSymScalar::Degrees, pi / 6, pi / 6}, FlagCase{30.0, both, pi / 6, 5 * pi / 6},
          FlagCase{30.0, 0xFF, pi / 6, 5 * pi / 6}})
    {
        SCOPED_TRACE(testing::Message() << c.stored << " with flags " << int(c.flags));
        const FlaggedSymScalar angle(Variable(L"a", c.stored), c.flags);
        EXPECT_EQ(angle.Flags(), c.flags & both);
        EXPECT_DOUBLE_EQ(angle.AngleValue().Value(), c.angle);
        EXPECT_DOUBLE_EQ(angle.RadianExpression().Value().Value(), c.radians);
        EXPECT_DOUBLE_EQ(angle.AngleExpression().Value().Value(), c.angle);
    }
    EXPECT_DOUBLE_EQ(FlaggedSymScalar(SymScalar(30), both).AngleValue().Value(), 2.6179938779914944);
}

TEST(FlaggedAngle, ARadianAngleIsItsOwnExpression)
{
    const FlaggedSymScalar angle(Variable(L"a", 1), 0);
    EXPECT_EQ(angle.RadianExpression().Node(), angle.Scalar().Node());
    EXPECT_EQ(angle.AngleExpression().Node(), angle.Scalar().Node());
}

TEST(FlaggedAngle, CopiesShareTheStoredNode)
{
    const FlaggedSymScalar original(Variable(L"a", 1), FlaggedSymScalar::Degrees);
    const FlaggedSymScalar copy(original);
    FlaggedSymScalar assigned;
    assigned = original;
    for (const FlaggedSymScalar* angle : {&copy, static_cast<const FlaggedSymScalar*>(&assigned)})
    {
        EXPECT_EQ(angle->Scalar().Node(), original.Scalar().Node());
        EXPECT_EQ(angle->Flags(), FlaggedSymScalar::Degrees);
    }
}
