#pragma once

#include "document/variables/tqVariable.h"
#include "document/variables/tqVariableBaseContainer.h"

#include <map>
#include <string>

// The document's variables by the text of their names.
class tqVariableContainer : public tqVariableBaseContainer
{
public:
    // A copy of the named variable; false, and out unchanged, when absent.
    bool GetVariable(const std::wstring& name, tqVariable& out) const;
    std::map<std::wstring, tqVariable>& Variables() { return variables; }
    const std::map<std::wstring, tqVariable>& Variables() const { return variables; }

private:
    std::map<std::wstring, tqVariable> variables;
};
