#pragma once

#include "mathlayout/MUIObject.h"

#include <cstdint>
#include <string>
#include <vector>

// The layouts built around other layouts: brackets, roots, fractions, raised
// exponents, sums and integrals with limits, and tables. Their linear texts
// bracket every part, so that the text of a layout reads back as typed input.

// A layout around one child.
class MUIUnaryObject : public MUIObject
{
public:
    const RefCountPtr& Child() const { return child; }

protected:
    explicit MUIUnaryObject(const RefCountPtr& child);

    // The child's linear text.
    std::wstring ChildText() const;

private:
    RefCountPtr child;
};

// A layout around two children.
class MUIBinaryObject : public MUIObject
{
public:
    const RefCountPtr& First() const { return first; }
    const RefCountPtr& Second() const { return second; }

protected:
    MUIBinaryObject(const RefCountPtr& first, const RefCountPtr& second);

    // "(" first ")" + op + "(" second ")".
    std::wstring JoinedText(const std::wstring& op) const;

private:
    RefCountPtr first;
    RefCountPtr second;
};

// A layout around three children.
class MUITernaryObject : public MUIObject
{
public:
    const RefCountPtr& First() const { return first; }
    const RefCountPtr& Second() const { return second; }
    const RefCountPtr& Third() const { return third; }
    // Replaces the third child, the body of a sum or integral: the MathML
    // reader sets it when the body follows the operator.
    void SetBody(const RefCountPtr& body) { third = body; }

protected:
    MUITernaryObject(const RefCountPtr& first, const RefCountPtr& second, const RefCountPtr& third);

    // name "(" third "," second "," first ")": the body first, then the lower
    // and the upper limit.
    std::wstring FunctionText(const std::wstring& name) const;

private:
    RefCountPtr first;
    RefCountPtr second;
    RefCountPtr third;
};

// Its child between round brackets.
class MUIParentheses : public MUIUnaryObject
{
public:
    explicit MUIParentheses(const RefCountPtr& child);

    std::wstring LinearText() const override;
    // "<mfenced>" + child + "</mfenced>".
    std::wstring ToMathML() const override;
};

// Its child between vertical bars: an absolute value.
class MUIAbs : public MUIParentheses
{
public:
    explicit MUIAbs(const RefCountPtr& child);

    std::wstring LinearText() const override;
    // An "mfenced" opened and closed by "|".
    std::wstring ToMathML() const override;
};

// Its child (the table of pieces) after a left brace, with no closing bracket.
class MUIPiecewise : public MUIParentheses
{
public:
    explicit MUIPiecewise(const RefCountPtr& child);

    std::wstring LinearText() const override;
    // An "mfenced" opened by a left brace with no closing fence, as drawn.
    std::wstring ToMathML() const override;
};

// Its child under a radical sign.
class MUISqrt : public MUIUnaryObject
{
public:
    explicit MUISqrt(const RefCountPtr& radicand);

    std::wstring LinearText() const override;
    std::wstring ToMathML() const override;
};

// A fraction: the numerator above the denominator.
class MUIDivide : public MUIBinaryObject
{
public:
    MUIDivide(const RefCountPtr& numerator, const RefCountPtr& denominator);

    std::wstring LinearText() const override;
    std::wstring ToMathML() const override;
};

// A base with its exponent raised.
class MUISuperscript : public MUIBinaryObject
{
public:
    MUISuperscript(const RefCountPtr& base, const RefCountPtr& exponent);

    std::wstring LinearText() const override;
    std::wstring ToMathML() const override;
};

// A base with its subscript lowered.
class MUISubscript : public MUIBinaryObject
{
public:
    MUISubscript(const RefCountPtr& base, const RefCountPtr& subscript);

    // base "[" subscript "]".
    std::wstring LinearText() const override;
    std::wstring ToMathML() const override;
};

// A summation sign with the upper limit above, the lower limit below and the
// body after it.
class MUISummation : public MUITernaryObject
{
public:
    MUISummation(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit, const RefCountPtr& body);

    std::wstring LinearText() const override;
    // An "mrow" of the "munderover" of the sign and the limits, then the body.
    std::wstring ToMathML() const override;
    int32_t Kind() const override;
};

// An integral sign with its limits, followed by the body.
class MUIIntegration : public MUITernaryObject
{
public:
    MUIIntegration(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit, const RefCountPtr& body);

    std::wstring LinearText() const override;
    // An "mrow" of the "munderover" of the sign and the limits, then the body.
    std::wstring ToMathML() const override;
    int32_t Kind() const override;
};

// A table of cells stored row by row; every cell starts as an empty text leaf.
class MUIArray : public MUIObject
{
public:
    // A negative count is taken as 0.
    MUIArray(int32_t rows, int32_t columns);

    int32_t Rows() const { return rows; }
    int32_t Columns() const { return columns; }
    // The cell, or an empty pointer outside the table.
    RefCountPtr Cell(int32_t row, int32_t column) const;
    // Replaces the cell; a place outside the table is ignored.
    void SetCell(int32_t row, int32_t column, const RefCountPtr& layout);

    // "{" + each row as "{" its cells "," separated "}" + "}", rows "," separated.
    std::wstring LinearText() const override;
    // An "mtable" of one "mtr" per row and one "mtd" per cell.
    std::wstring ToMathML() const override;

private:
    bool Contains(int32_t row, int32_t column) const;
    // The place of a cell inside the table in the list of cells.
    size_t Index(int32_t row, int32_t column) const;

    int32_t rows;
    int32_t columns;
    std::vector<RefCountPtr> cells;
};
