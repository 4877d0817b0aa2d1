#pragma once

#include "numeric/s_vector.h"

#include <memory>

class tqAttachedItem;

// Where an attached item sits relative to its parents, kept as parameters
// relative to them (an offset, a side, a distance), so that the item
// follows its parents and a drag changes only the parameters. Every
// SetAttachPoint chooses parameters from which GetAttachPoint gives the same
// point back, so that a drag through Move lands where the pointer is.
class tqAttachedItemBehavior
{
public:
    virtual ~tqAttachedItemBehavior();

    // A new behaviour of the same class with the same parameters.
    virtual std::shared_ptr<tqAttachedItemBehavior> Clone() const = 0;
    // Adds the displacement to the attach point.
    virtual void Move(tqAttachedItem& item, const s_vector& displacement);
    // A drag of the item alone has ended.
    virtual void OnNotify(tqAttachedItem& item);
    // which 0: the displayed position; 1: the same without the clearance
    // correction.
    virtual s_point GetAttachPoint(const tqAttachedItem& item, int which) = 0;
    virtual void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) = 0;
    // Called once after a new item's first placement.
    virtual void Reset();
    // Multiplies the model-space lengths among the parameters.
    virtual void Scale(ZRReal factor);
    // Copies the parameters of a behaviour of the same class.
    virtual void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other);
};
