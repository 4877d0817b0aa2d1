// The colour palette through a file configuration of the test's own: what a
// first run starts with, how stored colours come back, and what shutdown
// writes.

#include "dialogs/palette/tqColorDB.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/config.h>
#include <wx/dcmemory.h>
#include <wx/fileconf.h>
#include <wx/image.h>

namespace
{
namespace fs = std::filesystem;

std::uint32_t Packed(const wxColour& colour)
{
    return (static_cast<std::uint32_t>(colour.Red()) << 16) | (colour.Green() << 8) | colour.Blue();
}

const std::vector<std::uint32_t> Defaults = {0x000000, 0x0000FF, 0xA52A2A, 0x2F2F2F, 0x2F4F2F,
                                             0x808080, 0x00FF00, 0xBFD8D8, 0xFF00FF, 0xCC3232,
                                             0xFF0000, 0xFFFF00, 0xB000FF, 0x23238E};

// A file configuration in a temporary folder as the global one; the
// palette is made afresh over it.
class PaletteConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tqColorDB::Free();
        folder = fs::temp_directory_path() /
                 ("palette-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        config = new wxFileConfig("", "", (folder / "settings.ini").string(), "", wxCONFIG_USE_LOCAL_FILE);
        previous = wxConfigBase::Set(config);
    }
    void TearDown() override
    {
        tqColorDB::Free();
        delete wxConfigBase::Set(previous);
        fs::remove_all(folder);
    }

    long Stored(const wxString& key) const { return config->ReadLong("/Settings/ColorDB/" + key, -1); }

    std::vector<std::uint32_t> Palette() const
    {
        std::vector<std::uint32_t> colours;
        tqColorDB* palette = tqColorDB::Get();
        for (int index = 0; index < palette->GetCount(); ++index)
            colours.push_back(Packed(palette->GetColour(index)));
        return colours;
    }

    fs::path folder;
    wxFileConfig* config = nullptr;
    wxConfigBase* previous = nullptr;
};

struct StoredCase
{
    const char* what;
    // "count" first (-1: no group), then the keys and their values.
    long count;
    std::vector<std::pair<const char*, long>> keys;
    std::vector<std::uint32_t> loaded;
    std::vector<std::pair<const char*, long>> written;
};

class PaletteLoading : public PaletteConfig, public ::testing::WithParamInterface<StoredCase>
{
};
} // namespace

TEST_P(PaletteLoading, LoadsTheStoredColoursAndWritesThemBackAtShutdown)
{
    const StoredCase& c = GetParam();
    if (c.count >= 0)
        config->Write("/Settings/ColorDB/count", c.count);
    for (const auto& [key, value] : c.keys)
        config->Write(wxString("/Settings/ColorDB/") + key, value);
    EXPECT_EQ(Palette(), c.loaded);
    tqColorDB::Free();
    for (const auto& [key, value] : c.written)
        EXPECT_EQ(Stored(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteLoading,
    ::testing::Values(
        StoredCase{
            "FirstRun", -1, {}, Defaults, {{"count", 14}, {"color10", 16711680}, {"color13", 0x23238E}}},
        StoredCase{"MissingKeyIsSkipped",
                   3,
                   {{"color0", 0x112233}, {"color2", 0x445566}},
                   {0x112233, 0x445566},
                   {{"count", 2}, {"color0", 0x112233}, {"color1", 0x445566}, {"color2", 0x445566}}},
        StoredCase{"CountZeroGivesTheDefaults", 0, {}, Defaults, {{"count", 14}, {"color0", 0}}}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.what); });

TEST_F(PaletteConfig, RemovingPastTheEndChangesNothingAndAlphaCounts)
{
    tqColorDB* palette = tqColorDB::Get();
    const int count = palette->GetCount();
    palette->RemoveAt(count);
    EXPECT_EQ(palette->GetCount(), count);
    palette->RemoveAt(0);
    EXPECT_EQ(palette->GetCount(), count - 1);
    EXPECT_NE(Packed(palette->GetColour(0)), 0u);
    EXPECT_TRUE(palette->Contains(wxColour(255, 0, 0)));
    EXPECT_FALSE(palette->Contains(wxColour(255, 0, 0, 128)));
    palette->Add(wxColour(255, 0, 0));
    EXPECT_EQ(palette->GetCount(), count);
    EXPECT_EQ(Packed(palette->GetColour(count - 1)), 0xFF0000u);
}

TEST(ColourBitmaps, AreClearedToTheColour)
{
    const wxBitmap swatch = MakeColourBitmap(wxSize(16, 12), wxColour(10, 200, 30));
    EXPECT_EQ(swatch.GetWidth(), 16);
    EXPECT_EQ(swatch.GetHeight(), 12);
    const wxImage image = swatch.ConvertToImage();
    for (const wxPoint& at : {wxPoint(0, 0), wxPoint(15, 11), wxPoint(8, 6)})
    {
        EXPECT_EQ(image.GetRed(at.x, at.y), 10);
        EXPECT_EQ(image.GetGreen(at.x, at.y), 200);
        EXPECT_EQ(image.GetBlue(at.x, at.y), 30);
    }
}
