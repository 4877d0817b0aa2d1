#include "mathlayout/layout/MUISubscript.h"

#include "mathlayout/layout/MathDisplaySystem.h"

MUISubscript::MUISubscript(const RefCountPtr& base, const RefCountPtr& subscript)
    : MUISuperscript(base, subscript)
{
}

int32_t MUISubscript::Kind() const
{
    return MUISubscriptKind;
}

void MUISubscript::Measure(int size)
{
    MeasureSideBySide(size);
    SubscriptAligner(MathDisplaySystem::Active().GetScriptOverlap(size))
        .Align(FirstLayout().box, SecondLayout().box, box);
}

std::wstring MUISubscript::ToLinearText() const
{
    return FirstLayout().ToLinearText() + L"[" + SecondLayout().ToLinearText() + L"]";
}

std::wstring MUISubscript::ToMathML() const
{
    return L"<msub> " + FirstLayout().ToMathML() + SecondLayout().ToMathML() + L"</msub>";
}

std::wstring MUISubscript::ToLaTeX() const
{
    return FirstLayout().ToLaTeX() + L"_{" + SecondLayout().ToLaTeX() + L"}";
}

RefCountPtr MUISubscript::CopyNode() const
{
    return RefCountPtr(new MUISubscript(*this));
}
