#include "document/items/tqItem.h"
#include "document/tests/DocumentTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
TEST(NewItem, StartsPlain)
{
    const TestItem item;
    EXPECT_EQ(item.GetHighlightCategory(), -1);
    EXPECT_DOUBLE_EQ(item.GetStoredAnchor().x.Value(), 0);
    EXPECT_DOUBLE_EQ(item.GetStoredAnchor().y.Value(), 0);
    EXPECT_FALSE(item.IsAnchorSet());
    EXPECT_FALSE(item.IsForceShown());
    EXPECT_EQ(item.GetKind(), tqItem::OtherKind);
    EXPECT_FALSE(item.GetEngineObject());
    EXPECT_FALSE(item.GetDisplayProperties().HasAnyProperty());
    s_point anchor(1, 1);
    EXPECT_FALSE(item.GetAnchor(anchor));
}

TEST(NewItem, TakesALaterSerialThanTheOneBefore)
{
    const TestItem first;
    const TestItem second;
    const TestItem copy(first);
    EXPECT_LT(first.GetCreationSerial(), second.GetCreationSerial());
    EXPECT_LT(second.GetCreationSerial(), copy.GetCreationSerial());
}

TEST(ItemSelection, WithoutEngineObjectChangesNothing)
{
    TestItem item;
    item.SetHighlightCategory(13);
    EXPECT_FALSE(item.SetSelected(true));
    EXPECT_FALSE(item.IsSelected());
    EXPECT_EQ(item.GetHighlightCategory(), 13);
}

TEST(ItemSelection, LivesInTheEngineObjectsStateBit)
{
    TestItem item;
    item.engineObject = NewEngineObject();
    item.SetHighlightCategory(13);
    item.SetSelected(true);
    EXPECT_TRUE(item.IsSelected());
    EXPECT_TRUE(static_cast<gobject*>(item.engineObject.Get())->has_status(0x0400));
    EXPECT_EQ(item.GetHighlightCategory(), -1);
    item.SetSelected(false);
    EXPECT_FALSE(item.IsSelected());
}

TEST(CopyStyleFrom, TakesTheOtherItemsRecordOrNothing)
{
    TestItem item;
    item.DisplayProperties().SetLineWidth(4);
    item.CopyStyleFrom(nullptr);
    EXPECT_EQ(item.GetDisplayProperties().GetLineWidth(0), 4);
    auto other = std::make_shared<TestItem>();
    other->DisplayProperties().SetPointSize(6);
    item.CopyStyleFrom(other);
    EXPECT_EQ(item.GetDisplayProperties().GetPointSize(0), 6);
    EXPECT_FALSE(item.GetDisplayProperties().IsSet(PropertySelector(DP_LINE_WIDTH)));
}

TEST(MoveFromTo, MovesByTheDifference)
{
    TestItem item;
    item.MoveFromTo(s_point(1, 2), s_point(4, 0), 3);
    ASSERT_EQ(item.moved.size(), 1u);
    EXPECT_DOUBLE_EQ(item.moved[0].x.Value(), 3);
    EXPECT_DOUBLE_EQ(item.moved[0].y.Value(), -2);
    EXPECT_EQ(item.movedCount, 3);
}

TEST(ItemDefaults, AnswerAsAnItemWithoutResults)
{
    TestItem item;
    ZRName name;
    EXPECT_FALSE(item.GetResultNameAt(name, 5));
    EXPECT_EQ(item.GetResultCount(), 0);
    EXPECT_FALSE(item.CanConvertToConstraint());
    EXPECT_FALSE(item.CanConvertToMeasurement());
    EXPECT_FALSE(item.CanConvertToReal());
    EXPECT_FALSE(item.CanConvertToSymbolic());
    EXPECT_FALSE(item.IsAnnotation());
    EXPECT_FALSE(item.IsMeasure());
    EXPECT_EQ(item.GetSecondaryKind(), tqItem::OtherKind);
    EXPECT_TRUE(item.GetValueExpression(0).IsEmpty());
    tqPropertyMask added = 1;
    tqPropertyMask kept = 0;
    item.GetPropertyMasks(added, kept);
    EXPECT_EQ(added, 0u);
    EXPECT_EQ(kept, AllPropertyBits);
}

