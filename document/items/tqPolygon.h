#pragma once

#include "document/items/tqItem.h"

#include <vector>

class s_region;
class tqDrawingContext;
class tqViewTransform;

// The item of a closed figure whose sides run between successive vertex
// points: straight sides, or pieces of a curve (arcs). Its engine object is
// a curvilinear polygon that keeps the sides; the item reads it at every
// query and caches nothing.
class tqPolygon : public tqItem
{
public:
    explicit tqPolygon(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 2; }
    int GetKind() const override { return 10; }
    int GetSecondaryKind() const override { return 10; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    // The mean of the vertices; false without a polygon or without vertices.
    bool GetPosition(s_point& position) const override;
    wxString GetTypeName() const override;

    // The outline in walking order for filling and hit testing: the
    // vertices, with every arc side replaced by the samples of its curve
    // inside the visible region. Without a set region, a drawing context or
    // a view transform every side is straight.
    void ComputeOutline(std::vector<s_point>& outline, const s_region& visible, tqDrawingContext* context,
                        tqViewTransform* transform) const;

private:
    RefCountPtr engineObject;
};
