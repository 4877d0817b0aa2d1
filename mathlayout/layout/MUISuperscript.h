#pragma once

#include "mathlayout/layout/MUIBinaryObject.h"

// A base with its exponent raised one script level up.
class MUISuperscript : public MUIBinaryObject
{
public:
    MUISuperscript(const RefCountPtr& base, const RefCountPtr& exponent);

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    void Measure(int size) override;
    // The base at the size, the script one level up.
    void SetPosition(int size, int x, int y) override;
    void Draw(int size, int x, int y) override;
    // base + "^(" + exponent + ")".
    std::wstring ToLinearText() const override;
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;

protected:
    // Measures the base and the script and puts the script right of the base.
    void MeasureSideBySide(int size);
};
