#pragma once

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/ExpressionDocuments.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/simplify/SimplifyOptions.h"

// What the blob fuzz target and its replay do with a value read whole from
// outside bytes, as the program would with a value handed back by a worker:
// evaluate it, print it in every output syntax, differentiate it by each of
// its variables and simplify it at every level in turn.
inline void PrintInEverySyntax(const SymExpression& value)
{
    const SymExpressionObject& object = *value.Object();
    object.AsString(15);
    object.PrintMathMLList(object.PrintMathMLContent(MathMLContentOptions()), MathMLContentOptions());
    object.PrintMathematica();
    object.PrintMaple();
    object.PrintMuPAD();
    object.PrintDerive();
    object.PrintMaxima();
    object.PrintNSpire();
    object.PrintCDefault();
    object.PrintJavaDefault();
    object.PrintCpp(L"f");
    object.PrintCSharp(L"f");
    for (const int dialect : {0, 1, 2})
        object.PrintVB(L"f", dialect);
    object.PrintJavaScript(L"f");
    object.PrintActionScript(L"f");
    object.ToMathML(true, true, LayoutOptions());
    object.ToTeX(LayoutOptions(), TeXDisplayed);
}

inline void ExerciseBlobValue(SymExpression& value)
{
    value.Object()->Reevaluate();
    value.Object()->NumericExpression();
    PrintInEverySyntax(value);
    OrderedSymScalarList variables;
    value.Object()->CollectVariables(variables);
    const SymScalar scalar = value.Object()->ToScalar();
    variables.ForEach([&](const SymScalar& variable) { scalar.Derivative(variable).AsString(15); });
    SymExpression simplified = value;
    for (int32_t level = 0; level <= 4; ++level)
    {
        simplified = simplified.Simplified(SimplifyOptions{15, 45, 0, level});
        if (simplified.IsEmpty())
            return;
    }
    PrintInEverySyntax(simplified);
}
