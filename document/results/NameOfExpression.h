#pragma once

class SymExpression;
class ZRName;

// The name a result of the expression naturally has: a lone variable's name,
// or B (with subscript S) for the vector or point whose components are the
// variables B[Sx] and B[Sy]; otherwise the name is left as it was.
void NameOfExpression(ZRName& name, const SymExpression& expression);
