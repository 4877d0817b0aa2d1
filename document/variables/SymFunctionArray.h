#pragma once

#include "algebra/names/ZRName.h"
#include "algebra/poly/SymFunction.h"

#include <cstdint>
#include <string>
#include <vector>

// A table of user functions in which they pass between the document and
// the engine: handles on the function objects, shared with the engine when
// the table was filled from it. Indexes outside the table are ignored.
class SymFunctionArray
{
public:
    void Init();
    void Free();
    // Drops every entry and makes n empty handles.
    void Resize(int32_t n);
    int32_t Count() const { return static_cast<int32_t>(functions.size()); }
    ZRName NameAt(int32_t i) const;
    SymFunction FunctionAt(int32_t i) const;
    void SetFunction(int32_t i, const SymFunction& function);
    // The function's current definition (for a user function its body).
    SymFunction DefinitionAt(int32_t i) const;
    // Gives a named user function the body, which counts as a change of it;
    // other kinds of function keep their definition.
    void SetDefinition(int32_t i, const SymFunction& body);
    // The index of the function whose name has the text; -1 when none has.
    int32_t IndexOf(const std::wstring& name) const;

private:
    bool Holds(int32_t i) const { return i >= 0 && i < Count(); }

    std::vector<SymFunction> functions;
};
