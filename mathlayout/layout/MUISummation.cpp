#include "mathlayout/layout/MUISummation.h"

#include "algebra/names/UnicodeConverters.h"
#include "mathlayout/layout/MathDisplaySystem.h"

#include <algorithm>

MUISummation::MUISummation(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                           const RefCountPtr& body)
    : MUITernaryObject(upperLimit, lowerLimit, body)
{
}

int32_t MUISummation::Kind() const
{
    return MUISummationKind;
}

void MUISummation::Measure(int size)
{
    box.x = box.y = 0;
    MUIBox& upper = FirstLayout().box;
    MUIBox& lower = SecondLayout().box;
    MUIBox& body = ThirdLayout().box;
    FirstLayout().Measure(size + 1);
    SecondLayout().Measure(size + 1);
    ThirdLayout().Measure(size);
    // 1. The sign under the upper limit, the narrower of the two centred.
    sign = MUIBox();
    MathDisplaySystem::Active().GetSumSignExtent(size, sign.width, sign.height);
    MUIBox column = upper;
    CentreHorizontally(upper, sign, column);
    const ColumnAligner below(0);
    below.Align(column, sign, column);
    // 2. The lower limit under the sign, the narrower centred.
    if (lower.width < column.width)
        lower.x = (column.width - lower.width) / 2;
    else
    {
        const int shift = (lower.width - column.width) / 2;
        upper.x += shift;
        sign.x += shift;
        column.width = lower.width;
    }
    below.Align(column, lower, column);
    // 3. The body right of the column, its axis on the sign's middle.
    box.height = column.height;
    box.width = column.width;
    box.axis = sign.height / 2 + upper.height;
    RowAligner(0).Align(box, body, box);
    AlignAxes(box, body, box);
    // 4. A body reaching above the upper limit pushes everything down.
    const int reach = std::min(upper.y, body.y);
    for (MUIBox* part : {&sign, &upper, &lower, &body})
        part->y -= reach;
    box.axis -= reach;
    box.height -= reach;
}

void MUISummation::SetPosition(int size, int x, int y)
{
    PlaceAt(x, y);
    sizeLevel = size;
    FirstLayout().SetPosition(size + 1, box.absX, box.absY);
    SecondLayout().SetPosition(size + 1, box.absX, box.absY);
    ThirdLayout().SetPosition(size, box.absX, box.absY);
}

void MUISummation::Draw(int size, int x, int y)
{
    PlaceAt(x, y);
    sizeLevel = size;
    FirstLayout().Draw(size + 1, box.absX, box.absY);
    SecondLayout().Draw(size + 1, box.absX, box.absY);
    DrawSign(size, box.absX + sign.x, box.absY + sign.y);
    ThirdLayout().Draw(size, box.absX, box.absY);
}

MUICursor MUISummation::HitTest(int x, int y)
{
    const MUIBox& upper = FirstLayout().box;
    const MUIBox& lower = SecondLayout().box;
    const MUIBox& body = ThirdLayout().box;
    if (x < upper.absX && x < lower.absX)
        return MUICursor{Self(), 0};
    if (x > body.absX + body.width)
        return MUICursor{Self(), 1};
    if (x >= body.absX)
        return ThirdLayout().HitTest(x, y);
    if (y < (lower.absY + upper.height + upper.absY) / 2)
        return FirstLayout().HitTest(x, y);
    return SecondLayout().HitTest(x, y);
}

int MUISummation::MoveCursor(MUICursor& cursor, int direction, bool flag)
{
    if (cursor.object.Get() == this)
    {
        if (cursor.position == 0 && direction == MUIRight)
            cursor = MUICursor{WiderLimit(), 0};
        else if (cursor.position == 1 && direction == MUILeft)
            cursor = MUICursor{Third(), ThirdLayout().Length()};
        else
            return cursor.position == 0 || cursor.position == 1 ? MUIAtEdge : MUINotInside;
        return MUIMoved;
    }
    int answer = FirstLayout().MoveCursor(cursor, direction, flag);
    if (answer == MUIAtEdge)
        return LeaveLimit(cursor, direction, true);
    if (answer == MUINotInside)
    {
        answer = SecondLayout().MoveCursor(cursor, direction, flag);
        if (answer == MUIAtEdge)
            return LeaveLimit(cursor, direction, false);
    }
    if (answer == MUINotInside)
    {
        answer = ThirdLayout().MoveCursor(cursor, direction, flag);
        if (answer == MUIAtEdge)
            return LeaveBody(cursor, direction);
    }
    return answer;
}

int MUISummation::LeaveLimit(MUICursor& cursor, int direction, bool upper)
{
    // Down from the upper limit and up from the lower one cross to the other
    // limit at the caret's x.
    if (direction == (upper ? MUIDown : MUIUp))
    {
        int x = 0, top = 0, bottom = 0;
        cursor.CaretGeometry(x, top, bottom);
        cursor = upper ? SecondLayout().HitTest(x, bottom) : FirstLayout().HitTest(x, top);
        return MUIMoved;
    }
    if (direction == MUILeft)
        cursor = MUICursor{Self(), 0};
    else if (direction == MUIRight)
        cursor = MUICursor{Third(), 0};
    else
        return MUIAtEdge;
    return MUIMoved;
}

int MUISummation::LeaveBody(MUICursor& cursor, int direction)
{
    switch (direction)
    {
    case MUIUp:
        cursor = MUICursor{First(), FirstLayout().Length()};
        return MUIMoved;
    case MUIDown:
        cursor = MUICursor{Second(), SecondLayout().Length()};
        return MUIMoved;
    case MUILeft:
        cursor = MUICursor{WiderLimit(), LayoutOf(WiderLimit()).Length()};
        return MUIMoved;
    case MUIRight:
        cursor = MUICursor{Self(), 1};
        return MUIMoved;
    default:
        return MUIAtEdge;
    }
}

const RefCountPtr& MUISummation::WiderLimit() const
{
    return SecondLayout().box.width < FirstLayout().box.width ? First() : Second();
}

std::wstring MUISummation::FunctionText(const std::wstring& name, const std::wstring& variable) const
{
    return name + L"(" + ThirdLayout().ToLinearText() + (variable.empty() ? L"" : L"," + variable) + L"," +
           SecondLayout().ToLinearText() + L"," + FirstLayout().ToLinearText() + L")";
}

std::wstring MUISummation::ToLinearText() const
{
    return FunctionText(L"sum", std::wstring());
}

std::wstring MUISummation::ToMathML() const
{
    return L"<mrow><munderover><mo>&sum;</mo> " + SecondLayout().ToMathML() + FirstLayout().ToMathML() +
           L"</munderover> " + ThirdLayout().ToMathML() + L"</mrow>";
}

std::wstring MUISummation::ToLaTeX() const
{
    std::wstring text = L"\\sum_{" + SecondLayout().ToLaTeX() + L"}^{" + FirstLayout().ToLaTeX() + L"}";
    AppendTeX(text, ThirdLayout().ToLaTeX());
    return text;
}

int MUISummation::SignHeight(int size)
{
    return MathDisplaySystem::Active().GetSumSignHeight(size);
}

void MUISummation::DrawSign(int size, int x, int y)
{
    MathDisplaySystem::Active().DrawSumSign(size, x, y);
}

RefCountPtr MUISummation::CopyNode() const
{
    return RefCountPtr(new MUISummation(*this));
}
