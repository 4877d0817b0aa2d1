#pragma once

#include "algebra/poly/SymFunction.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/simplify/SymScalarFunctional.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The registry of named scalars: two variable nodes that print the same name
// are at first distinct objects, and consolidation makes every one of them the
// one registered here. The key of a value is its plain text with 15
// significant digits; for a variable, its name.
class SymScalarLookupMap
{
public:
    virtual ~SymScalarLookupMap();

    // Adds the value under its key unless the key is present; true when added.
    // An entry is never replaced.
    bool Insert(const SymScalar& value);

    // A copy of the stored value and found true; or the integer 0 and false.
    SymScalar Lookup(const std::wstring& text, bool& found) const;

    int32_t Count() const { return static_cast<int32_t>(entries.size()); }

    // Copies of every stored value, in ascending order of key.
    std::vector<SymScalar> CopyAll() const;

    // The key under which the value is stored.
    static std::wstring KeyOf(const SymScalar& value);

private:
    std::map<std::wstring, SymScalar> entries;
};

// The registry of named user functions by the plain text of their names.
class SymFunctionLookupMap
{
public:
    virtual ~SymFunctionLookupMap();

    // Gives an undefined named function its default definition (periodic for
    // domain type 2, else the bump), then adds the function under its name
    // unless the name is present; true when added.
    bool Insert(const SymFunction& function);

    // Stores the function under its name, replacing an entry of that name.
    void Replace(const SymFunction& function);

    // A handle on the stored function and found true; or an empty handle and
    // false.
    SymFunction Lookup(const std::wstring& text, bool& found) const;

    // Handles on every stored function, in ascending order of name.
    std::vector<SymFunction> CopyAll() const;

    int32_t Count() const { return static_cast<int32_t>(entries.size()); }

private:
    // The default definition of a named function that has none.
    void PrepareGeneric(const SymFunction& function) const;

    std::map<std::wstring, SymFunction> entries;
};

// Makes every variable of a walked expression the variable registered under
// its name, registering the first occurrence of each new name. Each
// intermediate variable's definition is entered once.
class VariableConsolidationFunctional : public ConservativeRecurseFirstSymScalarFunctional
{
public:
    explicit VariableConsolidationFunctional(SymScalarLookupMap& map);

    bool EntersDefinitions() const override;
    // A variable met again under another parent is replaced as well.
    void AlreadySeen(SymScalar& handle) override;
    void Visit(SymScalar& handle) override;

private:
    SymScalarLookupMap* map;
};

// Makes every named function applied in a walked expression the function
// registered under its name, and rebuilds the right-hand side of every
// function definition from the current definition of its function.
class FunctionConsolidationFunctional : public RecurseFirstSymScalarFunctional
{
public:
    explicit FunctionConsolidationFunctional(SymFunctionLookupMap& map);

    bool EntersDefinitions() const override;
    void Visit(SymScalar& handle) override;

private:
    // f(x) of the consolidated f.
    void ConsolidateApplication(SymScalar& handle);
    // f(x) = (the resolved function of f applied to x, carried out).
    static void RebuildDefinition(SymScalar& handle);

    SymFunctionLookupMap* map;
};
