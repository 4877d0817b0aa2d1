// Removing items and undoing the removal with the document's real
// snapshots: what went with the removed item comes back with it.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqCircle.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTableBox.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tqDocIO.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>

namespace
{
tqItemPtr AddPointStep(tqDoc& document, double x, double y)
{
    tqDocUndo step(&document, "Add Point");
    tqItemPtr point = document.AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock();
    step.unchanged = !point;
    return point;
}

// The circle about C through P; which of its points is removed.
class CircleRemovalUndo : public testing::TestWithParam<bool>
{
protected:
    CircleRemovalUndo() { InstallDocumentStorage(); }

    TestDocument document;
};
} // namespace

TEST_P(CircleRemovalUndo, UndoBringsBackThePointAndTheCircle)
{
    tqDoc& doc = *document.Get();
    const tqItemPtr centre = AddPointStep(doc, 0, 0);
    const tqItemPtr rim = AddPointStep(doc, 2, 0);
    {
        tqDocUndo step(&doc, "Add Circle");
        ASSERT_TRUE(doc.AddCircle(centre, rim).lock());
        step.unchanged = false;
    }
    ASSERT_EQ(AllItemsOf<tqCircle>(doc).size(), 1u);
    const size_t points = AllItemsOf<tqPoint>(doc).size();

    doc.SetItemsSelected({GetParam() ? centre : rim}, true, true);
    doc.SelectionChanged();
    doc.RemoveSelectedItems();
    EXPECT_TRUE(AllItemsOf<tqCircle>(doc).empty());
    EXPECT_LT(AllItemsOf<tqPoint>(doc).size(), points);

    ASSERT_TRUE(doc.GetCommandProcessor()->Undo());
    const auto circles = AllItemsOf<tqCircle>(doc);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(AllItemsOf<tqPoint>(doc).size(), points);
    // About the origin through (2, 0): its position, the point opposite the
    // circumference point, is (-2, 0).
    s_point opposite(1, 1);
    ASSERT_TRUE(circles[0]->GetPosition(opposite));
    EXPECT_NEAR(opposite.x.Value(), -2, 1e-9);
    EXPECT_NEAR(opposite.y.Value(), 0, 1e-9);
    EXPECT_FALSE(doc.IsUnsolvable());

    ASSERT_TRUE(doc.GetCommandProcessor()->Redo());
    EXPECT_TRUE(AllItemsOf<tqCircle>(doc).empty());
}

INSTANTIATE_TEST_SUITE_P(Points, CircleRemovalUndo, testing::Values(true, false),
                         [](const auto& info)
                         { return std::string(info.param ? "centre" : "circumference_point"); });

TEST(TableRemovalUndo, OneUndoBringsBackTheMeasurementAndTheTableItEmptied)
{
    InstallDocumentStorage();
    TestDocument document;
    tqDoc& doc = *document.Get();
    doc.GetEngine()->SetVariables({SymScalar(ZRName::FromText(L"t"), ZRReal(1))});
    const tqItemPtr a = AddPointStep(doc, 0, 0);
    const tqItemPtr b = AddPointStep(doc, 3, 4);
    tqItemPtr measure;
    wxString name;
    {
        tqDocUndo step(&doc, "Add Measurement");
        measure = doc.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
        ASSERT_TRUE(measure);
        name = dynamic_cast<tqItemSymbolicResult&>(*measure).GetResultName();
        step.unchanged = false;
    }
    {
        tqDocUndo step(&doc, "Add Table");
        auto data = std::make_shared<tqTableData>();
        tqVariable variable;
        ASSERT_TRUE(doc.GetVariables().GetVariable(L"t", variable));
        data->SetVariable(variable);
        tqResult result;
        ASSERT_TRUE(doc.FindMeasurementResult(name, result));
        data->AddResult(result);
        ASSERT_TRUE(doc.AddTableBox(wxRect2DDouble(0, 0, 300, 150), data));
        step.unchanged = false;
    }

    doc.SetItemsSelected({measure}, true, true);
    doc.SelectionChanged();
    doc.RemoveSelectedItems();
    EXPECT_TRUE(AllItemsOf<tqTableBox>(doc).empty());
    EXPECT_TRUE(AllItemsOf<tqDistanceMeasure>(doc).empty());

    ASSERT_TRUE(doc.GetCommandProcessor()->Undo());
    const auto tables = AllItemsOf<tqTableBox>(doc);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->GetTableData()->GetResultName(0), name);
    EXPECT_EQ(AllItemsOf<tqDistanceMeasure>(doc).size(), 1u);
}
