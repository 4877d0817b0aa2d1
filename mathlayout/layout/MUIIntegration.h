#pragma once

#include "mathlayout/layout/MUISummation.h"

// A definite integral: laid out, walked and hit as a summation, with an
// integral sign and its own texts.
class MUIIntegration : public MUISummation
{
public:
    MUIIntegration(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit, const RefCountPtr& body);

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    // "integrate(" + body + "," + lower + "," + upper + ")".
    std::wstring ToLinearText() const override;
    // "integrate(" + body + "," + variable + "," + lower + "," + upper + ")":
    // the text of a row in which "d" and the variable follow the integral.
    std::wstring ToLinearTextWithVariable(const std::wstring& variable) const;
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;

    int SignHeight(int size) override;
    void DrawSign(int size, int x, int y) override;
};
