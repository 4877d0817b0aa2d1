#pragma once

#include "algebra/names/ZRName.h"
#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <string>
#include <vector>

// A table of variables in which they pass between the document and the
// engine: each entry is a scalar holding a variable node (the engine's own
// node when the table was filled from the engine, so that changes made
// through the table reach the engine) with a locked byte beside it. Indexes
// outside the table are ignored: setters do nothing and getters answer
// empty values.
class SymVariableArray
{
public:
    // Empties the table.
    void Init();
    void Free();
    // Drops every entry and makes n integer zeros, unlocked.
    void Resize(int32_t n);
    int32_t Count() const { return static_cast<int32_t>(values.size()); }
    // The variable's name; for an entry that is not a variable the text of
    // its value.
    ZRName NameAt(int32_t i) const;
    SymScalar ScalarAt(int32_t i) const;
    void SetEntry(int32_t i, const SymScalar& value);
    // The entry's current number.
    ZRReal EvaluateAt(int32_t i) const;
    // False when the entry is not a variable or never got a range.
    bool GetRange(int32_t i, ZRReal& lower, ZRReal& upper) const;
    // Stores the range in the variable node itself.
    void SetRange(int32_t i, const ZRReal& lower, const ZRReal& upper);
    bool IsLocked(int32_t i) const;
    void SetLocked(int32_t i, bool flag);
    // Gives the entry's node the number, locked or not.
    void SetValue(int32_t i, const ZRReal& number);
    // The index of the entry whose name has the text; -1 when none has.
    int32_t IndexOf(const std::wstring& name) const;
    // Gives every variable node of the expression that the table names
    // the table's current number for it; the others keep theirs.
    void GiveValuesTo(const SymScalar& expression) const;

private:
    bool Holds(int32_t i) const { return i >= 0 && i < Count(); }

    std::vector<SymScalar> values;
    std::vector<uint8_t> locked;
};
