#pragma once

#include "document/items/tqItem.h"

#include <memory>

class tqDoc;
class tqEditRequest;
class tqZoom;

// What a pick finds: one drawn sub-part of one item. It selects the part and
// starts its editing. It holds the item weakly, so a target of an item
// deleted since the pick stays valid and answers neutral values.
//
// GetEditRequest only answers: a caller may ask it merely to learn whether
// a part is editable, so it never opens a dialog and never records an undo
// step. Targets whose editing needs a dialog open it from Edit.
class tqItemTarget
{
public:
    tqItemTarget(const tqItemWeakPtr& item, int subPart) : item(item), subPart(subPart) {}
    virtual ~tqItemTarget() = default;

    // A plain click on the part; nothing here.
    virtual void OnClick(tqDoc* doc);
    // The item's selection; false once it is gone.
    virtual bool IsSelected() const;
    virtual void SetSelected(bool on);
    // Starts editing the part: GetEditRequest here.
    virtual std::shared_ptr<tqEditRequest> Edit(tqDoc* doc, tqZoom* zoom);
    // The part's in-place edit; empty when it has none.
    virtual std::shared_ptr<tqEditRequest> GetEditRequest(tqDoc* doc);
    // The item's kind code, 99 once it is gone; lower wins.
    virtual int GetPriority() const;
    // Whether activating a part without an editor of its own edits the
    // item's value instead.
    virtual bool EditsValueOnActivate() const;

    const tqItemWeakPtr& GetItem() const { return item; }
    int GetSubPart() const { return subPart; }

protected:
    tqItemWeakPtr item;
    // -1 when the target stands for the whole item.
    int subPart;
};

// A target that carries the in-place edit of its part, made when the image
// created the target.
class tqValueTarget : public tqItemTarget
{
public:
    tqValueTarget(const tqItemWeakPtr& item, int subPart, std::shared_ptr<tqEditRequest> request)
        : tqItemTarget(item, subPart), request(std::move(request))
    {
    }

    // The request made with the target.
    std::shared_ptr<tqEditRequest> GetEditRequest(tqDoc* doc) override;

    const std::shared_ptr<tqEditRequest>& GetRequest() const { return request; }

protected:
    std::shared_ptr<tqEditRequest> request;
};
