#pragma once

#include "mathlayout/layout/MUIBinaryObject.h"

// A fraction: the numerator centred above the denominator, the bar on the
// axis between them.
class MUIDivide : public MUIBinaryObject
{
public:
    MUIDivide(const RefCountPtr& numerator, const RefCountPtr& denominator);

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    void Measure(int size) override;
    void Draw(int size, int x, int y) override;
    // Above or below the bar's middle; near the left or right edge, before or
    // after the fraction.
    MUICursor HitTest(int x, int y) override;
    // "(" + numerator + ")/(" + denominator + ")".
    std::wstring ToLinearText() const override;
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;

protected:
    // The cursor enters the wider part (the denominator when equally wide)
    // and moves up and down between the parts by the caret's x.
    MUICursor EnterFromLeft() override;
    MUICursor EnterFromRight() override;
    int LeaveFirst(MUICursor& cursor, int direction) override;
    int LeaveSecond(MUICursor& cursor, int direction) override;

private:
    // The wider part: the numerator only when the denominator is narrower.
    const RefCountPtr& WiderPart() const;
};
