#include "mathlayout/layout/MUIAligner.h"

#include <algorithm>

// Each aligner reads what it needs of the first box before writing the out
// box, since the two are often the same box.

void RowAligner::Align(MUIBox& first, MUIBox& second, MUIBox& out) const
{
    const int firstWidth = first.width;
    second.x = first.x + gap + firstWidth;
    out.x = 0;
    out.width = second.width + gap + firstWidth;
}

void ColumnAligner::Align(MUIBox& first, MUIBox& second, MUIBox& out) const
{
    const int firstHeight = first.height;
    second.y = first.y + gap + firstHeight;
    out.y = 0;
    out.height = second.height + gap + firstHeight;
    out.axis = gap / 2 + firstHeight;
}

void SuperscriptAligner::Align(MUIBox& first, MUIBox& second, MUIBox& out) const
{
    const int raise = second.height - gap;
    const int firstAxis = first.axis;
    const int firstHeight = first.height;
    second.y = 0;
    first.y = raise;
    out.y = 0;
    out.axis = raise + firstAxis;
    out.height = raise + firstHeight;
}

void SubscriptAligner::Align(MUIBox& first, MUIBox& second, MUIBox& out) const
{
    const int firstAxis = first.axis;
    const int firstHeight = first.height;
    second.y = firstHeight - gap;
    first.y = 0;
    out.y = 0;
    out.axis = firstAxis;
    out.height = second.height + firstHeight - gap;
}

void CentreHorizontally(MUIBox& first, MUIBox& second, MUIBox& out)
{
    const int wider = std::max(first.width, second.width);
    if (first.width > second.width)
        second.x = (first.width - second.width) / 2;
    else if (second.width > first.width)
        first.x = (second.width - first.width) / 2;
    else
        first.x = 0;
    out.x = 0;
    out.width = wider;
}

void CentreVertically(MUIBox& first, MUIBox& second, MUIBox& out)
{
    const int taller = std::max(first.height, second.height);
    if (first.height > second.height)
        second.y = (first.height - second.height) / 2;
    else if (second.height > first.height)
        first.y = (second.height - first.height) / 2;
    else
        first.y = 0;
    const int axis = first.height >= second.height ? first.axis : first.axis + first.y;
    out.y = 0;
    out.height = taller;
    out.axis = axis;
}

void AlignAxes(MUIBox& first, MUIBox& second, MUIBox& out)
{
    const int firstY = first.y;
    const int firstAxis = first.axis;
    const int firstBottom = first.y + first.height;
    second.y = firstAxis - second.axis;
    out.y = firstY;
    out.axis = firstAxis;
    out.height = std::max(second.y + second.height, firstBottom);
}
