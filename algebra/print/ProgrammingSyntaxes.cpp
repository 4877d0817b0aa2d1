// The forms of the expression nodes in the programming languages: direct
// JavaScript/Java, C, C# and Visual Basic text, and the form printed through
// a code generator, which supplies the vocabulary of its language.

#include "algebra/print/ProgrammingSyntaxes.h"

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
#include "algebra/print/CodeGenerator.h"
#include "algebra/print/PlainSyntax.h"

namespace
{
// Pi in the languages without a named constant for it.
const wchar_t* const PiDigits = L"3.1415926535897932";

OperandPrinter InJavaScript(int appletMode)
{
    return [appletMode](const SymScalar& operand) { return operand.Node()->PrintJavaScript(appletMode); };
}

OperandPrinter InC()
{
    return [](const SymScalar& operand) { return operand.Node()->PrintC(); };
}

OperandPrinter InCSharp()
{
    return [](const SymScalar& operand) { return operand.Node()->PrintCSharp(); };
}

OperandPrinter InVisualBasic(int dialect)
{
    return [dialect](const SymScalar& operand) { return operand.Node()->PrintVisualBasic(dialect); };
}

bool IsVBA(int dialect)
{
    return dialect == 1;
}

// name(a, b), both printed.
std::wstring Call(const std::wstring& name, const OperandPrinter& print, const SymScalar& a,
                  const SymScalar& b)
{
    return name + L"(" + JoinedOperands(print, a, L",", b) + L")";
}

// "(" + a + "<0?-1:1" + ")": the sign of the C-like languages.
std::wstring SignConditional(const OperandPrinter& print, const SymScalar& a)
{
    return L"(" + print(a) + L"<0?-1:1)";
}

// The piecewise chain of the C-like languages, closed.
std::wstring ClosedPiecewiseChain(const PiecewiseRValue& piecewise, const OperandPrinter& print)
{
    return OpenPiecewiseChain(piecewise, print) + L")";
}
} // namespace

OperandPrinter InGenerated(CodeGenerator& generator)
{
    return [&generator](const SymScalar& operand) { return operand.Node()->PrintCGenerated(generator); };
}

std::wstring BracketedOperand(const OperandPrinter& print, const SymScalar& operand)
{
    return Bracketed(print(operand));
}

std::wstring JoinedOperands(const OperandPrinter& print, const SymScalar& a, const std::wstring& op,
                            const SymScalar& b)
{
    return print(a) + op + print(b);
}

std::wstring BracketedJoinedOperands(const OperandPrinter& print, const SymScalar& a, const std::wstring& op,
                                     const SymScalar& b)
{
    return BracketedOperand(print, a) + op + BracketedOperand(print, b);
}

std::wstring OpenPiecewiseChain(const PiecewiseRValue& piecewise, const OperandPrinter& print)
{
    std::wstring text = piecewise.JoinOperands(L"(", L"", L"", print);
    if (piecewise.OperandCount() > 0 && piecewise.LastOperand().Node()->TypeCode() == PieceTypeCode)
        text += L"0";
    return text;
}

int32_t PieceCount(const PiecewiseRValue& piecewise)
{
    int32_t count = 0;
    piecewise.OperandList().ForEach(
        [&count](const SymScalar& element)
        {
            if (element.Node()->TypeCode() == PieceTypeCode)
                ++count;
        });
    return count;
}

std::wstring NearZeroConditional(const std::wstring& abs, const std::wstring& tested,
                                 const std::wstring& whenZero, const std::wstring& otherwise)
{
    return L"(" + abs + L"(" + tested + L")<1.0e-7 ? " + whenZero + L" : " + otherwise + L")";
}

