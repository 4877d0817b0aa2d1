#include "algebra/base/RefCountObject.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// A counted object that reports its deletion.
class Tracked : public RefCountObject
{
public:
    explicit Tracked(bool& deleted) : deleted(deleted) {}
    ~Tracked() override { deleted = true; }

private:
    bool& deleted;
};
} // namespace

TEST(RefCountPtr, CountsHoldersAndDeletesWithTheLast)
{
    bool deleted = false;
    Tracked* object = new Tracked(deleted);
    EXPECT_EQ(object->ReferenceCount(), 0);
    {
        RefCountPtr first(object);
        EXPECT_EQ(object->ReferenceCount(), 1);
        {
            RefCountPtr second(first);
            EXPECT_EQ(object->ReferenceCount(), 2);
        }
        EXPECT_EQ(object->ReferenceCount(), 1);
        EXPECT_FALSE(deleted);
    }
    EXPECT_TRUE(deleted);
}

TEST(RefCountPtr, AssigningItsOwnObjectLeavesTheCountUnchanged)
{
    bool deleted = false;
    Tracked* object = new Tracked(deleted);
    RefCountPtr pointer(object);
    pointer.Assign(object);
    EXPECT_EQ(object->ReferenceCount(), 1);
    RefCountPtr& alias = pointer;
    pointer = alias;
    EXPECT_EQ(object->ReferenceCount(), 1);
    EXPECT_FALSE(deleted);
}

TEST(RefCountPtr, AssignTakesTheNewObjectAndReleasesTheOld)
{
    bool oldDeleted = false;
    bool newDeleted = false;
    RefCountPtr pointer(new Tracked(oldDeleted));
    Tracked* replacement = new Tracked(newDeleted);
    pointer.Assign(replacement);
    EXPECT_TRUE(oldDeleted);
    EXPECT_EQ(pointer.Get(), replacement);
    EXPECT_EQ(replacement->ReferenceCount(), 1);
    pointer.Release();
    EXPECT_TRUE(newDeleted);
    EXPECT_FALSE(pointer);
    pointer.Release();
}

TEST(RefCountPtr, KeepsAnObjectAliveBeyond32767Holders)
{
    bool deleted = false;
    RefCountPtr first(new Tracked(deleted));
    std::vector<RefCountPtr> holders(40000, first);
    first.Release();
    while (holders.size() > 1)
    {
        holders.pop_back();
        ASSERT_FALSE(deleted) << holders.size();
    }
    holders.clear();
    EXPECT_TRUE(deleted);
}

TEST(RefCountObject, ACopyStartsWithoutHolders)
{
    bool deleted = false;
    Tracked* original = new Tracked(deleted);
    RefCountPtr first(original);
    RefCountPtr second(first);
    Tracked copy(*original);
    EXPECT_EQ(copy.ReferenceCount(), 0);
    EXPECT_EQ(original->ReferenceCount(), 2);
}
