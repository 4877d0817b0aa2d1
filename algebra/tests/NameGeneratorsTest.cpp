#include "algebra/names/NameGenerators.h"

#include "algebra/expr/LookupMaps.h"
#include "algebra/names/NameSpaces.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
ZRName Plain(const std::wstring& text)
{
    return ZRName(std::make_unique<StringName>(text));
}

ZRName Subscripted(const std::wstring& base, const std::wstring& subscript)
{
    return ZRName::FromParts(base, subscript);
}

// A generator of one style whose own space is the only member of an array, as
// the engine arranges them.
struct OwnedSpace
{
    NameSpaceArray array{4};
    SimpleNameSpace* space = nullptr;

    void OwnBy(const NameGenerator& generator)
    {
        auto own = std::make_unique<SimpleNameSpace>(&generator);
        space = own.get();
        array.Push(std::move(own));
    }
};

// The engine's array of variable names: the names handed out by a "z"
// generator, the variables of a map and the functions of another.
struct VariableNames
{
    SymScalarLookupMap variables;
    SymFunctionLookupMap functions;
    NameSpaceArray array{9};
    SubscriptNameGenerator results{L"z", &array};

    VariableNames()
    {
        array.Push(std::make_unique<ReferenceCountedNameSpace>(&results));
        array.Push(std::make_unique<SymScalarLookupMapNameSpace>(variables));
        array.Push(std::make_unique<SymFunctionLookupMapNameSpace>(functions));
    }

    void AddVariable(const std::wstring& name) { variables.Insert(SymScalar(name, ZRReal(0.0))); }
};

std::vector<std::wstring> Texts(NameGenerator& generator, int count)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(generator.NewName().Text());
    return texts;
}
} // namespace

struct AlphabetCase
{
    wchar_t first;
    int32_t size;
    int32_t position;
    const wchar_t* text;
};

class AlphabetNames : public ::testing::TestWithParam<AlphabetCase>
{
};

TEST_P(AlphabetNames, FollowTheLetterSequence)
{
    const AlphabetCase& c = GetParam();
    const AlphabetNameGenerator generator(c.first, c.size, nullptr);
    EXPECT_EQ(generator.NameAt(c.position).Text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlphabetNames,
    ::testing::Values(AlphabetCase{L'A', 26, 0, L"A"}, AlphabetCase{L'A', 26, 25, L"Z"},
                      AlphabetCase{L'A', 26, 26, L"AA"}, AlphabetCase{L'A', 26, 51, L"AZ"},
                      AlphabetCase{L'A', 26, 52, L"BA"}, AlphabetCase{L'A', 26, 675, L"YZ"},
                      AlphabetCase{L'A', 26, 676, L"AAA"}, AlphabetCase{L'A', 26, 677, L"AAB"},
                      AlphabetCase{L'r', 6, 5, L"w"}, AlphabetCase{L'r', 6, 6, L"rr"},
                      AlphabetCase{L'r', 6, 7, L"rs"}, AlphabetCase{L'r', 6, 35, L"vw"},
                      AlphabetCase{L'r', 6, 36, L"rrr"}));

TEST(AlphabetNameGenerator, GivesAAAAfter676Names)
{
    OwnedSpace names;
    AlphabetNameGenerator points(L'A', 26, &names.array);
    names.OwnBy(points);
    Texts(points, 676);
    EXPECT_EQ(points.NewName().Text(), L"AAA");
}

TEST(AlphabetNameGenerator, OffersTheLowestFreeNameAfterRelease)
{
    struct Step
    {
        const char* what;
        std::vector<const wchar_t*> released;
        const wchar_t* next;
    };
    const Step steps[] = {{"the most recent name comes back", {L"C"}, L"C"},
                          {"an older name while C is in use", {L"B"}, L"D"},
                          {"B then C", {L"B", L"C"}, L"B"}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        OwnedSpace names;
        AlphabetNameGenerator points(L'A', 26, &names.array);
        names.OwnBy(points);
        EXPECT_EQ(Texts(points, 3), (std::vector<std::wstring>{L"A", L"B", L"C"}));
        for (const wchar_t* released : step.released)
            points.Release(Plain(released));
        EXPECT_EQ(points.NewName().Text(), step.next);
    }
}

TEST(SimpleNameGenerator, StepsBackOnlyForTheMostRecentName)
{
    OwnedSpace names;
    SimpleNameGenerator lines(L"L", &names.array);
    names.OwnBy(lines);
    EXPECT_EQ(Texts(lines, 4), (std::vector<std::wstring>{L"L0", L"L1", L"L2", L"L3"}));
    lines.Release(Plain(L"L3"));
    EXPECT_EQ(lines.NewName().Text(), L"L3");
    lines.Release(Plain(L"L1"));
    EXPECT_EQ(lines.NewName().Text(), L"L4");
    EXPECT_EQ(names.space->Texts(), (std::vector<std::wstring>{L"L0", L"L2", L"L3", L"L4"}));
}

TEST(SubscriptNameGenerator, HandsOutSubscriptsAndStepsBack)
{
    OwnedSpace names;
    SubscriptNameGenerator generator(L"m", &names.array);
    names.OwnBy(generator);
    const ZRName first = generator.NewName();
    EXPECT_EQ(first.Representation().Kind(), SubscriptNameKind);
    EXPECT_EQ(first.Text(), L"m[0]");
    EXPECT_EQ(generator.NewName().Text(), L"m[1]");
    generator.Release(Subscripted(L"m", L"1"));
    EXPECT_EQ(generator.NewName().Text(), L"m[1]");
    // A plain text is no subscripted name: the generator does not step back.
    generator.Release(Plain(L"m[1]"));
    EXPECT_EQ(generator.NewName().Text(), L"m[2]");
}

TEST(SymbolsThenSubscriptsNameGenerator, GivesSymbolsThenSubscriptsOfTheLetter)
{
    SymbolsThenSubscriptsNameGenerator distances(L"abcdefgh", L'a', nullptr);
    EXPECT_EQ(Texts(distances, 10),
              (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"a[0]", L"a[1]"}));
    distances.Reset();
    EXPECT_EQ(distances.NewName().Text(), L"a");
    const SymbolsThenSubscriptsNameGenerator angles(L"\u03b8\u03c6", L'\u03b8', nullptr);
    EXPECT_EQ(angles.NameAt(1).Text(), L"\u03c6");
    EXPECT_EQ(angles.NameAt(2).Text(), L"\u03b8[0]");
}

