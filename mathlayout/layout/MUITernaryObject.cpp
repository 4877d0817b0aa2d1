#include "mathlayout/layout/MUITernaryObject.h"

#include "mathlayout/layout/MUIFunctional.h"

MUITernaryObject::MUITernaryObject(const RefCountPtr& first, const RefCountPtr& second,
                                   const RefCountPtr& third)
    : first(LayoutOrEmpty(first)), second(LayoutOrEmpty(second)), third(LayoutOrEmpty(third))
{
}

void MUITernaryObject::SetPosition(int size, int x, int y)
{
    PlaceAt(x, y);
    sizeLevel = size;
    FirstLayout().SetPosition(size, box.absX, box.absY);
    SecondLayout().SetPosition(size, box.absX, box.absY);
    ThirdLayout().SetPosition(size, box.absX, box.absY);
}

int MUITernaryObject::MoveCursor(MUICursor&, int, bool)
{
    return MUINotInside;
}

MUISelection MUITernaryObject::SelectionBetween(const MUICursor& a, const MUICursor& b)
{
    MUIObject* holder = ChildHolding(a);
    if (holder && holder == ChildHolding(b))
        return holder->SelectionBetween(a, b);
    return OwnSelection(a, b);
}

void MUITernaryObject::LeaveToEdge(MUICursor& cursor, int direction)
{
    if (ChildHolding(cursor))
        cursor = MUICursor{Self(), direction == MUILeft ? 0 : 1};
}

bool MUITernaryObject::ContainsCursor(const MUICursor& cursor) const
{
    return cursor.object.Get() == this || ChildHolding(cursor);
}

MUIObject* MUITernaryObject::ChildHolding(const MUICursor& cursor) const
{
    for (MUIObject* child : {&FirstLayout(), &SecondLayout(), &ThirdLayout()})
        if (child->ContainsCursor(cursor))
            return child;
    return nullptr;
}

MUICursor MUITernaryObject::HitTest(int x, int y)
{
    return HitTestAcross(FirstLayout(), SecondLayout(), x, y);
}

void MUITernaryObject::VisitChildren(MUIFunctional& functional)
{
    for (RefCountPtr* slot : {&first, &second, &third})
    {
        functional.Visit(*slot);
        *slot = LayoutOrEmpty(*slot);
    }
}
