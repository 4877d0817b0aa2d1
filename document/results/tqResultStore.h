#pragma once

#include "document/results/tqResult.h"
#include "document/results/tqValueRecord.h"

#include <cstdint>
#include <map>

// The document's complete results by their index, kept as records, so that
// items rebuilt from a snapshot reuse a finished simplification. Entries are
// added or replaced, never removed while the document lives.
class tqResultStore
{
public:
    // Keeps the record under the index, replacing an earlier one; index -1
    // is ignored.
    void Store(int32_t index, const tqValueRecord& record);
    // A complete result read back from the record under the index; an empty
    // stopped result (index -1) for index -1, an absent index or a record
    // without a blob. Name and display options are the defaults.
    tqResult Get(int32_t index) const;

private:
    std::map<int32_t, tqValueRecord> records;
};
