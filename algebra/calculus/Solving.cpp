#include "algebra/calculus/Solving.h"

#include "algebra/base/ZRFile.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/NumericServices.h"
#include "algebra/poly/SolveContext.h"
#include "algebra/print/PlainSyntax.h"

SolveRValue::SolveRValue(const SymScalar& equation, const SymScalar& variable, const ZRReal& guess)
    : BinaryRValue(equation, variable), guess(guess)
{
}

void SolveRValue::Write(ZRWriteFile& file)
{
    BinaryRValue::Write(file);
    WriteZRReal(file, guess);
}

void SolveRValue::Read(ZRReadFile& file)
{
    BinaryRValue::Read(file);
    guess = ReadZRReal(file);
}

void SolveRValue::SetNumericValue(const ZRReal& value)
{
    guess = value;
}

void SolveRValue::AppendText(std::wstring& text, int digits) const
{
    AppendCall(text, L"solve", {&operands[0], &operands[1]}, digits);
}

SymScalar SolveRValue::Differentiate(const SymScalar& variable)
{
    return IsIndependent() ? ReturnZeroScalar() : SymScalar(new DerivativeRValue(Self(), variable));
}

SymScalar SolveRValue::PerformChildren()
{
    return SymScalar(new SolveRValue(operands[0].Node()->Perform(), operands[1].Node()->Perform(), guess));
}

RValue* SolveRValue::Resolve()
{
    auto* resolved = static_cast<SolveRValue*>(BinaryRValue::Resolve());
    resolved->guess = guess;
    return resolved;
}

RValue* SolveRValue::Copy()
{
    auto* copied = static_cast<SolveRValue*>(BinaryRValue::Copy());
    copied->guess = guess;
    return copied;
}

RValue* SolveRValue::Rebuild(const SymScalar& equation, const SymScalar& variable) const
{
    return new SolveRValue(equation, variable, ZRReal(DefaultGuess));
}

SymScalar SolveRValue::RootExpression() const
{
    const RValue& equation = *operands[0].Node();
    if (equation.TypeCode() != EqualTypeCode)
        return operands[0];
    return equation.Operand1() - equation.Operand2();
}

ZRReal SolveRValue::Combine(const ZRReal&, const ZRReal&) const
{
    const NumericServices* services = NumericServices::Installed();
    if (!services)
        return ZRReal(ZRReal::Indeterminate);
    const RootSearch search{guess - ZRReal(1.0), guess + ZRReal(1.0), ZRReal(0.0001), ZRReal(0.0001), 5,
                            ZRReal(10.0), StoredSignCode()};
    ZRReal root;
    if (services->FindRoot(RootExpression(), operands[1], search, root) != NumericServices::RootFound)
        return ZRReal(ZRReal::Indeterminate);
    guess = root;
    return root;
}

bool PerformSolveMorpher::Applies(const SymScalar& x) const
{
    return x.Node() && x.Node()->TypeCode() == SolveTypeCode;
}

SymScalar PerformSolveMorpher::Morph(const SymScalar& x) const
{
    SymScalar copy = x;
    if (!Applies(x))
        return copy;
    const ZRReal guess = static_cast<const SolveRValue&>(*x.Node()).Guess();
    copy.ResolveNode();
    SolveContext context(copy.Node()->Operand1(), copy.Node()->Operand2());
    context.Run();
    return context.NearestSolution(guess);
}
