#include "mathlayout/layout/MUIAbs.h"

#include "mathlayout/layout/MathDisplaySystem.h"

MUIAbs::MUIAbs(const RefCountPtr& child) : MUIParentheses(child) {}

int32_t MUIAbs::Kind() const
{
    return MUIAbsKind;
}

std::wstring MUIAbs::ToLinearText() const
{
    return L"abs(" + ChildLayout().ToLinearText() + L")";
}

std::wstring MUIAbs::ToMathML() const
{
    return L"<mfenced open = '|' close = '|'>" + ChildLayout().ToMathML() + L"</mfenced>";
}

std::wstring MUIAbs::ToLaTeX() const
{
    return L"\\left |" + ChildLayout().ToLaTeX() + L"\\right |";
}

void MUIAbs::MeasureFence(int size, int contentWidth, int contentHeight, int& fenceWidth, int& fenceHeight)
{
    MathDisplaySystem::Active().GetBarSize(size, contentWidth, contentHeight, fenceWidth, fenceHeight);
}

void MUIAbs::DrawLeftFence(int size, int x, int y, int width, int height)
{
    MathDisplaySystem::Active().DrawVerticalBar(size, x + width / 2, y, height);
}

void MUIAbs::DrawRightFence(int size, int x, int y, int width, int height)
{
    MathDisplaySystem::Active().DrawVerticalBar(size, x + width - width / 2, y, height);
}

RefCountPtr MUIAbs::CopyNode() const
{
    return RefCountPtr(new MUIAbs(*this));
}
