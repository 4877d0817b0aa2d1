#pragma once

#include "algebra/numbers/ZRReal.h"

#include <wx/string.h>

class SymScalar;

// Typed text turned into scalars, numbers and variables. Each parses the whole
// text and fails on a parse error; the out value is set only on success.

// A scalar expression; the parser flag 1 lets unknown function names apply
// user functions.
bool ParseScalarText(const wxString& text, SymScalar& scalar, int parserFlag);

// A constant expression (no variables below it), as its number.
bool ParseNumberText(const wxString& text, ZRReal& value);

// A lone variable.
bool ParseVariableText(const wxString& text, SymScalar& variable);
