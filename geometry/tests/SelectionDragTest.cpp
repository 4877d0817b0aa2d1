#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace
{
constexpr double Tolerance = 1e-9;

// A figure with one object to select, the points a drag of it must carry
// and the points it must leave where they are.
struct drag_figure
{
    facade_figure figure;
    RefCountPtr selected;
    std::vector<RefCountPtr> carried;
    std::vector<RefCountPtr> kept;
};

struct SelectionCase
{
    const char* what;
    std::function<void(drag_figure&)> build;
};

void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.what;
}

class SelectionDrag : public ::testing::TestWithParam<SelectionCase>
{
};

s_point PositionOf(const RefCountPtr& point)
{
    return as_gobject(point)->get_point();
}
} // namespace

// A drag moves what is selected together with what it is drawn from, and
// nothing else.
TEST_P(SelectionDrag, CarriesWhatTheSelectionIsDrawnFrom)
{
    drag_figure drag;
    GetParam().build(drag);
    std::vector<s_point> carried_before;
    for (const RefCountPtr& point : drag.carried)
        carried_before.push_back(PositionOf(point));
    std::vector<s_point> kept_before;
    for (const RefCountPtr& point : drag.kept)
        kept_before.push_back(PositionOf(point));
    drag.figure.facade.ClearSelection();
    drag.figure.facade.Select(drag.selected);
    ASSERT_TRUE(drag.figure.facade.TranslateSelection(ZRReal(3), ZRReal(-2))) << GetParam().what;
    for (size_t i = 0; i < drag.carried.size(); ++i)
    {
        EXPECT_NEAR(PositionOf(drag.carried[i]).x.Value(), carried_before[i].x.Value() + 3, Tolerance)
            << GetParam().what << " carried " << i;
        EXPECT_NEAR(PositionOf(drag.carried[i]).y.Value(), carried_before[i].y.Value() - 2, Tolerance)
            << GetParam().what << " carried " << i;
    }
    for (size_t i = 0; i < drag.kept.size(); ++i)
    {
        EXPECT_NEAR(PositionOf(drag.kept[i]).x.Value(), kept_before[i].x.Value(), Tolerance)
            << GetParam().what << " kept " << i;
        EXPECT_NEAR(PositionOf(drag.kept[i]).y.Value(), kept_before[i].y.Value(), Tolerance)
            << GetParam().what << " kept " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, SelectionDrag,
    ::testing::Values(
        SelectionCase{"circle",
                      [](drag_figure& d)
                      {
                          const RefCountPtr centre = d.figure.AddPoint(0, 0);
                          const RefCountPtr on = d.figure.AddPoint(1, 0);
                          d.selected = d.figure.facade.CreateCircle(centre, on, false);
                          d.carried = {centre, on};
                          d.kept = {d.figure.AddPoint(5, 5)};
                      }},
        SelectionCase{"segment",
                      [](drag_figure& d)
                      {
                          const RefCountPtr a = d.figure.AddPoint(0, 0);
                          const RefCountPtr b = d.figure.AddPoint(4, 1);
                          d.selected = d.figure.facade.CreateSegment(a, b, false);
                          d.carried = {a, b};
                          d.kept = {d.figure.AddPoint(5, 5)};
                      }},
        SelectionCase{"centre of a circle",
                      [](drag_figure& d)
                      {
                          d.selected = d.figure.AddPoint(0, 0);
                          const RefCountPtr on = d.figure.AddPoint(1, 0);
                          d.figure.facade.CreateCircle(d.selected, on, false);
                          d.carried = {d.selected};
                          d.kept = {on};
                      }},
        SelectionCase{"end of a segment",
                      [](drag_figure& d)
                      {
                          d.selected = d.figure.AddPoint(0, 0);
                          const RefCountPtr b = d.figure.AddPoint(4, 1);
                          d.figure.facade.CreateSegment(d.selected, b, false);
                          d.carried = {d.selected};
                          d.kept = {b};
                      }}));

// A selected line marks the points lying on it as moving with it (they stay
// on it through their incidences, not by a move of their own); a point off
// the line is not marked.
TEST(SelectionDrag, LineMarksThePointsOnIt)
{
    facade_figure figure;
    const RefCountPtr line = figure.facade.CreateLine(Number(0), Number(1), Number(0), false);
    const RefCountPtr on = figure.AddPoint(2, 0);
    const RefCountPtr off = figure.AddPoint(2, 3);
    bool added = false;
    figure.facade.AddIncidence(on, line, added);
    figure.facade.ClearSelection();
    figure.facade.Select(line);
    ASSERT_TRUE(figure.facade.TranslateSelection(ZRReal(0), ZRReal(1)));
    EXPECT_TRUE(as_gobject(on)->has_status(gobject::MovesWithSelectionStatus));
    EXPECT_FALSE(as_gobject(off)->has_status(gobject::MovesWithSelectionStatus));
    EXPECT_NEAR(PositionOf(off).y.Value(), 3, Tolerance);
}
