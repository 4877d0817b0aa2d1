#pragma once

#include "algebra/base/RefCountObject.h"
#include "document/items/tqAnnotation.h"
#include "document/items/tqItem.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"

#include <cstdint>
#include <memory>
#include <vector>

class gobject;
class tqLine;

// A point lying on a line, circle, conic, locus, envelope or function
// curve, held as the engine incidence (a plain incidence edge or a point on
// a curve) whose two ends are the point and the object, in either order.
class tqIncidence : public tqItem
{
public:
    explicit tqIncidence(const RefCountPtr& engineIncidence);

    // The end that is a point; empty unless both ends exist.
    RefCountPtr GetPointObject() const;
    // The other end; empty when both ends are points.
    RefCountPtr GetCurveObject() const;
    // A plain incidence edge between a and b, in either order; a point on a
    // curve never matches.
    bool JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const;
    // The point's position and its parameter on the curve; false without a
    // point.
    bool GetPointPosition(s_point& position, ZRReal& parameter) const;
    // The tangent of the object at the point, with a unit normal where the
    // object gives one; false (the line unchanged) for a point at a circle's
    // centre or an object without a tangent.
    virtual bool GetTangentLine(s_line& line) const;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 3; }
    int GetKind() const override { return 7; }
    // Drawn only while it or one of its items is selected.
    bool ShownWithSelectedParentOnly() const { return true; }
    RefCountPtr GetEngineObject() const override { return engineIncidence; }
    wxString GetTypeName() const override;
    int GetConstraintKind() const override { return 1; }
    // The items of the point and of the object, in this order.
    void GetParentItems(std::vector<tqItemWeakPtr>& parents, tqItem::ItemLookup& lookup) const;

private:
    bool Ends(gobject*& first, gobject*& second) const;

    RefCountPtr engineIncidence;
};

// An incidence the draw view makes on the fly to draw the symbol between an
// item and a selected one; its edge never enters the engine, and on a
// locus, envelope or function curve it draws with the tangent it was given.
class tqTempIncidence : public tqIncidence
{
public:
    tqTempIncidence(const RefCountPtr& engineIncidence, const s_line& tangent);

    bool GetTangentLine(s_line& line) const override;

private:
    s_line tangent;
};

// A straight object touching a circle, a conic or a curve, or two circles
// touching: a tangency edge (circles), an ellipse tangency (conics) or a
// curve tangent that ties the curve, its point of contact and the line.
class tqTangency : public tqItem
{
public:
    // What the image draws the symbol from.
    struct SymbolFrame
    {
        s_line tangentLine;
        s_line normalLine;
        s_point touchingPoint{0, 0};
        s_vector firstReference{0, 0};
        s_vector secondReference{0, 0};
    };

    tqTangency(const RefCountPtr& engineTangency, const tqItemWeakPtr& tangentPoint);

    // The engine tangency when it is of one of the three kinds, else null.
    gobject* GetTangencyObject() const;
    // The two related objects: the edge's ends, or the curve and the line of
    // a curve tangent.
    RefCountPtr GetFirstObject() const;
    RefCountPtr GetSecondObject() const;
    // The point of contact of a curve tangent; empty for the other kinds.
    RefCountPtr GetTangentPointObject() const;
    tqItemWeakPtr GetTangentPointItem() const { return tangentPoint; }
    bool JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const;
    void ComputeSymbolFrame(SymbolFrame& frame) const;

    // The two placement flags of the symbol as one value, first flag in the
    // low byte.
    uint16_t GetPlacement() const { return static_cast<uint16_t>(placement[0] | (placement[1] << 8)); }
    void SetPlacement(uint16_t value);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 3; }
    int GetKind() const override { return 7; }
    RefCountPtr GetEngineObject() const override { return engineTangency; }
    wxString GetTypeName() const override;
    int GetConstraintKind() const override { return 1; }
    void GetParentItems(std::vector<tqItemWeakPtr>& parents, tqItem::ItemLookup& lookup) const;