std::wstring VBAAngleText(const std::wstring& y, const std::wstring& x, const std::wstring& pi)
{
    const std::wstring bracketedX = Bracketed(x);
    const std::wstring bracketedY = Bracketed(y);
    const std::wstring denominator =
        L"Sqr(" + bracketedX + L"^2+" + bracketedY + L"^2)+Abs(" + bracketedX + L")";
    // The denominator is 0 only at the origin.
    const std::wstring halfPlaneAngle = L"IIf(" + denominator + L"=0," + pi + L"/2,2*Atn(" + bracketedY +
                                        L"/IIf(" + denominator + L"=0,1," + denominator + L")))";
    return L"IIf(" + bracketedX + L"<0,IIf(" + bracketedY + L"<0,-" + pi + L"," + pi + L")-" +
           halfPlaneAngle + L"," + halfPlaneAngle + L")";
}

std::wstring OriginAngleText(const std::wstring& atan2, const std::wstring& y, const std::wstring& x,
                             const std::wstring& pi)
{
    return L"(" + Bracketed(y) + L"==0&&" + Bracketed(x) + L"==0?" + pi + L"/2:" + atan2 + L"(" + y + L"," +
           x + L"))";
}

std::wstring VBOriginAngleText(const std::wstring& atan2, const std::wstring& y, const std::wstring& x,
                               const std::wstring& pi)
{
    return L"IIf(" + Bracketed(y) + L"=0 And " + Bracketed(x) + L"=0," + pi + L"/2," + atan2 + L"(" + y +
           L"," + x + L"))";
}

std::wstring VBSignText(const std::wstring& operand)
{
    return L"IIf(" + Bracketed(operand) + L"<0,-1,1)";
}

// Numbers.

std::wstring RVInteger::PrintJavaScript(int) const
{
    return Evaluate().AsString(15);
}

std::wstring RVInteger::PrintC() const
{
    const std::wstring text = value.ToDecimal() + L".0";
    return value.IsNegative() ? Bracketed(text) : text;
}

std::wstring RVRational::PrintJavaScript(int) const
{
    return Evaluate().AsString(18);
}

std::wstring RVRational::PrintC() const
{
    return Evaluate().AsString(15);
}

std::wstring RVPi::PrintJavaScript(int) const
{
    return L"Math.PI";
}

std::wstring RVPi::PrintC() const
{
    return PiDigits;
}

std::wstring RVPi::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.PiText();
}

std::wstring RVPi::PrintCSharp() const
{
    return L"Math.PI";
}

std::wstring RVPi::PrintVisualBasic(int dialect) const
{
    return IsVBA(dialect) ? PrintC() : L"Math.PI";
}

// Variables. A variable prints its name even while it is bound.

std::wstring RVVariable::PrintJavaScript(int) const
{
    return name.Representation().JavaText();
}

std::wstring RVVariable::PrintC() const
{
    return name.Representation().CText();
}

std::wstring RVIntermediateVariable::PrintDefinitionGenerated(CodeGenerator& generator) const
{
    return name.Node()->PrintCGenerated(generator) + generator.AssignmentText() +
           definition.Node()->PrintCGenerated(generator);
}

// Sums, products and lists.

std::wstring SumRValue::PrintJavaScript(int appletMode) const
{
    return JoinOperands(L"(", L"+", L")", InJavaScript(appletMode));
}

std::wstring SumRValue::PrintC() const
{
    return JoinOperands(L"(", L"+", L")", InC());
}

std::wstring SumRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return JoinOperands(L"(", L"+", L")", InGenerated(generator));
}

std::wstring SumRValue::PrintCSharp() const
{
    return JoinOperands(L"(", L"+", L")", InCSharp());
}

std::wstring SumRValue::PrintVisualBasic(int dialect) const
{
    return JoinOperands(L"(", L"+", L")", InVisualBasic(dialect));
}

std::wstring ProductRValue::PrintJavaScript(int appletMode) const
{
    return JoinOperands(L"(", L"*", L")", InJavaScript(appletMode));
}

std::wstring ProductRValue::PrintC() const
{
    return JoinOperands(L"(", L"*", L")", InC());
}

std::wstring ProductRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return JoinOperands(L"(", L"*", L")", InGenerated(generator));
}

