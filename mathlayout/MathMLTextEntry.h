#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/expr/SymExpression.h"

#include <string>

// The two ways a MathML text becomes a value. Both first remove every tab,
// line feed, carriage return and form feed and replace the named character
// references (ReplaceCharacterEntities), then parse the text (refusing
// document types, external entities and deep nesting, tqXMLDOM) and read it.
// On false the output is left as it was.

// The UTF-16 units the readers parse for a MathML text: the text without
// its tabs, line feeds, carriage returns and form feeds, every reference of
// the table rewritten as ReplaceCharacterEntities does, after the
// declaration of UTF-16 when declareWhenMissing is set and the text holds no
// "<?xml". The units XmlTextFromWide gives of those texts joined.
std::u16string PreparedMathMLUnits(const std::wstring& text, bool declareWhenMissing);

// The formula layout of a presentation-MathML text with a "math" element.
// False when the text does not parse, holds no "math" element, or has a
// shape the reader cannot build (ZRMuiObjectVisitor).
bool MathMLToMUIObject(RefCountPtr& layout, const std::wstring& text);

// How the value of a content-MathML text is read.
enum class MathMLReading
{
    // Every node as the markup builds it: a product of X and X stays that
    // product, and 2*cos(T) keeps its order. Stored expressions that keep the
    // form they were typed in are read this way.
    AsWritten,
    // Every node carried out by its own rules, bottom-up, into the engine's
    // canonical form, so that a value written and read is the value written
    // (the markup writes x^2/3 for x^2*(1/3)). Pending operations (sums,
    // integrals, derivatives, definitions) stay pending, with what they hold
    // in canonical form.
    Canonical,
    // Pending operations carried out as well.
    Performed
};

// The symbolic value of a content-MathML text; a text without "<?xml" gets
// the declaration of UTF-16 in front. False when the text does not parse or
// yields no value. An operation whose result would be too large stays as
// read, as in typed input.
bool MathMLToSymExpression(SymExpression& value, const std::wstring& text, MathMLReading reading);

// The same, performed with perform set and as written without.
bool MathMLToSymExpression(SymExpression& value, const std::wstring& text, bool perform);
