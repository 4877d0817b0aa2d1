#pragma once

#include <wx/gdicmn.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// The squares of a grid of pixels that recorded shapes come near, found by
// walking each shape's outline rather than by asking the shape about every
// square of its bounds, which for a large ring costs a test per square it
// does not touch. Square (column, row) covers the pixels column * side to
// column * side + side - 1 across and likewise down. A shape marks at
// least every square that its IntersectsRect meets once the square is
// widened by the reach on every side, and at most squares next to those;
// squares outside the window are left unmarked, as nothing there is seen.
class bzShapeSquares
{
public:
    bzShapeSquares(int side, int reach, const wxRect& window);

    // Marking, by the shapes. `near` is how far past its line the shape's
    // own test counts (its pen), on top of the reach.
    void MarkSegment(double x1, double y1, double x2, double y2, int near);
    // The counter-clockwise screen arc (y up) of the sweep from the start
    // angle, in radians; a sweep of 2 pi or more is the whole circle.
    void MarkArc(double cx, double cy, double radius, double start, double sweep, int near);
    void MarkPoint(double x, double y, int near);
    // The pixels of a rectangle; one without area marks nothing.
    void MarkRect(const wxRect& rect, int near);
    // The squares of the bounds whose centre lies inside a filled shape: a
    // fill that meets a widened square its outline does not come near
    // covers the whole square, centre included.
    template <typename Inside>
    void MarkInside(const wxRect& bounds, Inside inside)
    {
        ForSquaresNear(bounds, reach + side, [&](int column, int row) {
            if (inside(column * side + (side - 1) / 2.0, row * side + (side - 1) / 2.0))
                Mark(column, row);
        });
    }
    // The squares near the bounds whose widened rectangle the test meets:
    // the shape's own test, for shapes without an outline walk.
    template <typename Meets>
    void MarkMet(const wxRect& bounds, Meets meets)
    {
        ForSquaresNear(bounds, reach + side, [&](int column, int row) {
            if (meets(Widened(column, row)))
                Mark(column, row);
        });
    }

    // Reading, once the marking is done.
    // Whether a marked square holds a pixel of the rectangle.
    bool MeetsRect(const wxRect& rect);
    // The marked squares as runs along each row, top row first, each run
    // the pixels of its squares.
    std::vector<wxRect> Runs();

    // The square that holds the pixel, along either axis.
    static int SquareOf(int64_t pixel, int side);

private:
    void Mark(int column, int row);
    // Marks every square that comes within the distance of the point.
    void MarkNear(double x, double y, double distance);
    wxRect Widened(int column, int row) const;
    // The squares of the window that come within the distance of the
    // pixels of the rectangle, as first and last column and row.
    struct Range
    {
        int left, right, top, bottom;
    };
    Range SquaresWithin(const wxRect& pixels, int distance) const;
    template <typename Take>
    void ForSquaresNear(const wxRect& bounds, int distance, Take take) const
    {
        const Range range = SquaresWithin(bounds, distance);
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column)
                take(column, row);
    }
    void Sort();

    int side;
    int reach;
    // The window's first and last squares.
    wxPoint first;
    wxPoint last;
    // The window in pixels, widened so that a walk can leave out what lies
    // beyond it.
    wxRect walked;
    // The squares the last point marked.
    Range lastNear{0, -1, 0, -1};
    // Row in the high half, column in the low, both shifted to unsigned, so
    // that their order is the rows' order and along each row the columns'.
    std::vector<uint64_t> keys;
    bool sorted = true;
};
