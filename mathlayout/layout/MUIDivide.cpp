#include "mathlayout/layout/MUIDivide.h"

#include "mathlayout/layout/MathDisplaySystem.h"

MUIDivide::MUIDivide(const RefCountPtr& numerator, const RefCountPtr& denominator)
    : MUIBinaryObject(numerator, denominator)
{
}

int32_t MUIDivide::Kind() const
{
    return MUIDivideKind;
}

void MUIDivide::Measure(int size)
{
    box.x = box.y = 0;
    MUIBox& numerator = FirstLayout().box;
    MUIBox& denominator = SecondLayout().box;
    FirstLayout().Measure(size);
    SecondLayout().Measure(size);
    MathDisplaySystem& display = MathDisplaySystem::Active();
    CentreHorizontally(numerator, denominator, box);
    // The column starts as the numerator's box, so the gap lies below it.
    box.y = numerator.y;
    box.height = numerator.height;
    ColumnAligner(display.GetFractionGap(size)).Align(box, denominator, box);
    const int pad = display.GetFractionPad(size);
    numerator.x += pad;
    denominator.x += pad;
    box.width += 2 * pad;
}

void MUIDivide::Draw(int size, int x, int y)
{
    PlaceAt(x, y);
    sizeLevel = size;
    FirstLayout().Draw(size, box.absX, box.absY);
    SecondLayout().Draw(size, box.absX, box.absY);
    MathDisplaySystem::Active().DrawFractionBar(size, box.absX, box.absX + box.width, box.absY + box.axis);
}

MUICursor MUIDivide::HitTest(int x, int y)
{
    const int slack = MathDisplaySystem::Active().GetEdgeSlack(sizeLevel);
    if (x < box.absX + slack)
        return MUICursor{Self(), 0};
    if (x > box.absX + box.width - slack)
        return MUICursor{Self(), 1};
    const MUIBox& numerator = FirstLayout().box;
    if (y < (SecondLayout().box.absY + numerator.height + numerator.absY) / 2)
        return FirstLayout().HitTest(x, y);
    return SecondLayout().HitTest(x, y);
}

std::wstring MUIDivide::ToLinearText() const
{
    return L"(" + FirstLayout().ToLinearText() + L")/(" + SecondLayout().ToLinearText() + L")";
}

std::wstring MUIDivide::ToMathML() const
{
    return L"<mfrac>" + FirstLayout().ToMathML() + SecondLayout().ToMathML() + L"</mfrac>";
}

std::wstring MUIDivide::ToLaTeX() const
{
    return L"\\dfrac{" + FirstLayout().ToLaTeX() + L"}{" + SecondLayout().ToLaTeX() + L"}";
}

const RefCountPtr& MUIDivide::WiderPart() const
{
    return SecondLayout().box.width < FirstLayout().box.width ? First() : Second();
}

MUICursor MUIDivide::EnterFromLeft()
{
    return MUICursor{WiderPart(), 0};
}

MUICursor MUIDivide::EnterFromRight()
{
    return MUICursor{WiderPart(), LayoutOf(WiderPart()).Length()};
}

int MUIDivide::LeaveFirst(MUICursor& cursor, int direction)
{
    if (direction == MUIUp)
        return MUIAtEdge;
    if (direction == MUIDown)
    {
        int x = 0, top = 0, bottom = 0;
        cursor.CaretGeometry(x, top, bottom);
        cursor = SecondLayout().HitTest(x, bottom);
    }
    else
    {
        cursor = MUICursor{Self(), direction == MUILeft ? 0 : 1};
    }
    return MUIMoved;
}

int MUIDivide::LeaveSecond(MUICursor& cursor, int direction)
{
    if (direction == MUIDown)
        return MUIAtEdge;
    if (direction == MUIUp)
    {
        int x = 0, top = 0, bottom = 0;
        cursor.CaretGeometry(x, top, bottom);
        cursor = FirstLayout().HitTest(x, top);
    }
    else
    {
        cursor = MUICursor{Self(), direction == MUILeft ? 0 : 1};
    }
    return MUIMoved;
}

RefCountPtr MUIDivide::CopyNode() const
{
    return RefCountPtr(new MUIDivide(*this));
}
