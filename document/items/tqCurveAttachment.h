#pragma once

#include "document/items/tqAttachedItemBehavior.h"

// Keeps a label at an offset from the point of its parent's curve at a
// stored curve parameter, so that it travels with the curve.
class tqCurveAttachment : public tqAttachedItemBehavior
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    // (0, 0) without a curve.
    s_point GetAttachPoint(const tqAttachedItem& item, int which) override;
    // Takes the nearest curve point's parameter and the offset from it;
    // nothing without a curve.
    void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) override;
    void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other) override;

    const s_vector& GetOffset() const { return offset; }
    ZRReal GetParameter() const { return parameter; }

private:
    s_vector offset{0, 0};
    ZRReal parameter{0};
};
