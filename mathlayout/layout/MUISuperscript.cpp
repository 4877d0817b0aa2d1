#include "mathlayout/layout/MUISuperscript.h"

#include "mathlayout/layout/MathDisplaySystem.h"

MUISuperscript::MUISuperscript(const RefCountPtr& base, const RefCountPtr& exponent)
    : MUIBinaryObject(base, exponent)
{
}

int32_t MUISuperscript::Kind() const
{
    return MUISuperscriptKind;
}

void MUISuperscript::MeasureSideBySide(int size)
{
    box.x = box.y = 0;
    FirstLayout().Measure(size);
    SecondLayout().Measure(size + 1);
    RowAligner(0).Align(FirstLayout().box, SecondLayout().box, box);
}

void MUISuperscript::Measure(int size)
{
    MeasureSideBySide(size);
    SuperscriptAligner(MathDisplaySystem::Active().GetScriptOverlap(size))
        .Align(FirstLayout().box, SecondLayout().box, box);
}

void MUISuperscript::SetPosition(int size, int x, int y)
{
    PlaceAt(x, y);
    sizeLevel = size;
    FirstLayout().SetPosition(size, box.absX, box.absY);
    SecondLayout().SetPosition(size + 1, box.absX, box.absY);
}

void MUISuperscript::Draw(int size, int x, int y)
{
    PlaceAt(x, y);
    FirstLayout().Draw(size, box.absX, box.absY);
    SecondLayout().Draw(size + 1, box.absX, box.absY);
}

std::wstring MUISuperscript::ToLinearText() const
{
    return FirstLayout().ToLinearText() + L"^(" + SecondLayout().ToLinearText() + L")";
}

std::wstring MUISuperscript::ToMathML() const
{
    return L"<msup> " + FirstLayout().ToMathML() + SecondLayout().ToMathML() + L"</msup>";
}

std::wstring MUISuperscript::ToLaTeX() const
{
    return FirstLayout().ToLaTeX() + L"^{" + SecondLayout().ToLaTeX() + L"}";
}

RefCountPtr MUISuperscript::CopyNode() const
{
    return RefCountPtr(new MUISuperscript(*this));
}
