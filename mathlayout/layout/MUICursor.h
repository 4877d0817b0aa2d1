#pragma once

#include "algebra/base/RefCountObject.h"

// Where a text cursor stands in a formula layout: on an object, at a
// position within it (0 before a structure and 1 after it, a character
// position in a text, a row position in a row).
struct MUICursor
{
    RefCountPtr object;
    int position = 0;

    bool operator==(const MUICursor& other) const
    {
        return object.Get() == other.object.Get() && position == other.position;
    }

    // The caret's x and the top and bottom of the cursor's object, as placed by
    // the last SetPosition.
    void CaretGeometry(int& x, int& top, int& bottom) const;
};

// A selection: the object that holds all of it and the start and end
// positions within it, start <= end.
struct MUISelection
{
    MUISelection() = default;
    // Orders the two positions.
    MUISelection(const RefCountPtr& object, int first, int second);

    RefCountPtr object;
    int start = 0;
    int end = 0;

    // The carets of the start and end and the top and bottom of the object.
    void SelectionGeometry(int& x1, int& top, int& x2, int& bottom) const;
    MUICursor StartCursor() const { return MUICursor{object, start}; }
    MUICursor EndCursor() const { return MUICursor{object, end}; }
    // The selected content as a new layout.
    RefCountPtr Extract() const;
};
