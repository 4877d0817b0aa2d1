#include "algebra/parser/AlgebraParserYacc.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/Relations.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/parser/ParserNodes.h"

#include <algorithm>
#include <memory>

const wchar_t* const AlgebraParserYaccClass::ActionErrorText = L"SSYacc0102e: Parse failed, invalid table";

namespace
{
// The name of the placeholder variable to which a primed function name is
// applied until its real argument is read.
const wchar_t* const PlaceholderName = L"DUMMY_VAR";

// The position of a token as its one-based character number.
std::wstring PositionText(const AlgebraToken& token)
{
    return std::to_wstring(static_cast<int64_t>(token.position) + 1);
}

// The first element of a list node; any other scalar is its own first element.
SymScalar FirstElement(const SymScalar& arguments)
{
    if (arguments.Node()->TypeCode() != ListTypeCode || arguments.Node()->OperandCount() == 0)
        return arguments;
    return arguments.Node()->Operand1();
}
} // namespace

AlgebraParserYaccClass::NestingGuard::NestingGuard(AlgebraParserYaccClass& owner) : owner(owner)
{
    if (++owner.depth > AlgebraParser::MaxNestingDepth)
        owner.FailLimit(L"Expression nested too deeply");
}

AlgebraParserYaccClass::NestingGuard::~NestingGuard()
{
    --owner.depth;
}

AlgebraParserYaccClass::AlgebraParserYaccClass(const AlgebraParser& parser, AlgebraParserLexClass& lexer)
    : parser(parser), lexer(lexer)
{
}

bool AlgebraParserYaccClass::Run(SymExpression& value)
{
    try
    {
        Advance();
        value = ParseStatement();
        return true;
    }
    catch (const Failure& failure)
    {
        errorNumber = failure.number;
        errorText = failure.text;
        return false;
    }
    catch (const AlgebraException&)
    {
        // A node that works on its operands when it is made (a greatest
        // common divisor) met the operand limit.
        errorNumber = LimitParseError;
        errorText = L"Expression too large to build";
        return false;
    }
}

SymExpression AlgebraParserYaccClass::ParseStatement()
{
    Parsed statement;
    if (At(OpenParenthesisToken))
    {
        // A statement that opens a parenthesis may be a tuple; otherwise the
        // parenthesised piece starts the statement.
        Advance();
        Parsed first;
        {
            NestingGuard guard(*this);
            first = ParseConditionOrExpression(nullptr);
            if (first.form == Form::Expression && At(CommaToken))
                return ParseTuple(first);
            Expect(CloseParenthesisToken);
        }
        statement = ParseConditionOrExpression(&first);
    }
    else
    {
        statement = ParseConditionOrExpression(nullptr);
    }
    Expect(EndOfTextToken);
    return SymExpression(statement.scalar);
}

