#pragma once

// A reader of the Mathematica expression grammar, for tests: no Mathematica
// kernel is available here, so generated notebook and procedure texts are
// checked by this parser instead. It knows symbols (with $ and a trailing
// blank "_" for patterns), numbers (with a "*^" exponent), strings with
// escapes, applications f[...] (also chained), lists {...}, parentheses,
// "=", ":=", prefix application "@", ";" (a trailing one too), ",", the
// arithmetic operators + - * / ^, the comparisons == != < > <= >=, and the
// logical && || !. Line ends count as blanks. It reports the first place
// that is unbalanced or malformed, and can give back what it read.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mathematica
{
struct ParseResult
{
    bool ok = false;
    size_t position = 0; // where the first fault stands
    std::string message; // what was found there
};

// What was read: a symbol, number or string (its text; a string's escapes
// read), or an application of a function to arguments. Operators are read
// as applications of their full names (Plus, Times, Set, ...), a list as
// List; head is the function's name when it is a symbol.
struct Expression
{
    enum Kind
    {
        Symbol,
        Number,
        String,
        Application
    };
    Kind kind = Symbol;
    std::wstring text;
    std::wstring head;
    std::shared_ptr<Expression> function;
    std::vector<Expression> arguments;

    // This expression, its function and its arguments, depth first.
    void Walk(const std::function<void(const Expression&)>& visit) const;
};

// Whether the whole text is one expression (a compound one included); when
// it is and a tree is given, the tree gets what was read.
ParseResult Parse(const std::wstring& text, Expression* tree = nullptr);
} // namespace mathematica
