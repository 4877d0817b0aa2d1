#pragma once

#include "document/items/tqPointAttachment.h"

// Keeps the label of a function's equation at an offset from the curve
// point at a stored parameter. Where the curve has no finite point there,
// the label stays by the curve point nearest to where it last was.
class tqFunctionEquationMeasureAttachment : public tqPointAttachment
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    // (0, 0) unless the first parent stands for a curve.
    s_point GetAttachPoint(const tqAttachedItem& item, int which) override;
    // Only the displayed position, and only on a curve; the parameter stays.
    void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) override;

    void SetParameter(ZRReal value) { parameter = value; }
    ZRReal GetParameter() const { return parameter; }

private:
    // The curve point the label hangs on; false without a curve.
    bool FindBasePoint(const tqAttachedItem& item, s_point& base);

    ZRReal parameter{0};
    s_point lastCurvePoint{0, 0};
};
