#pragma once

#include "mathlayout/layout/MUIObject.h"

// The base of the layouts around three children (sums and integrals). Its
// positions are 0 before it and 1 after it.
class MUITernaryObject : public MUIObject
{
public:
    const RefCountPtr& First() const { return first; }
    const RefCountPtr& Second() const { return second; }
    const RefCountPtr& Third() const { return third; }

    void SetPosition(int size, int x, int y) override;
    // The base walks no cursor: it answers that the cursor is not inside.
    int MoveCursor(MUICursor& cursor, int direction, bool flag) override;
    MUISelection SelectionBetween(const MUICursor& a, const MUICursor& b) override;
    void LeaveToEdge(MUICursor& cursor, int direction) override;
    bool ContainsCursor(const MUICursor& cursor) const override;
    // Over the first two children, as a two-child layout does.
    MUICursor HitTest(int x, int y) override;
    void VisitChildren(MUIFunctional& functional) override;

protected:
    MUITernaryObject(const RefCountPtr& first, const RefCountPtr& second, const RefCountPtr& third);

    MUIObject& FirstLayout() const { return LayoutOf(first); }
    MUIObject& SecondLayout() const { return LayoutOf(second); }
    MUIObject& ThirdLayout() const { return LayoutOf(third); }
    void SetThird(const RefCountPtr& layout) { third = LayoutOrEmpty(layout); }
    // The child holding the cursor, or null.
    MUIObject* ChildHolding(const MUICursor& cursor) const;

private:
    RefCountPtr first;
    RefCountPtr second;
    RefCountPtr third;
};
