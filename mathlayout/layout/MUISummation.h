#pragma once

#include "mathlayout/layout/MUITernaryObject.h"

// A summation sign with the upper limit above it, the lower limit below it
// and the body to its right; the limits one script level up.
class MUISummation : public MUITernaryObject
{
public:
    MUISummation(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit, const RefCountPtr& body);

    const RefCountPtr& UpperLimit() const { return First(); }
    const RefCountPtr& LowerLimit() const { return Second(); }
    const RefCountPtr& Body() const { return Third(); }
    // Replaces the body: the MathML reader builds the operator first and sets
    // the body when it follows.
    void SetBody(const RefCountPtr& body) { SetThird(body); }

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    void Measure(int size) override;
    void SetPosition(int size, int x, int y) override;
    void Draw(int size, int x, int y) override;
    int MoveCursor(MUICursor& cursor, int direction, bool flag) override;
    MUICursor HitTest(int x, int y) override;
    // "sum(" + body + "," + lower + "," + upper + ")".
    std::wstring ToLinearText() const override;
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;

    // The sign.
    virtual int SignHeight(int size);
    virtual void DrawSign(int size, int x, int y);

protected:
    // The wider limit: the upper one only when the lower one is narrower.
    const RefCountPtr& WiderLimit() const;
    // name "(" body "," lower "," upper ")", with a variable after the body
    // when one is given.
    std::wstring FunctionText(const std::wstring& name, const std::wstring& variable) const;

private:
    // Moves a cursor at the edge of a limit or of the body out of it.
    int LeaveLimit(MUICursor& cursor, int direction, bool upper);
    int LeaveBody(MUICursor& cursor, int direction);

    MUIBox sign;
};
