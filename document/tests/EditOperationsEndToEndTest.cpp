// A figure built only through the document's operations over the real
// engine facade, as the tools call them: each tool runs its operation in a
// step of its own that it commits when the result is alive.

#include "document/items/tqArc.h"
#include "document/items/tqLabel.h"
#include "document/tests/EditOperationsSupport.h"

#include <functional>

namespace
{
using Labels = std::vector<wxString>;

class EditOperationsEndToEnd : public EditOperations
{
protected:
    // The tool's step around the operation.
    tqItemPtr Tool(const char* label, const std::function<tqItemWeakPtr()>& operation)
    {
        tqDocUndo step(document.Get(), label);
        tqItemPtr made = operation().lock();
        if (made)
            step.unchanged = false;
        return made;
    }

    tqItemPtr PointTool(double x, double y)
    {
        return Tool("Add Point",
                    [&] { return document->AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0.01)); });
    }

    tqItemPtr SegmentTool(const tqItemPtr& p, const tqItemPtr& q)
    {
        return Tool("Add Line Segment", [&] { return document->AddLineSegment(p, q); });
    }
};

TEST_F(EditOperationsEndToEnd, ATriangleWithACircleAndAnArcRecordsOneEntryPerAction)
{
    const tqItemPtr a = PointTool(0, 0);
    const tqItemPtr b = PointTool(4, 0);
    const tqItemPtr c = PointTool(0, 3);
    const tqItemPtr ab = SegmentTool(a, b);
    const tqItemPtr bc = SegmentTool(b, c);
    const tqItemPtr ca = SegmentTool(c, a);
    ASSERT_TRUE(ab && bc && ca);
    EXPECT_FALSE(document->IsUnsolvable());
    s_point middle(0, 0);
    ASSERT_TRUE(bc->GetPosition(middle));
    EXPECT_NEAR(middle.x.Value(), 2, 1e-9);
    EXPECT_NEAR(middle.y.Value(), 1.5, 1e-9);

    // The vertices are named in order and their labels show the names.
    std::vector<wxString> names;
    for (const tqItemPtr& vertex : {a, b, c})
        names.push_back(static_cast<tqLabel*>(document->FindLabelForPoint(vertex).lock().get())->GetText());
    EXPECT_EQ(names, (std::vector<wxString>{"A", "B", "C"}));

    // Joined points give the segment back, recording nothing.
    const Labels beforeReuse = Entries();
    EXPECT_EQ(document->AddLineSegment(b, a).lock(), ab);
    EXPECT_EQ(Entries(), beforeReuse);

    const tqItemPtr circle = Tool("Add Circle", [&] { return document->AddCircle(a, b); });
    ASSERT_TRUE(circle);
    const tqItemPtr arc =
        Tool("Add Arc", [&]
             { return document->AddArc(circle, ZRReal(0), ZRReal(1), tqItemWeakPtr(), tqItemWeakPtr()); });
    ASSERT_TRUE(arc);
    EXPECT_FALSE(document->IsUnsolvable());
    EXPECT_EQ(static_cast<tqArc*>(arc.get())->GetCurve().lock(), circle);

    EXPECT_EQ(document->SetItemHidden(circle, true), 1);
    EXPECT_EQ(document->SetItemHidden(circle, false), 1);
    // The circle again: found, nothing recorded.
    EXPECT_EQ(document->AddCircle(a, b).lock(), circle);

    // A vertex cannot take another vertex's name without force; its label
    // keeps showing its own.
    EXPECT_FALSE(document->RenameObject(b->GetEngineObject(), "A", false));
    EXPECT_EQ(static_cast<tqLabel*>(document->FindLabelForPoint(b).lock().get())->GetText(), "B");
    // Typed into the label as the in-place editor does, the other vertex's
    // name is refused as well; the label keeps its own name, and so does
    // the other vertex.
    const tqItemPtr labelOfB = document->FindLabelForPoint(b).lock();
    ASSERT_TRUE(labelOfB);
    EXPECT_FALSE(document->SetItemText(labelOfB, "A", true));
    EXPECT_EQ(static_cast<tqLabel*>(labelOfB.get())->GetText(), "B");
    EXPECT_EQ(static_cast<tqLabel*>(document->FindLabelForPoint(a).lock().get())->GetText(), "A");
    EXPECT_TRUE(document->SetItemText(labelOfB, "B", true)) << "its own name is no clash";

    EXPECT_EQ(Entries(),
              (Labels{"Add Point", "Add Point", "Add Point", "Add Line Segment", "Add Line Segment",
                      "Add Line Segment", "Add Circle", "Add Arc", "Hide Item", "Show Item"}));
    EXPECT_EQ(document->GetEditStepDepth(), 0);
}

// A circle is drawn from its centre and its circumference point: removing
// either removes the circle, in one "Remove Items" step.
class CircleRemoval : public EditOperationsEndToEnd, public testing::WithParamInterface<bool>
{
};

TEST_P(CircleRemoval, TheCircleGoesWithEitherOfItsPoints)
{
    const bool centreRemoved = GetParam();
    const tqItemPtr centre = PointTool(0, 0);
    const tqItemPtr rim = PointTool(2, 0);
    const tqItemPtr circle = Tool("Add Circle", [&] { return document->AddCircle(centre, rim); });
    ASSERT_TRUE(circle);
    Select({centreRemoved ? centre : rim});
    document->RemoveSelectedItems();
    EXPECT_EQ(DrawIndex(circle), -1);
    EXPECT_EQ(DrawIndex(centreRemoved ? centre : rim), -1);
    EXPECT_EQ(Entries().back(), "Remove Items");
    EXPECT_FALSE(document->IsUnsolvable());
}

INSTANTIATE_TEST_SUITE_P(Points, CircleRemoval, testing::Values(true, false),
                         [](const auto& info)
                         { return std::string(info.param ? "centre" : "circumference_point"); });
} // namespace
