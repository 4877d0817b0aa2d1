#pragma once

#include "document/items/quantities/tqQuantity.h"
#include "document/items/quantities/tqQuantityRoles.h"
#include "geometry/solver/graph_kind.h"

class tqLine;

// The slope (kind 0, dy/dx) or the direction (kind 1, the polar angle) of a
// line, one quantity in two kinds. Its items hang on the line and show their
// label on an arc about a vertex on the line: beside it for a slope, about
// the angle's bisector for a direction. A direction is an angle value.
class tqDirection : public tqRememberedSelection<tqQuantity>
{
public:
    static constexpr int Slope = 0;
    static constexpr int Direction = 1;

    tqDirection(const tqItemWeakPtr& line, int kind);

    // Adds decimal digits and the hide-symbol flag.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    // "slope" for kind 0, "direction" for any other.
    wxString GetTypeName() const override;
    bool HasAngleValue() const override { return kind == Direction; }
    // A drag of the item alone: with its raw selection the whole item moves;
    // with only the user's selection left the label slides along its arc.
    void MoveFromTo(const s_point& from, const s_point& to, int count) override;
    // The end of a drag of the item alone places it again while it is
    // selected.
    void OnNotify(int count) override;

    int GetDirectionKind() const { return kind; }
    // Empty when the line is gone.
    RefCountPtr GetLineEngineObject() const;
    // The line is alive and its engine object is the given one.
    bool JoinsLine(const RefCountPtr& line) const;
    // Where the label sits along its arc; 0 without the line's placement.
    ZRReal GetAngleSlide() const;
    void SetAngleSlide(ZRReal slide);
    // Moves the label by the difference between its place and the point.
    void MoveLabelTo(const s_point& point);
    // The vertex and the two ends of the arc drawn at the placement's arc
    // radius; false without the line's placement.
    bool GetRayGeometry(s_point& vertex, s_point& first, s_point& second) const;
    // The line's slope y / x (infinite for a vertical line) or its polar
    // angle in [0, 2 pi); false without a line or for another kind.
    bool GetLineDirectionValue(ZRReal& value) const;

private:
    int kind;
};

// A slope or direction imposed on a line through a direction edge.
class tqDirectionConstraint : public tqQuantityConstraint<tqDirection, graph_kind::gdirection>
{
public:
    tqDirectionConstraint(const RefCountPtr& edge, const tqItemWeakPtr& line, int kind,
                          const tqValueObjectPtr& value);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    void SetRawSelection(bool on) override { tqItem::SetSelected(on); }
    bool GetRawSelection() const override { return tqItem::IsSelected(); }
};

// What a new slope or direction measure is made from: a measure's record
// with the line as its first item, and the kind.
struct tqDirectionMeasureRecord : tqQuantityMeasureRecord
{
    int kind = tqDirection::Slope;
};

// The exact slope or direction of a line; in real mode as drawn.
class tqDirectionMeasure : public tqQuantityMeasure<tqDirection>
{
public:
    explicit tqDirectionMeasure(const tqDirectionMeasureRecord& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    bool IsSelected() const override { return tqDirection::IsSelected(); }
    bool SetSelected(bool on) override { return tqDirection::SetSelected(on); }
    void SetRawSelection(bool on) override { tqQuantityMeasure::SetSelected(on); }
    bool GetRawSelection() const override { return tqQuantityMeasure::IsSelected(); }
    // GetLineDirectionValue; 0 without one.
    ZRReal GetNumericValue() const override;

protected:
    bool MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value) override;
};

// A slope or direction label typed by the user.
class tqDirectionAnnotation : public tqQuantityAnnotation<tqDirection>
{
public:
    tqDirectionAnnotation(const tqItemWeakPtr& line, int kind, const RefCountPtr& labelObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    bool IsSelected() const override { return tqDirection::IsSelected(); }
    bool SetSelected(bool on) override { return tqDirection::SetSelected(on); }
    void SetRawSelection(bool on) override { tqQuantityAnnotation::SetSelected(on); }
    bool GetRawSelection() const override { return tqQuantityAnnotation::IsSelected(); }
};
