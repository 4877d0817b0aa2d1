#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CodeGenerator;
class PiecewiseRValue;
class SymScalar;

// The pieces that the printed forms of several syntaxes share. Nodes print
// themselves by one operation per syntax; these helpers take that operation
// as an operand printer, so that one form serves every syntax it holds for.

// How one syntax prints an operand.
using OperandPrinter = std::function<std::wstring(const SymScalar&)>;

// Printing through the generator (RValue::PrintCGenerated).
OperandPrinter InGenerated(CodeGenerator& generator);

// Printing in an algebra system with the index-form flag (RValue::PrintMathematica
// and its kin).
OperandPrinter InMathematica(int indexForm);
OperandPrinter InMaple(int indexForm);
OperandPrinter InMuPAD(int indexForm);
OperandPrinter InDerive(int indexForm);
OperandPrinter InMaxima(int indexForm);
OperandPrinter InTINspire(int indexForm);

// The operand printed and bracketed.
std::wstring BracketedOperand(const OperandPrinter& print, const SymScalar& operand);

// "(" + each element printed in order + "0" when the last element is a
// piece (no value is left otherwise), without the closing bracket: the
// languages that open a bracket per piece close them before it.
std::wstring OpenPiecewiseChain(const PiecewiseRValue& piecewise, const OperandPrinter& print);

// The number of pieces (not defaults) among the elements.
int32_t PieceCount(const PiecewiseRValue& piecewise);

// The angle of the point (x, y) in VBA, which has no two-argument arc
// tangent: the half-angle arc tangent of y over |x| + sqrt(x^2 + y^2), turned
// to the left half-plane for negative x, and pi/2 at the origin as in the
// engine. It keeps the quadrant and never divides by zero, since VBA's IIf
// evaluates every branch.
std::wstring VBAAngleText(const std::wstring& y, const std::wstring& x, const std::wstring& pi);

// The angle of the point (x, y) in the C-like languages: their atan2 (named
// by atan2), whose quadrants the engine shares, except at the origin, where
// atan2 answers 0 and the engine pi/2. Bracketed as a whole.
std::wstring OriginAngleText(const std::wstring& atan2, const std::wstring& y, const std::wstring& x,
                             const std::wstring& pi);
// The same in Visual Basic .NET.
std::wstring VBOriginAngleText(const std::wstring& atan2, const std::wstring& y, const std::wstring& x,
                               const std::wstring& pi);
// The sign in Visual Basic and VBA: -1 below 0, else 1, as in the engine (their
// Sgn and Math.Sign answer 0 at 0, which no side sign may be).
std::wstring VBSignText(const std::wstring& operand);

// a op b, both printed.
std::wstring JoinedOperands(const OperandPrinter& print, const SymScalar& a, const std::wstring& op,
                            const SymScalar& b);

// [a] op [b], each printed and bracketed.
std::wstring BracketedJoinedOperands(const OperandPrinter& print, const SymScalar& a, const std::wstring& op,
                                     const SymScalar& b);

// The near-zero test of the C-like languages: whenZero when the absolute
// value (abs names the language's function) of tested is below 1e-7, else
// otherwise; bracketed as a whole, since the conditional operator binds more
// loosely than anything around it.
std::wstring NearZeroConditional(const std::wstring& abs, const std::wstring& tested,
                                 const std::wstring& whenZero, const std::wstring& otherwise);
