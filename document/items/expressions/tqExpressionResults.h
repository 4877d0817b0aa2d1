#pragma once

#include "document/results/tqResult.h"

#include <map>
#include <vector>
#include <wx/string.h>

class SymExpression;
class SymScalar;
class tqDoc;

// The current results of a document's named expressions and scalar
// measurements (angles, lengths, areas, radii, directions, distances,
// perimeters and the scalar mechanics measures), by the text of their result
// names; results without a name (expressions in real mode) are left out.
// With numeric set, each is taken as in real mode: a measure's numeric
// value, an expression's definition.
std::map<wxString, tqResult> GetMeasurementAndExpressionResults(tqDoc& document, bool numeric);

// The variables of the expression in canonical order, each once; none for an
// empty expression.
std::vector<SymScalar> ExpressionVariables(const SymExpression& expression);
// The plain text (15 significant digits) by which a variable names a result.
wxString VariableText(const SymScalar& variable);
