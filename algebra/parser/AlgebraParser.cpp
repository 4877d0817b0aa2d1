#include "algebra/parser/AlgebraParser.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/parser/AlgebraParserLex.h"
#include "algebra/parser/AlgebraParserYacc.h"
#include "algebra/parser/ParserNodes.h"
#include "algebra/poly/DefaultFunctionDefinitions.h"

#include <optional>
#include <utility>
#include <vector>

namespace
{
// The function names in the order they are entered; a repeated name keeps
// its first code.
constexpr std::pair<const wchar_t*, AlgebraFunctionCode> FunctionNameTable[] = {
    {L"cos", CosFunction},
    {L"sin", SinFunction},
    {L"tan", TanFunction},
    {L"cosh", CoshFunction},
    {L"sinh", SinhFunction},
    {L"tanh", TanhFunction},
    {L"arccos", ArcCosFunction},
    {L"arcsin", ArcSinFunction},
    {L"arctan", ArcTanFunction},
    {L"arccosh", ArcCoshFunction},
    {L"arcsinh", ArcSinhFunction},
    {L"arctanh", ArcTanhFunction},
    {L"cos", CosFunction},
    {L"sin", SinFunction},
    {L"tan", TanFunction},
    {L"sqrt", SqrtFunction},
    {L"log", LogFunction},
    {L"ln", LogFunction},
    {L"exp", ExpFunction},
    {L"abs", AbsFunction},
    {L"signum", SignumFunction},
    {L"expand", ExpandFunction},
    {L"gcd", GCDFunction},
    {L"simplify", SimplifyFunction},
    {L"diff", DiffFunction},
    {L"implicitize", ImplicitizeFunction},
    {L"solve", SolveFunction},
    {L"piecewise", PiecewiseFunction},
    {L"integrate", IntegrateFunction},
    {L"sum", SumFunction},
};

bool IsList(const SymScalar& x)
{
    return x.Node()->TypeCode() == ListTypeCode;
}

bool IsVariable(const SymScalar& x)
{
    return x.Node()->IsVariable();
}

// The elements of a list node, in order.
std::vector<SymScalar> ElementsOf(const SymScalar& list)
{
    std::vector<SymScalar> elements;
    static_cast<const ListRValue*>(list.Node())
        ->OperandList()
        .ForEach([&elements](const SymScalar& element) { elements.push_back(element); });
    return elements;
}

// The arguments of a call: the elements of a list, else the one value.
std::vector<SymScalar> ArgumentsOf(const SymScalar& argument)
{
    return IsList(argument) ? ElementsOf(argument) : std::vector<SymScalar>{argument};
}

// The elementary function of the code applied to the first argument (the
// two-argument arc tangent to the first two); nothing for other codes.
std::optional<SymScalar> Elementary(int32_t code, const SymScalar& first,
                                    const std::vector<SymScalar>& arguments)
{
    switch (code)
    {
    case CosFunction:
        return cos(first);
    case SinFunction:
        return sin(first);
    case TanFunction:
        return tan(first);
    case ArcCosFunction:
        return acos(first);
    case ArcSinFunction:
        return asin(first);
    case ArcTanFunction:
        return arguments.size() >= 2 ? atan2(first, arguments[1]) : atan(first);
    case SqrtFunction:
        return sqrt(first);
    case CoshFunction:
        return cosh(first);
    case SinhFunction:
        return sinh(first);
    case TanhFunction:
        return tanh(first);
    case ArcCoshFunction:
        return acosh(first);
    case ArcSinhFunction:
        return asinh(first);
    case ArcTanhFunction:
        return atanh(first);
    case AbsFunction:
        return fabs(first);
    case SignumFunction:
        return signum(first);
    case ExpFunction:
        return exp(first);
    case LogFunction:
        return log(first);
    default:
        return std::nullopt;
    }
}

// integrate(f, x) or integrate(f, x, a, b), x a variable. integrate(f, x, a),
// a lower limit without an upper one, is the indefinite integral of f: the
// limit is dropped.
std::optional<SymScalar> Integral(const std::vector<SymScalar>& arguments)
{
    if (arguments.size() < 2 || arguments.size() > 4 || !IsVariable(arguments[1]))
        return std::nullopt;
    if (arguments.size() < 4)
        return NewIndefiniteIntegral(arguments[0], arguments[1]);
    return NewIntegral(arguments[0], arguments[1], arguments[2], arguments[3]);
}

// diff(f, x), x a variable, or diff(f): without a variable the derivative is
// taken with respect to the integer 0, on which nothing depends, so it is 0.
std::optional<SymScalar> Derivative(const std::vector<SymScalar>& arguments)
{
    if (arguments.size() == 1)
        return NewDerivative(arguments[0], SymScalar(0));
    if (arguments.size() != 2 || !IsVariable(arguments[1]))
        return std::nullopt;
    return NewDerivative(arguments[0], arguments[1]);
}

// sum(term, k = lower, upper), k a variable.
std::optional<SymScalar> Sum(const std::vector<SymScalar>& arguments)
{
    if (arguments.size() != 3)
        return std::nullopt;
    const RValue* range = arguments[1].Node();
    if (range->TypeCode() != EqualTypeCode || !IsVariable(range->Operand1()))
        return std::nullopt;
    return NewUnevaluatedSum(arguments[0], range->Operand1(), range->Operand2(), arguments[2]);
}

// One argument of piecewise: {value, condition} adds a piece, {value,
// otherwise} the default piece, {value} nothing; false for any other list.
bool CollectPiece(const SymScalar& argument, std::vector<SymScalar>& pieces)
{
    const std::vector<SymScalar> parts = ElementsOf(argument);
    if (parts.empty() || parts.size() > 2 || parts[0].Node()->IsBoolean())
        return false;
    if (parts.size() == 1)
        return true;
    std::optional<SymScalar> piece;
    if (parts[1].Node()->IsBoolean())
        piece = NewPiece(parts[0], parts[1]);
    else if (parts[1].AsString(15) == L"otherwise")
        piece = NewOtherwise(parts[0]);
    if (piece)
        pieces.push_back(*piece);
    return piece.has_value();
}

// piecewise({value, condition}, ..., {value, otherwise}): arguments that are
// no lists are skipped; at least one piece is needed.
std::optional<SymScalar> Piecewise(const SymScalar& argument, const std::vector<SymScalar>& arguments)
{
    if (arguments.size() < 2 || !IsList(argument))
        return std::nullopt;
    std::vector<SymScalar> pieces;
    for (const SymScalar& candidate : arguments)
        if (IsList(candidate) && !CollectPiece(candidate, pieces))
            return std::nullopt;
    return pieces.empty() ? std::nullopt : NewPiecewise(pieces);
}

// The function of the code applied to the arguments. Functions of several
// arguments take them by position and refuse other counts and shapes.
std::optional<SymScalar> ApplyCode(int32_t code, const SymScalar& argument,
                                   const std::vector<SymScalar>& arguments)
{
    const SymScalar& first = arguments.empty() ? argument : arguments[0];
    const size_t count = arguments.size();
    switch (code)
    {
    case ExpandFunction:
        return NewExpand(first);
    case SimplifyFunction:
        return NewSimplify(first);
    case GCDFunction:
        return count == 2 ? NewGCD(arguments[0], arguments[1]) : std::nullopt;
    case DiffFunction:
        return Derivative(arguments);
    case ImplicitizeFunction:
        return count == 3 && IsVariable(arguments[2])
                   ? NewImplicitize(arguments[0], arguments[1], arguments[2])
                   : std::nullopt;
    case SolveFunction:
        return count == 2 && IsVariable(arguments[1]) ? NewSolve(arguments[0], arguments[1]) : std::nullopt;
    case PiecewiseFunction:
        return Piecewise(argument, arguments);
    case IntegrateFunction:
        return Integral(arguments);
    case SumFunction:
        return Sum(arguments);
    default:
        return Elementary(code, first, arguments);
    }
}

SymExpression HolderOf(const std::optional<SymScalar>& value)
{
    return value ? SymExpression(*value) : SymExpression();
}
} // namespace

