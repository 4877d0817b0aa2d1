#include "mathlayout/layout/MUIParentheses.h"

#include "mathlayout/layout/MathDisplaySystem.h"

MUIParentheses::MUIParentheses(const RefCountPtr& child) : MUIUnaryObject(child) {}

int32_t MUIParentheses::Kind() const
{
    return MUIParenthesesKind;
}

void MUIParentheses::Measure(int size)
{
    box.x = box.y = 0;
    MUIBox& content = ChildLayout().box;
    ChildLayout().Measure(size);
    left = MUIBox();
    MeasureFence(size, content.width, content.height, left.width, left.height);
    right = left;
    // 1. The content and the fences centred on one another.
    MUIBox inner;
    CentreVertically(content, left, inner);
    CentreVertically(inner, right, box);
    // 2. The left fence, the content and the right fence side by side.
    const RowAligner besides(0);
    besides.Align(left, content, inner);
    if (HasRightFence())
        besides.Align(inner, right, box);
    else
        box.width = inner.width;
}

void MUIParentheses::Draw(int size, int x, int y)
{
    PlaceAt(x, y);
    DrawLeftFence(size, box.absX + left.x, box.absY + left.y, left.width, left.height);
    ChildLayout().Draw(size, box.absX, box.absY);
    if (HasRightFence())
        DrawRightFence(size, box.absX + right.x, box.absY + right.y, right.width, right.height);
}

std::wstring MUIParentheses::ToLinearText() const
{
    return L"(" + ChildLayout().ToLinearText() + L")";
}

std::wstring MUIParentheses::ToMathML() const
{
    return L"<mfenced>" + ChildLayout().ToMathML() + L"</mfenced>";
}

std::wstring MUIParentheses::ToLaTeX() const
{
    return L"\\left (" + ChildLayout().ToLaTeX() + L"\\right )";
}

void MUIParentheses::MeasureFence(int size, int contentWidth, int contentHeight, int& fenceWidth,
                                  int& fenceHeight)
{
    MathDisplaySystem::Active().GetParenthesisSize(size, contentWidth, contentHeight, fenceWidth,
                                                   fenceHeight);
}

void MUIParentheses::DrawLeftFence(int size, int x, int y, int width, int height)
{
    MathDisplaySystem::Active().DrawLeftParenthesis(size, x, y, width, height);
}

void MUIParentheses::DrawRightFence(int size, int x, int y, int width, int height)
{
    MathDisplaySystem::Active().DrawRightParenthesis(size, x, y, width, height);
}

bool MUIParentheses::HasRightFence() const
{
    return true;
}

RefCountPtr MUIParentheses::CopyNode() const
{
    return RefCountPtr(new MUIParentheses(*this));
}
