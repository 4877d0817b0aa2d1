#pragma once

// The two interpreters that re-read generated algebra-system and Basic text:
// Maxima, and the Basic interpreter of LibreOffice (with VBA support on).
// Both run as child processes without a shell, with a time limit, in the
// caller's private folder.

#include "export/tests/Consumers.h"

#include <string>
#include <utility>
#include <vector>

namespace consumers
{
// Runs the Maxima statements in one batch with two-dimensional display off.
// Every line of the output that begins with "@@ " (what MaximaPrint makes
// Maxima write) is one value or list; the numbers of those lines, lists
// flattened, come back in order.
Run RunMaxima(const Folder& folder, const std::string& statements, std::vector<double>& values);
// The Maxima statement that prints the value of the expression as a float
// on a line of its own.
std::string MaximaPrint(const std::string& expression);

// A Basic program for LibreOffice: modules beside Module1, the definitions
// at the top of Module1, and the lines of Main, which prints values with
// BasicPrint (a and b are Doubles declared for procedures' outputs).
struct BasicProgram
{
    std::vector<std::pair<std::string, std::string>> modules;
    std::string definitions;
    std::string main;
};
// The Main line that prints the value of the expression.
std::string BasicPrint(const std::string& expression);
// Runs Main once in a private profile made in the folder; fills the values
// printed, in order. A run-time error of Basic ends the output with a line
// that begins "error", which makes the run fail; the output then holds it.
Run RunBasic(const Folder& folder, const BasicProgram& program, std::vector<double>& values);

// The Basic module named "Math" that stands in for the .NET class of that
// name (Math.Pow, Math.Atan2, Math.Sign, Math.Abs, Math.Pi, the elementary
// functions), with the helper module it calls the interpreter's own
// functions through, since inside "Math" their names are its own.
std::vector<std::pair<std::string, std::string>> DotNetMathModules();
} // namespace consumers