std::wstring ProductRValue::PrintCSharp() const
{
    return JoinOperands(L"(", L"*", L")", InCSharp());
}

std::wstring ProductRValue::PrintVisualBasic(int dialect) const
{
    return JoinOperands(L"(", L"*", L")", InVisualBasic(dialect));
}

std::wstring ListRValue::PrintJavaScript(int appletMode) const
{
    return JoinOperands(L"{", L",", L"}", InJavaScript(appletMode));
}

std::wstring ListRValue::PrintC() const
{
    return JoinOperands(L"{", L",", L"}", InC());
}

std::wstring ListRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return JoinOperands(L"(", L",", L")", InGenerated(generator));
}

std::wstring ListRValue::PrintCSharp() const
{
    return JoinOperands(L"{", L",", L"}", InCSharp());
}

std::wstring ListRValue::PrintVisualBasic(int dialect) const
{
    return JoinOperands(L"{", L",", L"}", InVisualBasic(dialect));
}

// Relations.

std::wstring EqualRValue::PrintJavaScript(int appletMode) const
{
    return JoinedOperands(InJavaScript(appletMode), operands[0], L"==", operands[1]);
}

std::wstring EqualRValue::PrintC() const
{
    return JoinedOperands(InC(), operands[0], L"==", operands[1]);
}

std::wstring EqualRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return JoinedOperands(InGenerated(generator), operands[0], L"==", operands[1]);
}

std::wstring EqualRValue::PrintCSharp() const
{
    return JoinedOperands(InCSharp(), operands[0], L"==", operands[1]);
}

std::wstring EqualRValue::PrintVisualBasic(int dialect) const
{
    return JoinedOperands(InVisualBasic(dialect), operands[0], L"=", operands[1]);
}

std::wstring InequalityRValue::PrintJavaScript(int appletMode) const
{
    return JoinedOperands(InJavaScript(appletMode), operands[0], CodeOperatorText(), operands[1]);
}

std::wstring InequalityRValue::PrintC() const
{
    return JoinedOperands(InC(), operands[0], CodeOperatorText(), operands[1]);
}

std::wstring InequalityRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return JoinedOperands(InGenerated(generator), operands[0], CodeOperatorText(), operands[1]);
}

std::wstring InequalityRValue::PrintCSharp() const
{
    return JoinedOperands(InCSharp(), operands[0], CodeOperatorText(), operands[1]);
}

std::wstring InequalityRValue::PrintVisualBasic(int dialect) const
{
    return JoinedOperands(InVisualBasic(dialect), operands[0], CodeOperatorText(), operands[1]);
}

// Logical connectives.

std::wstring LogicalAndRValue::PrintJavaScript(int appletMode) const
{
    return BracketedJoinedOperands(InJavaScript(appletMode), operands[0], L" && ", operands[1]);
}

std::wstring LogicalAndRValue::PrintC() const
{
    return BracketedJoinedOperands(InC(), operands[0], L" && ", operands[1]);
}

std::wstring LogicalAndRValue::PrintCGenerated(CodeGenerator& generator) const
{
    const OperandPrinter print = InGenerated(generator);
    return generator.AndExpression(BracketedOperand(print, operands[0]),
                                   BracketedOperand(print, operands[1]));
}

std::wstring LogicalAndRValue::PrintCSharp() const
{
    return BracketedJoinedOperands(InCSharp(), operands[0], L" && ", operands[1]);
}

std::wstring LogicalAndRValue::PrintVisualBasic(int dialect) const
{
    return BracketedJoinedOperands(InVisualBasic(dialect), operands[0], L" And ", operands[1]);
}

std::wstring LogicalOrRValue::PrintJavaScript(int appletMode) const
{
    return BracketedJoinedOperands(InJavaScript(appletMode), operands[0], L" || ", operands[1]);
}

std::wstring LogicalOrRValue::PrintC() const
{
    return BracketedJoinedOperands(InC(), operands[0], L" || ", operands[1]);
}

