// The forms of the pending calculus nodes (derivatives, integrals, sums,
// solves, implicitizations) and of the assumption nodes in the outside
// algebra systems and the programming languages. The calculus nodes print
// their operands through the symbolic scalar's entry of the system, which
// writes an operand holding intermediate variables through the system's code
// generator; the assumption nodes print theirs with their own operation.

#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/calculus/Summation.h"
#include "algebra/nodes/Relations.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/print/ProgrammingSyntaxes.h"

#include <initializer_list>

namespace
{
using ScalarEntry = std::wstring (SymScalar::*)() const;

OperandPrinter ThroughEntry(ScalarEntry entry)
{
    return [entry](const SymScalar& operand) { return (operand.*entry)(); };
}

// open + the arguments printed and joined by "," + close.
std::wstring ArgumentList(const std::wstring& open, std::initializer_list<SymScalar> arguments,
                          const OperandPrinter& print, const std::wstring& close)
{
    std::wstring text = open;
    const wchar_t* separator = L"";
    for (const SymScalar& argument : arguments)
    {
        text += separator + print(argument);
        separator = L",";
    }
    return text + close;
}

// name(a, b, ...) through the system's scalar entry.
std::wstring EntryCall(const std::wstring& name, std::initializer_list<SymScalar> arguments,
                       ScalarEntry entry)
{
    return ArgumentList(name + L"(", arguments, ThroughEntry(entry), L")");
}

// Mathematica's ranges: name[a,{b,c,d}].
std::wstring MathematicaRange(const std::wstring& name, const SymScalar& a, const SymScalar& b,
                              const SymScalar& c, const SymScalar& d)
{
    return name + L"[" + a.PrintMathematica() +
           ArgumentList(L",{", {b, c, d}, ThroughEntry(&SymScalar::PrintMathematica), L"}]");
}

// Maple's ranges: name(a,b=c..d).
std::wstring MapleRange(const std::wstring& name, const SymScalar& a, const SymScalar& b, const SymScalar& c,
                        const SymScalar& d)
{
    return name + L"(" + a.PrintMaple() + L"," + b.PrintMaple() + L"=" + c.PrintMaple() + L".." +
           d.PrintMaple() + L")";
}

// Derive receives the commands it cannot carry out as strings.
std::wstring DeriveString(const std::wstring& command)
{
    return L"\"" + command + L"\"";
}

// a op 0, op by the assumption's kind; nothing for an unknown kind.
std::wstring AssumptionText(const SymScalar& operand, int32_t kind, const OperandPrinter& print)
{
    return print(operand) + InequalityRValue::KindCodeOperatorText(RVAssumption::InequalityKind(kind)) + L"0";
}

// open + the expression + "," + each assumption + close, all printed.
std::wstring WithAssumptionsText(const SymScalar& expression, const SymScalarList& assumptions,
                                 const OperandPrinter& print, const wchar_t* open, const wchar_t* close)
{
    std::wstring text = open + print(expression);
    assumptions.ForEach([&](const SymScalar& assumption) { text += L"," + print(assumption); });
    return text + close;
}
} // namespace

// Derivatives: TI-Nspire alone has a form; elsewhere the plain diff(...).

std::wstring DerivativeRValue::PrintTINspire(int) const
{
    return EntryCall(L"d", {operands[0], operands[1]}, &SymScalar::PrintNSpire);
}

// Indefinite integrals.

std::wstring IndefiniteIntegralRValue::PrintMathematica(int) const
{
    return ArgumentList(L"Integrate[", {operands[0], operands[1]}, ThroughEntry(&SymScalar::PrintMathematica),
                        L"]");
}

std::wstring IndefiniteIntegralRValue::PrintMaple(int) const
{
    return EntryCall(L"int", {operands[0], operands[1]}, &SymScalar::PrintMaple);
}

std::wstring IndefiniteIntegralRValue::PrintMuPAD(int) const
{
    return EntryCall(L"int", {operands[0], operands[1]}, &SymScalar::PrintMuPAD);
}

std::wstring IndefiniteIntegralRValue::PrintDerive(int) const
{
    return EntryCall(L"int", {operands[0], operands[1]}, &SymScalar::PrintDerive);
}

