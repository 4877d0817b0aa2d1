#pragma once

#include "algebra/expr/SymExpression.h"

#include <vector>

class Validator;

// Runs validators in the order they were added over one typed value and
// stops at the first that refuses it. It does not own the validators.
class ValidatorManager
{
public:
    explicit ValidatorManager(const SymExpression& typed);
    virtual ~ValidatorManager() = default;

    virtual void Add(Validator* validator);
    // With report set: 0 when all pass, else the answer of the failing
    // validator's message box (1 keep editing, 2 give up). Silently: 1 at the
    // first failure, else 0.
    virtual int Check(bool report);

private:
    SymExpression typed;
    std::vector<Validator*> validators;
};