std::wstring LogicalOrRValue::PrintCGenerated(CodeGenerator& generator) const
{
    const OperandPrinter print = InGenerated(generator);
    return generator.OrExpression(BracketedOperand(print, operands[0]), BracketedOperand(print, operands[1]));
}

std::wstring LogicalOrRValue::PrintCSharp() const
{
    return BracketedJoinedOperands(InCSharp(), operands[0], L" || ", operands[1]);
}

std::wstring LogicalOrRValue::PrintVisualBasic(int dialect) const
{
    return BracketedJoinedOperands(InVisualBasic(dialect), operands[0], L" Or ", operands[1]);
}

std::wstring LogicalNotRValue::PrintJavaScript(int appletMode) const
{
    return L"!" + BracketedOperand(InJavaScript(appletMode), operands[0]);
}

std::wstring LogicalNotRValue::PrintC() const
{
    return L"!" + BracketedOperand(InC(), operands[0]);
}

std::wstring LogicalNotRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.NotExpression(BracketedOperand(InGenerated(generator), operands[0]));
}

std::wstring LogicalNotRValue::PrintCSharp() const
{
    return L"!" + BracketedOperand(InCSharp(), operands[0]);
}

std::wstring LogicalNotRValue::PrintVisualBasic(int dialect) const
{
    return L"Not " + BracketedOperand(InVisualBasic(dialect), operands[0]);
}

// Powers and square roots.

std::wstring PowerRValue::PrintJavaScript(int appletMode) const
{
    // Applets guard against the faults of Math.pow with a function of their own.
    if (appletMode & 0xFF)
        return Call(L"safePow", InJavaScript(appletMode), operands[0], operands[1]);
    return Call(L"Math.pow", InJavaScript(0), operands[0], operands[1]);
}

std::wstring PowerRValue::PrintC() const
{
    return Call(L"pow", InC(), operands[0], operands[1]);
}

std::wstring PowerRValue::PrintCGenerated(CodeGenerator& generator) const
{
    const OperandPrinter print = InGenerated(generator);
    return generator.PowerCallText(print(operands[0]), print(operands[1]));
}

std::wstring PowerRValue::PrintCSharp() const
{
    return Call(L"Math.Pow", InCSharp(), operands[0], operands[1]);
}

std::wstring PowerRValue::PrintVisualBasic(int dialect) const
{
    return BracketedJoinedOperands(InVisualBasic(dialect), operands[0], L"^", operands[1]);
}

std::wstring SqrtRValue::CName() const
{
    return L"sqrt";
}

std::wstring SqrtRValue::JavaScriptName() const
{
    return L"Math.sqrt";
}

std::wstring SqrtRValue::VisualBasicName(int dialect) const
{
    return IsVBA(dialect) ? L"Sqr" : L"Math.Sqrt";
}

// Two-argument arc tangents: operand 1 is y, operand 2 is x.

std::wstring ATan2RValue::PrintJavaScript(int appletMode) const
{
    const OperandPrinter print = InJavaScript(appletMode);
    return OriginAngleText(L"Math.atan2", print(operands[0]), print(operands[1]), L"Math.PI");
}

std::wstring ATan2RValue::PrintC() const
{
    const OperandPrinter print = InC();
    return OriginAngleText(L"atan2", print(operands[0]), print(operands[1]), PiDigits);
}

std::wstring ATan2RValue::PrintCGenerated(CodeGenerator& generator) const
{
    const OperandPrinter print = InGenerated(generator);
    return generator.Atan2CallText(print(operands[0]), print(operands[1]));
}

std::wstring ATan2RValue::PrintCSharp() const
{
    const OperandPrinter print = InCSharp();
    return OriginAngleText(L"Math.Atan2", print(operands[0]), print(operands[1]), L"Math.PI");
}

std::wstring ATan2RValue::PrintVisualBasic(int dialect) const
{
    const OperandPrinter print = InVisualBasic(dialect);
    if (IsVBA(dialect))
        return VBAAngleText(print(operands[0]), print(operands[1]), PiDigits);
    return VBOriginAngleText(L"Math.Atan2", print(operands[0]), print(operands[1]), L"Math.PI");
}

