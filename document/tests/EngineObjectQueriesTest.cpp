#include "document/items/EngineObjectQueries.h"

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gvector.h"
#include "geometry/solver/vertex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// A counted object that is no graph object.
class PlainCounted : public RefCountObject
{
};

// A part in front of the graph object, so that the counted part does not
// start the whole object.
struct FrontPart
{
    virtual ~FrontPart() = default;
    int64_t tag = 7;
};

class PointBehindAPart : public FrontPart, public gpoint
{
};

// A vertex that gives the kind code of a segment without being one.
class SegmentKindVertex : public vertex
{
public:
    int32_t kind_code() const override { return graph_kind::gsegment; }
};

struct QueryAnswers
{
    gobject* object;
    gpoint* point;
    gcircle* circle;
    gsegment* segment;
    gvector* vector;
    gsegment* segmentOrVector;

    bool operator==(const QueryAnswers& other) const
    {
        return object == other.object && point == other.point && circle == other.circle &&
               segment == other.segment && vector == other.vector && segmentOrVector == other.segmentOrVector;
    }
};

QueryAnswers Asked(const RefCountPtr& handle)
{
    return {gobject_ptr_object(handle),     gobject_ptr_as_gpoint(handle),  gobject_ptr_as_gcircle(handle),
            gobject_ptr_as_gsegment(handle), gobject_ptr_as_gvector(handle), gobject_ptr_as_segment_or_vector(handle)};
}

// What the queries answer by their definition: the class cast of the
// object, when its kind code is one of those named.
QueryAnswers Expected(const RefCountPtr& handle)
{
    gobject* object = dynamic_cast<gobject*>(handle.Get());
    const int32_t kind = object == nullptr ? -1 : object->kind_code();
    const bool segmentKind = kind == graph_kind::gsegment;
    const bool vectorKind = kind == graph_kind::gvector;
    return {object,
            kind == graph_kind::gpoint ? dynamic_cast<gpoint*>(object) : nullptr,
            kind == graph_kind::gcircle ? dynamic_cast<gcircle*>(object) : nullptr,
            segmentKind ? dynamic_cast<gsegment*>(object) : nullptr,
            vectorKind ? dynamic_cast<gvector*>(object) : nullptr,
            segmentKind || vectorKind ? dynamic_cast<gsegment*>(object) : nullptr};
}

// The kind queries answer as the class casts do, for objects of many
// classes asked in turn and again, so that an answer kept for one class is
// never given for another.
TEST(EngineObjectKinds, AnswerAsTheClassCastsForEveryClassInTurn)
{
    const RefCountPtr first(new gpoint());
    const RefCountPtr second(new gpoint());
    const std::vector<std::pair<std::string, RefCountPtr>> objects = {
        {"point", first},
        {"segment", RefCountPtr(new gsegment(as_gobject(first), as_gobject(second)))},
        {"vector", RefCountPtr(new gvector(as_gobject(first), as_gobject(second)))},
        {"circle", RefCountPtr(new gcircle(as_gobject(first), as_gobject(second)))},
        {"counted object that is no graph object", RefCountPtr(new PlainCounted())},
        {"point behind another part", RefCountPtr(static_cast<gpoint*>(new PointBehindAPart()))},
        {"vertex with a segment's kind", RefCountPtr(new SegmentKindVertex())},
        {"second point", second},
        {"empty handle", RefCountPtr()},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto& [what, handle] : objects)
            EXPECT_TRUE(Asked(handle) == Expected(handle)) << what << ", round " << round;
}

TEST(EngineObjectKinds, FindTheGraphObjectOfAPointBehindAnotherPart)
{
    auto* object = new PointBehindAPart();
    const RefCountPtr handle(static_cast<gpoint*>(object));
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ(gobject_ptr_object(handle), static_cast<gobject*>(object));
        EXPECT_EQ(gobject_ptr_as_gpoint(handle), static_cast<gpoint*>(object));
        EXPECT_EQ(gobject_ptr_as_gsegment(handle), nullptr);
    }
}
} // namespace