AlgebraParser::AlgebraParser(bool allowGenericFunctions) : allowGenericFunctions(allowGenericFunctions)
{
    for (const auto& [name, code] : FunctionNameTable)
        functionNames.emplace(name, code);
}

SymExpression AlgebraParser::Parse(const std::wstring& text, bool performPendingOperations)
{
    errorNumber = NoParseError;
    SymExpression value = DefineFunction(ParseText(text));
    if (errorNumber != NoParseError)
        return ErrorValue(errorNumber);
    if (value.IsEmpty())
        return ErrorValue(NoParseError);
    if (!performPendingOperations)
        return value;
    // An operation whose result would be too large stays pending.
    try
    {
        return value.Object()->PerformedExpression();
    }
    catch (const AlgebraException&)
    {
        return value;
    }
}

SymExpression AlgebraParser::ParseText(const std::wstring& text)
{
    const std::wstring_view line = std::wstring_view(text).substr(0, text.find(L'\0'));
    if (line.size() > MaxTextLength)
    {
        errorNumber = LimitParseError;
        errorText = L"Expression too long";
        return SymExpression();
    }
    AlgebraParserLexClass lexer(line);
    AlgebraParserYaccClass grammar(*this, lexer);
    SymExpression value;
    if (!grammar.Run(value))
    {
        errorNumber = grammar.ErrorNumber();
        errorText = grammar.ErrorText();
    }
    return value;
}

