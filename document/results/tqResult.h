#pragma once

#include "algebra/names/ZRName.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/results/tqValueObjectPtr.h"

#include <cstdint>
#include <string>

// The states of a result.
enum tqResultState : int32_t
{
    ResultStopped = 0,
    ResultCalculating = 1,
    ResultPartial = 2,
    ResultComplete = 3
};

// What travels between the background evaluation, the document's result store
// and the items and views: a value with its state, index, name and display
// options. Copies share the input and value objects.
struct tqResult
{
    tqResult() = default;
    explicit tqResult(int32_t state) : state(state) {}
    // Input and value both the given value, index -1.
    tqResult(const tqValueObjectPtr& value, int32_t state) : input(value), value(value), state(state) {}

    tqValueObjectPtr GetExpression() const { return value; }
    tqValueObjectPtr GetInputExpression() const { return input; }
    // Form 0 of the value, or of the input while the first evaluation has
    // given no value yet.
    SymExpression ValueOrInputExpression() const
    {
        return (value.HasValue() ? value : input).GetExpression(0);
    }
    // Replaces the options, requested name included.
    void SetDisplayOptions(const tqResultDisplayOptions& options) { displayOptions = options; }

    tqResultDisplayOptions displayOptions;
    // The result's unique name; empty until its owner sets it.
    ZRName name;
    // The request's index, or the document's key; -1 for none.
    int32_t index = -1;
    tqValueObjectPtr input;
    tqValueObjectPtr value;
    int32_t state = ResultStopped;
    std::wstring text;
};
