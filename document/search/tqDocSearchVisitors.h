#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemAllIncidenceVisitor.h"
#include "document/items/tqItemVisitor.h"
#include "numeric/s_region.h"

#include <set>
#include <vector>

// The searches an edit operation runs over the items, in priority order,
// before it makes an item: each is built with the engine objects (or the
// position) that define the wanted item and keeps a weak reference to the
// item it found. Unless said otherwise the first match wins: a visit
// returns at once while the found item is alive. Engine objects are
// compared by identity.

// A hidden point within the tolerance of the position, strictly, in x and
// in y; the last such point wins.
class tqDoc::FindEquivalentHiddenPointVisitor : public tqItemVisitor
{
public:
    FindEquivalentHiddenPointVisitor(const s_point& position, ZRReal tolerance)
        : position(position), tolerance(tolerance)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    s_point position;
    ZRReal tolerance;
};

// A segment or a vector whose end points are the two points, in either
// order.
class tqDoc::FindEquivalentLineSegmentVisitor : public tqItemVisitor
{
public:
    FindEquivalentLineSegmentVisitor(tqDoc* document, const RefCountPtr& first, const RefCountPtr& second)
        : document(document), first(first), second(second)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqLineSegment& item, const tqItemWeakPtr& self) override;
    void Visit(tqVector& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    tqDoc* document;
    RefCountPtr first;
    RefCountPtr second;
};

// The circle about the centre through the radius point (in this order).
class tqDoc::FindEquivalentCircleVisitor : public tqItemVisitor
{
public:
    FindEquivalentCircleVisitor(tqDoc* document, const RefCountPtr& centre, const RefCountPtr& radiusPoint)
        : document(document), centre(centre), radiusPoint(radiusPoint)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqCircle& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    tqDoc* document;
    RefCountPtr centre;
    RefCountPtr radiusPoint;
};

// A conic of the kind on the same defining points in the same order: the
// two foci and the curve point of an ellipse or hyperbola, or (parabola
// form, kind 2) the focus and the vertex.
class tqDoc::FindEquivalentConicVisitor : public tqItemVisitor
{
public:
    FindEquivalentConicVisitor(tqDoc* document, const RefCountPtr& a, const RefCountPtr& b,
                               const RefCountPtr& c, int kind)
        : document(document), a(a), b(b), c(c), kind(kind)
    {
    }
    // The parabola form: focus, vertex.
    FindEquivalentConicVisitor(tqDoc* document, const RefCountPtr& focus, const RefCountPtr& vertex)
        : document(document), a(focus), b(vertex), kind(2)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqConic& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    tqDoc* document;
    RefCountPtr a;
    RefCountPtr b;
    RefCountPtr c;
    int kind;
};

// The axis of the kind (0 horizontal, 1 vertical); the last one wins.
class tqDoc::FindEquivalentAxisVisitor : public tqItemVisitor
{
public:
    explicit FindEquivalentAxisVisitor(int kind) : kind(kind) {}
    using tqItemVisitor::Visit;
    void Visit(tqLineAxis& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    int kind;
};

// Among the points in the region, the one nearest the region's centre;
// on equal distances the first one stays.
class tqDoc::FindPointVisitor : public tqItemVisitor
{
public:
    explicit FindPointVisitor(const s_region& region);
    using tqItemVisitor::Visit;
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    s_region region;
    s_point centre;
    ZRReal best = -1;
};

// The first label whose first parent is the point item; later labels are
// not looked at.
class tqDoc::FindLabelForPointVisitor : public tqItemVisitor
{
public:
    explicit FindLabelForPointVisitor(const tqItemWeakPtr& point) : point(point) {}
    using tqItemVisitor::Visit;
    void Visit(tqLabel& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }
    bool IsFound() const { return foundFlag; }

private:
    tqItemWeakPtr point;
    tqItemWeakPtr found;
    bool foundFlag = false;
};

// Counts the points lying exactly on the given point (its own item
// included).
class tqDoc::GetEquivalentPointCountVisitor : public tqItemVisitor
{
public:
    GetEquivalentPointCountVisitor(tqDoc* document, const RefCountPtr& point)
        : document(document), point(point)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;
    int GetCount() const { return count; }

private:
    tqDoc* document;
    RefCountPtr point;
    int count = 0;
};

// Collects the points known to lie on both curves, in the order in which
// the second of their two incidences was met. A curve with itself
// collects nothing.
class tqDoc::FindEquivalentIntersectionVisitor : public tqItemAllIncidenceVisitor
{
public:
    FindEquivalentIntersectionVisitor(const RefCountPtr& first, const RefCountPtr& second);
    void OnIncidence(const RefCountPtr& point, const RefCountPtr& onObject) override;
    const std::vector<RefCountPtr>& GetPoints() const { return points; }

private:
    std::set<const RefCountObject*> onFirst;
    std::set<const RefCountObject*> onSecond;
    std::vector<RefCountPtr> points;
    RefCountPtr first;
    RefCountPtr second;
};

// The n-gon about the centre through the radius point (in this order),
// whatever its number of sides.
class tqDoc::FindEquivalentNgonVisitor : public tqItemVisitor
{
public:
    FindEquivalentNgonVisitor(const RefCountPtr& centre, const RefCountPtr& radiusPoint)
        : centre(centre), radiusPoint(radiusPoint)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqNgon& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    RefCountPtr centre;
    RefCountPtr radiusPoint;
};

// Collects the straight objects and circles the point is made to lie on
// by incidence items; the points that circles, segments, vectors and
// proportional points are drawn through do not count.
class tqDoc::FindLinesOrCirclesIncidentVisitor : public tqItemVisitor
{
public:
    explicit FindLinesOrCirclesIncidentVisitor(const RefCountPtr& point) : point(point) {}
    using tqItemVisitor::Visit;
    void Visit(tqIncidence& item, const tqItemWeakPtr& self) override;
    const std::vector<RefCountPtr>& GetCurves() const { return curves; }

private:
    std::vector<RefCountPtr> curves;
    RefCountPtr point;
};

// A locus of the traced object over the parameter (canonically equal) on
// the branch (-1 for none). For a circle-envelope branch, a locus of the
// other branch raises the other-branch flag instead.
class tqDoc::FindEquivalentLocusVisitor : public tqItemVisitor
{
public:
    FindEquivalentLocusVisitor(const RefCountPtr& traced, const SymScalar& parameter, int position)
        : traced(traced), parameter(parameter), position(position)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqLocus& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }
    bool HasOtherBranch() const { return otherBranch; }

private:
    tqItemWeakPtr found;
    RefCountPtr traced;
    SymScalar parameter;
    int position;
    bool otherBranch = false;
};

// A trace over the parameter (the same text) of exactly the listed items,
// in any order.
class tqDoc::FindEquivalentEnvelopeVisitor : public tqItemVisitor
{
public:
    FindEquivalentEnvelopeVisitor(const SymScalar& parameter, const std::vector<tqItemWeakPtr>& items)
        : parameter(parameter), items(items)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqEnvelope& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    SymScalar parameter;
    std::vector<tqItemWeakPtr> items;
};
