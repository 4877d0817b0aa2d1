#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/engine/SymCountedObject.h"
#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gngon.h"
#include "geometry/values/SymPoint.h"

#include <vector>

class EngineFacade;

// A regular n-gon of the exact figure. Its number of vertices n is an exact
// scalar that may hold the document's variables; then only the vertices
// first .. last are drawn as points, no closing side joins them, and the
// area and perimeter account for the missing sides by formula.
class SymGNgon : public gngon, public SymGeomObj, public SymCountedObject
{
public:
    // The integer count is the floor of n's value; vertex 0 alone is
    // explicit and vertex 1 is the highest one made so far.
    SymGNgon(SymGeometryFormulas* context, gobject* centre, gobject* first_vertex, const SymScalar& n);
    SymGNgon(SymGeometryFormulas* context, gobject* centre, gobject* first_vertex, const SymScalar& n,
             int32_t created, int32_t last, bool closed);

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    bool is_valid_index(int32_t k) const override { return first <= k && k <= last; }
    // A deleted n-gon takes its vertex points with it, and with them the
    // sides between them.
    bool propagate_delete_mark_from_edges() override;
    // The n-gon on the images of the centre and the first vertex, with the
    // same n; the one the graph holds there already, else a new one whose
    // vertex points and sides the facade of the listener's record adds. No
    // image edges bind it: it is constructed like any n-gon.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    // A selected n-gon moves its vertex points and its sides with the
    // selection.
    void select_parts() override;

    // The explicit vertices.
    void GetExplicitRange(int32_t& first_index, int32_t& last_index) const;
    // False for a fixed n; else true with the explicit range.
    bool OpenRange(int32_t& first_index, int32_t& last_index) const;
    // A side between the two explicit vertices stands for the missing ones.
    bool IsRemainderPair(int32_t p, int32_t q) const;
    // Entry k - first is the vertex point of index k, or null, for k up to
    // the highest index made.
    std::vector<gobject*> VertexPointTable() const;

    // Vertex numbering: a negative index counts back from n.
    SymScalar NormalizeIndex(int32_t k) const;
    SymScalar NormalizeExactIndex(const SymScalar& k) const;
    // The first vertex turned clockwise by 2 pi k' / n about the centre.
    SymPoint VertexAt(const SymScalar& k) const;

    // The measures.
    SymScalar Circumradius() const;
    // 2 R sin(pi / n).
    SymScalar SideLength() const;
    SymScalar Area() const;
    SymScalar Perimeter() const;
    // What a side from explicit vertex p (point a) to explicit vertex q
    // (point b) stands for: the n - |q - p| sides it replaces, and their
    // area term, which with the two radii through the centre closes the
    // boundary.
    SymScalar RemainderPerimeter(gobject* a, gobject* b, int32_t p, int32_t q) const;
    SymScalar RemainderArea(gobject* a, gobject* b, int32_t p, int32_t q) const;
    // Records the exact side length between consecutive vertex points, and
    // for a fixed n the closing side, for the measures to reuse.
    void RecordSideLengths();

    // Counting.
    int32_t ExplicitPointCount() const override { return last - first + 1; }
    SymScalar CountExpression() const override { return n; }
    void SetCountFromValue(const ZRReal& value) override;
    void SetCount(const SymScalar& count) override;
    void AdjustToCount(EngineFacade& facade) override;
    // The facade made vertex points up to the index: it is both the last
    // explicit index and the highest one made.
    void SetCreatedRange(int32_t to);

    const SymScalar& Count() const { return n; }
    int32_t Created() const { return created; }
    bool IsClosed() const { return closed; }
    // Whether n is a fixed number rather than an expression in variables.
    bool HasFixedCount() const;

private:
    void AddClosingSegment(EngineFacade& facade);
    void RemoveClosingSegment(EngineFacade& facade);
    void RemoveVerticesBeyondLast(EngineFacade& facade);
    void ExtendVertices(EngineFacade& facade, int32_t to);

    SymScalar n;
    int32_t first = 0;
    int32_t last = 0;
    int32_t created = 1;
    bool closed = false;
};

// Walks the geometry an n-gon carries: its vertex points in index order,
// then the side between each two consecutive ones, then the side from
// vertex 0 to the highest vertex made when there is one.
class SymGNgonDependentGeometryVisitor
{
public:
    virtual ~SymGNgonDependentGeometryVisitor() = default;
    virtual void Visit(gobject& object) = 0;
    void Walk(const SymGNgon& ngon);
};

// Gives every object walked that is not selected itself the
// moves-with-selection bit.
class SymGNgon_set_implied_selections_visitor : public SymGNgonDependentGeometryVisitor
{
public:
    void Visit(gobject& object) override;
};
