#pragma once

#include "algebra/expr/SymExpression.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// The error numbers of a failed parse; 0 after a successful one.
enum AlgebraParseError : int32_t
{
    NoParseError = 0,
    // A character the language does not know.
    LexicalParseError = 1,
    // A token where the grammar allows none of its kind.
    SyntaxParseError = 2,
    // A text, a number literal or a nesting beyond the parser's limits.
    LimitParseError = 3,
    // A construct the grammar accepts but whose value cannot be built: an
    // empty argument list, an unknown function name, wrong arguments.
    ActionParseError = 13
};

// The codes of the named functions of typed expressions.
enum AlgebraFunctionCode : int32_t
{
    CosFunction = 1,
    SinFunction = 2,
    TanFunction = 3,
    ArcCosFunction = 4,
    ArcSinFunction = 5,
    ArcTanFunction = 6,
    SqrtFunction = 7,
    CoshFunction = 11,
    SinhFunction = 12,
    TanhFunction = 13,
    ArcCoshFunction = 14,
    ArcSinhFunction = 15,
    ArcTanhFunction = 16,
    AbsFunction = 17,
    SignumFunction = 18,
    ExpFunction = 19,
    LogFunction = 20,
    ExpandFunction = 21,
    GCDFunction = 22,
    SimplifyFunction = 23,
    DiffFunction = 24,
    ImplicitizeFunction = 25,
    SolveFunction = 26,
    PiecewiseFunction = 27,
    IntegrateFunction = 28,
    SumFunction = 29
};

// Turns one line of typed text into a symbolic value: scalars, vectors,
// conditions, lists, piecewise expressions, pending operations (sums,
// integrals, derivatives, solutions) and definitions of user functions.
//
// Parsing never throws and consults no name space: every identifier becomes a
// new variable of that name with value 0, and the callers bind variables
// afterwards. A failed parse answers a scalar whose node is an RVError holding
// the error number, which the parser also keeps with the error's text.
class AlgebraParser
{
public:
    // The most characters a text may have, the most characters of one number
    // literal, the most brackets, signs and exponents open at one time, the
    // most nodes on any path from the value's root to a leaf (a chain of n
    // sums is n nodes deep), and the most primes after one function name
    // (each differentiates the function's definition once more, and the
    // derivatives grow with their order).
    static constexpr size_t MaxTextLength = 100000;
    static constexpr size_t MaxLiteralLength = 1000;
    static constexpr int32_t MaxNestingDepth = 200;
    static constexpr int32_t MaxExpressionHeight = 1000;
    static constexpr int32_t MaxDerivativeOrder = 10;

    // With generic functions allowed, a name that is no known function makes
    // an application of a new user function of that name.
    explicit AlgebraParser(bool allowGenericFunctions);
    AlgebraParser(const AlgebraParser&) = delete;
    AlgebraParser& operator=(const AlgebraParser&) = delete;

    // The value of the text up to its first NUL character; with
    // performPendingOperations, every pending operation carried out.
    SymExpression Parse(const std::wstring& text, bool performPendingOperations);

    // The named function applied to the argument, a single value or a list of
    // arguments; an empty holder when the name or the arguments are not
    // accepted. A holder of anything but a scalar is answered unchanged.
    SymExpression ApplyFunction(const std::wstring& name, const SymExpression& argument) const;

    // The number of the last parse's error (0 after a success) and, while it
    // is not 0, the error's text.
    int32_t ErrorNumber() const { return errorNumber; }
    const std::wstring& ErrorText() const { return errorText; }

private:
    // The value a failed parse answers.
    static SymExpression ErrorValue(int32_t number);
    // The value of the text without its pending operations carried out.
    SymExpression ParseText(const std::wstring& text);
    // A function definition f(x) = body made from an equation whose left side
    // applies a named user function; any other value unchanged.
    static SymExpression DefineFunction(const SymExpression& value);

    std::map<std::wstring, int32_t> functionNames;
    bool allowGenericFunctions;
    int32_t errorNumber = NoParseError;
    std::wstring errorText;
};
