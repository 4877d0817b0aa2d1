#pragma once

#include "render/images/base/tqItemTarget.h"

#include <memory>

// A part of a quantity that keeps its symbol's and its value text's
// selections apart: the symbol (sub-part 1) and the text (sub-part 2) are
// selected each on its own; any other sub-part stands for both.
template <class Item>
class tqQuantityPartTarget : public tqItemTarget
{
public:
    using tqItemTarget::tqItemTarget;

    bool IsSelected() const override
    {
        const tqItemPtr keep = item.lock();
        const Item* quantity = dynamic_cast<const Item*>(keep.get());
        if (!quantity)
            return false;
        if (subPart == 1)
            return quantity->IsMarkSelected();
        if (subPart == 2)
            return quantity->IsValueSelected();
        return quantity->IsMarkSelected() || quantity->IsValueSelected();
    }

    void SetSelected(bool on) override
    {
        const tqItemPtr keep = item.lock();
        Item* quantity = dynamic_cast<Item*>(keep.get());
        if (!quantity)
            return;
        if (subPart != 2)
            quantity->SetMarkSelected(on);
        if (subPart != 1)
            quantity->SetValueSelected(on);
    }
};

// A part whose text is edited in place: only the text, or the whole item,
// answers the request.
template <class PartTarget>
class tqQuantityTextTarget : public PartTarget
{
public:
    tqQuantityTextTarget(const tqItemWeakPtr& item, int subPart, std::shared_ptr<tqEditRequest> request)
        : PartTarget(item, subPart), request(std::move(request))
    {
    }

    std::shared_ptr<tqEditRequest> GetEditRequest(tqDoc*) override
    {
        return this->subPart == 2 || this->subPart == -1 ? request : nullptr;
    }

private:
    std::shared_ptr<tqEditRequest> request;
};
