#pragma once

#include "mathlayout/layout/MUIParentheses.h"

// A left brace before its child, the table of cases (value, condition), with
// no closing fence.
class MUIPiecewise : public MUIParentheses
{
public:
    explicit MUIPiecewise(const RefCountPtr& child);

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    // Adds a row of empty cells to the table; for builders of definitions they
    // alone hold.
    void AddRow();

    // "piecewise(" + child + ")".
    std::wstring ToLinearText() const override;
    // An "mfenced" opened by a left brace with no closing fence, as drawn.
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;

    void MeasureFence(int size, int contentWidth, int contentHeight, int& fenceWidth,
                      int& fenceHeight) override;
    void DrawLeftFence(int size, int x, int y, int width, int height) override;
    bool HasRightFence() const override;
};
