// Category defaults, item records, the priority and lookup maps and the draw
// order working together as a document uses them.

#include "document/core/tqDocDrawOrderList.h"
#include "document/core/tqItemLookupMap.h"
#include "document/core/tqItemPriorityMap.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocumentTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <wx/memconf.h>

namespace
{
struct DocumentRun
{
    std::vector<std::shared_ptr<TestItem>> items;
    tqItemPriorityMap priority;
    tqItemLookupMap lookup;
    tqDocDrawOrderList drawOrder;

    // A point, a line and a measure, made in that order.
    DocumentRun()
    {
        for (const auto& [kind, category] :
             {std::pair{1, DC_POINT}, std::pair{6, DC_LINE}, std::pair{9, DC_CALCULATION}})
        {
            auto item = std::make_shared<TestItem>(kind, category);
            item->engineObject = NewEngineObject();
            items.push_back(item);
            EXPECT_TRUE(priority.Insert(item));
            EXPECT_TRUE(lookup.Insert(item));
            drawOrder.Append(item);
        }
    }

    std::vector<const tqItem*> PriorityWalk()
    {
        RecordingVisitor visitor;
        priority.Accept(visitor);
        EXPECT_EQ(visitor.kinds, (std::vector<int>{9, 6, 1}));
        std::vector<const tqItem*> order;
        for (const tqItem* item : visitor.items)
            order.push_back(item);
        return order;
    }

    // The positions in this run's making order of the walk's items.
    std::vector<size_t> PriorityPositions()
    {
        std::vector<size_t> positions;
        for (const tqItem* item : PriorityWalk())
            for (size_t index = 0; index < items.size(); ++index)
                if (items[index].get() == item)
                    positions.push_back(index);
        return positions;
    }
};

TEST(DocumentItems, DrawWithTheLoadedDefaultsInAStableOrder)
{
    DefaultTableScope table;
    wxMemoryConfig config;
    config.Write("/DP_00/Point.Color", 0x00FF00L);
    config.Write("/DP_01/Line.Size", 3L);
    config.SetPath("/Settings");
    InitCategoryDefaults(32);
    LoadCategoryDefaults(config);
    EXPECT_EQ(config.GetPath(), "/Settings");

    DocumentRun first;
    first.items[1]->DisplayProperties().SetLineStyle(102);
    const std::vector<size_t> firstOrder = first.PriorityPositions();
    DocumentRun second;
    EXPECT_EQ(second.PriorityPositions(), firstOrder);

    const TestItem& point = *first.items[0];
    EXPECT_EQ(point.GetDisplayProperties().GetPointColour(point.GetCategory()), wxColour(0, 255, 0));
    const TestItem& line = *first.items[1];
    const wxPen pen = line.GetDisplayProperties().GetLinePen(line.GetCategory());
    EXPECT_EQ(pen.GetStyle(), wxPENSTYLE_USER_DASH);
    EXPECT_EQ(pen.GetWidth(), 3);
    wxDash* dashes = nullptr;
    ASSERT_EQ(pen.GetDashes(&dashes), 2);
    EXPECT_EQ(dashes[0], 18);
    EXPECT_EQ(dashes[1], 7);

    for (const auto& item : first.items)
        EXPECT_EQ(first.lookup.Find(item->engineObject).lock(), item);
    RecordingVisitor drawn;
    first.drawOrder.Walk(drawn, false);
    EXPECT_EQ(drawn.kinds, (std::vector<int>{1, 6, 9}));

    // 33 keys of the record (the font as seven), 41 of the plot record and
    // 11 of the table record in each group, and no other group.
    wxMemoryConfig saved;
    saved.SetPath("/DP_05");
    SaveCategoryDefaults(saved);
    EXPECT_EQ(saved.GetPath(), "/DP_05");
    saved.SetPath("/");
    EXPECT_EQ(saved.GetNumberOfGroups(), static_cast<size_t>(CategoryCount));
    EXPECT_EQ(saved.GetNumberOfEntries(true), static_cast<size_t>(CategoryCount) * 85);
    long pointColour = 0;
    EXPECT_TRUE(saved.Read("/DP_00/Point.Color", &pointColour));
    EXPECT_EQ(pointColour, 0x00FF00L);
}
} // namespace
