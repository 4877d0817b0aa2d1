// The duplicate pass of a listing, grouped by name, gives what comparing
// every pair in list order gives, also on a long list where renamed figures
// meet figures already called "<name> (local)".

#include "repository/store/tqLocalFigureRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace
{
struct Entry
{
    wxString name;
    wxString hashCode;
    bool userCreated;
};

// Every pair in list order.
std::vector<Entry> PairwiseReference(std::vector<Entry> list)
{
    std::vector<bool> duplicate(list.size(), false);
    for (size_t c = 0; c < list.size(); ++c)
        for (size_t i = c + 1; i < list.size(); ++i)
        {
            if (list[c].name.CmpNoCase(list[i].name) != 0)
                continue;
            if (list[c].hashCode.CmpNoCase(list[i].hashCode) == 0)
                duplicate[c] = true;
            else if (list[c].userCreated)
                list[c].name += " (local)";
            else if (list[i].userCreated)
                list[i].name += " (local)";
        }
    std::vector<Entry> kept;
    for (size_t c = 0; c < list.size(); ++c)
        if (!duplicate[c])
            kept.push_back(list[c]);
    return kept;
}

std::vector<Entry> Grouped(const std::vector<Entry>& list)
{
    std::vector<tqRepositoryFigure*> figures;
    for (const Entry& entry : list)
    {
        auto* figure = new tqRepositoryFigure;
        figure->name = entry.name;
        figure->hashCode = entry.hashCode;
        figure->userCreated = entry.userCreated;
        figures.push_back(figure);
    }
    tqLocalFigureRepository::RemoveDuplicateFigures(figures);
    std::vector<Entry> kept;
    for (tqRepositoryFigure* figure : figures)
    {
        kept.push_back({figure->name, figure->hashCode, figure->userCreated});
        delete figure;
    }
    return kept;
}

void ExpectSame(const std::vector<Entry>& actual, const std::vector<Entry>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].hashCode, expected[i].hashCode);
    }
}

TEST(DuplicatePass, SmallLists)
{
    const std::vector<std::vector<Entry>> lists = {
        {},
        // Three copies: the last stays.
        {{"A", "1", false}, {"a", "1", true}, {"A", "1", false}},
        // A renamed figure meets one already called so.
        {{"A", "1", true}, {"A", "2", false}, {"A (local)", "3", false}, {"a (LOCAL)", "3", true}},
        // The renamed current figure goes on comparing under its new name.
        {{"A", "1", true}, {"A (local)", "1", false}, {"A", "2", false}, {"A (local)", "1", false}},
        {{"A", "1", false}, {"A", "2", true}, {"A", "3", true}},
    };
    for (const std::vector<Entry>& list : lists)
        ExpectSame(Grouped(list), PairwiseReference(list));
}

TEST(DuplicatePass, LongListGivesThePairwiseResult)
{
    std::mt19937 random(20261217);
    const wxString names[] = {"Circle", "circle", "Circle (local)", "CIRCLE (LOCAL)", "Square", "Circle (local) (local)"};
    std::vector<Entry> list;
    for (int i = 0; i < 4000; ++i)
    {
        // Many unique names, as a large category has, among repeated ones.
        const bool repeated = random() % 4 == 0;
        const wxString name = repeated ? names[random() % std::size(names)] : wxString::Format("Figure %d", i);
        list.push_back({name, wxString::Format("%u", static_cast<unsigned>(random() % 3)), random() % 2 == 0});
    }
    ExpectSame(Grouped(list), PairwiseReference(list));
}
} // namespace