SymExpression AlgebraParser::ErrorValue(int32_t number)
{
    return SymExpression(SymScalar(new RVError(number)));
}

SymExpression AlgebraParser::DefineFunction(const SymExpression& value)
{
    if (value.IsEmpty() || value.Object()->TypeCode() != ScalarExpressionKind)
        return value;
    const SymScalar equation = value.Object()->ToScalar();
    if (equation.Node()->TypeCode() != EqualTypeCode)
        return value;
    const SymScalar head = equation.Node()->Operand1();
    const SymFunction function = FunctionOfApplication(head);
    if (!function.Get() || function->Kind() != SymFunction::GenericFunctionKind)
        return value;
    // The argument, whatever it is, becomes the parameter: f(2) = 3 defines f
    // by the body 3 in the parameter 2.
    const SymScalar parameter = head.Node()->Operand1();
    const SymFunction body(new SymFunctionBody(equation.Node()->Operand2(), parameter));
    const std::optional<SymScalar> applied = NewFunctionApplication(body, parameter);
    const std::optional<SymScalar> definition =
        applied ? NewFunctionDefinition(head, *applied) : std::nullopt;
    if (!definition)
        return value;
    function->SetDefinition(body);
    return SymExpression(*definition);
}

SymExpression AlgebraParser::ApplyFunction(const std::wstring& name, const SymExpression& argument) const
{
    if (argument.IsEmpty() || argument.Object()->TypeCode() != ScalarExpressionKind)
        return argument;
    const SymScalar scalar = argument.Object()->ToScalar();
    const std::vector<SymScalar> arguments = ArgumentsOf(scalar);
    const auto entry = functionNames.find(name);
    if (entry != functionNames.end())
        return HolderOf(ApplyCode(entry->second, scalar, arguments));
    if (!allowGenericFunctions)
        return SymExpression();
    // Every use of an unknown name makes a user function of its own, with a
    // default definition until the name is registered or defined.
    const SymFunction definition =
        MakeDefaultBumpDefinition(name, 0, ZRReal(-6.0), ZRReal(6.0), ZRReal(0.0), ZRReal(5.0));
    const SymFunction function(new SymGenericFunction(ZRName::FromText(name), definition, false));
    return HolderOf(NewFunctionApplication(function, arguments.empty() ? scalar : arguments[0]));
}
