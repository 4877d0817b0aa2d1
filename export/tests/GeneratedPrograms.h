#pragma once

// Programs around generated code, built and run by each language's tools,
// and the table of expressions that every language's code is checked on.

#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalar.h"
#include "export/tests/Consumers.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace programs
{
// One generated piece of a program: a scalar (framed or bare) or a vector
// procedure, with the values it must print.
struct Sample
{
    std::string what;
    bool vector = false;
    SymScalar value;
    SymScalar second;
    std::vector<double> expected;
    // A text a conversion wrote already; empty: the generator writes it.
    std::wstring text;
};

// How a piece stands in a program: its definitions, and the expression or
// the call that the driver evaluates with the inputs declared.
struct Placed
{
    std::string definitions;
    std::string value;                  // a scalar's expression or call
    std::vector<std::string> arguments; // the procedure's inputs
    // Every input with its current value, declared where the value or the
    // call is evaluated.
    std::vector<std::pair<std::string, double>> locals;
    // A vector's two component statements, when it needs no procedure.
    std::string statements;
};

// A language: its tools, its generator, and how its program is made and run.
struct Language
{
    const char* name;
    std::vector<std::string> tools;
    std::function<std::unique_ptr<CodeGenerator>()> make;
    // The output of the program that prints every piece's values in order.
    std::function<consumers::Run(const consumers::Folder&, const std::vector<Placed>&)> run;
};

// The values of the variables x and y in the table of expressions.
extern const double X;
extern const double Y;

struct Probe
{
    std::string what;
    SymScalar expression;
};

// Expressions in x and y that cover every construct the generators write:
// powers, roots, the elementary and hyperbolic functions and their
// inverses, the angle in every quadrant and on the axes, signs, pi,
// negative numbers, piecewise values and zero tests.
std::vector<Probe> Probes();

std::string Ascii(const std::wstring& text);
// Every input that the outputs reach, with its current value.
std::vector<std::pair<std::string, double>> Locals(const SymScalarList& outputs);
// The C programs that print the pieces' values.
consumers::Run RunC(const consumers::Folder& folder, const std::vector<Placed>& pieces);
// C, C++, C#, Java, JavaScript and ActionScript, in that order.
std::vector<Language> Languages();
// Runs the pieces in the language and compares every printed value with the
// expected one, within 1e-9 relative.
void ExpectValues(const Language& language, const std::vector<Sample>& pieces);
// The engine's value of the scalar, alone in a list.
std::vector<double> EngineValue(const SymScalar& scalar);
} // namespace programs
