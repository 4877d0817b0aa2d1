// The squares an outline walk marks for the recorded shapes: every square
// whose widened rectangle a shape's own test meets, and no square farther
// than the next one from those.

#include "render/context/bzShapeSet.h"
#include "render/context/bzShapeSquares.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace
{
constexpr int Side = 16;
const wxRect Window(-16, -16, 432, 332);

struct SquaresCase
{
    const char* what;
    int reach;
    std::function<void(bzShapeSet&)> record;
};

void PrintTo(const SquaresCase& c, std::ostream* out)
{
    *out << c.what;
}

wxPoint Ring(int cx, int cy, double radius, int k, int n)
{
    const double angle = 6.283185307179586 * k / n;
    return wxPoint(cx + static_cast<int>(radius * std::cos(angle)), cy + static_cast<int>(radius * std::sin(angle)));
}

class ShapeSquares : public testing::TestWithParam<SquaresCase>
{
protected:
    void SetUp() override
    {
        shapes.StartRecording(1);
        GetParam().record(shapes);
        shapes.StopRecording();
        bzShapeSquares walk(Side, GetParam().reach, Window);
        shapes.MarkSquares(walk);
        for (int row = Top(); row <= Bottom(); ++row)
            for (int column = Left(); column <= Right(); ++column)
            {
                const wxRect square(column * Side, row * Side, Side, Side);
                wxRect widened = square;
                widened.Inflate(GetParam().reach);
                if (shapes.IntersectsRect(widened))
                    met.emplace_back(column, row);
                if (walk.MeetsRect(square))
                    marked.emplace_back(column, row);
            }
    }

    static int Left() { return bzShapeSquares::SquareOf(Window.x, Side); }
    static int Right() { return bzShapeSquares::SquareOf(Window.GetRight(), Side); }
    static int Top() { return bzShapeSquares::SquareOf(Window.y, Side); }
    static int Bottom() { return bzShapeSquares::SquareOf(Window.GetBottom(), Side); }

    static bool Holds(const std::vector<wxPoint>& squares, const wxPoint& square, int within)
    {
        for (const wxPoint& other : squares)
            if (std::abs(other.x - square.x) <= within && std::abs(other.y - square.y) <= within)
                return true;
        return false;
    }

    bzShapeSet shapes;
    std::vector<wxPoint> met;
    std::vector<wxPoint> marked;
};

TEST_P(ShapeSquares, MarksEverySquareTheShapesMeet)
{
    for (const wxPoint& square : met)
        EXPECT_TRUE(Holds(marked, square, 0)) << "square " << square.x << "," << square.y << " left out";
}

TEST_P(ShapeSquares, MarksNoSquareFartherThanTheNextOne)
{
    for (const wxPoint& square : marked)
        EXPECT_TRUE(Holds(met, square, 1)) << "square " << square.x << "," << square.y << " far from the shapes";
}

TEST_P(ShapeSquares, TheRunsHoldTheMarkedSquares)
{
    bzShapeSquares walk(Side, GetParam().reach, Window);
    shapes.MarkSquares(walk);
    std::vector<wxPoint> inRuns;
    for (const wxRect& run : walk.Runs())
    {
        ASSERT_EQ(run.height, Side);
        for (int x = run.x; x < run.x + run.width; x += Side)
            inRuns.emplace_back(bzShapeSquares::SquareOf(x, Side), bzShapeSquares::SquareOf(run.y, Side));
    }
    EXPECT_EQ(inRuns.size(), marked.size());
    for (const wxPoint& square : marked)
        EXPECT_TRUE(Holds(inRuns, square, 0)) << "square " << square.x << "," << square.y << " in no run";
}

std::vector<wxPoint> Polygon(int cx, int cy, double radius, int n)
{
    std::vector<wxPoint> points;
    for (int k = 0; k < n; ++k)
        points.push_back(Ring(cx, cy, radius, k, n));
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeSquares,
    testing::Values(
        SquaresCase{"a slanted segment", 7, [](bzShapeSet& s) { s.AddSegment(10, 20, 390, 250, 1); }},
        SquaresCase{"a wide level segment", 5, [](bzShapeSet& s) { s.AddSegment(40, 100, 300, 100, 6); }},
        SquaresCase{"a segment of one pixel", 7, [](bzShapeSet& s) { s.AddSegment(77, 63, 77, 63, 2); }},
        SquaresCase{"a segment from far outside", 7, [](bzShapeSet& s) { s.AddSegment(-5000, -900, 200, 150, 1); }},
        SquaresCase{"a segment passing outside", 7, [](bzShapeSet& s) { s.AddSegment(-100, 500, 900, 400, 1); }},
        SquaresCase{"a ring", 7, [](bzShapeSet& s) { s.AddCircle(200, 150, 120, 1); }},
        SquaresCase{"a ring without reach", 0, [](bzShapeSet& s) { s.AddCircle(200, 150, 47, 1); }},
        SquaresCase{"a ring far larger than the window", 7, [](bzShapeSet& s) { s.AddCircle(200, 2150, 2000, 2); }},
        SquaresCase{"a disc", 7, [](bzShapeSet& s) { s.AddSolidCircle(150, 120, 60, 1); }},
        SquaresCase{"a point's disc", 7, [](bzShapeSet& s) { s.AddSolidCircle(33, 47, 3, 1); }},
        SquaresCase{"a quarter arc", 7, [](bzShapeSet& s) { s.AddArc(320, 150, 200, 30, 200, 150, 2); }},
        SquaresCase{"an arc over the start angle", 6,
                    [](bzShapeSet& s) { s.AddArc(250, 60, 250, 240, 200, 150, 1); }},
        SquaresCase{"an arc's full circle", 7, [](bzShapeSet& s) { s.AddArc(290, 150, 290, 150, 200, 150, 1); }},
        SquaresCase{"an elliptical arc", 7,
                    [](bzShapeSet& s) { s.AddEllipticalArc(60, 80, 240, 120, 300, 140, 60, 140, 0, 180, 1); }},
        SquaresCase{"a polygon", 7,
                    [](bzShapeSet& s)
                    {
                        const wxPoint triangle[] = {{20, 30}, {380, 90}, {140, 280}};
                        s.AddPolygon(3, triangle, 0, 0, 1);
                    }},
        SquaresCase{"a circle's polyline", 7,
                    [](bzShapeSet& s)
                    {
                        const std::vector<wxPoint> ring = Polygon(210, 140, 130, 180);
                        s.AddPolyLine(static_cast<int>(ring.size()), ring.data(), 0, 0, 1);
                    }},
        SquaresCase{"an open polyline", 7,
                    [](bzShapeSet& s)
                    {
                        const wxPoint path[] = {{30, 250}, {120, 40}, {360, 260}};
                        s.AddPolyLine(3, path, 2, 3, 1);
                    }},
        SquaresCase{"a filled polygon", 7,
                    [](bzShapeSet& s)
                    {
                        const wxPoint triangle[] = {{20, 30}, {380, 90}, {140, 280}};
                        s.AddSolidPolygon(3, triangle, 0, 0, 1);
                    }},
        SquaresCase{"an arrow head", 7,
                    [](bzShapeSet& s)
                    {
                        const wxPoint head[] = {{200, 100}, {188, 94}, {188, 106}};
                        s.AddSolidPolygon(3, head, 0, 0, 1);
                    }},
        SquaresCase{"a text's box", 7, [](bzShapeSet& s) { s.AddSolidRect(wxRect(101, 57, 83, 19)); }},
        SquaresCase{"a box without area", 7, [](bzShapeSet& s) { s.AddSolidRect(wxRect(101, 57, 0, 0)); }},
        SquaresCase{"a box at the end of the pixel range", 7,
                    [](bzShapeSet& s) { s.AddSolidRect(wxRect(std::numeric_limits<int>::max() - 20, 50, 20, 10)); }},
        SquaresCase{"a segment from a billion pixels away", 7,
                    [](bzShapeSet& s) { s.AddSegment(-1000000000, 40, 200, 60, 1); }},
        SquaresCase{"a box past the window's corner", 3,
                    [](bzShapeSet& s) { s.AddSolidRect(wxRect(-60, -60, 70, 50)); }},
        SquaresCase{"a segment, a ring and a label", 7,
                    [](bzShapeSet& s)
                    {
                        s.AddSegment(60, 200, 330, 40, 1);
                        s.SetTarget(2);
                        s.AddCircle(90, 90, 70, 1);
                        s.SetTarget(3);
                        s.AddSolidRect(wxRect(300, 250, 40, 14));
                    }}),
    [](const testing::TestParamInfo<SquaresCase>& info)
    {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });
} // namespace
