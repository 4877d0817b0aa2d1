#include "document/variables/tqFunctionContainer.h"

bool tqFunctionContainer::GetFunction(const std::wstring& name, tqFunctionVariable& out) const
{
    const auto found = functions.find(name);
    if (found == functions.end())
        return false;
    out = found->second;
    return true;
}
