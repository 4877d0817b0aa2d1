#pragma once

#include "document/items/tqItem.h"
#include "document/properties/CategoryDefaults.h"

// The display properties that apply to the item: those of its category with
// the ones its class adds, less the ones its class drops.
inline tqPropertyMask ItemPropertyMask(const tqItem& item)
{
    tqPropertyMask added = 0;
    tqPropertyMask kept = AllPropertyBits;
    item.GetPropertyMasks(added, kept);
    return (ApplicableMask(item.GetCategory()) | added) & kept;
}
