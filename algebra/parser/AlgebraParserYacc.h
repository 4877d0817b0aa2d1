#pragma once

#include "algebra/expr/SymExpression.h"
#include "algebra/parser/AlgebraParserLex.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <optional>
#include <string>

class AlgebraParser;

// The grammar of typed expressions, recognised by recursive descent and built
// bottom-up as each construct is complete. Loosest first: or, and, not, the
// relations = < <= > >= (a chain a < b < c is a conjunction, nothing
// longer), infix + and -, * and /, prefix signs, ^ (right-associative, its
// exponent unsigned), and calls, subscripts and primes. A tuple (x, y) is only
// a whole statement; lists {a, b} are expressions that take part in arithmetic
// only inside parentheses.
//
// One object parses one text: the first error ends the parse, with no value.
class AlgebraParserYaccClass
{
public:
    // The parser answers the applications of named functions.
    AlgebraParserYaccClass(const AlgebraParser& parser, AlgebraParserLexClass& lexer);
    AlgebraParserYaccClass(const AlgebraParserYaccClass&) = delete;
    AlgebraParserYaccClass& operator=(const AlgebraParserYaccClass&) = delete;

    // Parses the whole text: true with its value, or false with the error's
    // number and text.
    bool Run(SymExpression& value);

    int32_t ErrorNumber() const { return errorNumber; }
    const std::wstring& ErrorText() const { return errorText; }

    // The text of the error that grammar actions report.
    static const wchar_t* const ActionErrorText;

private:
    // What a parsed piece may take part in.
    enum class Form
    {
        Expression,
        Condition
    };

    // A parsed piece: its value, its form and the height of its tree.
    struct Parsed
    {
        SymScalar scalar;
        Form form = Form::Expression;
        int32_t height = 0;
    };

    // Ends the parse; caught by Run.
    struct Failure
    {
        int32_t number;
        std::wstring text;
    };

    // Counts one open bracket, sign or exponent while it is in scope.
    class NestingGuard
    {
    public:
        explicit NestingGuard(AlgebraParserYaccClass& owner);
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        AlgebraParserYaccClass& owner;
    };

    // Statements and conditions. A lead is a parenthesised piece already read
    // that starts the construct: a condition stands as a relation, an
    // expression as a primary.
    SymExpression ParseStatement();
    SymExpression ParseTuple(const Parsed& first);
    Parsed ParseConditionOrExpression(const Parsed* lead);
    Parsed ParseConjunctionOrExpression(const Parsed* lead);
    Parsed ParseNegationOrExpression(const Parsed* lead, bool allowChain);
    Parsed ParseRelationOrExpression(const Parsed* lead, bool allowChain);
    Parsed ParseRelationAfter(const Parsed& lhs, bool allowChain);
    // A condition where the grammar requires one.
    Parsed RequireCondition(const Parsed& piece) const;
    Parsed ParseParenthesized();

    // Expressions.
    Parsed ParseExpression();
    Parsed ParseList();
    Parsed ParseArguments();
    Parsed ParseSum(const Parsed* lead);
    Parsed ParseProduct(const Parsed* lead);
    Parsed ParseSigned(const Parsed* lead);
    Parsed ParsePower(const Parsed* lead);
    Parsed ParseCall();
    Parsed ParseIdentifierCall(const AlgebraToken& name);
    Parsed ParsePrimedCall(const AlgebraToken& name);
    // The arguments between parentheses after a function; an empty list
    // fails as an action after a name, as a syntax error elsewhere.
    Parsed ParseCallArguments(bool emptyIsAction);
    Parsed ParsePrimary();
    Parsed Identifier(const std::wstring& text) const;
    Parsed Number(const AlgebraToken& token) const;

    // Actions.
    // The value with the height one above its highest child.
    Parsed Make(const SymScalar& scalar, Form form, int32_t childHeight) const;
    Parsed Make(const std::optional<SymScalar>& scalar, Form form, int32_t childHeight) const;
    // The named function applied to the arguments; failing when the parser
    // does not accept them.
    Parsed Apply(const std::wstring& name, const Parsed& arguments) const;
    // The derivative function of an application's function applied to the
    // argument.
    Parsed DeriveApplication(const Parsed& application) const;

    // Tokens.
    void Advance();
    bool At(int32_t number) const { return current.number == number; }
    void Expect(int32_t number);

    // Failures.
    [[noreturn]] void FailSyntax() const;
    [[noreturn]] void FailAction() const;
    [[noreturn]] void FailLimit(const std::wstring& what) const;

    const AlgebraParser& parser;
    AlgebraParserLexClass& lexer;
    AlgebraToken current;
    int32_t depth = 0;
    int32_t errorNumber = 0;
    std::wstring errorText;
};