// Signs.

std::wstring SignumRValue::PrintJavaScript(int appletMode) const
{
    return SignConditional(InJavaScript(appletMode), operands[0]);
}

std::wstring SignumRValue::PrintC() const
{
    return SignConditional(InC(), operands[0]);
}

std::wstring SignumRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.SignText(operands[0].Node()->PrintCGenerated(generator));
}

std::wstring SignumRValue::PrintCSharp() const
{
    return SignConditional(InCSharp(), operands[0]);
}

std::wstring SignumRValue::PrintVisualBasic(int dialect) const
{
    return VBSignText(operands[0].Node()->PrintVisualBasic(dialect));
}

// Zero tests: operand 1 is tested, operand 2 applies when it is zero.

std::wstring IfZeroRValue::PrintJavaScript(int appletMode) const
{
    const OperandPrinter print = InJavaScript(appletMode);
    return NearZeroConditional(L"Math.abs", print(operands[0]), print(operands[1]), print(operands[2]));
}

std::wstring IfZeroRValue::PrintC() const
{
    const OperandPrinter print = InC();
    return NearZeroConditional(L"fabs", print(operands[0]), print(operands[1]), print(operands[2]));
}

std::wstring IfZeroRValue::PrintCGenerated(CodeGenerator& generator) const
{
    const OperandPrinter print = InGenerated(generator);
    return generator.NearZeroTestText(print(operands[0]), print(operands[1]), print(operands[2]));
}

std::wstring IfZeroRValue::PrintCSharp() const
{
    const OperandPrinter print = InCSharp();
    return NearZeroConditional(L"Math.Abs", print(operands[0]), print(operands[1]), print(operands[2]));
}

std::wstring IfZeroRValue::PrintVisualBasic(int dialect) const
{
    const OperandPrinter print = InVisualBasic(dialect);
    return L"IIf(abs(" + print(operands[0]) + L")<1.0e-7 , " + print(operands[1]) + L" , " +
           print(operands[2]) + L")";
}

// Piecewise expressions: a piece opens a conditional that the next element
// (or the final 0) completes.

std::wstring PieceRValue::PrintJavaScript(int appletMode) const
{
    return JoinedOperands(InJavaScript(appletMode), operands[1], L" ? ", operands[0]) + L" : ";
}

std::wstring PieceRValue::PrintC() const
{
    return JoinedOperands(InC(), operands[1], L" ? ", operands[0]) + L" : ";
}

std::wstring PieceRValue::PrintCGenerated(CodeGenerator& generator) const
{
    const OperandPrinter print = InGenerated(generator);
    return generator.ConditionalText(print(operands[1]), print(operands[0]));
}

std::wstring PieceRValue::PrintCSharp() const
{
    return JoinedOperands(InCSharp(), operands[1], L" ? ", operands[0]) + L" : ";
}

std::wstring PieceRValue::PrintVisualBasic(int dialect) const
{
    return L"IIf(" + JoinedOperands(InVisualBasic(dialect), operands[1], L" , ", operands[0]) + L" , ";
}

std::wstring OtherwiseRValue::PrintJavaScript(int appletMode) const
{
    return operands[0].Node()->PrintJavaScript(appletMode);
}

std::wstring OtherwiseRValue::PrintC() const
{
    return operands[0].Node()->PrintC();
}

std::wstring OtherwiseRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return operands[0].Node()->PrintCGenerated(generator);
}

std::wstring OtherwiseRValue::PrintCSharp() const
{
    return operands[0].Node()->PrintCSharp();
}

std::wstring OtherwiseRValue::PrintVisualBasic(int dialect) const
{
    return operands[0].Node()->PrintVisualBasic(dialect);
}

std::wstring PiecewiseRValue::PrintJavaScript(int appletMode) const
{
    return ClosedPiecewiseChain(*this, InJavaScript(appletMode));
}

