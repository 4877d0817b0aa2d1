#pragma once

#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/tests/DocumentTestSupport.h"
#include "view/tests/DrawingToolFixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <wx/xrc/xmlres.h>

// A triangle A B C with its sides, a circle about O through P with an arc on
// it, a segment QR across the circle and a point E outside it, two
// overlapping ellipses, a point D held on AB by an incidence, and a distance
// measure.
class GeneratorCommands : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        items["A"] = PointAt(wxPoint(100, 300));
        items["B"] = PointAt(wxPoint(300, 300));
        items["C"] = PointAt(wxPoint(200, 150));
        items["AB"] = Doc().AddLineSegment(items["A"], items["B"]).lock();
        items["BC"] = Doc().AddLineSegment(items["B"], items["C"]).lock();
        items["CA"] = Doc().AddLineSegment(items["C"], items["A"]).lock();
        items["O"] = PointAt(wxPoint(500, 250));
        items["P"] = PointAt(wxPoint(560, 250));
        items["Circle"] = Doc().AddCircle(items["O"], items["P"]).lock();
        items["Arc"] = Doc().AddArc(items["Circle"], ZRReal(0.5), ZRReal(2.0), tqItemWeakPtr(), tqItemWeakPtr()).lock();
        items["Ellipse"] =
            Doc().AddEllipse(PointAt(wxPoint(420, 80)), PointAt(wxPoint(480, 80)), PointAt(wxPoint(450, 110)))
                .lock();
        items["Ellipse2"] =
            Doc().AddEllipse(PointAt(wxPoint(430, 70)), PointAt(wxPoint(490, 90)), PointAt(wxPoint(460, 120)))
                .lock();
        items["E"] = PointAt(wxPoint(680, 250));
        items["QR"] = Doc().AddLineSegment(PointAt(wxPoint(400, 260)), PointAt(wxPoint(620, 260))).lock();
        items["D"] = PointAt(wxPoint(150, 300));
        items["Incidence"] = Doc().AddIncidence(items["D"], items["AB"]).lock();
        items["Measure"] =
            Doc().AddDistanceMeasure(items["A"], items["C"], 1, nullptr, nullptr, false).lock();
        Settle();
        for (const auto& [name, item] : items)
            EXPECT_TRUE(item) << name;
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    void Select(const std::vector<std::string>& names)
    {
        std::vector<tqItemWeakPtr> selected;
        for (const std::string& name : names)
            selected.push_back(items.at(name));
        Doc().SetItemsSelected(selected, true, true);
        Doc().SelectionChanged();
    }

    // What a command added of the selection: with an empty label nothing,
    // no step and the selection kept; else an item of the expected kind in
    // one step under the label, which Undo takes away again.
    void ExpectMadeOrNothing(const std::vector<tqItemPtr>& added, size_t selected, const char* label,
                             const std::function<bool(const tqItemPtr&)>& isExpected)
    {
        if (std::string(label).empty())
        {
            EXPECT_TRUE(added.empty());
            EXPECT_TRUE(Steps().empty());
            EXPECT_EQ(Doc().GetSelectionCount(), static_cast<int32_t>(selected));
            return;
        }
        ASSERT_FALSE(added.empty());
        EXPECT_TRUE(std::any_of(added.begin(), added.end(), isExpected));
        EXPECT_EQ(Steps(), std::vector<wxString>{label});
        Doc().GetCommandProcessor()->Undo();
        Settle();
        const std::vector<tqItemPtr> after = ItemsOf<tqItem>();
        for (const tqItemPtr& item : added)
            EXPECT_EQ(std::find(after.begin(), after.end(), item), after.end());
    }

    std::map<std::string, tqItemPtr> items;
};

// What a command makes of a selection, by the names of the items in
// selection order: the undo label, empty when nothing is made, and the
// type name of the new item when it is checked.
struct SelectionCase
{
    const char* what;
    const char* command;
    std::vector<std::string> selection;
    const char* label;
    std::function<bool(const tqItemPtr&)> isExpected;
};

template <class Item>
std::function<bool(const tqItemPtr&)> Is()
{
    return [](const tqItemPtr& item) { return std::dynamic_pointer_cast<Item>(item) != nullptr; };
}

