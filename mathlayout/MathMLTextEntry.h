#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/expr/SymExpression.h"

#include <string>

// The two ways a MathML text becomes a value. Both first remove every tab,
// line feed, carriage return and form feed and replace the named character
// references (ReplaceCharacterEntities), then parse the text (refusing
// document types, external entities and deep nesting, tqXMLDOM) and read it.
// On false the output is left as it was.

// The formula layout of a presentation-MathML text with a "math" element.
// False when the text does not parse, holds no "math" element, or has a
// shape the reader cannot build (ZRMuiObjectVisitor).
bool MathMLToMUIObject(RefCountPtr& layout, const std::wstring& text);

// The symbolic value of a content-MathML text; a text without "<?xml" gets
// the declaration of UTF-16 in front. With perform set, the value's pending
// operations (sums, integrals, derivatives) are carried out. False when the
// text does not parse or yields no value.
bool MathMLToSymExpression(SymExpression& value, const std::wstring& text, bool perform);
