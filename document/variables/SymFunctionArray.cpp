#include "document/variables/SymFunctionArray.h"

void SymFunctionArray::Init()
{
    functions.clear();
}

void SymFunctionArray::Free()
{
    Init();
}

void SymFunctionArray::Resize(int32_t n)
{
    Init();
    if (n > 0)
        functions.resize(static_cast<size_t>(n));
}

ZRName SymFunctionArray::NameAt(int32_t i) const
{
    return Holds(i) && functions[i].Get() ? functions[i]->Name() : ZRName();
}

SymFunction SymFunctionArray::FunctionAt(int32_t i) const
{
    return Holds(i) ? functions[i] : SymFunction();
}

void SymFunctionArray::SetFunction(int32_t i, const SymFunction& function)
{
    if (Holds(i))
        functions[i] = function;
}

SymFunction SymFunctionArray::DefinitionAt(int32_t i) const
{
    return Holds(i) && functions[i].Get() ? functions[i]->Definition() : SymFunction();
}

void SymFunctionArray::SetDefinition(int32_t i, const SymFunction& body)
{
    if (Holds(i) && functions[i].Get() && functions[i]->Kind() == SymFunction::GenericFunctionKind)
        functions[i]->SetDefinition(body);
}

int32_t SymFunctionArray::IndexOf(const std::wstring& name) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (functions[i].Get() && functions[i]->Name().Text() == name)
            return i;
    return -1;
}
