#include <gtest/gtest.h>

#include "repository/dialogs/tqImportNavigation.h"

namespace
{
using Place = tqImportNavigation::Place;

struct CrumbCase
{
    const char* label;
    const char* shown;
};

class CrumbLabels : public testing::TestWithParam<CrumbCase>
{
};

TEST_P(CrumbLabels, AreCutAfterThirteenCharacters)
{
    EXPECT_EQ(tqImportNavigation::CrumbLabel(wxString::FromUTF8(GetParam().label)),
              wxString::FromUTF8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Lengths, CrumbLabels,
                         testing::Values(CrumbCase{"Thirteen char", "Thirteen char"},
                                         CrumbCase{"Fourteen chars", "Fourteen c..."},
                                         CrumbCase{"Home", "Home"}, CrumbCase{"", ""},
                                         CrumbCase{"Größenverhältnis", "Größenverh..."}));

TEST(ImportNavigation, TheLastCrumbIsInertAndEarlierOnesKeepTheirKind)
{
    tqImportNavigation navigation;
    navigation.PushCrumb("Home", tqImportNavigation::ReturnLink, {0, 0});
    EXPECT_EQ(navigation.LinkKind(0), tqImportNavigation::InertLink);
    navigation.PushCrumb("Triangles", tqImportNavigation::ReturnLink, {4, -1});
    navigation.PushCrumb("Pythagoras", tqImportNavigation::InertLink, {-1, -1});
    EXPECT_EQ(navigation.LinkKind(0), tqImportNavigation::ReturnLink);
    EXPECT_EQ(navigation.LinkKind(1), tqImportNavigation::ReturnLink);
    EXPECT_EQ(navigation.LinkKind(2), tqImportNavigation::InertLink);
    navigation.PopCrumb();
    EXPECT_EQ(navigation.LinkKind(1), tqImportNavigation::InertLink);
}

TEST(ImportNavigation, AClickOnACrumbGoesBackUntilItIsTheLast)
{
    tqImportNavigation navigation;
    navigation.PushCrumb("Home", 2, {0, 0});
    navigation.PushCrumb("Triangles", 2, {4, -1});
    navigation.PushCrumb("Right", 2, {5, -1});
    navigation.PushCrumb("Pythagoras", 3, {-1, -1});
    EXPECT_EQ(navigation.StepsBackTo({4, -1}), 2u);
    EXPECT_EQ(navigation.StepsBackTo({0, 0}), 3u);
    EXPECT_EQ(navigation.StepsBackTo({-1, -1}), 0u);
    // A place no crumb names goes back to the first crumb and stops there.
    EXPECT_EQ(navigation.StepsBackTo({77, -1}), 3u);
}

TEST(ImportNavigation, TheOnlyHistoryEntryIsTakenButKept)
{
    tqImportNavigation navigation;
    navigation.PushHistory({0, 0});
    navigation.PushHistory({4, 9});
    EXPECT_EQ(navigation.TakeLastHistory(), (Place{4, 9}));
    EXPECT_EQ(navigation.TakeLastHistory(), (Place{0, 0}));
    EXPECT_EQ(navigation.history.size(), 1u);
    navigation.PushHistory({4, 9});
    navigation.PushHistory({5, 9});
    navigation.KeepFirstHistory();
    EXPECT_EQ(navigation.history, (std::vector<Place>{{0, 0}}));
}

TEST(ImportNavigation, SearchKeysCountUpFromTheFirstAndMarkSearchPages)
{
    tqImportNavigation navigation;
    navigation.PushHistory({0, 0});
    EXPECT_FALSE(navigation.OnSearchPage());
    EXPECT_EQ(navigation.NextSearchKey(), 100000);
    EXPECT_EQ(navigation.searchCounter, 100001);
    navigation.PushHistory({navigation.searchCounter, navigation.searchCounter});
    EXPECT_TRUE(navigation.OnSearchPage());
    EXPECT_FALSE(tqImportNavigation::IsSearchKey(99999));
}

TEST(ImportNavigation, PagesDropOnlyAboveTheFirstUnlessForced)
{
    tqImportNavigation navigation;
    EXPECT_FALSE(navigation.CanPopPage(false));
    EXPECT_FALSE(navigation.CanPopPage(true));
    navigation.PushPage();
    EXPECT_FALSE(navigation.CanPopPage(false));
    EXPECT_TRUE(navigation.CanPopPage(true));
    navigation.PushPage();
    navigation.PushPage();
    navigation.FlagAllStale();
    EXPECT_TRUE(navigation.TopStale());
    navigation.KeepFirstPage();
    EXPECT_EQ(navigation.PageCount(), 1u);
    EXPECT_TRUE(navigation.TopStale());
}
} // namespace
