#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/calculus/Summation.h"
#include "algebra/names/ZRName.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/LogicalRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVScalarPlusCount.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/Relations.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/nodes/WrapperNodes.h"
#include "algebra/numbers/BigRational.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The type code of a node is stored in it as it is made. The empty nodes the
// blob reader makes are checked by the factory's tests; these make every kind
// through the constructors the engine builds with, kinds derived from a kind
// with a code, and nodes that operations make, and check each code.

namespace
{
SymScalar X()
{
    return SymScalar(L"x", ZRReal(0.5));
}

SymScalar Y()
{
    return SymScalar(L"y", ZRReal(1.5));
}

SymScalarList ListOf(std::initializer_list<SymScalar> elements)
{
    SymScalarList list;
    for (const SymScalar& element : elements)
        list.AppendCopy(element);
    return list;
}

// A kind derived from one with a code of its own, naming none itself.
class DerivedInteger : public RVInteger
{
public:
    explicit DerivedInteger(int value) : RVInteger(value) {}
};

// A kind of one operand naming no code: it reports NoTypeCode.
class CodelessNode : public UnaryRValue
{
public:
    explicit CodelessNode(const SymScalar& operand) : UnaryRValue(operand) {}
    RValue* Rebuild(const SymScalar& operand) const override { return new CodelessNode(operand); }
    ZRReal Combine(const ZRReal& value) const override { return value; }
};

struct MadeNode
{
    std::string kind;
    std::function<RValue*()> make;
    int32_t typeCode;
};

std::vector<MadeNode> NodesMadeWithOperands()
{
    return {
        {"integer", [] { return new RVInteger(7); }, IntegerTypeCode},
        {"big integer", [] { return new RVInteger(BigInteger(7)); }, IntegerTypeCode},
        {"rational", [] { return new RVRational(1, 3); }, RationalTypeCode},
        {"rational of a big rational", [] { return new RVRational(BigRational(BigInteger(2), BigInteger(5))); },
         RationalTypeCode},
        {"real", [] { return new RVReal(ZRReal(2.5)); }, RealTypeCode},
        {"pi", [] { return new RVPi(); }, PiTypeCode},
        {"infinity", [] { return new RVInfiniteNumber(1); }, InfinityTypeCode},
        {"minus infinity", [] { return new RVInfiniteNumber(-1); }, InfinityTypeCode},
        {"indeterminate", [] { return new RVIndeterminate(); }, IndeterminateTypeCode},
        {"error", [] { return new RVError(3); }, ErrorTypeCode},
        {"variable", [] { return new RVVariable(ZRName::FromText(L"v"), ZRReal(1)); }, VariableTypeCode},
        {"intermediate variable", [] { return new RVIntermediateVariable(L"t", X() + Y()); },
         IntermediateVariableTypeCode},
        {"sum of a list", [] { return new SumRValue(ListOf({X(), Y(), SymScalar(1)})); }, SumTypeCode},
        {"sum of two", [] { return new SumRValue(X(), Y()); }, SumTypeCode},
        {"product of a list", [] { return new ProductRValue(ListOf({X(), Y(), SymScalar(2)})); }, ProductTypeCode},
        {"product of two", [] { return new ProductRValue(X(), Y()); }, ProductTypeCode},
        {"list", [] { return new ListRValue(ListOf({X(), Y()})); }, ListTypeCode},
        {"difference", [] { return new DifferenceRValue(X(), Y()); }, DifferenceTypeCode},
        {"power", [] { return new PowerRValue(X(), SymScalar(3)); }, PowerTypeCode},
        {"quotient", [] { return new DivideRValue(X(), Y()); }, DivideTypeCode},
        {"binary sum", [] { return new BinarySumRValue(X(), Y()); }, BinarySumTypeCode},
        {"binary product", [] { return new BinaryProductRValue(X(), Y()); }, BinaryProductTypeCode},
        {"equation", [] { return new EqualRValue(X(), Y(), 0, 0); }, EqualTypeCode},
        {"inequality", [] { return new InequalityRValue(X(), Y(), 1); }, InequalityTypeCode},
        {"evaluation at a point", [] { return new EvaluateAtRValue(X(), Y()); }, EvaluateAtTypeCode},
        {"derivative", [] { return new DerivativeRValue(X() * Y(), X()); }, DerivativeTypeCode},
        {"delayed derivative", [] { return new DelayedEvaluationDerivativeRValue(X() * Y(), X()); },
         DelayedEvaluationDerivativeTypeCode},
        {"negation", [] { return new UMinusRValue(X()); }, UMinusTypeCode},
        {"log", [] { return new LogRValue(X()); }, LogTypeCode},
        {"exp", [] { return new ExpRValue(X()); }, ExpTypeCode},
        {"sin", [] { return new SinRValue(X()); }, SinTypeCode},
        {"sin in degrees", [] { return new SinRValue(X(), true); }, SinTypeCode},
        {"cos", [] { return new CosRValue(X()); }, CosTypeCode},
        {"tan", [] { return new TanRValue(X()); }, TanTypeCode},
        {"sinh", [] { return new SinhRValue(X()); }, SinhTypeCode},
        {"cosh", [] { return new CoshRValue(X()); }, CoshTypeCode},
        {"tanh", [] { return new TanhRValue(X()); }, TanhTypeCode},
        {"asin", [] { return new ASinRValue(X()); }, ASinTypeCode},
        {"acos", [] { return new ACosRValue(X()); }, ACosTypeCode},
        {"atan", [] { return new ATanRValue(X()); }, ATanTypeCode},
        {"asinh", [] { return new ASinhRValue(X()); }, ASinhTypeCode},
        {"acosh", [] { return new ACoshRValue(X()); }, ACoshTypeCode},
        {"atanh", [] { return new ATanhRValue(X()); }, ATanhTypeCode},
        {"abs", [] { return new FabsRValue(X()); }, FabsTypeCode},
        {"sign", [] { return new SignumRValue(X()); }, SignumTypeCode},
        {"sqrt", [] { return new SqrtRValue(X()); }, SqrtTypeCode},
        {"atan2", [] { return new ATan2RValue(Y(), X()); }, ATan2TypeCode},
        {"inert", [] { return new InertRValue(X(), 1); }, InertTypeCode},
        {"assumption", [] { return new RVAssumption(X(), 1); }, AssumptionTypeCode},
        {"expression with assumptions",
         [] { return new RVExpressionWithAssumptions(X(), ListOf({SymScalar(new RVAssumption(X(), 1))})); },
         ExpressionWithAssumptionsTypeCode},
        {"expand", [] { return new ExpandRValue(X()); }, ExpandTypeCode},
        {"simplify", [] { return new SimplifyRValue(X()); }, SimplifyTypeCode},
        {"gcd", [] { return new GCDRValue(X(), Y()); }, GCDTypeCode},
        {"scalar with a count", [] { return new RVScalarPlusCount(X(), 2); }, ScalarPlusCountTypeCode},
        {"either or", [] { return new EitherOrRValue(X(), Y()); }, EitherOrTypeCode},
        {"implicitization", [] { return new ImplicitizeRValue(X(), Y(), X()); }, ImplicitizeTypeCode},
        {"if zero", [] { return new IfZeroRValue(X(), Y(), SymScalar(1)); }, IfZeroTypeCode},
        {"function application", [] { return new FunctionApplication(X(), SymFunction()); },
         FunctionApplicationTypeCode},
        {"function definition", [] { return new FunctionDefinition(X(), Y()); }, FunctionDefinitionTypeCode},
        {"solve", [] { return new SolveRValue(SymScalar(new EqualRValue(X(), Y(), 0, 0)), X(), ZRReal(1)); },
         SolveTypeCode},
        {"unevaluated sum", [] { return new UnevaluatedSumRValue(X(), X(), SymScalar(1), SymScalar(3)); },
         UnevaluatedSumTypeCode},
        {"integral", [] { return new IntegralRValue(X(), X(), SymScalar(0), SymScalar(1)); }, IntegralTypeCode},
        {"indefinite integral", [] { return new IndefiniteIntegralRValue(X(), X()); }, IndefiniteIntegralTypeCode},
        {"and", [] { return new LogicalAndRValue(X(), Y()); }, LogicalAndTypeCode},
        {"or", [] { return new LogicalOrRValue(X(), Y()); }, LogicalOrTypeCode},
        {"not", [] { return new LogicalNotRValue(X()); }, LogicalNotTypeCode},
        {"otherwise", [] { return new OtherwiseRValue(X()); }, OtherwiseTypeCode},
        {"piece", [] { return new PieceRValue(X(), Y()); }, PieceTypeCode},
        {"piecewise", [] { return new PiecewiseRValue(ListOf({SymScalar(new OtherwiseRValue(X()))})); },
         PiecewiseTypeCode},
        {"derived integer", [] { return new DerivedInteger(4); }, IntegerTypeCode},
        {"kind without a code", [] { return new CodelessNode(X()); }, NoTypeCode},
    };
}
} // namespace

