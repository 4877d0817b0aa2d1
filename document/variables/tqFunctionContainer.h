#pragma once

#include "document/variables/tqFunctionVariable.h"
#include "document/variables/tqVariableBaseContainer.h"

#include <map>
#include <string>

// The document's user functions by the text of their names.
class tqFunctionContainer : public tqVariableBaseContainer
{
public:
    // A copy of the named function; false, and out unchanged, when absent.
    bool GetFunction(const std::wstring& name, tqFunctionVariable& out) const;
    std::map<std::wstring, tqFunctionVariable>& Functions() { return functions; }
    const std::map<std::wstring, tqFunctionVariable>& Functions() const { return functions; }

private:
    std::map<std::wstring, tqFunctionVariable> functions;
};
