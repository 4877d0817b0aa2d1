#pragma once

#include "algebra/base/RefCountObject.h"

#include <cstdint>
#include <string>
#include <vector>

// The kinds that MUIObject::Kind reports; the readers of layouts tell text
// leaves, rows, summations and integrations apart by them.
enum MUIObjectKind : int32_t
{
    MUIOtherKind = 0,
    MUIStringKind = 1,
    MUILinearKind = 8,
    MUISummationKind = 10,
    MUIIntegrationKind = 11
};

// The base of the formula-layout objects: a counted node of a layout tree
// whose children are held by counted pointers.
class MUIObject : public RefCountObject
{
public:
    // The one-line text of the layout, in the plain notation of typed input.
    virtual std::wstring LinearText() const = 0;

    // The presentation MathML of the layout, without an enclosing "math"
    // element.
    virtual std::wstring ToMathML() const = 0;

    // What kind of layout this is (MUIObjectKind).
    virtual int32_t Kind() const;

    // This object followed by the second (see MUIAppend). A row appends in
    // place and answers itself; every other kind leaves itself unchanged.
    virtual RefCountPtr Append(const RefCountPtr& second);

    // A new layout showing this object in parentheses.
    virtual RefCountPtr WrapInParentheses();

protected:
    // A counted pointer holding this object beside its other holders.
    RefCountPtr Self() { return RefCountPtr(this); }
};

// The layout object a counted pointer holds, or null for an empty pointer or
// an object of another kind.
MUIObject* AsMUIObject(const RefCountPtr& pointer);

// A text leaf: an identifier, a number or an operator.
class MUIString : public MUIObject
{
public:
    explicit MUIString(std::wstring text);

    const std::wstring& Text() const { return text; }
    bool IsEmpty() const { return text.empty(); }

    std::wstring LinearText() const override;
    // "<mrow>" + the text's tokens + "</mrow>": each operator character an
    // "mo", each run of digits and points an "mn", each other run up to the
    // next operator character an "mi"; an empty leaf gives one empty "mi".
    std::wstring ToMathML() const override;
    int32_t Kind() const override;
    // An empty leaf gives the second; a text leaf second gives a new leaf of
    // the joined texts.
    RefCountPtr Append(const RefCountPtr& second) override;
    // A new leaf of the text in brackets.
    RefCountPtr WrapInParentheses() override;

private:
    std::wstring text;
};

// A row: its children side by side, left to right.
class MUILinearObject : public MUIObject
{
public:
    MUILinearObject() = default;

    const std::vector<RefCountPtr>& Children() const { return children; }

    // Adds the child at the front as it is, without joining texts: the MathML
    // reader builds rows as it reads them.
    void Prepend(const RefCountPtr& child);

    std::wstring LinearText() const override;
    // "<mrow> " + the children's MathML + "</mrow>".
    std::wstring ToMathML() const override;
    int32_t Kind() const override;
    // Appends in place: a row second is merged child by child, a text leaf
    // joins a text leaf at the end of the row.
    RefCountPtr Append(const RefCountPtr& second) override;

private:
    // Adds one child at the end, joining neighbouring texts; empty texts
    // are dropped.
    void AppendChild(const RefCountPtr& child);

    std::vector<RefCountPtr> children;
};

// A counted pointer to a new text leaf holding the text, and to a new empty one.
RefCountPtr NewMUIString(const std::wstring& text);
RefCountPtr NewEmptyMUIString();

// The first layout followed by the second: an empty text leaf (or an empty
// pointer) on either side gives the other, two text leaves give one leaf of
// the joined texts, a row first takes the second into itself, and anything
// else gives a new row of the two.
RefCountPtr MUIAppend(const RefCountPtr& first, const RefCountPtr& second);

// The pointer's object in parentheses; an empty pointer stays empty.
RefCountPtr WrapInParentheses(const RefCountPtr& object);

// The linear text of the pointer's object; empty text for an empty pointer.
std::wstring LinearTextOf(const RefCountPtr& object);

// The MathML of the pointer's object; empty text for an empty pointer.
std::wstring MathMLOf(const RefCountPtr& object);
