#pragma once

#include "mathlayout/layout/MUIObject.h"

// The base of the layouts around two children (fractions and scripts). Its
// positions are 0 before it and 1 after it; the cursor walks from the first
// child into the second.
class MUIBinaryObject : public MUIObject
{
public:
    const RefCountPtr& First() const { return first; }
    const RefCountPtr& Second() const { return second; }

    void SetPosition(int size, int x, int y) override;
    int MoveCursor(MUICursor& cursor, int direction, bool flag) override;
    MUISelection SelectionBetween(const MUICursor& a, const MUICursor& b) override;
    void LeaveToEdge(MUICursor& cursor, int direction) override;
    bool ContainsCursor(const MUICursor& cursor) const override;
    MUICursor HitTest(int x, int y) override;
    void VisitChildren(MUIFunctional& functional) override;

protected:
    MUIBinaryObject(const RefCountPtr& first, const RefCountPtr& second);

    MUIObject& FirstLayout() const { return LayoutOf(first); }
    MUIObject& SecondLayout() const { return LayoutOf(second); }

    // Where a cursor entering from outside lands: from the left (position 0
    // moving right) or from the right (position 1 moving left).
    virtual MUICursor EnterFromLeft();
    virtual MUICursor EnterFromRight();
    // Moves a cursor at the edge of the first or the second child out of it;
    // answers as MoveCursor does.
    virtual int LeaveFirst(MUICursor& cursor, int direction);
    virtual int LeaveSecond(MUICursor& cursor, int direction);

private:
    RefCountPtr first;
    RefCountPtr second;
};
