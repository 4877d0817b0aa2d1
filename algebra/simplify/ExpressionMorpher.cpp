#include "algebra/simplify/ExpressionMorpher.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "algebra/simplify/SearchFunctionals.h"

bool ExpressionMorpher::Applies(const SymScalar&) const
{
    return true;
}

bool ExpressionMorpher::Expands() const
{
    return false;
}

int ExpressionMorpher::Complexity(const SymScalar& x) const
{
    return x.Complexity();
}

bool ExpressionMorpher::TryApply(SymScalar& x) const
{
    RValue* node = x.Node();
    if (node->TypeCode() == EitherOrTypeCode)
    {
        // The forms are tried, never the choice itself.
        SymScalar first = node->Operand1();
        SymScalar second = node->Operand2();
        const bool changed = TryApply(first) || TryApply(second);
        x = SymScalar(new EitherOrRValue(first, second));
        return changed;
    }
    try
    {
        if (!Applies(x))
            return false;
        const int before = Complexity(x);
        const SymScalar rewritten = Morph(x);
        // A rewrite that ran into the height limit answers the limit's
        // error node, of the least complexity: it failed, as one past the
        // operand limit does, and x stays.
        if (HasType(rewritten, ErrorTypeCode) && !HasType(x, ErrorTypeCode))
            return false;
        if (Complexity(rewritten) >= before)
            return false;
        x = rewritten;
        return true;
    }
    catch (const AlgebraException&)
    {
        return false;
    }
}

bool ExpressionMorpher::ApplyRecursively(SymScalar& x) const
{
    if (!Applies(x))
        return false;
    RecursiveTrySimplificationFunctional tryOperands(*this);
    tryOperands.Walk(x);
    TryApply(x);
    return false;
}
