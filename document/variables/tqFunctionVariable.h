#pragma once

#include "document/variables/tqBaseVariable.h"

// A user function f of the document: its value is the application f(X).
class tqFunctionVariable : public tqBaseVariable
{
public:
    using tqBaseVariable::tqBaseVariable;
};
