#pragma once

#include "algebra/poly/SymFunction.h"
#include "document/variables/tqBaseVariable.h"

#include <string>

class tqDoc;

// A user function f of the document: its value is the application f(X).
class tqFunctionVariable : public tqBaseVariable
{
public:
    using tqBaseVariable::tqBaseVariable;

    // The function's body in a new variable X as linear text; empty when
    // the value is not a function application.
    std::wstring GetValueText() const override;
    // Makes the value f(X) for the definition typed in x, f being a new
    // user function named as this one whose body is the definition in X
    // over the engine's own variables and functions. A definition that is
    // already an application becomes the value as it is. Without a
    // document only that second case has an effect.
    void SetDefinition(const SymScalar& expression, tqDoc* document);

    // The function the value applies; empty when the value is not a
    // function application.
    SymFunction GetFunction() const;
};
