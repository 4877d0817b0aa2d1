#pragma once

#include "mathlayout/layout/MUIObject.h"

#include <string>
#include <vector>

// The child list of a row: counted pointers, left to right.
using ZRMUIObjectList = std::vector<RefCountPtr>;

// A row: its children side by side on a common axis. Its positions run over
// the children end to end: row position p belongs to the first child whose
// range [offset, offset + length) holds it, so the boundary between two
// children belongs to the later one, and only the last child's end is
// reachable. A row's Length is 1 + the sum of its children's.
class MUILinearObject : public MUIObject
{
public:
    MUILinearObject() = default;
    explicit MUILinearObject(const RefCountPtr& child);
    MUILinearObject(const RefCountPtr& first, const RefCountPtr& second);

    const ZRMUIObjectList& Children() const { return children; }

    // Adds a child at the end or at the front as it is, without joining
    // texts: for builders of rows they alone hold.
    void AddChild(const RefCountPtr& child);
    void AddFront(const RefCountPtr& child);

    int32_t Kind() const override;
    RefCountPtr CopyNode() const override;
    RefCountPtr PartBefore(int position) override;
    void Measure(int size) override;
    void SetPosition(int size, int x, int y) override;
    void Draw(int size, int x, int y) override;
    RefCountPtr ConcatAfter(const RefCountPtr& text) override;
    RefCountPtr ConcatBefore(const RefCountPtr& text) override;
    RefCountPtr JoinAfter(const RefCountPtr& object) override;
    RefCountPtr JoinBefore(const RefCountPtr& object) override;
    // A set flag lets the children move a cursor standing on the row itself.
    int MoveCursor(MUICursor& cursor, int direction, bool flag) override;
    MUISelection SelectionBetween(const MUICursor& a, const MUICursor& b) override;
    // A cursor inside a child moves to the child's end for right, to its
    // start for any other direction.
    void LeaveToEdge(MUICursor& cursor, int direction) override;
    bool ContainsCursor(const MUICursor& cursor) const override;
    MUICursor HitTest(int x, int y) override;
    void CaretPosition(int position, int& x, int& midY) const override;
    void VisitChildren(MUIFunctional& functional) override;
    int Length() const override;
    // A text joins the last text leaf; a row's children follow this row's.
    RefCountPtr Append(const RefCountPtr& object) override;
    RefCountPtr PartAfter(int position) override;
    // The children's texts; an integral followed by "d" and its variable is
    // written with that variable.
    std::wstring ToLinearText() const override;
    // "<mrow> " + the children's MathML + "</mrow>".
    std::wstring ToMathML() const override;
    std::wstring ToLaTeX() const override;

private:
    // A child cursor for a row position: the child's index, its offset and the
    // position within it; -1 for a row without children.
    struct ChildPlace
    {
        int index = -1;
        int offset = 0;
        int position = 0;
    };
    ChildPlace LocateInChild(int position) const;
    // The child's answer as a row position when it stands on the child itself.
    MUICursor ToRowCursor(const RefCountPtr& child, int offset, const MUICursor& cursor);
    // The offset of each child, and the sum of all lengths at the end.
    std::vector<int> Offsets() const;
    // Moves into the neighbour of the child at whose edge the cursor stands.
    int StepIntoNeighbour(MUICursor& cursor, size_t index, const std::vector<int>& offsets, int direction,
                          bool flag);
    // A copy of the row sharing the children.
    MUILinearObject* Copy() const;

    ZRMUIObjectList children;
    mutable int cachedLength = 0;
    mutable bool lengthDirty = false;
};
