#pragma once

#include "mathlayout/layout/MUISuperscript.h"

// A base with its subscript lowered one script level up; placed, drawn and
// walked by the cursor as a superscript is.
class MUISubscript : public MUISuperscript
{
public:
    MUISubscript(const RefCountPtr& base, const RefCountPtr& subscript);

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    void Measure(int size) override;
    // base + "[" + subscript + "]".
    std::wstring ToLinearText() const override;
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;
};
