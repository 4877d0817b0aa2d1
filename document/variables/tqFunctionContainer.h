#pragma once

#include "document/variables/tqFunctionVariable.h"
#include "document/variables/tqVariableBaseContainer.h"

#include <map>
#include <string>

class SymFunctionArray;

// The document's user functions by the text of their names, in step with
// the engine's user functions.
class tqFunctionContainer : public tqVariableBaseContainer
{
public:
    // Pushes the function's definition to the engine's function of that
    // name. Parameters the engine's definition uses keep their identity;
    // parameters new to the definition start at 0.7.
    bool UpdateVariable(const std::wstring& name) override;
    void UpdateAll() override;
    // Every engine function whose definition is a plain body becomes, or
    // updates, the document function f with the value f(X); others are
    // skipped.
    void SyncFromEngine() override;
    // Refills the table from the engine; each entry with a document function
    // of its name takes that function, which gets its own body again.
    void MergeInto(SymFunctionArray& table) const;

    // A copy of the named function; false, and out unchanged, when absent.
    bool GetFunction(const std::wstring& name, tqFunctionVariable& out) const;
    // The named function to change in place; null when absent.
    tqFunctionVariable* GetFunctionRef(const std::wstring& name);
    std::map<std::wstring, tqFunctionVariable>& Functions() { return functions; }
    const std::map<std::wstring, tqFunctionVariable>& Functions() const { return functions; }

protected:
    void MarkAllStale() override { MarkStale(functions); }
    void EraseStale() override { EraseStaleEntries(functions); }

private:
    std::map<std::wstring, tqFunctionVariable> functions;
};
