#include "document/items/EngineObjectQueries.h"

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gvector.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Two points held for the object under test; each defined or not as the case says.
struct DefiningPoints
{
    RefCountPtr first{new gpoint()};
    RefCountPtr second{new gpoint()};

    DefiningPoints(bool firstDefined, bool secondDefined)
    {
        Mark(first, firstDefined);
        Mark(second, secondDefined);
    }

    static void Mark(const RefCountPtr& handle, bool defined)
    {
        if (defined)
            as_gobject(handle)->set_flag(gobject::DefinedFlag);
        else
            as_gobject(handle)->clear_flag(gobject::DefinedFlag);
    }
};

struct DefinedCase
{
    const char* what;
    std::function<gobject*(const DefiningPoints&)> make;
    bool firstDefined;
    bool secondDefined;
    bool expected;
};

class EngineObjectDefined : public testing::TestWithParam<DefinedCase>
{
};

TEST_P(EngineObjectDefined, NeedsTheDefiningPointsOfSegmentsVectorsAndCircles)
{
    const DefinedCase& c = GetParam();
    const DefiningPoints points(c.firstDefined, c.secondDefined);
    const RefCountPtr object(c.make(points));
    as_gobject(object)->set_flag(gobject::DefinedFlag);
    EXPECT_EQ(gobject_ptr_is_defined(object), c.expected) << c.what;

    as_gobject(object)->clear_flag(gobject::DefinedFlag);
    EXPECT_FALSE(gobject_ptr_is_defined(object)) << c.what << ": the object itself undefined";
}

gobject* Segment(const DefiningPoints& p)
{
    return new gsegment(as_gobject(p.first), as_gobject(p.second));
}

gobject* Vector(const DefiningPoints& p)
{
    return new gvector(as_gobject(p.first), as_gobject(p.second));
}

gobject* Circle(const DefiningPoints& p)
{
    return new gcircle(as_gobject(p.first), as_gobject(p.second));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineObjectDefined,
    testing::Values(DefinedCase{"segment, both ends defined", Segment, true, true, true},
                    DefinedCase{"segment, start undefined", Segment, false, true, false},
                    DefinedCase{"vector, both ends defined", Vector, true, true, true},
                    DefinedCase{"vector, start undefined", Vector, false, true, false},
                    DefinedCase{"circle, centre undefined", Circle, false, true, false},
                    DefinedCase{"circle, point undefined", Circle, true, false, false},
                    DefinedCase{"circle, both defined", Circle, true, true, true},
                    DefinedCase{"point", [](const DefiningPoints& p) { return as_gobject(p.first); }, true, true,
                                true}));

TEST(EngineObjectDefined, EmptyHandleIsNotDefined)
{
    EXPECT_FALSE(gobject_ptr_is_defined(RefCountPtr()));
}
} // namespace
