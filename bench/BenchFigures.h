#pragma once

// Figures the document benchmarks share, built through the document's own
// operations as the tools build them.

#include "document/core/tqDoc.h"
#include "document/items/tqPoint.h"

#include <cmath>
#include <memory>

// A chain of points on a spiral, each joined to the one before by a
// segment: count points and count - 1 segments.
inline std::unique_ptr<tqDoc> ChainFigure(int count)
{
    auto document = std::make_unique<tqDoc>();
    tqItemWeakPtr previous;
    for (int i = 0; i < count; ++i)
    {
        const double angle = 0.3 * i;
        const tqItemWeakPtr point =
            document->AddPoint(s_point(ZRReal(i * std::cos(angle)), ZRReal(i * std::sin(angle))), ZRReal(0));
        if (!previous.expired())
            document->AddLineSegment(previous, point);
        previous = point;
    }
    return document;
}