std::wstring IndefiniteIntegralRValue::PrintMaxima(int) const
{
    return EntryCall(L"int", {operands[0], operands[1]}, &SymScalar::PrintMaxima);
}

std::wstring IndefiniteIntegralRValue::PrintTINspire(int) const
{
    return EntryCall(L"int", {operands[0], operands[1]}, &SymScalar::PrintNSpire);
}

// Definite integrals.

std::wstring IntegralRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.IntegralText(*this);
}

std::wstring IntegralRValue::PrintMathematica(int) const
{
    return MathematicaRange(L"Integrate", operands[0], operands[1], operands[2], operands[3]);
}

std::wstring IntegralRValue::PrintMaple(int) const
{
    return MapleRange(L"int", operands[0], operands[1], operands[2], operands[3]);
}

std::wstring IntegralRValue::PrintMuPAD(int) const
{
    return EntryCall(L"int", {operands[0], operands[1], operands[2], operands[3]}, &SymScalar::PrintMuPAD);
}

std::wstring IntegralRValue::PrintDerive(int) const
{
    return EntryCall(L"int", {operands[0], operands[1], operands[2], operands[3]}, &SymScalar::PrintDerive);
}

std::wstring IntegralRValue::PrintMaxima(int) const
{
    return EntryCall(L"int", {operands[0], operands[1], operands[2], operands[3]}, &SymScalar::PrintMaxima);
}

std::wstring IntegralRValue::PrintTINspire(int) const
{
    return EntryCall(L"int", {operands[0], operands[1], operands[2], operands[3]}, &SymScalar::PrintNSpire);
}

// Sums.

std::wstring UnevaluatedSumRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.SumText(*this);
}

std::wstring UnevaluatedSumRValue::PrintMathematica(int) const
{
    return MathematicaRange(L"Sum", operands[0], operands[1], operands[2], operands[3]);
}

std::wstring UnevaluatedSumRValue::PrintMaple(int) const
{
    return MapleRange(L"sum", operands[0], operands[1], operands[2], operands[3]);
}

std::wstring UnevaluatedSumRValue::PrintMuPAD(int) const
{
    return EntryCall(L"sum", {operands[0], operands[1], operands[2], operands[3]}, &SymScalar::PrintMuPAD);
}

std::wstring UnevaluatedSumRValue::PrintDerive(int) const
{
    return EntryCall(L"sum", {operands[0], operands[1], operands[2], operands[3]}, &SymScalar::PrintDerive);
}

std::wstring UnevaluatedSumRValue::PrintMaxima(int) const
{
    return EntryCall(L"sum", {operands[0], operands[1], operands[2], operands[3]}, &SymScalar::PrintMaxima);
}

std::wstring UnevaluatedSumRValue::PrintTINspire(int) const
{
    return EntryCall(L"sum", {operands[0], operands[1], operands[2], operands[3]}, &SymScalar::PrintNSpire);
}

// Solves.

std::wstring SolveRValue::PrintMathematica(int) const
{
    return ArgumentList(L"Solve[", {operands[0], operands[1]}, ThroughEntry(&SymScalar::PrintMathematica),
                        L"]");
}

std::wstring SolveRValue::PrintMaple(int) const
{
    return EntryCall(L"solve", {operands[0], operands[1]}, &SymScalar::PrintMaple);
}

std::wstring SolveRValue::PrintMuPAD(int) const
{
    return EntryCall(L"solve", {operands[0], operands[1]}, &SymScalar::PrintMuPAD);
}

std::wstring SolveRValue::PrintDerive(int) const
{
    return DeriveString(EntryCall(L"solve", {operands[0], operands[1]}, &SymScalar::PrintDerive));
}

std::wstring SolveRValue::PrintMaxima(int) const
{
    return EntryCall(L"solve", {operands[0], operands[1]}, &SymScalar::PrintMaxima);
}

// Implicitizations.

std::wstring ImplicitizeRValue::PrintMathematica(int) const
{
    return ArgumentList(L"Implicitize[", {operands[0], operands[1], operands[2]},
                        ThroughEntry(&SymScalar::PrintMathematica), L"]");
}