TEST(NodeTypeCode, EveryKindMadeWithOperandsReportsItsCode)
{
    for (const MadeNode& made : NodesMadeWithOperands())
    {
        SCOPED_TRACE(made.kind);
        const SymScalar node(made.make());
        EXPECT_EQ(node.Node()->TypeCode(), made.typeCode);
        EXPECT_EQ(HasType(node, made.typeCode), true);
    }
}

// A copy of a node is of its kind, and so are the nodes that arithmetic,
// performing and the factory of a blob's codes make.
TEST(NodeTypeCode, CopiesAndResultsReportTheirKindsCode)
{
    for (const MadeNode& made : NodesMadeWithOperands())
    {
        if (made.typeCode == NoTypeCode)
            continue;
        SCOPED_TRACE(made.kind);
        const SymScalar node(made.make());
        const SymScalar copy(node.Node()->Copy());
        EXPECT_EQ(copy.Node()->TypeCode(), made.typeCode);
    }
    EXPECT_EQ((X() + Y()).Node()->TypeCode(), SumTypeCode);
    EXPECT_EQ((X() * Y()).Node()->TypeCode(), ProductTypeCode);
    EXPECT_EQ(pow(X(), SymScalar(2)).Node()->TypeCode(), PowerTypeCode);
    EXPECT_EQ((SymScalar(1) * pow(SymScalar(3), SymScalar(-1))).Node()->Perform().Node()->TypeCode(),
              RationalTypeCode);
    EXPECT_EQ((SymScalar(2) * SymScalar(3)).Node()->Perform().Node()->TypeCode(), IntegerTypeCode);
    EXPECT_EQ(SymScalar(ZRReal(0.25)).Node()->TypeCode(), RealTypeCode);
}
