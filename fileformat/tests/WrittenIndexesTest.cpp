// The engine positions a document writes are the positions of the items'
// objects among the live objects, however the list came to be (objects
// disabled, deleted and brought back by an undo, drags), and every label of
// a point, the second as well as the first, comes back from the file.

#include "fileformat/tests/EditedFigures.h"

#include "document/items/tqAttachedItem.h"
#include "document/items/tqLabel.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace
{
// A point with a second label placed apart from its first.
void PointWithTwoLabels(Steps& step)
{
    tqItemPtr point;
    step([&] { point = step.Point(1, 2); });
    step([&] { step.Point(4, 2); });
    step(
        [&]
        {
            const tqItemPtr second = step.document.AddPointLabel(point, point);
            ASSERT_TRUE(second);
            std::dynamic_pointer_cast<tqAttachedItem>(second)->SetAttachMode(1, false);
        });
}

// A triangle whose first corner was deleted and brought back by an undo,
// and a segment disabled, so that the objects list has holes.
void TriangleWithHoles(Steps& step)
{
    const std::vector<tqItemPtr> parts = Triangle(step, 0, 0);
    step(
        [&]
        {
            step.document.SetItemsSelected({parts[0]}, true, true);
            step.document.SelectionChanged();
            step.document.RemoveSelectedItems();
        });
    ASSERT_TRUE(step.document.GetCommandProcessor()->Undo());
    step([&] { step.document.DisableObject(parts[4]); });
    step([&] { step.Point(5, 5); });
}

std::vector<FigureCase> Figures()
{
    std::vector<FigureCase> figures = EditedFigures();
    figures.push_back({"PointWithTwoLabels", PointWithTwoLabels});
    figures.push_back({"TriangleWithHoles", TriangleWithHoles});
    return figures;
}

// The position of the object among the live objects, by a walk.
int32_t LivePosition(tqDoc& document, const RefCountPtr& object)
{
    if (!object || document.ExistingEngine() == nullptr)
        return -1;
    const std::vector<gobject*> live = document.ExistingEngine()->Engine().objects().live();
    const auto found = std::find_if(live.begin(), live.end(), [&](const gobject* listed)
                                    { return static_cast<const RefCountObject*>(listed) == object.Get(); });
    return found == live.end() ? -1 : static_cast<int32_t>(found - live.begin());
}

// Each element's "id" and "index" in the text.
std::map<uint32_t, int32_t> IndexesInText(const std::wstring& text)
{
    std::map<uint32_t, int32_t> written;
    static const std::wregex element(L"<[a-z_]+ [^>]*?\\bid=\"([0-9]+)\"[^>]*?\\bindex=\"(-?[0-9]+)\"");
    for (auto match = std::wsregex_iterator(text.begin(), text.end(), element); match != std::wsregex_iterator();
         ++match)
        written[static_cast<uint32_t>(std::stoul((*match)[1].str()))] = std::stoi((*match)[2].str());
    return written;
}

class WrittenIndexes : public ::testing::TestWithParam<FigureCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(WrittenIndexes, AreThePositionsAmongTheLiveObjects)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    Resolve(*document);
    XmlText text;
    tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, false);
    writer.WriteItems();
    const std::map<uint32_t, int32_t> written = IndexesInText(text.Text());
    size_t engineItems = 0;
    size_t checked = 0;
    for (const tqItemPtr& item : AllItemsOf<tqItem>(*document))
    {
        const int32_t expected = LivePosition(*document, item->GetEngineObject());
        EXPECT_EQ(writer.GetItemIndex(item), expected);
        // A relation without an engine object of its own writes its group's
        // number as its index.
        if (expected < 0)
            continue;
        ++engineItems;
        const auto element = written.find(writer.GetItemId(item));
        if (element == written.end())
            continue;
        EXPECT_EQ(element->second, expected) << "id " << element->first;
        ++checked;
    }
    // Figures of expressions and boxes alone have no engine objects.
    if (engineItems > 0)
        EXPECT_GT(checked, 0u);
}

TEST_P(WrittenIndexes, OpeningTheSavedTextWritesItAgain)
{
    TestDocument document;
    Steps steps(*document);
    GetParam().build(steps);
    const std::wstring saved = SettledText(*document);
    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, saved));
    EXPECT_EQ(FirstDifference(saved, SettledText(*opened)), L"");
    EXPECT_EQ(AllItemsOf<tqItem>(*opened).size(), AllItemsOf<tqItem>(*document).size());
}

INSTANTIATE_TEST_SUITE_P(Figures, WrittenIndexes, ::testing::ValuesIn(Figures()),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// Both labels of the point come back, each where it was.
TEST(SecondLabel, ComesBackFromTheFile)
{
    InstallDocumentStorage();
    TestDocument document;
    Steps steps(*document);
    PointWithTwoLabels(steps);
    const std::wstring saved = SettledText(*document);
    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, saved));
    const auto places = [](tqDoc& figure)
    {
        std::vector<std::pair<int, std::wstring>> labels;
        for (const auto& label : AllItemsOf<tqLabel>(figure))
        {
            const auto point = label->GetParent(0).lock();
            const auto* object = point ? dynamic_cast<const gobject*>(point->GetEngineObject().Get()) : nullptr;
            labels.emplace_back(label->GetAttachMode(), object ? object->name_text() : std::wstring());
        }
        std::sort(labels.begin(), labels.end());
        return labels;
    };
    EXPECT_EQ(places(*opened), places(*document));
    EXPECT_EQ(AllItemsOf<tqLabel>(*opened).size(), 3u);
}
} // namespace
