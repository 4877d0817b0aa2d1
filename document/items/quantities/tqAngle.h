#pragma once

#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqQuantity.h"
#include "document/items/quantities/tqQuantityRoles.h"
#include "document/items/tqLineLineAngleAttachment.h"
#include "geometry/solver/graph_kind.h"

#include <cmath>

class tqLine;

// The angle between two lines, one of the four they make (the quadrant).
// Its items hang on the two lines; the label sits on an arc about the
// vertex, and a label dragged well into another of the four angles proposes
// that quadrant, applied when the drag ends. The value is an angle: kept and
// shown in degrees (form 1) while the engine takes radians.
class tqAngle : public tqRememberedSelection<tqQuantity>
{
public:
    // The two ray directions of the measured angle and its vertex.
    struct Arc
    {
        s_vector ray1{0, 0};
        s_vector ray2{0, 0};
        s_point vertex{0, 0};
    };

    tqAngle(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first, const tqItemWeakPtr& second);

    // Adds decimal digits, the hide-symbol flag and the arrowheads' switch.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    wxString GetTypeName() const override;
    bool HasAngleValue() const override { return true; }
    // A drag of the item alone: with its raw selection the whole item moves;
    // with only the user's selection left the label is dragged about the
    // vertex. Dragged with other items it follows its lines.
    void MoveFromTo(const s_point& from, const s_point& to, int count) override;
    // The end of a drag of the item alone: a label dragged into another of
    // the four angles proposes that quadrant; then the item is placed again.
    void OnNotify(int count) override;

    // Whether the constraint's edge means the item's quadrant; false here.
    virtual bool MatchesEdgeOrientation() const { return false; }
    // Another of the four angles; the label keeps its place relative to it.
    virtual void SetQuadrant(const bzAngleQuadrant& quadrant);
    // The measure's result goes stale; nothing here. Answers whether it did.
    virtual bool InvalidateResult() { return false; }

    // The behaviour's quadrant; (true, true) without one.
    bzAngleQuadrant GetQuadrant() const;
    // The quadrant seen from the pair (p, q): its two flags exchanged when p
    // is the second line's object and q the first's.
    bzAngleQuadrant GetQuadrantFor(const RefCountPtr& p, const RefCountPtr& q) const;
    // Both lines are alive with engine objects, and these are p and q in
    // either order.
    bool JoinsLines(const RefCountPtr& p, const RefCountPtr& q) const;
    // The same lines and, seen from (p, q), the same quadrant.
    bool IsEquivalentAngle(const bzAngleQuadrant& quadrant, const RefCountPtr& p, const RefCountPtr& q) const;
    // The parent at the index when it is a line; empty otherwise.
    std::shared_ptr<tqLine> GetLineParent(int index) const;
    RefCountPtr GetLineEngineObject(int index) const;
    // True without a behaviour.
    bool GetOrientation() const;
    void SetOrientation(bool orientation);
    void SetArcRadius(ZRReal radius);
    // The label's place about the vertex as the attachment keeps it: its
    // angle from the bisector and its radius beyond the clearance. False
    // without an angle attachment.
    bool GetLabelPlace(ZRReal& angleOffset, ZRReal& radius) const;
    // The place given back exactly, the extra radius cleared as placing the
    // label at a point clears it; nothing without an angle attachment.
    void SetLabelPlace(ZRReal angleOffset, ZRReal radius);

    // Mode 0: the current angle; mode 1: turned by the pending label angle;
    // mode 2: the quadrant the pending label angle points into. False when
    // the lines give no angle.
    bool GetArc(Arc& arc, int mode) const;
    // The counter-clockwise angle from the first ray to the second.
    bool GetNumericAngle(ZRReal& value) const;
    bool GetLinesIntersection(s_point& point) const;

    bool GetPendingQuadrant(bzAngleQuadrant& quadrant) const;
    void SetPendingQuadrant(const bzAngleQuadrant& quadrant);
    // With apply, the pending quadrant becomes current (the label does not
    // turn) and the result goes stale; the pending flag is cleared always.
    bool ApplyPendingQuadrant(bool apply);
    // Consumes the pending label angle: a label dragged more than a quarter
    // of a right angle away from the bisector proposes the quadrant whose
    // bisector is nearest to it.
    void CheckQuadrantFromLabel();
    // A drag of the label from one point to another: the label's distance
    // from the vertex and the turn about it.
    void DragLabel(const s_point& from, const s_point& to);
    ZRReal GetPendingLabelAngle() const { return pendingLabelAngle; }
    // A label dragged about the vertex turns the legs it would be drawn
    // with: the image shows the turned mark beside the current one.
    bool HasOffsetAngle() const { return std::fabs(pendingLabelAngle.Value()) >= 1e-8; }
    // A mark the item's image keeps on the item; false until the image sets
    // it.
    bool GetImageFlag() const { return imageFlag; }
    void SetImageFlag(bool on) { imageFlag = on; }
    ZRReal GetLabelDistance() const { return labelDistance; }
    bool IsLabelDistanceSet() const { return labelDistanceSet; }
    void SetLabelDistance(ZRReal distance);

    // Each ray of the quadrant runs along a part of its line item that
    // exists from the vertex.
    static bool QuadrantFitsLines(const tqLine& first, const tqLine& second, const s_point& vertex,
                                  const bzAngleQuadrant& quadrant);
    // How far the point lies from the quadrant's bisector, seen from the
    // vertex, plus a half turn when the quadrant does not fit the lines; 2 pi
    // without an angle.
    void AngularDistanceToQuadrant(ZRReal& value, const tqLine& first, const tqLine& second,
                                   const bzAngleQuadrant& quadrant, const s_point& point) const;

protected:
    tqLineLineAngleAttachment* Attachment() const;
    // The quadrant nearest to a label at the angle t from the current
    // bisector, with t reduced to the new bisector.
    bzAngleQuadrant NearestQuadrant(const tqLineLineAngleAttachment::AngleFrame& frame, ZRReal& t) const;
    // The sides of the two engine lines on which the quadrant's angle opens;
    // false when a line or its engine object is missing.
    bool ComputeLineSigns(int& first, int& second) const;

private:
    ZRReal pendingLabelAngle{0};
    bool imageFlag = false;
    bzAngleQuadrant pendingQuadrant;
    bool pendingSet = false;
    ZRReal labelDistance{0};
    bool labelDistanceSet = false;
};

