#pragma once

#include "document/items/bzAngleQuadrant.h"
#include "document/items/tqAttachedItemBehavior.h"
#include "numeric/s_line.h"

// Places an angle's label on an arc about the angle's vertex, in polar
// coordinates about it: an angle A from the bisector of the chosen one of
// the four angles between two line parents, and a radius B. In
// constant-clearance mode the radius is chosen so that the label's box keeps
// the clearance C from the vertex.
class tqLineLineAngleAttachment : public tqAttachedItemBehavior
{
public:
    // The two lines, the quadrant's rays in counter-clockwise order, the
    // bisector's polar angle and the lines' meeting point.
    struct AngleFrame
    {
        s_line line0;
        s_line line1;
        s_vector ray1{0, 0};
        s_vector ray2{0, 0};
        ZRReal bisectorAngle{0};
        s_point vertex{0, 0};
    };

    explicit tqLineLineAngleAttachment(const bzAngleQuadrant& quadrant);

    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    // The clamp is off while the item is dragged and on again at the end.
    void Move(tqAttachedItem& item, const s_vector& displacement) override;
    void OnNotify(tqAttachedItem& item) override;
    // (0, 0) without a frame.
    s_point GetAttachPoint(const tqAttachedItem& item, int which) override;
    // Nothing without a frame.
    void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) override;
    // B and C scale; the angles do not.
    void Scale(ZRReal factor) override;
    // Copies A, B and the quadrant of an angle attachment.
    void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other) override;

    // The frame of two line parents for the stored quadrant; false when
    // either is not a line or the lines do not meet.
    virtual bool GetAngleFrame(const tqAttachedItem& item, AngleFrame& frame) const;
    // The same for another of the four angles.
    bool GetAngleFrameFor(const tqAttachedItem& item, const bzAngleQuadrant& other, AngleFrame& frame) const;

    // Another of the four angles; with keepPlace A changes so that the
    // label keeps its direction.
    void SetQuadrant(const s_line& first, const s_line& second, const bzAngleQuadrant& newQuadrant,
                     bool keepPlace);

    ZRReal GetAngleOffset() const { return angleOffset; }
    void SetAngleOffset(ZRReal value) { angleOffset = value; }
    ZRReal GetRadius() const { return radius; }
    void SetRadius(ZRReal value) { radius = value; }
    const bzAngleQuadrant& GetQuadrant() const { return quadrant; }
    ZRReal GetClearance() const { return clearance; }
    void SetClearance(ZRReal value) { clearance = value; }
    bool GetClamp() const { return clamp; }
    void SetClamp(bool value) { clamp = value; }
    bool GetInner() const { return inner; }
    void SetInner(bool value) { inner = value; }
    ZRReal GetExtraRadius() const { return extraRadius; }
    void SetExtraRadius(ZRReal value) { extraRadius = value; }
    // True: the angle runs counter-clockwise from the first ray to the
    // second; false: the rays are taken in the other order.
    bool GetOrientation() const { return orientation; }
    void SetOrientation(bool value) { orientation = value; }
    // The radius of the arc the item's image last drew.
    ZRReal GetArcRadius() const { return arcRadius; }
    void SetArcRadius(ZRReal value) { arcRadius = value; }

protected:
    // The distance between the vertex and the radius B: the box clearance in
    // constant-clearance mode for the displayed position, else 1e-4 (0 when
    // setting a point nearer than that to the vertex).
    ZRReal ExtraDistance(const tqAttachedItem& item, const AngleFrame& frame, int which, bool setting,
                         ZRReal distance) const;
    // The label at the polar angle and the radius beyond the extra distance.
    static s_point PointAt(const AngleFrame& frame, ZRReal direction, ZRReal distance);
    // Replaces a negative radius by 0 when the clamp is set.
    void ClampRadius();

    ZRReal angleOffset{0};
    ZRReal radius{0};
    bzAngleQuadrant quadrant;
    ZRReal clearance{0};
    bool clamp = true;
    bool inner = true;
    ZRReal extraRadius{0};
    bool orientation = true;
    ZRReal arcRadius{0};
};

// The extra distance from the vertex to the reference point of a label box
// of the given extent placed at the angle A from the frame's bisector, so
// that the box keeps the clearance from the vertex.
ZRReal AngleClearance(ZRReal clearance, ZRReal angleOffset, const s_vector& extent,
                      const tqLineLineAngleAttachment::AngleFrame& frame);
