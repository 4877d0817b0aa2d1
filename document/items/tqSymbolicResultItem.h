#pragma once

#include "document/results/tqItemSymbolicResult.h"
#include "document/results/tqResultDisplayOptions.h"

#include <utility>

// An item of any kind that carries a symbolic result (an equation measure, an
// expression, a quantity measure): the result's display options and name are
// the item's.
template <class Item> class tqSymbolicResultItem : public Item, public tqItemSymbolicResult
{
public:
    // The options with the too-big flag computed.
    bool GetResultDisplayOptions(tqResultDisplayOptions& options) override
    {
        options = SymbolicResult().GetDisplayOptions(true);
        return true;
    }
    bool SetResultDisplayOptions(const tqResultDisplayOptions& options) override
    {
        SymbolicResult().SetDisplayOptions(options);
        return true;
    }
    using tqItemSymbolicResult::GetResultName;
    using tqItemSymbolicResult::SetResultName;
    bool GetResultName(ZRName& name) const override
    {
        name = SymbolicResult().GetName();
        return true;
    }
    bool SetResultName(const ZRName& name) override { return SymbolicResult().SetName(name); }

protected:
    // The record gives the result's manager, evaluation handler and display
    // options; the other arguments make the item.
    template <class Record, class... ItemArguments>
    explicit tqSymbolicResultItem(const Record& record, ItemArguments&&... arguments)
        : Item(std::forward<ItemArguments>(arguments)...),
          tqItemSymbolicResult(record.manager, record.handler, record.options)
    {
    }
};
