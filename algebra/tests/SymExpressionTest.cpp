#include "algebra/expr/SymExpression.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/simplify/SimplifyOptions.h"
#include "algebra/tests/BlobBytes.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{
// A node of a kind that a blob cannot bring back (its type code has no class).
class UnreadableRValue : public RValue
{
    [[no_unique_address]] KindCode<9> kindCode{this};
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

// A scalar without its node would be half a value: the read fails whole.
TEST(SymExpressionBlob, ANodeOfAnUnreadableKindFailsTheRead)
{
    SymExpression written{SymScalar(new UnreadableRValue())};
    SymExpression read{SymScalar(1)};
    EXPECT_FALSE(read.ReadBlob(written.WriteBlob()));
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(read.Print(15), L"");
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

namespace
{
// A value whose simplification runs into the operand limit.
class OverlongScalar : public SymScalar
{
public:
    OverlongScalar() : SymScalar(7) {}
    SymExpressionObject* Clone() const override { return new OverlongScalar(*this); }
    SymExpressionObject* FullSubstituteAndSimplify(const SimplifyOptions&) const override
    {
        AlgebraException::CheckOperandCount(AlgebraException::MaximumOperandCount + 1);
        return Clone();
    }
};

// A value of a kind that is not a scalar (type code 2), standing in for a
// vector, which lives in a higher library.
class OtherKind : public SymScalar
{
public:
    OtherKind() : SymScalar(9) {}
    int32_t TypeCode() const override { return VectorExpressionKind; }
    SymExpressionObject* Clone() const override { return new OtherKind(*this); }
};

using Binary = SymExpression (*)(const SymExpression&, const SymExpression&);
} // namespace

TEST(SymExpressionArithmetic, ScalarsCombineAndOtherKindsGiveTheLeftOperand)
{
    const SymExpression x{SymScalar(L"x", ZRReal(2))};
    const SymExpression three{SymScalar(3)};
    const SymExpression other{OtherKind()};
    const SymExpression empty;
    struct Case
    {
        Binary operation;
        const wchar_t* text;
        double value;
    };
    const Case cases[] = {{SymExpression::Plus, L"x+3", 5},
                          {SymExpression::Minus, L"x-3", -1},
                          {SymExpression::Times, L"x*3", 6},
                          {SymExpression::Divide, L"x/3", 2.0 / 3},
                          {SymExpression::Power, L"x^3", 8}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Narrow(c.text));
        const SymExpression result = c.operation(x, three);
        ASSERT_FALSE(result.IsEmpty());
        EXPECT_NEAR(result.Object()->ToScalar().Value().Value(), c.value, 1e-12);
        EXPECT_EQ(c.operation(three, other).Print(15), L"3");
        EXPECT_EQ(c.operation(other, three).Object()->TypeCode(), VectorExpressionKind);
        EXPECT_EQ(c.operation(three, empty).Print(15), L"3");
        EXPECT_TRUE(c.operation(empty, three).IsEmpty());
    }
    EXPECT_EQ(SymExpression::Negated(three).Object()->ToScalar().Value(), ZRReal(-3));
    EXPECT_EQ(SymExpression::Negated(other).Object()->TypeCode(), VectorExpressionKind);
    EXPECT_TRUE(SymExpression::Negated(empty).IsEmpty());
}

TEST(SymExpressionArithmetic, WithoutTheVectorKindVectorOfGivesTheLeftOperand)
{
    const SymExpression result =
        SymExpression::VectorOf(SymExpression{SymScalar(1)}, SymExpression{SymScalar(2)});
    EXPECT_EQ(result.Print(15), L"1");
}

TEST(SymExpressionLists, ListOfAndAppendToListFillOneListNode)
{
    SymExpression list = SymExpression::ListOf(SymExpression{SymScalar(1)});
    const RValue* node = list.Object()->ToScalar().Node();
    ASSERT_EQ(node->TypeCode(), ListTypeCode);
    const SymExpression appended = SymExpression::AppendToList(list, SymExpression{SymScalar(2)});
    EXPECT_EQ(node->OperandCount(), 2);
    EXPECT_EQ(appended.Object()->ToScalar().Node(), node);
    // A right operand that is no scalar is not appended.
    SymExpression::AppendToList(list, SymExpression{OtherKind()});
    EXPECT_EQ(node->OperandCount(), 2);
    EXPECT_EQ(SymExpression::ListOf(SymExpression{OtherKind()}).Object()->TypeCode(), VectorExpressionKind);
}

TEST(SymExpressionLists, AppendingToANonListChangesNothing)
{
    const SymScalar x(L"x", ZRReal(0));
    const SymExpression holder{x};
    const SymExpression result = SymExpression::AppendToList(holder, SymExpression{SymScalar(2)});
    EXPECT_EQ(result.Object()->ToScalar().Node(), x.Node());
    EXPECT_EQ(result.Print(15), L"x");
}

TEST(SymExpressionSimplified, KeepsTheValueWhenTheOperandLimitIsReached)
{
    const SymExpression overlong{OverlongScalar()};
    const SymExpression result = overlong.Simplified(SimplifyOptions());
    EXPECT_EQ(result.Print(15), L"7");
    EXPECT_NE(result.Object(), overlong.Object());
    EXPECT_TRUE(SymExpression().Simplified(SimplifyOptions()).IsEmpty());
    EXPECT_EQ(SymExpression{SymScalar(4)}.Simplified(SimplifyOptions()).Print(15), L"4");
}

TEST(SymExpressionHolder, AnEmptyHolderRoundTripsAndPrintsEmpty)
{
    SymExpression empty;
    EXPECT_EQ(empty.Print(15), L"");
    SymExpression copy = empty;
    EXPECT_TRUE(copy.IsEmpty());
    SymExpression read{SymScalar(1)};
    EXPECT_TRUE(read.ReadBlob(empty.WriteBlob()));
    EXPECT_TRUE(read.IsEmpty());
    // A kind nobody knows reads as an empty holder and a failed read.
    const RefCountPtr blob = WriteBlob([](ZRWriteFile& file) { file.WriteInt(3); }, [] {});
    read = SymExpression{SymScalar(1)};
    EXPECT_FALSE(read.ReadBlob(blob));
    EXPECT_TRUE(read.IsEmpty());
}
