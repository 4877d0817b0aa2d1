#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"

#include <memory>
#include <set>

// The searches of the relation operations, run over the items in priority
// order before a relation item is made; the first match wins. Engine
// objects are compared by identity.

// A congruence group holding a segment between the same end points as the
// given segment, or a congruence annotation on a segment (not a vector)
// between them.
class tqDoc::FindEquivalentCongruenceVisitor : public tqItemVisitor
{
public:
    explicit FindEquivalentCongruenceVisitor(const RefCountPtr& segment) : segment(segment) {}
    using tqItemVisitor::Visit;
    void Visit(tqCongruenceConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCongruenceAnnotation& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    RefCountPtr segment;
};

// For a segment, as the congruence search over parallel groups and
// annotations; for any other straight object, a group or annotation on that
// very object.
class tqDoc::FindEquivalentParallelVisitor : public tqItemVisitor
{
public:
    explicit FindEquivalentParallelVisitor(const RefCountPtr& object) : object(object) {}
    using tqItemVisitor::Visit;
    void Visit(tqParallelConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqParallelAnnotation& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    bool Matches(const RefCountPtr& candidate) const;

    tqItemWeakPtr found;
    RefCountPtr object;
};

// A plain incidence of the two objects, or the circle made through the
// point (whose own incidence joins them).
class tqDoc::FindEquivalentIncidenceVisitor : public tqItemVisitor
{
public:
    FindEquivalentIncidenceVisitor(const RefCountPtr& a, const RefCountPtr& b) : a(a), b(b) {}
    using tqItemVisitor::Visit;
    void Visit(tqIncidence& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircle& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    RefCountPtr a;
    RefCountPtr b;
};

// A midpoint or a perpendicular bisector of the two points (either order)
// with the third object.
class tqDoc::FindEquivalentThreeObjectRelationVisitor : public tqItemVisitor
{
public:
    FindEquivalentThreeObjectRelationVisitor(bool midpoint, const RefCountPtr& a, const RefCountPtr& b,
                                             const RefCountPtr& c)
        : midpoint(midpoint), a(a), b(b), c(c)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqMidpointConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerpendicularBisectorConstraint& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    bool midpoint;
    RefCountPtr a;
    RefCountPtr b;
    RefCountPtr c;
};

class tqDoc::FindEquivalentTangencyVisitor : public tqItemVisitor
{
public:
    FindEquivalentTangencyVisitor(const RefCountPtr& a, const RefCountPtr& b) : a(a), b(b) {}
    using tqItemVisitor::Visit;
    void Visit(tqTangency& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    RefCountPtr a;
    RefCountPtr b;
};

// A perpendicular constraint or annotation of the two straight objects.
class tqDoc::FindEquivalentPerpendicularVisitor : public tqItemVisitor
{
public:
    FindEquivalentPerpendicularVisitor(const RefCountPtr& a, const RefCountPtr& b) : a(a), b(b) {}
    using tqItemVisitor::Visit;
    void Visit(tqPerpendicularConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerpendicularAnnotation& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    RefCountPtr a;
    RefCountPtr b;
};

// A proportional point of the point on the path.
class tqDoc::FindEquivalentPointProportionalVisitor : public tqItemVisitor
{
public:
    FindEquivalentPointProportionalVisitor(const RefCountPtr& point, const RefCountPtr& path)
        : point(point), path(path)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqPointProportional& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    RefCountPtr point;
    RefCountPtr path;
};

// The items that marks annotate, one set per kind of mark (congruence ticks,
// parallel arrows), ordered by the identity of the annotated item. Marks
// whose item is gone add nothing.
class tqDoc::GetAnnotationParentsVisitor : public tqItemVisitor
{
public:
    using tqItemVisitor::Visit;
    void Visit(tqCongruenceAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqParallelAnnotation& item, const tqItemWeakPtr& self) override;
    bool IsCongruenceAnnotated(const tqItemWeakPtr& item) const;
    bool IsParallelAnnotated(const tqItemWeakPtr& item) const;

private:
    using ItemSet = std::set<tqItemWeakPtr, std::owner_less<tqItemWeakPtr>>;
    static bool Holds(const ItemSet& set, const tqItemWeakPtr& item);

    ItemSet congruenceAnnotated;
    ItemSet parallelAnnotated;
};
