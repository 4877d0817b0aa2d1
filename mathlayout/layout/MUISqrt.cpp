#include "mathlayout/layout/MUISqrt.h"

#include "mathlayout/layout/MathDisplaySystem.h"

MUISqrt::MUISqrt(const RefCountPtr& radicand) : MUIUnaryObject(radicand) {}

int32_t MUISqrt::Kind() const
{
    return MUISqrtKind;
}

void MUISqrt::Measure(int size)
{
    box.x = box.y = 0;
    MUIBox& content = ChildLayout().box;
    ChildLayout().Measure(size);
    dx = dy = box.width = box.height = 0;
    MathDisplaySystem::Active().GetRadicalMetrics(size, content.width, content.height, dx, dy, box.width,
                                                  box.height);
    content.x = dx;
    content.y = dy;
    box.axis = content.axis + dy;
}

void MUISqrt::Draw(int size, int x, int y)
{
    PlaceAt(x, y);
    MathDisplaySystem::Active().DrawRadical(size, box.absX, box.absY, box.width, box.height);
    ChildLayout().Draw(size, box.absX, box.absY);
}

std::wstring MUISqrt::ToLinearText() const
{
    return L"sqrt(" + ChildLayout().ToLinearText() + L")";
}

std::wstring MUISqrt::ToMathML() const
{
    return L"<msqrt>" + ChildLayout().ToMathML() + L"</msqrt>";
}

std::wstring MUISqrt::ToLaTeX() const
{
    return L"\\sqrt{" + ChildLayout().ToLaTeX() + L"}";
}

RefCountPtr MUISqrt::CopyNode() const
{
    return RefCountPtr(new MUISqrt(*this));
}
