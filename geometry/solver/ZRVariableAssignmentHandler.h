#pragma once

#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <vector>

// One variable of an assignment record: a copy of the variable's exact value
// that shares its node, so that setting the entry's number sets the variable
// node's number, and the variable's fixed byte.
struct VariableAssignmentEntry
{
    SymScalar value;
    bool fixed = false;
};

// Chooses values for the variables that a solve had to free. The document
// supplies one when it wants them chosen; without one they keep their
// current values.
class ZRVariableAssignmentHandler
{
public:
    virtual ~ZRVariableAssignmentHandler() = default;
    // Sets the numbers (and may change the fixed bytes) of the record.
    virtual void assign(std::vector<VariableAssignmentEntry>& record) = 0;
};
