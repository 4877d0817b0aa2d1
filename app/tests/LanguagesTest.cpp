#include "app/wxLocaleEx.h"
#include "cmake/TestFolders.h"

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
const wxString fixtures = TestFolders::CatalogueFixtures;

std::vector<wxString> Descriptions(const wxLocaleEx::LanguageTable& table)
{
    std::vector<wxString> names;
    for (const auto& [description, code] : table)
        names.push_back(description);
    return names;
}

struct ScanCase
{
    const char* folder;
    std::vector<wxString> offered;
};

class LanguageScan : public testing::TestWithParam<ScanCase>
{
};

TEST_P(LanguageScan, OffersTheLanguagesWithBothCatalogues)
{
    wxLocaleEx locale;
    locale.ScanLanguages(fixtures + "/" + GetParam().folder);
    EXPECT_EQ(Descriptions(locale.GetLanguages()), GetParam().offered);
}

// xx is no language the toolkit knows; a German folder with QV.mo alone is
// not offered; without a locale folder nothing is, not even English.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageScan,
                         testing::Values(ScanCase{"three", {"English", "French", "German"}},
                                         ScanCase{"partial", {"English"}}, ScanCase{"none", {}}));

TEST(LanguageScan, TheTableHoldsTheToolkitsCodes)
{
    wxLocaleEx locale;
    locale.ScanLanguages(fixtures + "/three");
    const wxLocaleEx::LanguageTable table = locale.GetLanguages();
    EXPECT_EQ(table.at("English"), wxLANGUAGE_ENGLISH);
    EXPECT_EQ(wxLocale::GetLanguageInfo(table.at("German"))->CanonicalName.Left(2), "de");
}

struct ShortNameCase
{
    int language;
    const char* shortName;
};

class LanguageShortName : public testing::TestWithParam<ShortNameCase>
{
};

TEST_P(LanguageShortName, CutsTheRegion)
{
    EXPECT_EQ(GetLanguageShortName(GetParam().language), GetParam().shortName);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageShortName,
                         testing::Values(ShortNameCase{wxLANGUAGE_GERMAN_GERMANY, "de"},
                                         ShortNameCase{wxLANGUAGE_FRENCH_CANADIAN, "fr"},
                                         ShortNameCase{wxLANGUAGE_ENGLISH_US, "en"},
                                         // Neither five characters: kept whole.
                                         ShortNameCase{wxLANGUAGE_ENGLISH, "en"},
                                         ShortNameCase{wxLANGUAGE_SERBIAN_LATIN, "sr@latin"}));

// The catalogues load although this system may have no German locale of
// the C library, and numbers keep their point.
TEST(LanguageStart, TranslatesWithTheLanguagesCatalogueAndKeepsThePoint)
{
    {
        wxLocaleEx locale;
        locale.ScanLanguages(fixtures + "/three");
        locale.Start(wxLANGUAGE_GERMAN, fixtures + "/three");
        EXPECT_EQ(wxGetTranslation("Ready"), "Bereit");
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", 1.5);
        EXPECT_STREQ(printed, "1.5");
        EXPECT_EQ(wxString::Format("%.1f", 2.5), "2.5");
    }
    std::setlocale(LC_ALL, "C");
}
} // namespace
