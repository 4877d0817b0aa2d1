#pragma once

// The engine facade's report to its owner that the values of the document
// variables changed.
class ZRVariableChangeHandler
{
public:
    // The values were read again.
    static constexpr int ValuesReread = 1;
    // The bindings were rebuilt or the functions changed.
    static constexpr int BindingsRebuilt = 2;

    virtual void OnVariablesChanged(int reason) = 0;
    virtual ~ZRVariableChangeHandler() = default;
};