TEST(SymbolsThenSubscriptsNameGenerator, SkipsVariablesThatExist)
{
    struct Case
    {
        const char* what;
        std::vector<const wchar_t*> variables;
        const wchar_t* next;
    };
    const Case cases[] = {{"a and b taken", {L"a", L"b"}, L"c"},
                          {"all letters taken", {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"}, L"a[0]"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        VariableNames names;
        for (const wchar_t* variable : c.variables)
            names.AddVariable(variable);
        SymbolsThenSubscriptsNameGenerator distances(L"abcdefgh", L'a', &names.array);
        distances.Reset();
        EXPECT_EQ(distances.NewName().Text(), c.next);
    }
}

TEST(NameGenerator, PrefersTheGivenNameWhenFree)
{
    VariableNames names;
    names.AddVariable(L"r");
    EXPECT_EQ(names.results.NewNameFrom(Plain(L"area")).Text(), L"area");
    EXPECT_EQ(names.results.NewNameFrom(Plain(L"area")).Text(), L"z[0]");
    EXPECT_EQ(names.results.NewNameFrom(Plain(L"r")).Text(), L"z[1]");
    SimpleNameGenerator unbound(L"q", nullptr);
    EXPECT_EQ(unbound.NewNameFrom(Plain(L"r")).Text(), L"r");
}

TEST(NameSpaces, TakeNamesByTheirPlainText)
{
    VariableNames names;
    names.results.Reserve(Subscripted(L"x", L"1"));
    EXPECT_TRUE(names.array.Contains(Plain(L"x[1]")));
    EXPECT_FALSE(names.array.Contains(Plain(L"x_1")));
    names.AddVariable(L"x_1");
    EXPECT_TRUE(names.array.Contains(Plain(L"x_1")));
}

// An array asks its members with the text it made once: a member that is an
// array itself, a lookup map's space and a space that only looks names up
// one by one each still find their own names, plain or subscripted.
TEST(NameSpaceArray, FindsTheNamesOfEveryKindOfMember)
{
    // A space that answers only through the plain question.
    struct Borrowed : NameSpace
    {
        explicit Borrowed(const NameSpace& space) : space(space) {}
        bool Contains(const ZRName& name) const override { return space.Contains(name); }
        const NameSpace& space;
    };
    SymScalarLookupMap variables;
    variables.Insert(SymScalar(L"w", ZRReal(0.0)));
    SimpleNameSpace borrowed(nullptr);
    SimpleNameGenerator owner(L"q", nullptr);
    auto reserved = std::make_unique<SimpleNameSpace>(&owner);
    reserved->Add(Subscripted(L"x", L"2"), &owner);
    auto inner = std::make_unique<NameSpaceArray>(2);
    inner->Push(std::move(reserved));
    inner->Push(std::make_unique<SymScalarLookupMapNameSpace>(variables));
    borrowed.Add(Plain(L"b"), nullptr);
    NameSpaceArray outer(2);
    outer.Push(std::move(inner));
    outer.Push(std::make_unique<Borrowed>(borrowed));
    const std::pair<ZRName, bool> cases[] = {{Plain(L"w"), true},
                                             {Subscripted(L"w", L"0"), false},
                                             {Subscripted(L"x", L"2"), true},
                                             {Plain(L"x[2]"), true},
                                             {Plain(L"b"), true},
                                             {Plain(L"h"), false}};
    for (const auto& [name, contained] : cases)
        EXPECT_EQ(outer.Contains(name), contained) << name.Text();
}

TEST(ReferenceCountedNameSpace, NeedsOneRemovalPerReference)
{
    const SimpleNameGenerator owner(L"z", nullptr);
    ReferenceCountedNameSpace space(&owner);
    EXPECT_TRUE(space.AddReference(Plain(L"p"), &owner));
    EXPECT_TRUE(space.AddReference(Plain(L"p"), &owner));
    space.Add(Plain(L"q"), &owner);
    space.Add(Plain(L"q"), &owner);
    space.Remove(Plain(L"p"), &owner);
    space.Remove(Plain(L"q"), &owner);
    EXPECT_TRUE(space.Contains(Plain(L"p")));
    EXPECT_FALSE(space.Contains(Plain(L"q")));
    space.Remove(Plain(L"p"), &owner);
    EXPECT_FALSE(space.Contains(Plain(L"p")));
}

TEST(ReferenceCountedNameSpace, RemovingAnUnheldNameListsNothing)
{
    const SimpleNameGenerator owner(L"z", nullptr);
    ReferenceCountedNameSpace space(&owner);
    space.Remove(Plain(L"p"), &owner);
    EXPECT_EQ(space.ReferenceCount(L"p"), -1);
    EXPECT_FALSE(space.Contains(Plain(L"p")));
    space.AddReference(Plain(L"p"), &owner);
    EXPECT_EQ(space.ReferenceCount(L"p"), 1);
    EXPECT_TRUE(space.Contains(Plain(L"p")));
}

TEST(NameSpaces, IgnoreChangesFromOtherGenerators)
{
    const SimpleNameGenerator owner(L"a", nullptr);
    const SimpleNameGenerator stranger(L"b", nullptr);
    ReferenceCountedNameSpace space(&owner);
    space.Add(Plain(L"p"), &stranger);
    EXPECT_FALSE(space.AddReference(Plain(L"p"), &stranger));
    EXPECT_FALSE(space.Contains(Plain(L"p")));
    space.Add(Plain(L"p"), &owner);
    space.Remove(Plain(L"p"), &stranger);
    space.ClearIfOwner(&stranger);
    EXPECT_TRUE(space.Contains(Plain(L"p")));
    space.ClearIfOwner(&owner);
    EXPECT_FALSE(space.Contains(Plain(L"p")));
}

TEST(NameSpaceArray, RefusesMembersBeyondItsCapacity)
{
    NameSpaceArray array(1);
    EXPECT_EQ(array.Push(std::make_unique<SimpleNameSpace>(nullptr)), nullptr);
    EXPECT_NE(array.Push(std::make_unique<SimpleNameSpace>(nullptr)), nullptr);
    EXPECT_EQ(array.Count(), 1);
}

TEST(GeometryNameGenerator, NamesEachKindInItsOwnStyle)
{
    NameSpaceArray array(8);
    GeometryNameGenerator names(&array);
    EXPECT_EQ(array.Count(), 8);
    const std::pair<int32_t, const wchar_t*> expected[] = {{PointNameKind, L"A"},
                                                           {PointNameKind, L"B"},
                                                           {VectorNameKind, L"r"},
                                                           {LineNameKind, L"L0"},
                                                           {CircleNameKind, L"C0"},
                                                           {ConicNameKind, L"u0"},
                                                           {XNameKind, L"x0"},
                                                           {YNameKind, L"y0"},
                                                           {DefaultGeometryNameKind, L"v0"},
                                                           {42, L"v1"}};
    for (const auto& [kind, text] : expected)
        EXPECT_EQ(names.NewNameOfKind(kind).Text(), text) << "kind " << kind;
    EXPECT_EQ(names.NextCandidate().Text(), L"v2");
}

TEST(GeometryNameGenerator, ReleasedPointNameComesBack)
{
    NameSpaceArray array(8);
    GeometryNameGenerator names(&array);
    for (int i = 0; i < 3; ++i)
        names.NewNameOfKind(PointNameKind);
    names.NewNameOfKind(CircleNameKind);
    names.Release(Plain(L"C"));
    names.Release(Plain(L"C0"));
    EXPECT_EQ(names.NewNameOfKind(PointNameKind).Text(), L"C");
    EXPECT_EQ(names.NewNameOfKind(CircleNameKind).Text(), L"C0");
}

TEST(SubscriptNameArrayGenerator, UsesTheLowestIndexFreeForEveryLetter)
{
    VariableNames names;
    names.AddVariable(L"y[1]");
    SubscriptNameArrayGenerator coordinates(L"xy", &names.array);
    const auto texts = [&coordinates]
    {
        std::vector<std::wstring> result;
        for (const ZRName& name : coordinates.NextNames())
            result.push_back(name.Text());
        return result;
    };
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"x[0]", L"y[0]"}));
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"x[2]", L"y[2]"}));
    coordinates.Reset();
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"x[0]", L"y[0]"}));
}
