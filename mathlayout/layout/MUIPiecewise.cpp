#include "mathlayout/layout/MUIPiecewise.h"

#include "mathlayout/layout/MUIArray.h"
#include "mathlayout/layout/MathDisplaySystem.h"

MUIPiecewise::MUIPiecewise(const RefCountPtr& child) : MUIParentheses(child) {}

int32_t MUIPiecewise::Kind() const
{
    return MUIPiecewiseKind;
}

void MUIPiecewise::AddRow()
{
    if (auto* table = dynamic_cast<MUIArray*>(&ChildLayout()))
        table->AddRow();
}

std::wstring MUIPiecewise::ToLinearText() const
{
    return L"piecewise(" + ChildLayout().ToLinearText() + L")";
}

std::wstring MUIPiecewise::ToMathML() const
{
    return L"<mfenced open = '{' close = ''>" + ChildLayout().ToMathML() + L"</mfenced>";
}

std::wstring MUIPiecewise::ToLaTeX() const
{
    return L"\\left\\{" + ChildLayout().ToLaTeX() + L"\\right.";
}

void MUIPiecewise::MeasureFence(int size, int contentWidth, int contentHeight, int& fenceWidth,
                                int& fenceHeight)
{
    MathDisplaySystem::Active().GetBraceSize(size, contentWidth, contentHeight, fenceWidth, fenceHeight);
}

void MUIPiecewise::DrawLeftFence(int size, int x, int y, int width, int height)
{
    MathDisplaySystem::Active().DrawLeftBrace(size, x, y, width, height);
}

bool MUIPiecewise::HasRightFence() const
{
    return false;
}

RefCountPtr MUIPiecewise::CopyNode() const
{
    return RefCountPtr(new MUIPiecewise(*this));
}