SymExpression AlgebraParserYaccClass::ParseTuple(const Parsed& first)
{
    Advance();
    const Parsed second = ParseExpression();
    // Three components have no value of their own.
    const bool third = At(CommaToken);
    if (third)
    {
        Advance();
        ParseExpression();
    }
    Expect(CloseParenthesisToken);
    Expect(EndOfTextToken);
    // Without a registered vector kind there is no vector to build.
    SymExpression vector = SymExpression::VectorOf(SymExpression(first.scalar), SymExpression(second.scalar));
    if (third || vector.Object()->TypeCode() != VectorExpressionKind)
        FailAction();
    return vector;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseConditionOrExpression(const Parsed* lead)
{
    Parsed left = ParseConjunctionOrExpression(lead);
    if (left.form == Form::Expression)
        return left;
    while (At(OrToken))
    {
        Advance();
        const Parsed right = RequireCondition(ParseConjunctionOrExpression(nullptr));
        left = Make(NewLogicalOr(left.scalar, right.scalar), Form::Condition,
                    std::max(left.height, right.height));
    }
    return left;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseConjunctionOrExpression(const Parsed* lead)
{
    Parsed left = ParseNegationOrExpression(lead, true);
    if (left.form == Form::Expression)
        return left;
    while (At(AndToken))
    {
        Advance();
        const Parsed right = RequireCondition(ParseNegationOrExpression(nullptr, false));
        left = Make(NewLogicalAnd(left.scalar, right.scalar), Form::Condition,
                    std::max(left.height, right.height));
    }
    return left;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseNegationOrExpression(const Parsed* lead,
                                                                                 bool allowChain)
{
    if (lead || !At(NotToken))
        return ParseRelationOrExpression(lead, allowChain);
    Advance();
    const Parsed relation = RequireCondition(ParseRelationOrExpression(nullptr, false));
    return Make(NewLogicalNot(relation.scalar), Form::Condition, relation.height);
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseRelationOrExpression(const Parsed* lead,
                                                                                 bool allowChain)
{
    Parsed parenthesised;
    if (!lead && At(OpenParenthesisToken))
    {
        parenthesised = ParseParenthesized();
        lead = &parenthesised;
    }
    if (lead && lead->form == Form::Condition)
        return *lead;
    const Parsed lhs = !lead && At(ListOpenToken) ? ParseList() : ParseSum(lead);
    return ParseRelationAfter(lhs, allowChain);
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseRelationAfter(const Parsed& lhs, bool allowChain)
{
    if (At(EqualToken))
    {
        Advance();
        const Parsed rhs = ParseExpression();
        return Make(NewEqual(lhs.scalar, rhs.scalar), Form::Condition, std::max(lhs.height, rhs.height));
    }
    if (!At(InequalityToken))
        return lhs;
    const int32_t kind = InequalityRValue::KindFromText(current.text);
    Advance();
    const Parsed middle = ParseExpression();
    const Parsed first = Make(NewInequality(lhs.scalar, middle.scalar, kind), Form::Condition,
                              std::max(lhs.height, middle.height));
    if (!allowChain || !At(InequalityToken))
        return first;
    const int32_t secondKind = InequalityRValue::KindFromText(current.text);
    Advance();
    const Parsed rhs = ParseExpression();
    const Parsed second = Make(NewInequality(middle.scalar, rhs.scalar, secondKind), Form::Condition,
                               std::max(middle.height, rhs.height));
    return Make(NewLogicalAnd(first.scalar, second.scalar), Form::Condition,
                std::max(first.height, second.height));
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::RequireCondition(const Parsed& piece) const
{
    if (piece.form != Form::Condition)
        FailSyntax();
    return piece;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseParenthesized()
{
    Expect(OpenParenthesisToken);
    NestingGuard guard(*this);
    const Parsed inner = ParseConditionOrExpression(nullptr);
    Expect(CloseParenthesisToken);
    return inner;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseExpression()
{
    return At(ListOpenToken) ? ParseList() : ParseSum(nullptr);
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseList()
{
    Expect(ListOpenToken);
    NestingGuard guard(*this);
    if (At(ListCloseToken))
    {
        Advance();
        return Make(SymScalar(new ListRValue()), Form::Expression, 0);
    }
    Parsed list = ParseArguments();
    Expect(ListCloseToken);
    return list;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseArguments()
{
    // The list node is filled in place: it is new and nothing else holds it.
    const SymScalar arguments(new ListRValue());
    auto* list = static_cast<ListRValue*>(arguments.Node());
    int32_t highest = 0;
    for (;;)
    {
        const Parsed next = ParseConditionOrExpression(nullptr);
        list->Append(next.scalar);
        highest = std::max(highest, next.height);
        if (!At(CommaToken))
            return Make(arguments, Form::Expression, highest);
        Advance();
    }
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseSum(const Parsed* lead)
{
    Parsed left = ParseProduct(lead);
    while (At(PlusToken) || At(MinusToken))
    {
        const bool plus = At(PlusToken);
        Advance();
        const Parsed right = ParseProduct(nullptr);
        left = Make(plus ? left.scalar + right.scalar : left.scalar - right.scalar, Form::Expression,
                    std::max(left.height, right.height));
    }
    return left;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseProduct(const Parsed* lead)
{
    Parsed left = ParseSigned(lead);
    while (At(TimesToken) || At(DivideToken))
    {
        const bool times = At(TimesToken);
        Advance();
        const Parsed right = ParseSigned(nullptr);
        left = Make(times ? left.scalar * right.scalar : SymScalarDivide(left.scalar, right.scalar),
                    Form::Expression, std::max(left.height, right.height));
    }
    return left;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseSigned(const Parsed* lead)
{
    if (lead || (!At(PlusToken) && !At(MinusToken)))
        return ParsePower(lead);
    const bool minus = At(MinusToken);
    Advance();
    NestingGuard guard(*this);
    const Parsed operand = ParseSigned(nullptr);
    return minus ? Make(-operand.scalar, Form::Expression, operand.height) : operand;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParsePower(const Parsed* lead)
{
    const Parsed base = lead ? *lead : ParseCall();
    if (!At(PowerToken))
        return base;
    Advance();
    NestingGuard guard(*this);
    const Parsed exponent = ParsePower(nullptr);
    return Make(pow(base.scalar, exponent.scalar), Form::Expression, std::max(base.height, exponent.height));
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseCall()
{
    if (At(IdentifierToken))
    {
        const AlgebraToken name = current;
        Advance();
        return ParseIdentifierCall(name);
    }
    if (At(SqrtToken))
    {
        Advance();
        Expect(OpenParenthesisToken);
        NestingGuard guard(*this);
        const Parsed operand = ParseExpression();
        Expect(CloseParenthesisToken);
        return Make(sqrt(operand.scalar), Form::Expression, operand.height);
    }
    if (At(DiffToken))
    {
        Advance();
        return Apply(L"diff", ParseCallArguments(false));
    }
    return ParsePrimary();
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseIdentifierCall(const AlgebraToken& name)
{
    if (At(OpenParenthesisToken))
        return Apply(name.text, ParseCallArguments(true));
    if (At(PrimeToken))
        return ParsePrimedCall(name);
    if (At(TIInverseToken))
    {
        Advance();
        return Apply(L"arc" + name.text, ParseCallArguments(false));
    }
    if (!At(OpenBracketToken))
        return Identifier(name.text);
    // A subscripted variable: the subscript is the printed value of a primary.
    Advance();
    NestingGuard guard(*this);
    const Parsed subscript = ParsePrimary();
    Expect(CloseBracketToken);
    const ZRName subscripted = ZRName::FromParts(name.text, subscript.scalar.AsString(15));
    return Make(SymScalar(subscripted, ZRReal(0.0)), Form::Expression, 0);
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParsePrimedCall(const AlgebraToken& name)
{
    // The function of the name, obtained by applying it to a placeholder,
    // then differentiated once for each prime.
    const Parsed placeholder = Make(SymScalar(PlaceholderName, ZRReal(0.0)), Form::Expression, 0);
    const Parsed applied = Apply(name.text, placeholder);
    if (applied.scalar.Node()->TypeCode() != FunctionApplicationTypeCode)
        FailAction();
    Parsed primed = applied;
    for (int32_t order = 1; At(PrimeToken); ++order)
    {
        if (order > AlgebraParser::MaxDerivativeOrder)
            FailLimit(L"Derivative of too high an order");
        Advance();
        primed = DeriveApplication(primed);
    }
    const Parsed arguments = ParseCallArguments(true);
    return Make(NewFunctionApplication(FunctionOfApplication(primed.scalar), FirstElement(arguments.scalar)),
                Form::Expression, arguments.height);
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParseCallArguments(bool emptyIsAction)
{
    Expect(OpenParenthesisToken);
    NestingGuard guard(*this);
    if (emptyIsAction && At(CloseParenthesisToken))
        FailAction();
    const Parsed arguments = ParseArguments();
    Expect(CloseParenthesisToken);
    return arguments;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::ParsePrimary()
{
    const AlgebraToken token = current;
    if (At(IdentifierToken))
    {
        Advance();
        return Identifier(token.text);
    }
    if (At(NumberToken) || At(IntegerToken))
    {
        if (token.text.size() > AlgebraParser::MaxLiteralLength)
            FailLimit(L"Number too long");
        Advance();
        return Number(token);
    }
    if (At(ExpToken))
    {
        Advance();
        return Make(exp(SymScalar(1)), Form::Expression, 0);
    }
    if (!At(OpenParenthesisToken))
        FailSyntax();
    Advance();
    NestingGuard guard(*this);
    const Parsed inner = ParseExpression();
    Expect(CloseParenthesisToken);
    return inner;
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::Identifier(const std::wstring& text) const
{
    if (text == L"Pi" || text == L"pi" || text == L"\u03c0")
        return Make(SymScalar::Pi(), Form::Expression, 0);
    return Make(SymScalar(ZRName(std::make_unique<StringName>(text)), ZRReal(0.0)), Form::Expression, 0);
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::Number(const AlgebraToken& token) const
{
    if (token.number == IntegerToken)
        return Make(SymScalar(new RVInteger(BigInteger::FromDecimal(token.text))), Form::Expression, 0);
    if (token.text == L"0")
        return Make(SymScalar(0), Form::Expression, 0);
    return Make(SymScalar(ZRReal::FromWideString(token.text)), Form::Expression, 0);
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::Make(const SymScalar& scalar, Form form,
                                                            int32_t childHeight) const
{
    if (childHeight >= AlgebraParser::MaxExpressionHeight)
        FailLimit(L"Expression too large");
    return Parsed{scalar, form, childHeight + 1};
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::Make(const std::optional<SymScalar>& scalar, Form form,
                                                            int32_t childHeight) const
{
    if (!scalar)
        FailAction();
    return Make(*scalar, form, childHeight);
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::Apply(const std::wstring& name,
                                                             const Parsed& arguments) const
{
    const SymExpression applied = parser.ApplyFunction(name, SymExpression(arguments.scalar));
    if (applied.IsEmpty())
        FailAction();
    return Make(applied.Object()->ToScalar(), Form::Expression, arguments.height);
}

AlgebraParserYaccClass::Parsed AlgebraParserYaccClass::DeriveApplication(const Parsed& application) const
{
    const SymFunction derivative(new SymDerivativeFunction(FunctionOfApplication(application.scalar)));
    return Make(NewFunctionApplication(derivative, application.scalar.Node()->Operand1()), Form::Expression,
                application.height);
}

void AlgebraParserYaccClass::Advance()
{
    current = lexer.Next();
    if (At(ErrorToken))
        throw Failure{LexicalParseError, L"Invalid character at position " + PositionText(current)};
}

void AlgebraParserYaccClass::Expect(int32_t number)
{
    if (!At(number))
        FailSyntax();
    if (number != EndOfTextToken)
        Advance();
}

void AlgebraParserYaccClass::FailSyntax() const
{
    throw Failure{SyntaxParseError, L"Syntax error: unexpected " +
                                        AlgebraParserLexClass::TokenName(current.number) + L" at position " +
                                        PositionText(current)};
}

void AlgebraParserYaccClass::FailAction() const
{
    throw Failure{ActionParseError, ActionErrorText};
}

void AlgebraParserYaccClass::FailLimit(const std::wstring& what) const
{
    throw Failure{LimitParseError, what + L" at position " + PositionText(current)};
}
