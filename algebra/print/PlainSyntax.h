#pragma once

#include <string>

class SymScalar;

// The shared pieces of the plain syntax, the fully bracketed linear notation
// of results, dialogs and test logs. Every node kind brackets by fixed rules
// of its own (there is no precedence analysis), and these helpers are the one
// way those rules are written.

// "(" + text + ")".
std::wstring Bracketed(const std::wstring& text);

// The operand's plain text with the digits, bracketed.
std::wstring BracketedText(const SymScalar& operand, int digits);

// a op b: both operands' plain texts around the operator, unbracketed (the
// form of equations and inequalities).
std::wstring JoinedText(const SymScalar& a, const std::wstring& op, const SymScalar& b, int digits);

// [a] op [b]: each operand bracketed on its own (the form of the logical
// connectives and the binary operators).
std::wstring BracketedJoinedText(const SymScalar& a, const std::wstring& op, const SymScalar& b, int digits);
