#pragma once

#include "mathlayout/layout/MUIObject.h"

#include <string>

// A text leaf: an identifier, a number, an operator or any run of characters
// the user typed. Its positions run from 0 before the first character to its
// length after the last. An empty leaf shows as a placeholder box: it is what
// editing leaves wherever something was deleted.
class MUIString : public MUIObject
{
public:
    explicit MUIString(std::wstring text);

    const std::wstring& Text() const { return text; }

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    RefCountPtr PartBefore(int position) override;
    void Measure(int size) override;
    void SetPosition(int size, int x, int y) override;
    void Draw(int size, int x, int y) override;
    RefCountPtr ConcatAfter(const RefCountPtr& leaf) override;
    RefCountPtr ConcatBefore(const RefCountPtr& leaf) override;
    // A new leaf with the text in literal brackets.
    RefCountPtr WrapInParentheses() override;
    // The character position nearest to x.
    MUICursor HitTest(int x, int y) override;
    void CaretPosition(int position, int& x, int& midY) const override;
    int Length() const override;
    // Texts join into one leaf; anything else starts a row.
    RefCountPtr Append(const RefCountPtr& object) override;
    RefCountPtr PartAfter(int position) override;
    std::wstring ToLinearText() const override;
    // "<mrow>" + the text's tokens + "</mrow>": each operator character an
    // "mo", each run of digits and points an "mn", each other run up to the
    // next operator character an "mi"; an empty leaf gives one empty "mi".
    std::wstring ToMathML() const override;
    // The characters in a form TeX compiles in math mode.
    std::wstring ToLaTeX() const override;
    bool IsEmpty() const override;

private:
    // The caret's x at the position, as CaretPosition gives it.
    int CaretX(int position) const;

    std::wstring text;
};

// The text leaf a pointer holds, or null.
const MUIString* AsMUIString(const RefCountPtr& pointer);
