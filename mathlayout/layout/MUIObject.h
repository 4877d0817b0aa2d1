#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/expr/ExpressionDocuments.h"
#include "mathlayout/layout/MUIAligner.h"
#include "mathlayout/layout/MUICursor.h"

#include <cstdint>
#include <string>

class MUIFunctional;

// The kinds that MUIObject::Kind reports (12 is not used).
enum MUIObjectKind : int32_t
{
    MUIOtherKind = 0,
    MUIStringKind = 1,
    MUISqrtKind = 2,
    MUIDivideKind = 3,
    MUISuperscriptKind = 4,
    MUISubscriptKind = 5,
    MUIParenthesesKind = 6,
    MUIArrayKind = 7,
    MUILinearKind = 8,
    MUIAbsKind = 9,
    MUISummationKind = 10,
    MUIIntegrationKind = 11,
    MUIPiecewiseKind = 13
};

// The directions of MoveCursor.
enum MUIDirection : int
{
    MUIUp = 0,
    MUIDown = 1,
    MUILeft = 2,
    MUIRight = 3
};

// The answers of MoveCursor: the cursor moved, it stands at this object's
// edge in that direction (the caller moves it out), or it is not inside.
enum MUIMoveAnswer : int
{
    MUIMoved = 0,
    MUIAtEdge = 1,
    MUINotInside = 2
};

// The base of the formula-layout objects: a counted node of a layout tree that
// measures itself, takes its position, draws itself through the current
// MathDisplaySystem, carries cursor positions and writes itself as linear
// text, presentation MathML and LaTeX.
//
// Layout runs in three passes on a root: Measure (bottom-up: sizes, and the
// children's offsets), SetPosition (top-down: absolute corners and script
// levels) and Draw. Layouts are values: the editing operations (PartBefore,
// PartAfter, ConcatAfter, ConcatBefore, JoinAfter, JoinBefore, Append,
// WrapInParentheses) return new objects or the receiver and never change it.
// The base is itself a plain leaf with positions 0 and 1.
class MUIObject : public RefCountObject, public FormulaLayoutTexts
{
public:
    MUIObject() = default;
    ~MUIObject() override;

    // Identity.
    virtual int32_t Kind() const;
    // A new object of the same kind and contents holding the same children:
    // what an editor changes in place of a node that others may hold.
    virtual RefCountPtr CopyNode() const;

    // Editing: what lies before the position.
    virtual RefCountPtr PartBefore(int position);

    // Layout passes.
    virtual void Measure(int size);
    virtual void SetPosition(int size, int x, int y);
    virtual void Draw(int size, int x, int y);

    // Editing algebra.
    // This followed by the text leaf, and the text leaf followed by this.
    virtual RefCountPtr ConcatAfter(const RefCountPtr& text);
    virtual RefCountPtr ConcatBefore(const RefCountPtr& text);
    // This followed by the object, and the object followed by this, as rows.
    virtual RefCountPtr JoinAfter(const RefCountPtr& object);
    virtual RefCountPtr JoinBefore(const RefCountPtr& object);
    virtual RefCountPtr WrapInParentheses();

    // Cursor and selection.
    // Moves the cursor (MUIDirection); answers a MUIMoveAnswer.
    virtual int MoveCursor(MUICursor& cursor, int direction, bool flag);
    // The deepest selection holding both cursors.
    virtual MUISelection SelectionBetween(const MUICursor& a, const MUICursor& b);
    // A cursor strictly inside this object moves to its edge: before it for
    // left, after it otherwise.
    virtual void LeaveToEdge(MUICursor& cursor, int direction);
    virtual bool ContainsCursor(const MUICursor& cursor) const;
    virtual MUICursor HitTest(int x, int y);
    // The caret's x at the position and the middle of the box.
    virtual void CaretPosition(int position, int& x, int& midY) const;

    // Tree walking: each child slot to the walker.
    virtual void VisitChildren(MUIFunctional& functional);

    // The number of cursor steps inside.
    virtual int Length() const;

    // Editing: this followed by the object, and what lies after the position.
    virtual RefCountPtr Append(const RefCountPtr& object);
    virtual RefCountPtr PartAfter(int position);

    // Texts.
    // The one-line text in the notation of typed input.
    virtual std::wstring ToLinearText() const;
    // The presentation MathML, without an enclosing "math" element.
    virtual std::wstring ToMathML() const;
    virtual std::wstring ToLaTeX() const;

    virtual bool IsEmpty() const;

    // What documents read of a layout.
    std::wstring PresentationMathML() const override { return ToMathML(); }
    std::wstring LaTeX() const override { return ToLaTeX(); }

    MUIBox box;
    // The script level of the last SetPosition.
    int sizeLevel = 0;

protected:
    // A counted pointer holding this object beside its other holders.
    RefCountPtr Self() { return RefCountPtr(this); }
    // Stores the absolute corner for the origin (x, y).
    void PlaceAt(int x, int y);
    // The selection of a container: both cursors on it, or else all of it.
    MUISelection OwnSelection(const MUICursor& a, const MUICursor& b);
    // The hit test of a container over two children side by side: before
    // the first, in either, or after both.
    MUICursor HitTestAcross(MUIObject& first, MUIObject& second, int x, int y);
};

// The layout object a counted pointer holds, or null.
MUIObject* AsMUIObject(const RefCountPtr& pointer);

// The layout a pointer holds; an empty pointer or another object becomes a
// new empty text leaf, so that containers always hold layouts.
RefCountPtr LayoutOrEmpty(const RefCountPtr& pointer);

// The object of a pointer that holds a layout (containers keep only those).
inline MUIObject& LayoutOf(const RefCountPtr& pointer)
{
    return *static_cast<MUIObject*>(pointer.Get());
}

// A new text leaf holding the text, and a new empty one.
RefCountPtr NewMUIString(const std::wstring& text);
RefCountPtr NewEmptyMUIString();

// a's Append of b; an empty a gives b.
RefCountPtr MUIAppend(const RefCountPtr& a, const RefCountPtr& b);
// a = a's Append of b.
void MUIAppendTo(RefCountPtr& a, const RefCountPtr& b);
RefCountPtr MUIPartBefore(const RefCountPtr& p, int position);
RefCountPtr MUIPartAfter(const RefCountPtr& p, int position);
// PartBefore(end - start) of PartAfter(start).
RefCountPtr MUIRange(const RefCountPtr& p, int start, int end);
// The last n steps: PartAfter(Length - n).
RefCountPtr MUITail(const RefCountPtr& p, int n);

// The pointer's object in parentheses; an empty pointer stays empty.
RefCountPtr WrapInParentheses(const RefCountPtr& object);

// The texts of the pointer's object; empty texts for an empty pointer.
std::wstring LinearTextOf(const RefCountPtr& object);
std::wstring MathMLOf(const RefCountPtr& object);
std::wstring LaTeXOf(const RefCountPtr& object);
