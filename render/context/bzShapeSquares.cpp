#include "render/context/bzShapeSquares.h"

#include <cmath>
#include <numbers>

namespace
{
uint64_t KeyOf(int column, int row)
{
    const auto shifted = [](int value) { return static_cast<uint32_t>(value) ^ 0x80000000u; };
    return (static_cast<uint64_t>(shifted(row)) << 32) | shifted(column);
}

int ColumnOf(uint64_t key)
{
    return static_cast<int>(static_cast<uint32_t>(key) ^ 0x80000000u);
}

int RowOf(uint64_t key)
{
    return static_cast<int>(static_cast<uint32_t>(key >> 32) ^ 0x80000000u);
}

// The whole squares of the range of real positions, clamped to the range of
// squares: a position past the int range lands on its end.
int ClampedSquare(double value, int low, int high)
{
    if (!(value >= low))
        return low;
    if (!(value <= high))
        return high;
    return static_cast<int>(value);
}
} // namespace

bzShapeSquares::bzShapeSquares(int squareSide, int shapeReach, const wxRect& window)
    : side(std::max(1, squareSide)), reach(std::max(0, shapeReach)),
      first(SquareOf(window.x, side), SquareOf(window.y, side)),
      last(SquareOf(int64_t{window.x} + window.width - 1, side), SquareOf(int64_t{window.y} + window.height - 1, side)),
      walked(window.x - side - reach, window.y - side - reach, window.width + 2 * (side + reach),
             window.height + 2 * (side + reach))
{
}

int bzShapeSquares::SquareOf(int64_t pixel, int side)
{
    return static_cast<int>(pixel >= 0 ? pixel / side : -((side - 1 - pixel) / side));
}

void bzShapeSquares::Mark(int column, int row)
{
    keys.push_back(KeyOf(column, row));
    sorted = false;
}

void bzShapeSquares::MarkNear(double x, double y, double distance)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // Square c is within the distance of x when c * side - distance <= x
    // <= c * side + side - 1 + distance.
    const int left = ClampedSquare(std::ceil((x - distance - side + 1) / side), first.x, last.x + 1);
    const int right = ClampedSquare(std::floor((x + distance) / side), first.x - 1, last.x);
    const int top = ClampedSquare(std::ceil((y - distance - side + 1) / side), first.y, last.y + 1);
    const int bottom = ClampedSquare(std::floor((y + distance) / side), first.y - 1, last.y);
    // Samples along an outline lie closer than a square: most of a
    // sample's squares are those of the sample before, marked already.
    const Range before = lastNear;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (row < before.top || row > before.bottom || column < before.left || column > before.right)
                Mark(column, row);
    lastNear = {left, right, top, bottom};
}

void bzShapeSquares::MarkPoint(double x, double y, int near)
{
    // A pixel's own test rounds to whole pixels: one more keeps it in.
    MarkNear(x, y, reach + near + 1);
}

void bzShapeSquares::MarkSegment(double x1, double y1, double x2, double y2, int near)
{
    const double distance = reach + near;
    // Only the stretch within reach of the window can mark a square there.
    const double low[] = {walked.x - distance, walked.y - distance};
    const double high[] = {walked.x + walked.width + distance, walked.y + walked.height + distance};
    const double from[] = {x1, y1};
    const double along[] = {x2 - x1, y2 - y1};
    double start = 0;
    double end = 1;
    for (int axis = 0; axis < 2; ++axis)
    {
        if (along[axis] == 0)
        {
            if (from[axis] < low[axis] || from[axis] > high[axis])
                return;
            continue;
        }
        double enter = (low[axis] - from[axis]) / along[axis];
        double leave = (high[axis] - from[axis]) / along[axis];
        if (enter > leave)
            std::swap(enter, leave);
        start = std::max(start, enter);
        end = std::min(end, leave);
    }
    if (!(start <= end))
        return;
    const double length = std::hypot(along[0], along[1]) * (end - start);
    if (!std::isfinite(length))
        return;
    // Samples half a square apart: every point of the line lies within half
    // a step of one, which the distance takes in, with a pixel for the
    // rounding of the shape's own test.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (side / 2.0))));
    const double within = distance + length / (2.0 * steps) + 1;
    for (int step = 0; step <= steps; ++step)
    {
        const double t = start + (end - start) * step / steps;
        MarkNear(x1 + along[0] * t, y1 + along[1] * t, within);
    }
}

void bzShapeSquares::MarkArc(double cx, double cy, double radius, double start, double sweep, int near)
{
    const double distance = reach + near;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius))
        return;
    const double outer = radius + distance;
    if (cx + outer < walked.x || cx - outer > walked.x + walked.width || cy + outer < walked.y ||
        cy - outer > walked.y + walked.height)
        return;
    sweep = std::min(std::max(sweep, 0.0), 2 * std::numbers::pi);
    const double length = radius * sweep;
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (side / 2.0))));
    // The tests of rings and arcs find their crossings with rows and columns
    // to whole pixels: a pixel and a half more keeps those in.
    const double within = distance + length / (2.0 * steps) + 1.5;
    for (int step = 0; step <= steps; ++step)
    {
        const double angle = start + sweep * step / steps;
        MarkNear(cx + radius * std::cos(angle), cy - radius * std::sin(angle), within);
    }
}

void bzShapeSquares::MarkRect(const wxRect& rect, int near)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    ForSquaresNear(rect, reach + near, [this](int column, int row) { Mark(column, row); });
}

bzShapeSquares::Range bzShapeSquares::SquaresWithin(const wxRect& pixels, int distance) const
{
    // Wide sums: a shape far off may lie at the end of the pixel range.
    const int64_t x = pixels.x;
    const int64_t y = pixels.y;
    return {std::max(SquareOf(x - distance, side), first.x),
            std::min(SquareOf(x + pixels.width - 1 + distance, side), last.x),
            std::max(SquareOf(y - distance, side), first.y),
            std::min(SquareOf(y + pixels.height - 1 + distance, side), last.y)};
}

wxRect bzShapeSquares::Widened(int column, int row) const
{
    return wxRect(column * side - reach, row * side - reach, side + 2 * reach, side + 2 * reach);
}

void bzShapeSquares::Sort()
{
    if (sorted)
        return;
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    sorted = true;
}

bool bzShapeSquares::MeetsRect(const wxRect& rect)
{
    if (rect.width <= 0 || rect.height <= 0)
        return false;
    Sort();
    const int left = SquareOf(rect.x, side);
    const int right = SquareOf(int64_t{rect.x} + rect.width - 1, side);
    for (int row = SquareOf(rect.y, side); row <= SquareOf(int64_t{rect.y} + rect.height - 1, side); ++row)
    {
        const auto found = std::lower_bound(keys.begin(), keys.end(), KeyOf(left, row));
        if (found != keys.end() && *found <= KeyOf(right, row))
            return true;
    }
    return false;
}

std::vector<wxRect> bzShapeSquares::Runs()
{
    Sort();
    std::vector<wxRect> runs;
    for (size_t at = 0; at < keys.size();)
    {
        size_t end = at + 1;
        while (end < keys.size() && keys[end] == keys[end - 1] + 1 && RowOf(keys[end]) == RowOf(keys[at]))
            ++end;
        runs.emplace_back(ColumnOf(keys[at]) * side, RowOf(keys[at]) * side, static_cast<int>(end - at) * side,
                          side);
        at = end;
    }
    return runs;
}
