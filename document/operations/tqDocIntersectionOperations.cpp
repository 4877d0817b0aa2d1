// Points where two curves cross: free points made incident to both curves,
// started at the numeric crossing so that each lands on its own crossing.

#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLine.h"
#include "document/items/tqPoint.h"
#include "document/operations/tqDocBusyScope.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/solver/gobject.h"
#include "numeric/intersections.h"

#include <wx/intl.h>

namespace
{
ZRReal RadiusOf(const tqCircle& circle)
{
    return s_point_distance(circle.GetRadiusPointCoordinates(), circle.GetCenterCoordinates());
}

// The circle candidates: side -1, then side +1.
void CircleCandidates(const s_point& c1, ZRReal r1, const s_point& c2, ZRReal r2, s_point& first,
                      s_point& second)
{
    int result = 0;
    first = s_circle_circle_intersect(c1, r1, c2, r2, -1, result, c1);
    second = s_circle_circle_intersect(c1, r1, c2, r2, 1, result, c1);
}

void LineCircleCandidates(const s_line& line, ZRReal r, const s_point& centre, s_point& first,
                          s_point& second)
{
    int result = 0;
    first = s_circle_line_intersect(centre, r, line, -1, result);
    second = s_circle_line_intersect(centre, r, line, 1, result);
}

std::vector<RefCountPtr> CommonPoints(tqDoc& document, const RefCountPtr& a, const RefCountPtr& b)
{
    tqDoc::FindEquivalentIntersectionVisitor search(a, b);
    document.VisitItems(search, tqDoc::PriorityOrder);
    return search.GetPoints();
}

// A point at c on both curves.
tqItemWeakPtr MakeIntersectionPoint(tqDoc& document, const s_point& c, const tqItemWeakPtr& first,
                                    const tqItemWeakPtr& second)
{
    const tqItemWeakPtr point = document.AddPoint(c, ZRReal(0));
    document.AddIncidence(point, first);
    document.AddIncidence(point, second);
    return point;
}
} // namespace

tqItemWeakPtr tqDoc::AddIntersection(const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    tqItemWeakPtr result;
    const tqItemPtr x = first.lock();
    const tqItemPtr y = second.lock();
    if (!x || !y)
        return result;
    const auto* circleX = dynamic_cast<const tqCircle*>(x.get());
    const auto* circleY = dynamic_cast<const tqCircle*>(y.get());
    const auto* lineX = dynamic_cast<const tqLine*>(x.get());
    const auto* lineY = dynamic_cast<const tqLine*>(y.get());
    const auto* conicX = dynamic_cast<const tqConic*>(x.get());
    const auto* conicY = dynamic_cast<const tqConic*>(y.get());

    tqDocUndo step(this, wxGetTranslation("Add Intersection"));
    tqDocOperationGuard guard(step);
    tqDocBusyScope busyScope(this);
    if (circleX != nullptr && circleY != nullptr)
        result = AddCircleCircleIntersection(*circleX, *circleY, first, second);
    else if (circleX != nullptr && lineY != nullptr)
        result = AddCircleLineIntersection(*circleX, *lineY, first, second);
    else if (lineX != nullptr && circleY != nullptr)
        result = AddCircleLineIntersection(*circleY, *lineX, first, second);
    else if (conicX != nullptr && lineY != nullptr)
        result = AddConicLineIntersection(*conicX, *lineY, first, second);
    else if (lineX != nullptr && conicY != nullptr)
        result = AddConicLineIntersection(*conicY, *lineX, first, second);
    else if (lineX != nullptr && lineY != nullptr)
        result = AddLineLineIntersection(first, second);
    if (!result.expired())
    {
        step.unchanged = false;
        guard.Changed();
        guard.Succeeded();
    }
    return result;
}

tqItemWeakPtr tqDoc::AddLineLineIntersection(const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    tqDocBusyScope busyScope(this);
    const tqItemPtr a = first.lock();
    const tqItemPtr b = second.lock();
    const auto* lineA = dynamic_cast<const tqLine*>(a.get());
    const auto* lineB = dynamic_cast<const tqLine*>(b.get());
    if (lineA == nullptr || lineB == nullptr || !a->GetEngineObject() || !b->GetEngineObject())
        return tqItemWeakPtr();
    if (!CommonPoints(*this, a->GetEngineObject(), b->GetEngineObject()).empty())
        return tqItemWeakPtr();
    int flag = 0;
    const s_point crossing =
        s_line_intersect(lineA->GetNumericLine(), lineB->GetNumericLine(), flag, s_point(0, 0));
    return MakeIntersectionPoint(*this, crossing, first, second);
}

tqItemWeakPtr tqDoc::AddCircleCircleIntersection(const tqCircle& k1, const tqCircle& k2,
                                                 const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    s_point candidate1(0, 0);
    s_point candidate2(0, 0);
    CircleCandidates(k1.GetCenterCoordinates(), RadiusOf(k1), k2.GetCenterCoordinates(), RadiusOf(k2),
                     candidate1, candidate2);
    return AddIntersectionPoints(candidate1, candidate2, first, second);
}

tqItemWeakPtr tqDoc::AddCircleLineIntersection(const tqCircle& circle, const tqLine& line,
                                               const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    s_point candidate1(0, 0);
    s_point candidate2(0, 0);
    LineCircleCandidates(line.GetNumericLine(), RadiusOf(circle), circle.GetCenterCoordinates(), candidate1,
                         candidate2);
    return AddIntersectionPoints(candidate1, candidate2, first, second);
}

tqItemWeakPtr tqDoc::AddConicLineIntersection(const tqConic& conic, const tqLine& line,
                                              const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    const s_point centre = conic.GetCentre();
    const ZRReal radius = s_point_distance(centre, conic.GetPerimeterPointCoordinates());
    s_point candidate1(0, 0);
    s_point candidate2(0, 0);
    LineCircleCandidates(line.GetNumericLine(), radius, centre, candidate1, candidate2);
    return AddIntersectionPoints(candidate1, candidate2, first, second);
}

tqItemWeakPtr tqDoc::AddIntersectionPoints(const s_point& candidate1, const s_point& candidate2,
                                           const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    tqDocBusyScope busyScope(this);
    tqItemWeakPtr result;
    const tqItemPtr a = first.lock();
    const tqItemPtr b = second.lock();
    if (!a || !b)
        return result;
    const std::vector<RefCountPtr> common = CommonPoints(*this, a->GetEngineObject(), b->GetEngineObject());
    if (common.size() >= 2)
        return result;
    if (common.size() == 1)
    {
        // Only the crossing the existing point does not take.
        const gobject* existing = as_gobject(common.front());
        const s_point e = existing != nullptr ? existing->get_point() : s_point(0, 0);
        const s_point& c =
            s_point_distance(candidate1, e) < s_point_distance(candidate2, e) ? candidate2 : candidate1;
        return MakeIntersectionPoint(*this, c, first, second);
    }
    MakeIntersectionPoint(*this, candidate1, first, second);
    return MakeIntersectionPoint(*this, candidate2, first, second);
}
