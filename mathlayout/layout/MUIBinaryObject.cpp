#include "mathlayout/layout/MUIBinaryObject.h"

#include "mathlayout/layout/MUIFunctional.h"

MUIBinaryObject::MUIBinaryObject(const RefCountPtr& first, const RefCountPtr& second)
    : first(LayoutOrEmpty(first)), second(LayoutOrEmpty(second))
{
}

void MUIBinaryObject::SetPosition(int size, int x, int y)
{
    PlaceAt(x, y);
    sizeLevel = size;
    FirstLayout().SetPosition(size, box.absX, box.absY);
    SecondLayout().SetPosition(size, box.absX, box.absY);
}

int MUIBinaryObject::MoveCursor(MUICursor& cursor, int direction, bool flag)
{
    if (cursor.object.Get() == this)
    {
        if (cursor.position == 0 && direction == MUIRight)
            cursor = EnterFromLeft();
        else if (cursor.position == 1 && direction == MUILeft)
            cursor = EnterFromRight();
        else
            return cursor.position == 0 || cursor.position == 1 ? MUIAtEdge : MUINotInside;
        return MUIMoved;
    }
    const int firstAnswer = FirstLayout().MoveCursor(cursor, direction, flag);
    if (firstAnswer == MUIMoved)
        return MUIMoved;
    if (firstAnswer == MUIAtEdge)
        return LeaveFirst(cursor, direction);
    const int secondAnswer = SecondLayout().MoveCursor(cursor, direction, flag);
    if (secondAnswer == MUIAtEdge)
        return LeaveSecond(cursor, direction);
    return secondAnswer;
}

MUICursor MUIBinaryObject::EnterFromLeft()
{
    return MUICursor{first, 0};
}

MUICursor MUIBinaryObject::EnterFromRight()
{
    return MUICursor{second, SecondLayout().Length()};
}

int MUIBinaryObject::LeaveFirst(MUICursor& cursor, int direction)
{
    if (direction == MUILeft)
        cursor = MUICursor{Self(), 0};
    else if (direction == MUIRight)
        cursor = MUICursor{second, 0};
    else
        return MUIAtEdge;
    return MUIMoved;
}

int MUIBinaryObject::LeaveSecond(MUICursor& cursor, int direction)
{
    if (direction == MUILeft)
        cursor = MUICursor{first, FirstLayout().Length()};
    else if (direction == MUIRight)
        cursor = MUICursor{Self(), 1};
    else
        return MUIAtEdge;
    return MUIMoved;
}

MUISelection MUIBinaryObject::SelectionBetween(const MUICursor& a, const MUICursor& b)
{
    if (FirstLayout().ContainsCursor(a) && FirstLayout().ContainsCursor(b))
        return FirstLayout().SelectionBetween(a, b);
    if (SecondLayout().ContainsCursor(a) && SecondLayout().ContainsCursor(b))
        return SecondLayout().SelectionBetween(a, b);
    return OwnSelection(a, b);
}

void MUIBinaryObject::LeaveToEdge(MUICursor& cursor, int direction)
{
    if (FirstLayout().ContainsCursor(cursor) || SecondLayout().ContainsCursor(cursor))
        cursor = MUICursor{Self(), direction == MUILeft ? 0 : 1};
}

bool MUIBinaryObject::ContainsCursor(const MUICursor& cursor) const
{
    return cursor.object.Get() == this || FirstLayout().ContainsCursor(cursor) ||
           SecondLayout().ContainsCursor(cursor);
}

MUICursor MUIBinaryObject::HitTest(int x, int y)
{
    return HitTestAcross(FirstLayout(), SecondLayout(), x, y);
}

void MUIBinaryObject::VisitChildren(MUIFunctional& functional)
{
    functional.Visit(first);
    first = LayoutOrEmpty(first);
    functional.Visit(second);
    second = LayoutOrEmpty(second);
}