std::wstring PiecewiseRValue::PrintC() const
{
    return ClosedPiecewiseChain(*this, InC());
}

std::wstring PiecewiseRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.PiecewiseText(*this);
}

std::wstring PiecewiseRValue::PrintCSharp() const
{
    return ClosedPiecewiseChain(*this, InCSharp());
}

std::wstring PiecewiseRValue::PrintVisualBasic(int dialect) const
{
    // Every piece opened an IIf that stays open until the chain's end.
    return OpenPiecewiseChain(*this, InVisualBasic(dialect)) + std::wstring(PieceCount(*this), L')') + L")";
}

// The elementary-function family: the name in the language and the bracketed
// operand.

std::wstring UnaryRValue::PrintJavaScript(int appletMode) const
{
    return JavaScriptName() + BracketedOperand(InJavaScript(appletMode), operands[0]);
}

std::wstring UnaryRValue::PrintC() const
{
    return CName() + BracketedOperand(InC(), operands[0]);
}

std::wstring UnaryRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.FunctionNameText(*this) + BracketedOperand(InGenerated(generator), operands[0]);
}

std::wstring UnaryRValue::PrintCSharp() const
{
    return CSharpName() + BracketedOperand(InCSharp(), operands[0]);
}

std::wstring UnaryRValue::PrintVisualBasic(int dialect) const
{
    return VisualBasicName(dialect) + BracketedOperand(InVisualBasic(dialect), operands[0]);
}

std::wstring UMinusRValue::JavaScriptName() const
{
    return FunctionName();
}

std::wstring UMinusRValue::CSharpName() const
{
    return FunctionName();
}

std::wstring UMinusRValue::VisualBasicName(int) const
{
    return FunctionName();
}

// An entry of a counted list stands for its expression: no function name.

std::wstring RVScalarPlusCount::JavaScriptName() const
{
    return std::wstring();
}

std::wstring RVScalarPlusCount::CSharpName() const
{
    return std::wstring();
}

std::wstring RVScalarPlusCount::VisualBasicName(int) const
{
    return std::wstring();
}

// A user function is called by its own name in every language.

std::wstring FunctionApplication::CName() const
{
    return function.Get() ? function->Name().Representation().CText() : std::wstring();
}

std::wstring FunctionApplication::JavaScriptName() const
{
    return function.Get() ? function->Name().Representation().JavaText() : std::wstring();
}

std::wstring FunctionApplication::CSharpName() const
{
    return CName();
}

std::wstring FunctionApplication::VisualBasicName(int) const
{
    return CName();
}

std::wstring FunctionApplication::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.FunctionApplicationText(*this);
}

// Functions that some languages lack print their rewritten forms there,
// bracketed as a whole.

std::wstring SinhRValue::PrintJavaScript(int appletMode) const
{
    return BracketedOperand(InJavaScript(appletMode), ExponentialForm());
}

std::wstring SinhRValue::PrintVisualBasic(int dialect) const
{
    return IsVBA(dialect) ? BracketedOperand(InVisualBasic(dialect), ExponentialForm())
                          : UnaryRValue::PrintVisualBasic(dialect);
}

std::wstring SinhRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.HasHyperbolicFunctions() ? UnaryRValue::PrintCGenerated(generator)
                                     : BracketedOperand(InGenerated(generator), ExponentialForm());
}

std::wstring CoshRValue::PrintJavaScript(int appletMode) const
{
    return BracketedOperand(InJavaScript(appletMode), ExponentialForm());
}

std::wstring CoshRValue::PrintVisualBasic(int dialect) const
{
    return IsVBA(dialect) ? BracketedOperand(InVisualBasic(dialect), ExponentialForm())
                          : UnaryRValue::PrintVisualBasic(dialect);
}

std::wstring CoshRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.HasHyperbolicFunctions() ? UnaryRValue::PrintCGenerated(generator)
                                     : BracketedOperand(InGenerated(generator), ExponentialForm());
}