TEST(ItemDefaults, TellAnnotationsAndMeasuresByKind)
{
    EXPECT_TRUE(TestItem(8).IsAnnotation());
    EXPECT_TRUE(TestItem(9).IsMeasure());
    EXPECT_FALSE(TestItem(9).IsAnnotation());
}

// A family of items for the visibility rules: the item under test and its
// two parents, each of which a case may hide, select or leave out.
struct Family
{
    std::shared_ptr<TestItem> item = std::make_shared<TestItem>(7, 3);
    std::shared_ptr<TestItem> first = std::make_shared<TestItem>(1, 0);
    std::shared_ptr<TestItem> second = std::make_shared<TestItem>(1, 0);

    Family()
    {
        item->parents = {first, second};
        first->engineObject = NewEngineObject();
        second->engineObject = NewEngineObject();
    }
};

struct ShownCase
{
    const char* what;
    std::function<void(Family&)> arrange;
    bool force;
    bool shown;
};

class IsShown : public testing::TestWithParam<ShownCase>
{
};

TEST_P(IsShown, FollowsVisibilityEngineObjectAndParents)
{
    DefaultTableScope table;
    Family family;
    GetParam().arrange(family);
    EXPECT_EQ(family.item->IsShown(0, GetParam().force), GetParam().shown);
}

void Hide(TestItem& item)
{
    item.DisplayProperties().SetVisible(false);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsShown,
    testing::Values(ShownCase{"Plain", [](Family&) {}, false, true},
                    ShownCase{"Invisible", [](Family& f) { Hide(*f.item); }, false, false},
                    ShownCase{"InvisibleForced", [](Family& f) { Hide(*f.item); }, true, true},
                    ShownCase{"UndefinedObjectForced",
                              [](Family& f)
                              {
                                  Hide(*f.item);
                                  f.item->engineObject = NewEngineObject(false);
                              },
                              true, false},
                    // Force reaches the parents too: a parent it cannot show is one whose
                    // engine object is undefined.
                    ShownCase{"HiddenParentForced",
                              [](Family& f)
                              {
                                  Hide(*f.item);
                                  Hide(*f.second);
                                  f.second->engineObject = NewEngineObject(false);
                              },
                              true, false},
                    ShownCase{"InvisibleParentForced",
                              [](Family& f)
                              {
                                  Hide(*f.item);
                                  Hide(*f.second);
                              },
                              true, true},
                    ShownCase{"FirstParentHidden", [](Family& f) { Hide(*f.first); }, false, false},
                    ShownCase{"ParentGone", [](Family& f) { f.first.reset(); }, false, false},
                    ShownCase{"NoParents", [](Family& f) { f.item->parents.clear(); }, false, true},
                    ShownCase{"AnyParentOneShown",
                              [](Family& f)
                              {
                                  f.item->anyParent = true;
                                  Hide(*f.first);
                              },
                              false, true},
                    ShownCase{"AnyParentNoneShown",
                              [](Family& f)
                              {
                                  f.item->anyParent = true;
                                  Hide(*f.first);
                                  Hide(*f.second);
                              },
                              false, false},
                    ShownCase{"AutoHiddenNothingSelected", [](Family& f) { f.item->autoHidden = true; },
                              false, false},
                    ShownCase{"AutoHiddenParentSelected",
                              [](Family& f)
                              {
                                  f.item->autoHidden = true;
                                  f.second->SetSelected(true);
                              },
                              false, true},
                    ShownCase{"AutoHiddenItselfSelected",
                              [](Family& f)
                              {
                                  f.item->autoHidden = true;
                                  f.item->engineObject = NewEngineObject();
                                  f.item->SetSelected(true);
                              },
                              false, true},
                    ShownCase{"AutoHiddenForceShown",
                              [](Family& f)
                              {
                                  f.item->autoHidden = true;
                                  f.item->SetForceShown(true);
                              },
                              false, true}),
    [](const testing::TestParamInfo<ShownCase>& info) { return info.param.what; });
} // namespace
