#include "document/results/tqResultStore.h"

void tqResultStore::Store(int32_t index, const tqValueRecord& record)
{
    if (index != -1)
        records.insert_or_assign(index, record);
}

tqResult tqResultStore::Get(int32_t index) const
{
    const auto found = index == -1 ? records.end() : records.find(index);
    if (found == records.end() || !found->second.HasBlob())
        return tqResult(ResultStopped);
    tqResult result(tqValueObjectPtr::FromRecord(found->second), ResultComplete);
    result.index = index;
    return result;
}
