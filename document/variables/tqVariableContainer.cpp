#include "document/variables/tqVariableContainer.h"

bool tqVariableContainer::GetVariable(const std::wstring& name, tqVariable& out) const
{
    const auto found = variables.find(name);
    if (found == variables.end())
        return false;
    out = found->second;
    return true;
}