std::wstring ImplicitizeRValue::PrintMaple(int) const
{
    return EntryCall(L"implicitize", {operands[0], operands[1], operands[2]}, &SymScalar::PrintMaple);
}

std::wstring ImplicitizeRValue::PrintMuPAD(int) const
{
    return EntryCall(L"implicitize", {operands[0], operands[1], operands[2]}, &SymScalar::PrintMuPAD);
}

std::wstring ImplicitizeRValue::PrintDerive(int) const
{
    return DeriveString(
        EntryCall(L"implicitize", {operands[0], operands[1], operands[2]}, &SymScalar::PrintDerive));
}

std::wstring ImplicitizeRValue::PrintMaxima(int) const
{
    return EntryCall(L"implicitize", {operands[0], operands[1], operands[2]}, &SymScalar::PrintMaxima);
}

std::wstring ImplicitizeRValue::PrintTINspire(int) const
{
    return EntryCall(L"implicitize", {operands[0], operands[1], operands[2]}, &SymScalar::PrintNSpire);
}

// Sign assumptions.

std::wstring RVAssumption::PrintMathematica(int indexForm) const
{
    return AssumptionText(operands[0], kind, InMathematica(indexForm));
}

std::wstring RVAssumption::PrintMaple(int indexForm) const
{
    return AssumptionText(operands[0], kind, InMaple(indexForm));
}

std::wstring RVAssumption::PrintMuPAD(int indexForm) const
{
    return AssumptionText(operands[0], kind, InMuPAD(indexForm));
}

std::wstring RVAssumption::PrintDerive(int indexForm) const
{
    return AssumptionText(operands[0], kind, InDerive(indexForm));
}

std::wstring RVAssumption::PrintMaxima(int indexForm) const
{
    return AssumptionText(operands[0], kind, InMaxima(indexForm));
}

std::wstring RVAssumption::PrintTINspire(int indexForm) const
{
    return AssumptionText(operands[0], kind, InTINspire(indexForm));
}

// Results with assumptions: code computes the expression alone.

std::wstring RVExpressionWithAssumptions::PrintJavaScript(int appletMode) const
{
    return operands[0].Node()->PrintJavaScript(appletMode);
}

std::wstring RVExpressionWithAssumptions::PrintC() const
{
    return operands[0].Node()->PrintC();
}

std::wstring RVExpressionWithAssumptions::PrintCGenerated(CodeGenerator& generator) const
{
    return operands[0].Node()->PrintCGenerated(generator);
}

std::wstring RVExpressionWithAssumptions::PrintCSharp() const
{
    return operands[0].Node()->PrintCSharp();
}

std::wstring RVExpressionWithAssumptions::PrintVisualBasic(int dialect) const
{
    return operands[0].Node()->PrintVisualBasic(dialect);
}

std::wstring RVExpressionWithAssumptions::PrintMathematica(int indexForm) const
{
    return WithAssumptionsText(operands[0], assumptions, InMathematica(indexForm), L"{", L"}");
}

std::wstring RVExpressionWithAssumptions::PrintMaple(int indexForm) const
{
    return WithAssumptionsText(operands[0], assumptions, InMaple(indexForm), L"[", L"]");
}

std::wstring RVExpressionWithAssumptions::PrintMuPAD(int indexForm) const
{
    return WithAssumptionsText(operands[0], assumptions, InMuPAD(indexForm), L"[", L"]");
}

std::wstring RVExpressionWithAssumptions::PrintDerive(int indexForm) const
{
    return WithAssumptionsText(operands[0], assumptions, InDerive(indexForm), L"[", L"]");
}

std::wstring RVExpressionWithAssumptions::PrintMaxima(int indexForm) const
{
    return WithAssumptionsText(operands[0], assumptions, InMaxima(indexForm), L"[", L"]");
}

std::wstring RVExpressionWithAssumptions::PrintTINspire(int indexForm) const
{
    return WithAssumptionsText(operands[0], assumptions, InTINspire(indexForm), L"[", L"]");
}
