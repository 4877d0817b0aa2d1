#pragma once

#include "algebra/expr/SymExpression.h"
#include "document/items/tqItem.h"
#include "document/results/tqSymbolicResult.h"

#include <memory>

// What a new quantity measure is made from: the document's result manager
// and evaluation handler, the options its result is shown with, the items it
// is taken from, its value mode (0 symbolic, 1 real) and, when already
// known, its exact result.
struct tqQuantityMeasureRecord
{
    std::shared_ptr<tqSymbolicResult::Manager> manager;
    std::shared_ptr<tqBackgroundEvaluate::Handler> handler;
    tqResultDisplayOptions options;
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    int valueMode = 0;
    // Empty when the result is still to be derived.
    SymExpression exact;
};
