#pragma once

#include "mathlayout/layout/MUIObject.h"

// The base of the layouts around one child (roots and fences). Its positions
// are 0 before it and 1 after it; the cursor enters the child from either side.
class MUIUnaryObject : public MUIObject
{
public:
    const RefCountPtr& Child() const { return child; }

    void SetPosition(int size, int x, int y) override;
    int MoveCursor(MUICursor& cursor, int direction, bool flag) override;
    MUISelection SelectionBetween(const MUICursor& a, const MUICursor& b) override;
    void LeaveToEdge(MUICursor& cursor, int direction) override;
    bool ContainsCursor(const MUICursor& cursor) const override;
    MUICursor HitTest(int x, int y) override;
    void VisitChildren(MUIFunctional& functional) override;

protected:
    explicit MUIUnaryObject(const RefCountPtr& child);

    MUIObject& ChildLayout() const { return LayoutOf(child); }

private:
    RefCountPtr child;
};
