#pragma once

// What the tests of the tracing tools ask of the arcs they made.

#include "document/items/tqArc.h"
#include "view/tests/DrawingToolFixture.h"

#include <memory>

class TraceToolFixture : public DrawingToolFixture
{
protected:
    // The arc's first or second end.
    s_point End(const std::shared_ptr<tqArc>& arc, bool second)
    {
        s_point at(0, 0);
        EXPECT_TRUE(second ? arc->GetPoint2Coordinates(at) : arc->GetPoint1Coordinates(at));
        return at;
    }

    // The drawing's one arc; null when it has none or several.
    std::shared_ptr<tqArc> OnlyArc()
    {
        const auto arcs = ItemsOf<tqArc>();
        return arcs.size() == 1 ? arcs[0] : nullptr;
    }
};
