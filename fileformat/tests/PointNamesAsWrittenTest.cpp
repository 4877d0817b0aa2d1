// A point read back takes the name it was written under as it is made. The
// reading once made each point under the next generated name and renamed it
// afterwards, refusing a name in use: for a table of written names (the
// generator's own, other names, repeated ones, names of variables, of other
// generators' styles, odd and empty texts) the points get the same names,
// the points made after them the same generated names and the document the
// same text, made point by point, restored from a snapshot or opened.

#include "fileformat/tests/EditedFigures.h"

#include "algebra/names/NameGenerators.h"
#include "document/core/tqDocUpdateBatch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace
{
struct NamesCase
{
    const char* label;
    std::vector<std::wstring> written;
    // A variable of this name is set before the points are made.
    std::wstring variable;
};

const std::vector<NamesCase>& NamesCases()
{
    static const std::vector<NamesCase> cases = {
        {"the generator's own names", {L"A", L"B", L"C", L"D"}, L""},
        {"other names", {L"P", L"Q", L"R"}, L""},
        {"a name handed out later", {L"B", L"A", L"C", L"E"}, L""},
        {"a repeated name", {L"Q", L"Q", L"A", L"A"}, L""},
        {"the name of a variable", {L"t", L"A", L"t"}, L"t"},
        {"names of other generators' styles", {L"L0", L"v0", L"C0", L"u0", L"x0", L"y0", L"r", L"L"}, L""},
        {"subscripted names", {L"A[1]", L"A[0]", L"P[1]", L"A[1]"}, L""},
        {"empty names among others", {L"", L"A", L"", L"K"}, L""},
        {"odd texts", {L"A[", L"2x", L"a b", L" ", L"\u03a9", L"[]"}, L""},
        {"names past the single letters",
         {L"Z", L"AA", L"Y", L"AB", L"AA", L"ZZ", L"YZ", L"AAA"}, L""},
    };
    return cases;
}

std::wstring NameOf(const tqItemPtr& point)
{
    const auto* object = point ? dynamic_cast<const gobject*>(point->GetEngineObject().Get()) : nullptr;
    return object != nullptr ? object->name().Text() : std::wstring(L"(none)");
}

s_point PlaceOf(size_t i)
{
    return s_point(ZRReal(1.5 * static_cast<double>(i)), ZRReal(2.0 - static_cast<double>(i)));
}

// Points the edit operations make after the written ones: the names the
// generator hands out next.
std::vector<std::wstring> NextGeneratedNames(tqDoc& document, size_t first)
{
    std::vector<std::wstring> names;
    tqDocUpdateBatch batch(&document);
    for (size_t i = 0; i < 30; ++i)
        names.push_back(NameOf(document.AddPoint(PlaceOf(first + i), ZRReal(0)).lock()));
    return names;
}

void SetVariable(tqDoc& document, const std::wstring& name)
{
    if (!name.empty())
        document.GetEngine()->SetVariables({SymScalar(name, ZRReal(0))});
}

// The points made as the reading once made them: each under the next
// generated name, then renamed to the written one unless that is in use.
std::vector<std::wstring> MadeThenRenamed(tqDoc& document, const NamesCase& names)
{
    SetVariable(document, names.variable);
    std::vector<std::wstring> made;
    tqDocUpdateBatch batch(&document);
    for (size_t i = 0; i < names.written.size(); ++i)
    {
        const tqItemPtr point = document.AddPoint(PlaceOf(i), ZRReal(0)).lock();
        if (point && !names.written[i].empty())
            document.RenameObject(point->GetEngineObject(), names.written[i], false);
        made.push_back(NameOf(point));
    }
    return made;
}

std::vector<std::wstring> MadeUnderWrittenNames(tqDoc& document, const NamesCase& names)
{
    SetVariable(document, names.variable);
    std::vector<std::wstring> made;
    tqDocUpdateBatch batch(&document);
    for (size_t i = 0; i < names.written.size(); ++i)
        made.push_back(NameOf(document.AddPoint(PlaceOf(i), ZRReal(0), names.written[i]).lock()));
    return made;
}

// The names of the document's points in the order of its items.
std::vector<std::wstring> ItemPointNames(tqDoc& document)
{
    std::vector<std::wstring> names;
    for (const auto& point : AllItemsOf<tqPoint>(document))
        names.push_back(NameOf(point));
    return names;
}

class PointNamesAsWritten : public ::testing::TestWithParam<NamesCase>
{
};

TEST_P(PointNamesAsWritten, MadePointsTakeTheNamesARenameGave)
{
    TestDocument renamed;
    TestDocument named;
    EXPECT_EQ(MadeUnderWrittenNames(*named, GetParam()), MadeThenRenamed(*renamed, GetParam()));
    const size_t count = GetParam().written.size();
    EXPECT_EQ(NextGeneratedNames(*named, count), NextGeneratedNames(*renamed, count));
    EXPECT_EQ(FirstDifference(SettledText(*renamed), SettledText(*named)), L"");
}

TEST_P(PointNamesAsWritten, ReadPointsTakeTheNamesARenameGave)
{
    // The text holds the names the points ended with; made again from those
    // names as the reading once made them, the figure is the one to expect.
    TestDocument written;
    MadeThenRenamed(*written, GetParam());
    NamesCase asWritten = GetParam();
    asWritten.written = ItemPointNames(*written);
    tqDocXmlCommand snapshot(written.Get(), "state");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*written, snapshot));
    ASSERT_NE(snapshot.RawData(), nullptr);
    const std::vector<uint8_t> bytes(snapshot.RawData(), snapshot.RawData() + snapshot.RawSize());

    TestDocument expected;
    MadeThenRenamed(*expected, asWritten);
    const std::vector<std::wstring> expectedNames = ItemPointNames(*expected);
    const std::wstring expectedText = SettledText(*expected);
    const size_t count = asWritten.written.size();
    const std::vector<std::wstring> expectedNext = NextGeneratedNames(*expected, count);

    for (const bool opened : {false, true})
    {
        SCOPED_TRACE(opened ? "opened as a file" : "restored as a snapshot");
        TestDocument read;
        if (opened)
        {
            ASSERT_TRUE(tqDocIO::ReadDocumentBytes(*read, bytes, false));
        }
        else
        {
            MadeThenRenamed(*read, GetParam());
            read->ClearContents();
            ASSERT_TRUE(tqDocIO::RestoreSnapshot(*read, snapshot));
        }
        EXPECT_EQ(ItemPointNames(*read), expectedNames);
        EXPECT_EQ(FirstDifference(SettledText(*read), expectedText), L"");
        EXPECT_EQ(NextGeneratedNames(*read, count), expectedNext);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, PointNamesAsWritten, ::testing::ValuesIn(NamesCases()),
                         [](const ::testing::TestParamInfo<NamesCase>& info)
                         {
                             std::string name;
                             for (const char c : std::string(info.param.label))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
} // namespace
