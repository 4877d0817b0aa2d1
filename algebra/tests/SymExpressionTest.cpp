#include "algebra/expr/SymExpression.h"

#include "algebra/nodes/SumRValue.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{
// The little-endian bytes of the values, in order.
class Bytes
{
public:
    Bytes& Int(int32_t value) { return Raw(&value, sizeof value); }
    Bytes& Byte(uint8_t value) { return Raw(&value, sizeof value); }
    Bytes& Limb(uint16_t value) { return Raw(&value, sizeof value); }
    Bytes& Double(double value) { return Raw(&value, sizeof value); }
    const std::vector<uint8_t>& All() const { return bytes; }

private:
    Bytes& Raw(const void* value, size_t size)
    {
        const auto* first = static_cast<const uint8_t*>(value);
        bytes.insert(bytes.end(), first, first + size);
        return *this;
    }

    std::vector<uint8_t> bytes;
};

// A node of a kind that a blob cannot bring back (its type code has no class).
class UnreadableRValue : public RValue
{
public:
    int32_t TypeCode() const override { return 9; }
};
} // namespace

TEST(SymExpressionBlob, TheIntegerFiveHasItsFixedBytes)
{
    SymExpression five{SymScalar(5)};
    const std::vector<uint8_t> expected = Bytes()
                                              .Int(43)
                                              .Int(2)
                                              .Int(ScalarExpressionKind)
                                              .Int(ZRReal::Finite)
                                              .Double(5.0)
                                              .Int(1)
                                              .Int(IntegerTypeCode)
                                              .Int(SignUnknown)
                                              .Byte(0)
                                              .Int(1)
                                              .Limb(5)
                                              .All();
    EXPECT_EQ(BytesOf(five.WriteBlob()), expected);
}

TEST(SymExpressionBlob, TheSameGraphWritesTheSameBytesTwice)
{
    const SymScalar x(L"x", ZRReal(2));
    SymExpression expression{sin(x) * x + Rational(-2, 3)};
    EXPECT_EQ(BytesOf(expression.WriteBlob()), BytesOf(expression.WriteBlob()));
}

TEST(SymExpressionBlob, ASharedNodeIsWrittenOnceAndReadBackShared)
{
    const SymScalar x(L"x", ZRReal(2));
    const SymScalar shared = x * x;
    const SymScalar sum(new SumRValue(shared, shared));
    SymExpression written{sum};
    SymExpression read;
    read.ReadBlob(written.WriteBlob());
    const SymScalar copy = read.Object()->ToScalar();
    EXPECT_NE(copy.Node(), sum.Node());
    EXPECT_EQ(copy.Node()->Operand1().Node(), copy.Node()->Operand2().Node());
    EXPECT_EQ(Text(copy), Text(sum));
    EXPECT_EQ(copy.Value(), sum.Value());
}

TEST(SymExpressionBlob, AnEmptyHolderWritesOnlyItsKind)
{
    SymExpression empty;
    EXPECT_EQ(BytesOf(empty.WriteBlob()), Bytes().Int(12).Int(1).Int(EmptyExpressionKind).All());
    SymExpression read{SymScalar(3)};
    read.ReadBlob(empty.WriteBlob());
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(read.Print(15), L"");
}

TEST(SymExpressionBlob, ANodeOfAnUnreadableKindReadsAsNull)
{
    SymExpression written{SymScalar(new UnreadableRValue())};
    SymExpression read;
    read.ReadBlob(written.WriteBlob());
    ASSERT_FALSE(read.IsEmpty());
    EXPECT_EQ(static_cast<const SymScalar*>(read.Object())->Node(), nullptr);
}

TEST(SymExpressionHolder, CopiesCloneTheHeldValue)
{
    SymExpression original{SymScalar(3)};
    SymExpression copy = original;
    EXPECT_NE(copy.Object(), original.Object());
    static_cast<SymScalar*>(copy.Object())->SetCachedValue(ZRReal(4));
    EXPECT_EQ(static_cast<const SymScalar*>(original.Object())->Value(), ZRReal(3));
    copy = copy;
    EXPECT_EQ(copy.Print(15), L"3");
    copy.Clear();
    EXPECT_TRUE(copy.IsEmpty());
}
