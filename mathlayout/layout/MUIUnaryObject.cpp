#include "mathlayout/layout/MUIUnaryObject.h"

#include "mathlayout/layout/MUIFunctional.h"

MUIUnaryObject::MUIUnaryObject(const RefCountPtr& child) : child(LayoutOrEmpty(child)) {}

void MUIUnaryObject::SetPosition(int size, int x, int y)
{
    PlaceAt(x, y);
    sizeLevel = size;
    ChildLayout().SetPosition(size, x + box.x, y + box.y);
}

int MUIUnaryObject::MoveCursor(MUICursor& cursor, int direction, bool flag)
{
    if (cursor.object.Get() == this)
    {
        if (cursor.position == 0 && direction == MUIRight)
            cursor = MUICursor{child, 0};
        else if (cursor.position == 1 && direction == MUILeft)
            cursor = MUICursor{child, ChildLayout().Length()};
        else
            return cursor.position == 0 || cursor.position == 1 ? MUIAtEdge : MUINotInside;
        return MUIMoved;
    }
    const int answer = ChildLayout().MoveCursor(cursor, direction, flag);
    if (answer != MUIAtEdge)
        return answer == MUIMoved ? MUIMoved : MUINotInside;
    if (direction == MUILeft || direction == MUIRight)
    {
        cursor = MUICursor{Self(), direction == MUILeft ? 0 : 1};
        return MUIMoved;
    }
    return MUIAtEdge;
}

MUISelection MUIUnaryObject::SelectionBetween(const MUICursor& a, const MUICursor& b)
{
    if (ChildLayout().ContainsCursor(a) && ChildLayout().ContainsCursor(b))
        return ChildLayout().SelectionBetween(a, b);
    return OwnSelection(a, b);
}

void MUIUnaryObject::LeaveToEdge(MUICursor& cursor, int direction)
{
    if (ChildLayout().ContainsCursor(cursor))
        cursor = MUICursor{Self(), direction == MUILeft ? 0 : 1};
}

bool MUIUnaryObject::ContainsCursor(const MUICursor& cursor) const
{
    return cursor.object.Get() == this || ChildLayout().ContainsCursor(cursor);
}

MUICursor MUIUnaryObject::HitTest(int x, int y)
{
    const MUIBox& inner = ChildLayout().box;
    if (x < inner.absX)
        return MUICursor{Self(), 0};
    if (x < inner.absX + inner.width)
        return ChildLayout().HitTest(x, y);
    return MUICursor{Self(), 1};
}

void MUIUnaryObject::VisitChildren(MUIFunctional& functional)
{
    functional.Visit(child);
    child = LayoutOrEmpty(child);
}
