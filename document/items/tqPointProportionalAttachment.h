#pragma once

#include "document/items/tqAttachedItemBehavior.h"

#include <array>

// Places the value label of a proportional point beside the point: at a
// distance B from it and at an angle A from the path's direction there, on
// the side of the path the painter's reference points give. Until it is
// placed, the label sits at the painter's default distance.
class tqPointProportionalAttachment : public tqAttachedItemBehavior
{
public:
    // Four reference points: R0 at the point, R3 along the path from it, R1
    // on the side of the path that decides the sign of the angle.
    using Record = std::array<s_point, 4>;

    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    // (0, 0) for an item without a position.
    s_point GetAttachPoint(const tqAttachedItem& item, int which) override;
    // Nothing for an item without a position.
    void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) override;
    // Only the distance scales.
    void Scale(ZRReal factor) override;
    // Copies the angle and the distance of another such behaviour.
    void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other) override;

    ZRReal GetAngle() const { return angle; }
    void SetAngle(ZRReal value) { angle = value; }
    ZRReal GetDistance() const { return distance; }
    ZRReal GetDefaultDistance() const { return defaultDistance; }
    void SetDefaultDistance(ZRReal value) { defaultDistance = value; }
    Record& FirstRecord() { return first; }
    Record& SecondRecord() { return second; }

private:
    // The path's unit direction at the point, and whether the reference
    // side turns the angle the other way.
    void Frame(s_vector& direction, bool& mirrored) const;

    ZRReal angle{0};
    ZRReal distance{0};
    ZRReal defaultDistance{0};
    int32_t firstUse = 1;
    Record first{s_point(0, 0), s_point(0, 0), s_point(0, 0), s_point(0, 0)};
    Record second{s_point(0, 0), s_point(0, 0), s_point(0, 0), s_point(0, 0)};
};
