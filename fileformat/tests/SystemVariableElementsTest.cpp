// The hidden system-variable items as the document writer would write them:
// the line through the elements of segments, the position on a curve
// through those of proportional points, the quantities not at all; read
// back, they are the plain items.

#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqSystemVariableItems.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symedges/SymAnimation.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
TEST(SystemVariableElements, LinesAreSegmentsCurvePositionsProportionalPointsAndQuantitiesNothing)
{
    TestDocument document;
    const tqItemPtr a = document->AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0)).lock();
    const tqItemPtr b = document->AddPoint(s_point(ZRReal(3), ZRReal(4)), ZRReal(0)).lock();
    const tqItemPtr circle = document->AddCircle(a, b).lock();
    ASSERT_TRUE(a && b && circle);
    gobject* pointA = as_gobject(a->GetEngineObject());
    gobject* pointB = as_gobject(b->GetEngineObject());
    const std::wstring before = WrittenDocument(*document);

    const SymScalar value(std::wstring(L"s"), ZRReal(0));
    document->AddItem(std::make_shared<tqSystemVariableLine>(RefCountPtr(new gsegment(pointA, pointB))));
    document->AddItem(std::make_shared<tqSystemVariablePointProportional>(
        RefCountPtr(new SymAnimation(pointB, as_gobject(circle->GetEngineObject()), value)), b,
        b->GetEngineObject(), circle->GetEngineObject(), tqValueObjectPtr(SymExpression(value), 0)));
    document->AddItem(std::make_shared<tqSystemVariableDistance>(a, b, value));
    document->AddItem(std::make_shared<tqSystemVariableCoordinate>(a, SymVector(value, value)));
    const std::wstring after = WrittenDocument(*document);

    EXPECT_EQ(Occurrences(after, L"<line_segment "), Occurrences(before, L"<line_segment ") + 1) << after;
    EXPECT_EQ(Occurrences(after, L"<point_proportional_constraint "), 1u);
    EXPECT_EQ(Occurrences(after, L"<distance_"), 0u);
    EXPECT_EQ(Occurrences(after, L"<coordinate_"), 0u);

    // Read back, the proportional point is a plain one the user sees.
    TestDocument reopened;
    ASSERT_TRUE(ReadDocumentText(*reopened, after));
    size_t plain = 0;
    size_t system = 0;
    for (const auto& [item, rank] : reopened->GetDrawOrderRanks())
    {
        if (std::dynamic_pointer_cast<tqSystemVariablePointProportional>(item))
            ++system;
        else if (std::dynamic_pointer_cast<tqPointProportional>(item))
            ++plain;
    }
    EXPECT_EQ(plain, 1u);
    EXPECT_EQ(system, 0u);
}
} // namespace
