#pragma once

#include "mathlayout/layout/MUIParentheses.h"

// Its child between vertical bars: an absolute value.
class MUIAbs : public MUIParentheses
{
public:
    explicit MUIAbs(const RefCountPtr& child);

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    // "abs(" + child + ")".
    std::wstring ToLinearText() const override;
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;

    // Each bar runs over the fence's height in the middle of its box.
    void MeasureFence(int size, int contentWidth, int contentHeight, int& fenceWidth,
                      int& fenceHeight) override;
    void DrawLeftFence(int size, int x, int y, int width, int height) override;
    void DrawRightFence(int size, int x, int y, int width, int height) override;
};
