#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class SymScalar;

// The shared pieces of the plain syntax, the fully bracketed linear notation
// of results, dialogs and test logs. Every node kind brackets by fixed rules
// of its own (there is no precedence analysis), and these helpers are the one
// way those rules are written. Each appends to the text being printed.

// "(" + text + ")".
std::wstring Bracketed(const std::wstring& text);

// Appends the operand's plain text with the digits, bracketed.
void AppendBracketed(std::wstring& text, const SymScalar& operand, int digits);

// Appends a op b: both operands' plain texts around the operator,
// unbracketed (the form of equations and inequalities).
void AppendJoined(std::wstring& text, const SymScalar& a, std::wstring_view op, const SymScalar& b, int digits);

// Appends [a] op [b]: each operand bracketed on its own (the form of the
// logical connectives and the binary operators).
void AppendBracketedJoined(std::wstring& text, const SymScalar& a, std::wstring_view op, const SymScalar& b,
                           int digits);

// Appends name(a,b,…): a call with the operands' plain texts, unbracketed,
// between commas.
void AppendCall(std::wstring& text, std::wstring_view name, std::initializer_list<const SymScalar*> operands,
                int digits);