std::wstring TanhRValue::PrintJavaScript(int appletMode) const
{
    return BracketedOperand(InJavaScript(appletMode), ExponentialForm());
}

std::wstring TanhRValue::PrintVisualBasic(int dialect) const
{
    return IsVBA(dialect) ? BracketedOperand(InVisualBasic(dialect), ExponentialForm())
                          : UnaryRValue::PrintVisualBasic(dialect);
}

std::wstring TanhRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.HasHyperbolicFunctions() ? UnaryRValue::PrintCGenerated(generator)
                                     : BracketedOperand(InGenerated(generator), ExponentialForm());
}

std::wstring ASinRValue::PrintVisualBasic(int dialect) const
{
    return IsVBA(dialect) ? BracketedOperand(InVisualBasic(dialect), ArcTangentForm())
                          : UnaryRValue::PrintVisualBasic(dialect);
}

std::wstring ASinRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.HasInverseSineCosine() ? UnaryRValue::PrintCGenerated(generator)
                                            : BracketedOperand(InGenerated(generator), ArcTangentForm());
}

std::wstring ACosRValue::PrintVisualBasic(int dialect) const
{
    return IsVBA(dialect) ? BracketedOperand(InVisualBasic(dialect), ArcTangentForm())
                          : UnaryRValue::PrintVisualBasic(dialect);
}

std::wstring ACosRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.HasInverseSineCosine() ? UnaryRValue::PrintCGenerated(generator)
                                            : BracketedOperand(InGenerated(generator), ArcTangentForm());
}

std::wstring ASinhRValue::PrintJavaScript(int appletMode) const
{
    return BracketedOperand(InJavaScript(appletMode), LogarithmForm());
}

std::wstring ASinhRValue::PrintC() const
{
    return BracketedOperand(InC(), LogarithmForm());
}

std::wstring ASinhRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.HasInverseHyperbolicFunctions() ? UnaryRValue::PrintCGenerated(generator)
                                            : BracketedOperand(InGenerated(generator), LogarithmForm());
}

std::wstring ASinhRValue::PrintCSharp() const
{
    return BracketedOperand(InCSharp(), LogarithmForm());
}

std::wstring ASinhRValue::PrintVisualBasic(int dialect) const
{
    return BracketedOperand(InVisualBasic(dialect), LogarithmForm());
}

std::wstring ACoshRValue::PrintJavaScript(int appletMode) const
{
    return BracketedOperand(InJavaScript(appletMode), LogarithmForm());
}

std::wstring ACoshRValue::PrintC() const
{
    return BracketedOperand(InC(), LogarithmForm());
}

std::wstring ACoshRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.HasInverseHyperbolicFunctions() ? UnaryRValue::PrintCGenerated(generator)
                                            : BracketedOperand(InGenerated(generator), LogarithmForm());
}

std::wstring ACoshRValue::PrintCSharp() const
{
    return BracketedOperand(InCSharp(), LogarithmForm());
}

std::wstring ACoshRValue::PrintVisualBasic(int dialect) const
{
    return BracketedOperand(InVisualBasic(dialect), LogarithmForm());
}

std::wstring ATanhRValue::PrintJavaScript(int appletMode) const
{
    return BracketedOperand(InJavaScript(appletMode), LogarithmForm());
}

std::wstring ATanhRValue::PrintC() const
{
    return BracketedOperand(InC(), LogarithmForm());
}

std::wstring ATanhRValue::PrintCGenerated(CodeGenerator& generator) const
{
    return generator.HasInverseHyperbolicFunctions() ? UnaryRValue::PrintCGenerated(generator)
                                            : BracketedOperand(InGenerated(generator), LogarithmForm());
}

std::wstring ATanhRValue::PrintCSharp() const
{
    return BracketedOperand(InCSharp(), LogarithmForm());
}

std::wstring ATanhRValue::PrintVisualBasic(int dialect) const
{
    return BracketedOperand(InVisualBasic(dialect), LogarithmForm());
}
