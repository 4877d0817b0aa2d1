#pragma once

#include "document/variables/tqVariable.h"
#include "document/variables/tqVariableBaseContainer.h"

#include <map>
#include <string>

class SymVariableArray;

// The document's variables by the text of their names, in step with the
// engine's variables.
class tqVariableContainer : public tqVariableBaseContainer
{
public:
    // Pushes the variable's value, locked flag and range to the engine and
    // marks the document modified.
    bool UpdateVariable(const std::wstring& name) override;
    void UpdateAll() override;
    // A variable new to the document takes the engine's range, else a range
    // around its value: [v/2, 2v] for a positive v, [2v, v/2] for a negative
    // one, [0, 1] for 0. A known variable keeps its range and animation.
    void SyncFromEngine() override;
    // Refills the table from the engine and gives each entry that has a
    // document variable that variable's number and locked flag.
    void MergeInto(SymVariableArray& table) const;

    // A copy of the named variable; false, and out unchanged, when absent.
    bool GetVariable(const std::wstring& name, tqVariable& out) const;
    // The named variable to change in place; null when absent.
    tqVariable* GetVariableRef(const std::wstring& name);
    std::map<std::wstring, tqVariable>& Variables() { return variables; }
    const std::map<std::wstring, tqVariable>& Variables() const { return variables; }

protected:
    void MarkAllStale() override { MarkStale(variables); }
    void EraseStale() override { EraseStaleEntries(variables); }

private:
    std::map<std::wstring, tqVariable> variables;
};
