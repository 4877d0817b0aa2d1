#pragma once

// Figures the document benchmarks share, built through the document's own
// operations as the tools build them.

#include "document/core/tqDoc.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/undo/tqDocUndo.h"
#include "document/items/tqPoint.h"

#include <cmath>
#include <memory>

// A chain of points on a spiral, each joined to the one before by a
// segment: count points and count - 1 segments. Built one operation at a
// time, each its own edit step as the tools make them, unless asked to build it in one update batch,
// which is how the benchmarks that only need the figure get one of ten
// thousand objects in seconds rather than hours.
inline std::unique_ptr<tqDoc> ChainFigure(int count, bool inOneBatch = false)
{
    auto document = std::make_unique<tqDoc>();
    // In one batch the operations are also one edit step, so that the
    // figure is written once, not once per operation.
    std::unique_ptr<tqDocUndo> step;
    std::unique_ptr<tqDocUpdateBatch> batch;
    if (inOneBatch)
    {
        step = std::make_unique<tqDocUndo>(document.get(), "Build");
        step->unchanged = false;
        batch = std::make_unique<tqDocUpdateBatch>(document.get());
    }
    tqItemWeakPtr previous;
    for (int i = 0; i < count; ++i)
    {
        const double angle = 0.3 * i;
        tqItemWeakPtr point;
        {
            tqDocUndo step(document.get(), "Add Point");
            point = document->AddPoint(s_point(ZRReal(i * std::cos(angle)), ZRReal(i * std::sin(angle))), ZRReal(0));
            step.unchanged = false;
        }
        if (!previous.expired())
        {
            tqDocUndo step(document.get(), "Add Line Segment");
            document->AddLineSegment(previous, point);
            step.unchanged = false;
        }
        previous = point;
    }
    batch.reset();
    step.reset();
    return document;
}