// An angle imposed on two lines through an angle edge.
class tqAngleConstraint : public tqQuantityConstraint<tqAngle, graph_kind::gangle>
{
public:
    tqAngleConstraint(const bzAngleQuadrant& quadrant, const RefCountPtr& edge, const tqItemWeakPtr& first,
                      const tqItemWeakPtr& second, const tqValueObjectPtr& value);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    void SetRawSelection(bool on) override;
    bool GetRawSelection() const override;
    // The edge's orientation bits are those the item's quadrant gives; false
    // for parallel lines or an edge not between two lines.
    bool MatchesEdgeOrientation() const override;
    // Gives the edge the orientation bits of the quadrant, so that its value
    // holds for that angle of the two lines; false, nothing changed, where
    // MatchesEdgeOrientation cannot answer.
    bool OrientEdge(const bzAngleQuadrant& quadrant);

private:
    // The orientation bits of an angle edge on the item's two lines that
    // opens into the quadrant; false for parallel lines or an edge not
    // between two lines.
    bool EdgeOrientationFor(const bzAngleQuadrant& quadrant, bool& halfTurn, bool& counterclockwise) const;
};

// What a new angle measure is made from: a measure's record with its lines
// as the two items, and the quadrant.
struct tqAngleMeasureRecord : tqQuantityMeasureRecord
{
    bzAngleQuadrant quadrant;
};

// The exact angle between two lines; in real mode the angle as drawn.
class tqAngleMeasure : public tqQuantityMeasure<tqAngle>
{
public:
    explicit tqAngleMeasure(const tqAngleMeasureRecord& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    bool IsSelected() const override { return tqAngle::IsSelected(); }
    bool SetSelected(bool on) override { return tqAngle::SetSelected(on); }
    void SetRawSelection(bool on) override { tqQuantityMeasure::SetSelected(on); }
    bool GetRawSelection() const override { return tqQuantityMeasure::IsSelected(); }
    bool InvalidateResult() override;
    // The drawn angle; 0 without one.
    ZRReal GetNumericValue() const override;
    // Also when the lines turned against the sides the result was built for.
    bool NeedsEvaluation() override;
    // The lines turned against the sides the exact result was built for.
    bool LineSignsChanged() const;
    // The sides of the two lines kept with the result: 1, -1 or 0.
    void GetLineSides(int& first, int& second) const
    {
        first = firstSign;
        second = secondSign;
    }
    void SetLineSides(int first, int second)
    {
        firstSign = first;
        secondSign = second;
    }
    // New variable values changed what the measure measures: its lines
    // turned against the sides its exact result was built for.
    bool OnVariableValueChanged() override { return LineSignsChanged(); }

protected:
    bool MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value) override;

private:
    int firstSign = 0;
    int secondSign = 0;
};

// An angle label typed by the user. A new one takes the tick count, the
// congruence style and the arrowheads the user gave the last one.
class tqAngleAnnotation : public tqQuantityAnnotation<tqAngle>
{
public:
    tqAngleAnnotation(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                      const tqItemWeakPtr& second, const RefCountPtr& labelObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // Also adds the tick count and the congruence style.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    bool IsSelected() const override { return tqAngle::IsSelected(); }
    bool SetSelected(bool on) override { return tqAngle::SetSelected(on); }
    void SetRawSelection(bool on) override { tqQuantityAnnotation::SetSelected(on); }
    bool GetRawSelection() const override { return tqQuantityAnnotation::IsSelected(); }
    // Remembers the tick count, congruence style and arrowheads for the
    // next new angle annotation of this run.
    void RememberStyle(const tqDisplayProperties& properties) override;

    // The style new angle annotations start with: 1 tick, congruence style
    // 0, arrowheads on until the user styles one.
    static void ForgetRememberedStyle();
};

// One line bisecting the angle of two others: a relation without a value.
class tqAngleBisectorConstraint : public tqItem
{
public:
    explicit tqAngleBisectorConstraint(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 3; }
    int GetKind() const override { return 7; }
    wxString GetTypeName() const override;
    int GetConstraintKind() const override { return 1; }
    RefCountPtr GetEngineObject() const override { return engineObject; }

    // Empty unless the engine object is an angle bisector.
    RefCountPtr GetSideLine1() const;
    RefCountPtr GetSideLine2() const;
    RefCountPtr GetBisectorLine() const;
    // The angle the bisector halves; (true, true) without one.
    bzAngleQuadrant GetQuadrant() const;
    // An angle bisector of p and q in either order, and of r when given.
    bool JoinsLines(const RefCountPtr& p, const RefCountPtr& q, const RefCountPtr& r) const;
    // The same lines, and the quadrant or its vertical opposite, which has
    // the same bisector.
    bool IsEquivalentBisector(const RefCountPtr& p, const RefCountPtr& q, const bzAngleQuadrant& quadrant,
                              const RefCountPtr& r) const;
    // The items of the two side lines, in this order.
    void GetParentItems(std::vector<tqItemWeakPtr>& parents, tqItem::ItemLookup& lookup) const;

private:
    RefCountPtr Member(int index) const;

    RefCountPtr engineObject;
};
