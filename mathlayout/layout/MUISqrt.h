#pragma once

#include "mathlayout/layout/MUIUnaryObject.h"

// Its child under a radical sign.
class MUISqrt : public MUIUnaryObject
{
public:
    explicit MUISqrt(const RefCountPtr& radicand);

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    void Measure(int size) override;
    void Draw(int size, int x, int y) override;
    // "sqrt(" + child + ")".
    std::wstring ToLinearText() const override;
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;

private:
    // The offset of the content inside the radical.
    int dx = 0;
    int dy = 0;
};
