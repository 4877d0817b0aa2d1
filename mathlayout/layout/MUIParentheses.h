#pragma once

#include "mathlayout/layout/MUIUnaryObject.h"

// Its child between round brackets; the base of the fenced layouts, which
// share its measure and drawing and differ in the fences they draw.
class MUIParentheses : public MUIUnaryObject
{
public:
    explicit MUIParentheses(const RefCountPtr& child);

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    void Measure(int size) override;
    void Draw(int size, int x, int y) override;
    // "(" + child + ")".
    std::wstring ToLinearText() const override;
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;

    // Fences.
    // The fence's extent for content of the given extent.
    virtual void MeasureFence(int size, int contentWidth, int contentHeight, int& fenceWidth,
                              int& fenceHeight);
    virtual void DrawLeftFence(int size, int x, int y, int width, int height);
    virtual void DrawRightFence(int size, int x, int y, int width, int height);
    virtual bool HasRightFence() const;

private:
    MUIBox left;
    MUIBox right;
};
