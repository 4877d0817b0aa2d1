#pragma once

#include "document/items/tqAttachedItemBehavior.h"

#include <cstdint>
#include <map>
#include <memory>

// The placement of a spring-damper-actuator's labels: one ordinary
// behaviour per part (1 actuator, 2 damper, 3 spring), so that each part's
// label keeps its place while another part is worked on. Every request goes
// to the behaviour of the item's active part; an item of another class, or
// a part without a behaviour, is placed nowhere.
class tqSpringDamperActuatorAttachment : public tqAttachedItemBehavior
{
public:
    // Shares the part behaviours with this one.
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    void Move(tqAttachedItem& item, const s_vector& displacement) override;
    void OnNotify(tqAttachedItem& item) override;
    s_point GetAttachPoint(const tqAttachedItem& item, int which) override;
    void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) override;
    void Reset() override {}
    void Scale(ZRReal factor) override;
    // Each part's behaviour copies the other's of the same part.
    void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other) override;

    // The placement of one part, whatever the item's active part.
    s_point GetAttachPointForKind(const tqAttachedItem& item, int32_t kind, int which);
    void SetAttachPointForKind(const tqAttachedItem& item, const s_point& point, int32_t kind, int which);

    // The item's active part; -1 for an item of another class.
    static int32_t ElementKindOf(const tqAttachedItem& item);

protected:
    std::shared_ptr<tqAttachedItemBehavior> ForKind(int32_t kind) const;

    std::map<int32_t, std::shared_ptr<tqAttachedItemBehavior>> elements;
};

// Two-point placements between the two end points.
class tqSpringDamperActuatorLinearAttachment : public tqSpringDamperActuatorAttachment
{
public:
    tqSpringDamperActuatorLinearAttachment();
};

// Angle placements between the two lines.
class tqSpringDamperActuatorRotationalAttachment : public tqSpringDamperActuatorAttachment
{
public:
    tqSpringDamperActuatorRotationalAttachment();
};
