#include "algebra/names/ZRName.h"

#include "algebra/base/ZRFile.h"
#include "algebra/base/ZRObjectFactory.h"

#include <gtest/gtest.h>

namespace
{
ZRName WrittenAndRead(const ZRName& name)
{
    const RefCountPtr blob = WriteBlob([&](ZRWriteFile& file) { name.Write(file); }, [] {});
    ZRObjectFactory factory;
    ZRMemReadFile reader(blob, &factory);
    ZRName read;
    read.Read(reader);
    return read;
}
} // namespace

TEST(ZRName, TextsOfTheFormBaseSubscriptGiveSubscriptedNames)
{
    struct Case
    {
        const wchar_t* text;
        int32_t kind;
        const wchar_t* plain;
    };
    const Case cases[] = {{L"x[1]", SubscriptNameKind, L"x[1]"},      {L"x[1]y", SubscriptNameKind, L"x[1]"},
                          {L"a[b[1]]", SubscriptNameKind, L"a[b[1]"}, {L"[1]", StringNameKind, L"[1]"},
                          {L"x[]", StringNameKind, L"x[]"},           {L"x]1[", StringNameKind, L"x]1["},
                          {L"alpha", StringNameKind, L"alpha"}};
    for (const Case& c : cases)
    {
        const ZRName name = ZRName::FromText(c.text);
        EXPECT_EQ(name.Representation().Kind(), c.kind);
        EXPECT_EQ(name.Text(), c.plain);
    }
}

TEST(ZRName, NamesSortByKindThenText)
{
    EXPECT_EQ(ZRName::FromText(L"b").Compare(ZRName::FromText(L"a[1]")), 2);
    EXPECT_EQ(ZRName::FromText(L"x").Compare(ZRName::FromText(L"x1")), 2);
    EXPECT_EQ(ZRName::FromText(L"Z").Compare(ZRName::FromText(L"a")), 2);
    EXPECT_EQ(ZRName::FromText(L"a[2]").Compare(ZRName::FromText(L"a[10]")), 1);
    EXPECT_TRUE(ZRName::FromText(L"x[1]").Equals(ZRName::FromText(L"x[1]")));
    // UTF-16 order: a character beyond the basic plane sorts before U+E000.
    EXPECT_EQ(ZRName::FromText(L"\U0001D465").Compare(ZRName::FromText(L"\uE000")), 2);
}

TEST(ZRName, CopiesAndAssignmentsCloneTheRepresentation)
{
    ZRName name = ZRName::FromText(L"x[1]");
    ZRName copy = name;
    EXPECT_NE(&copy.Representation(), &name.Representation());
    copy = copy;
    EXPECT_EQ(copy.Text(), L"x[1]");
    copy.Assign(ZRName::FromText(L"y"));
    EXPECT_EQ(copy.Text(), L"y");
    EXPECT_EQ(ZRName().Text(), L"");
}

TEST(ZRName, WritesAndReadsBackEachKind)
{
    for (const wchar_t* text : {L"x", L"x[12]", L"\u03B1\U0001D465", L""})
    {
        const ZRName name = ZRName::FromText(text);
        const ZRName read = WrittenAndRead(name);
        EXPECT_TRUE(read.Equals(name));
        EXPECT_EQ(read.Representation().Kind(), name.Representation().Kind());
    }
}
