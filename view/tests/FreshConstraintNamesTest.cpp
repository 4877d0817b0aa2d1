// Constraints made one after another on a drawn triangle, each new value
// taken with Enter as the user does: every constraint gets a variable of its
// own, the document lists each, and the figure keeps the shape it was drawn
// with, since every new variable starts at the value the figure has.

#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineSegment.h"
#include "view/tests/SelectToolFixture.h"

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
// Constraints of one command made in a row, each on the items of one
// selection, named by vertex (A, B, C) or side (AB, BC, CA).
struct RowOfConstraints
{
    const char* what;
    const char* command;
    std::vector<std::vector<std::string>> selections;
    // The names the constraints get, in the order they are made.
    std::vector<std::wstring> names;
};

void PrintTo(const RowOfConstraints& row, std::ostream* out)
{
    *out << row.what;
}

class FreshConstraintNames : public SelectToolFixture, public testing::WithParamInterface<RowOfConstraints>
{
protected:
    // Where the user clicks to pick a vertex or a side: the vertex itself,
    // the middle of the side.
    wxPoint PlaceOf(const std::string& name) const
    {
        const std::map<char, wxPoint> vertices{{'A', corners[0]}, {'B', corners[1]}, {'C', corners[2]}};
        if (name.size() == 1)
            return vertices.at(name[0]);
        return (vertices.at(name[0]) + vertices.at(name[1])) / 2;
    }

    // A click on the first, Shift-clicks on the others.
    void SelectByPointer(const std::vector<std::string>& names)
    {
        OutwaitDoubleClick();
        Click(PlaceOf(names.front()));
        HoldShift();
        for (size_t i = 1; i < names.size(); ++i)
        {
            OutwaitDoubleClick();
            Click(PlaceOf(names[i]));
        }
        ReleaseShift();
    }

    // The vertices' positions, in drawing order.
    std::vector<s_point> Vertices()
    {
        std::vector<s_point> positions;
        for (const wxPoint& corner : corners)
            positions.push_back(PositionOf(PointNearest(corner)));
        return positions;
    }

    // Enter on the real keyboard into the value editor the command opened.
    void TakeValueWithEnter()
    {
        view->FocusCanvas();
        view->PaintNow();
        Settle();
        TypeKey(simulator, WXK_RETURN);
    }

    const wxPoint corners[3]{{100, 100}, {300, 110}, {200, 250}};
};

std::vector<std::wstring> ValueTexts(const std::vector<tqItemPtr>& items)
{
    std::vector<std::wstring> texts;
    for (const tqItemPtr& item : items)
        texts.push_back(item->GetValueExpression(0).Print(15));
    return texts;
}
} // namespace

TEST_P(FreshConstraintNames, EachConstraintOfARowGetsAVariableOfItsOwnAndTheFigureKeepsItsShape)
{
    DrawTriangle(corners[0], corners[1], corners[2]);
    if (HasFatalFailure())
        return;
    const std::vector<s_point> drawn = Vertices();
    std::vector<tqItemPtr> made;
    for (const std::vector<std::string>& selection : GetParam().selections)
    {
        SelectByPointer(selection);
        ASSERT_EQ(Doc().GetSelectionCount(), static_cast<int>(selection.size())) << selection.front();
        const std::vector<tqItemPtr> added = Added(
            [&]
            {
                Run(GetParam().command);
                TakeValueWithEnter();
            });
        ASSERT_EQ(added.size(), 1u) << selection.front();
        made.push_back(added.front());
        EXPECT_FALSE(view->GetInPlaceEditor());
    }

    EXPECT_EQ(ValueTexts(made), GetParam().names);
    std::set<std::wstring> listed;
    for (const auto& [name, variable] : Doc().GetVariables().Variables())
        listed.insert(name);
    EXPECT_EQ(listed, std::set<std::wstring>(GetParam().names.begin(), GetParam().names.end()));
    const std::vector<s_point> kept = Vertices();
    for (size_t i = 0; i < drawn.size(); ++i)
        EXPECT_LT(Distance(kept[i], drawn[i]), 1e-9) << "vertex " << i;
    // On the screen the corners are where they were drawn.
    view->PaintNow();
    Settle();
    const wxImage capture = CaptureWindow(view->GetCanvas());
    for (const wxPoint& corner : corners)
        EXPECT_TRUE(HasInkNear(capture, corner, 2)) << corner.x << "," << corner.y;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FreshConstraintNames,
    testing::Values(RowOfConstraints{"distances_of_the_three_sides",
                                     "CONSTRAIN_DISTANCE",
                                     {{"A", "B"}, {"B", "C"}, {"C", "A"}},
                                     {L"a", L"b", L"c"}},
                    RowOfConstraints{"angles_at_two_corners",
                                     "CONSTRAIN_ANGLE",
                                     {{"AB", "BC"}, {"BC", "CA"}},
                                     {L"\u03B8", L"\u03C6"}}),
    [](const testing::TestParamInfo<RowOfConstraints>& info) { return std::string(info.param.what); });
