#include "mathlayout/layout/MUIIntegration.h"

#include "algebra/names/UnicodeConverters.h"
#include "mathlayout/layout/MathDisplaySystem.h"

MUIIntegration::MUIIntegration(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                               const RefCountPtr& body)
    : MUISummation(upperLimit, lowerLimit, body)
{
}

int32_t MUIIntegration::Kind() const
{
    return MUIIntegrationKind;
}

std::wstring MUIIntegration::ToLinearText() const
{
    return FunctionText(L"integrate", std::wstring());
}

std::wstring MUIIntegration::ToLinearTextWithVariable(const std::wstring& variable) const
{
    return FunctionText(L"integrate", variable);
}

std::wstring MUIIntegration::ToMathML() const
{
    return L"<mrow><munderover><mo>&int;</mo>" + SecondLayout().ToMathML() + FirstLayout().ToMathML() +
           L" </munderover> " + ThirdLayout().ToMathML() + L"</mrow>";
}

std::wstring MUIIntegration::ToLaTeX() const
{
    std::wstring text =
        L"\\int\\limits_{" + SecondLayout().ToLaTeX() + L"}^{" + FirstLayout().ToLaTeX() + L"}";
    AppendTeX(text, ThirdLayout().ToLaTeX());
    return text;
}

int MUIIntegration::SignHeight(int size)
{
    return MathDisplaySystem::Active().GetIntegralSignHeight(size);
}

void MUIIntegration::DrawSign(int size, int x, int y)
{
    MathDisplaySystem::Active().DrawIntegralSign(size, x, y);
}

RefCountPtr MUIIntegration::CopyNode() const
{
    return RefCountPtr(new MUIIntegration(*this));
}