private:
    RefCountPtr Related(int index) const;

    RefCountPtr engineTangency;
    tqItemWeakPtr tangentPoint;
    uint8_t placement[2] = {1, 1};
};

// Two straight items at right angles, with the placement of the symbol.
class tqPerpendicular : public tqItem
{
public:
    tqPerpendicular(const tqItemWeakPtr& firstLine, const tqItemWeakPtr& secondLine);

    tqItemWeakPtr GetFirstLineRef() const { return firstLine; }
    tqItemWeakPtr GetSecondLineRef() const { return secondLine; }
    // The item when alive and a line item, else null.
    std::shared_ptr<tqLine> GetFirstLine() const;
    std::shared_ptr<tqLine> GetSecondLine() const;
    uint16_t GetPlacement() const { return static_cast<uint16_t>(placement[0] | (placement[1] << 8)); }
    void SetPlacement(uint16_t value);

    // The two line items in order.
    void GetParentItems(std::vector<tqItemWeakPtr>& parents) const;
    wxString GetTypeName() const override;

private:
    tqItemWeakPtr firstLine;
    tqItemWeakPtr secondLine;
    uint8_t placement[2] = {1, 1};
};

// Two straight objects held at a right angle by an engine angle constraint.
class tqPerpendicularConstraint : public tqPerpendicular
{
public:
    tqPerpendicularConstraint(const RefCountPtr& engineConstraint, const tqItemWeakPtr& firstLine,
                              const tqItemWeakPtr& secondLine);

    // An angle constraint between a and b in either order.
    bool JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 3; }
    int GetKind() const override { return 7; }
    RefCountPtr GetEngineObject() const override { return engineConstraint; }
    wxString GetTypeName() const override;
    int GetConstraintKind() const override { return 1; }

private:
    RefCountPtr engineConstraint;
};

// The right-angle symbol between two straight items, constraining nothing.
class tqPerpendicularAnnotation : public tqPerpendicular, public tqAnnotation
{
public:
    tqPerpendicularAnnotation(const tqItemWeakPtr& firstLine, const tqItemWeakPtr& secondLine);

    // Both line items alive and standing on a and b, in either order.
    bool JoinsObjects(const RefCountPtr& a, const RefCountPtr& b) const;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 25; }
    int GetKind() const override { return AnnotationKind; }
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool value) override;
    bool IsAnnotation() const override { return true; }
    wxString GetTypeName() const override;
    tqResult GetResult() const { return tqResult(); }

private:
    bool selected = false;
};

// A relation of three objects held by one engine relation: two end points
// and a third object (the midpoint, the bisecting line).
class tqThreeObjectRelation : public tqItem
{
public:
    tqThreeObjectRelation(const RefCountPtr& engineObject, int32_t engineKind);

    // The members when the engine object is of the expected kind, else empty.
    RefCountPtr GetEndObjectA() const;
    RefCountPtr GetEndObjectB() const;
    RefCountPtr GetThirdObject() const;
    // {A, B} equal to {a, b} in either order, and the third object equal to
    // c unless c is empty.
    bool JoinsObjects(const RefCountPtr& a, const RefCountPtr& b, const RefCountPtr& c) const;

    int GetCategory() const override { return 3; }
    int GetKind() const override { return 7; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    int GetConstraintKind() const override { return 1; }
    // The items of A, B and the third object.
    void GetParentItems(std::vector<tqItemWeakPtr>& parents, tqItem::ItemLookup& lookup) const;

private:
    RefCountPtr Member(int index) const;

    RefCountPtr engineObject;
    int32_t engineKind;
};

// The third point is the midpoint of the two others.
class tqMidpointConstraint : public tqThreeObjectRelation
{
public:
    explicit tqMidpointConstraint(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
};

// The line is the perpendicular bisector of the two points.
class tqPerpendicularBisectorConstraint : public tqThreeObjectRelation
{
public:
    explicit tqPerpendicularBisectorConstraint(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
};
