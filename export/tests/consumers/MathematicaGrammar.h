#pragma once

// A reader of the Mathematica expression grammar, for tests: no Mathematica
// kernel is available here, so generated notebook and procedure texts are
// checked by this parser instead. It knows symbols (with $ and a trailing
// blank "_" for patterns), numbers (with a "*^" exponent), strings with
// escapes, applications f[...] (also chained), lists {...}, parentheses,
// "=", ":=", prefix application "@", ";" (a trailing one too), ",", the
// arithmetic operators + - * / ^, the comparisons == != < > <= >=, and the
// logical && || !. Line ends count as blanks. It reports the first place
// that is unbalanced or malformed.

#include <cstddef>
#include <string>

namespace mathematica
{
struct ParseResult
{
    bool ok = false;
    size_t position = 0; // where the first fault stands
    std::string message; // what was found there
};

// Whether the whole text is one expression (a compound one included).
ParseResult Parse(const std::wstring& text);
} // namespace mathematica
