#include "algebra/AlgebraLibrary.h"

#include "algebra/base/ZRObjectFactory.h"
#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/calculus/Summation.h"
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

#include <mutex>

namespace
{
template <class Node> ZRSequenceableObject* MakeEmpty()
{
    return new Node();
}

ZRSequenceableObject* MakeMinusInfinity()
{
    return new RVInfiniteNumber(-1);
}

// Every node class under the type code that blobs write for it, in the order
// of the codes.
void RegisterNodeClasses()
{
    RValueFactory::Register(IntegerTypeCode, &MakeEmpty<RVInteger>);
    RValueFactory::Register(RationalTypeCode, &MakeEmpty<RVRational>);
    RValueFactory::Register(RealTypeCode, &MakeEmpty<RVReal>);
    RValueFactory::Register(PiTypeCode, &MakeEmpty<RVPi>);
    RValueFactory::Register(InfinityTypeCode, &MakeEmpty<RVInfiniteNumber>);
    // Every infinity writes code 5 with its sign in the payload; code 6 makes
    // a minus infinity whose payload then overwrites the sign anyway.
    RValueFactory::Register(MinusInfinityTypeCode, &MakeMinusInfinity);
    RValueFactory::Register(IndeterminateTypeCode, &MakeEmpty<RVIndeterminate>);
    RValueFactory::Register(VariableTypeCode, &MakeEmpty<RVVariable>);
    RValueFactory::Register(IntermediateVariableTypeCode, &MakeEmpty<RVIntermediateVariable>);
    RValueFactory::Register(SumTypeCode, &MakeEmpty<SumRValue>);
    RValueFactory::Register(ProductTypeCode, &MakeEmpty<ProductRValue>);
    RValueFactory::Register(ListTypeCode, &MakeEmpty<ListRValue>);
    RValueFactory::Register(DifferenceTypeCode, &MakeEmpty<DifferenceRValue>);
    RValueFactory::Register(PowerTypeCode, &MakeEmpty<PowerRValue>);
    RValueFactory::Register(DivideTypeCode, &MakeEmpty<DivideRValue>);
    RValueFactory::Register(BinarySumTypeCode, &MakeEmpty<BinarySumRValue>);
    RValueFactory::Register(BinaryProductTypeCode, &MakeEmpty<BinaryProductRValue>);
    RValueFactory::Register(EqualTypeCode, &MakeEmpty<EqualRValue>);
    RValueFactory::Register(InequalityTypeCode, &MakeEmpty<InequalityRValue>);
    RValueFactory::Register(EvaluateAtTypeCode, &MakeEmpty<EvaluateAtRValue>);
    RValueFactory::Register(DerivativeTypeCode, &MakeEmpty<DerivativeRValue>);
    RValueFactory::Register(DelayedEvaluationDerivativeTypeCode,
                            &MakeEmpty<DelayedEvaluationDerivativeRValue>);
    RValueFactory::Register(UMinusTypeCode, &MakeEmpty<UMinusRValue>);
    RValueFactory::Register(LogTypeCode, &MakeEmpty<LogRValue>);
    RValueFactory::Register(ExpTypeCode, &MakeEmpty<ExpRValue>);
    RValueFactory::Register(SinTypeCode, &MakeEmpty<SinRValue>);
    RValueFactory::Register(CosTypeCode, &MakeEmpty<CosRValue>);
    RValueFactory::Register(TanTypeCode, &MakeEmpty<TanRValue>);
    RValueFactory::Register(SinhTypeCode, &MakeEmpty<SinhRValue>);
    RValueFactory::Register(CoshTypeCode, &MakeEmpty<CoshRValue>);
    RValueFactory::Register(TanhTypeCode, &MakeEmpty<TanhRValue>);
    RValueFactory::Register(ASinTypeCode, &MakeEmpty<ASinRValue>);
    RValueFactory::Register(ACosTypeCode, &MakeEmpty<ACosRValue>);
    RValueFactory::Register(ATanTypeCode, &MakeEmpty<ATanRValue>);
    RValueFactory::Register(ASinhTypeCode, &MakeEmpty<ASinhRValue>);
    RValueFactory::Register(ACoshTypeCode, &MakeEmpty<ACoshRValue>);
    RValueFactory::Register(ATanhTypeCode, &MakeEmpty<ATanhRValue>);
    RValueFactory::Register(FabsTypeCode, &MakeEmpty<FabsRValue>);
    RValueFactory::Register(SignumTypeCode, &MakeEmpty<SignumRValue>);
    RValueFactory::Register(SqrtTypeCode, &MakeEmpty<SqrtRValue>);
    RValueFactory::Register(ATan2TypeCode, &MakeEmpty<ATan2RValue>);
    RValueFactory::Register(InertTypeCode, &MakeEmpty<InertRValue>);
    RValueFactory::Register(ErrorTypeCode, &MakeEmpty<RVError>);
    RValueFactory::Register(AssumptionTypeCode, &MakeEmpty<RVAssumption>);
    RValueFactory::Register(ExpressionWithAssumptionsTypeCode, &MakeEmpty<RVExpressionWithAssumptions>);
    RValueFactory::Register(ExpandTypeCode, &MakeEmpty<ExpandRValue>);
    RValueFactory::Register(SimplifyTypeCode, &MakeEmpty<SimplifyRValue>);
    RValueFactory::Register(GCDTypeCode, &MakeEmpty<GCDRValue>);
    RValueFactory::Register(ScalarPlusCountTypeCode, &MakeEmpty<RVScalarPlusCount>);
    RValueFactory::Register(EitherOrTypeCode, &MakeEmpty<EitherOrRValue>);
    RValueFactory::Register(ImplicitizeTypeCode, &MakeEmpty<ImplicitizeRValue>);
    RValueFactory::Register(IfZeroTypeCode, &MakeEmpty<IfZeroRValue>);
    RValueFactory::Register(FunctionApplicationTypeCode, &MakeEmpty<FunctionApplication>);
    RValueFactory::Register(FunctionDefinitionTypeCode, &MakeEmpty<FunctionDefinition>);
    RValueFactory::Register(SolveTypeCode, &MakeEmpty<SolveRValue>);
    RValueFactory::Register(UnevaluatedSumTypeCode, &MakeEmpty<UnevaluatedSumRValue>);
    RValueFactory::Register(IntegralTypeCode, &MakeEmpty<IntegralRValue>);
    RValueFactory::Register(IndefiniteIntegralTypeCode, &MakeEmpty<IndefiniteIntegralRValue>);
    RValueFactory::Register(LogicalAndTypeCode, &MakeEmpty<LogicalAndRValue>);
    RValueFactory::Register(LogicalOrTypeCode, &MakeEmpty<LogicalOrRValue>);
    RValueFactory::Register(LogicalNotTypeCode, &MakeEmpty<LogicalNotRValue>);
    RValueFactory::Register(OtherwiseTypeCode, &MakeEmpty<OtherwiseRValue>);
    RValueFactory::Register(PiecewiseTypeCode, &MakeEmpty<PiecewiseRValue>);
    RValueFactory::Register(PieceTypeCode, &MakeEmpty<PieceRValue>);
}
} // namespace

void InitializeAlgebraLibrary()
{
    static std::once_flag once;
    std::call_once(once, RegisterNodeClasses);
}
