#include "app/tests/ConfigurationScope.h"
#include "app/wxConfigEx.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <cstdlib>
#include <memory>

namespace
{
class Configuration : public testing::Test
{
protected:
    ConfigurationScope scope;
};

wxConfigEx* MakeProgramConfiguration()
{
    return new wxConfigEx("Quorrin", "Vendrel Software", wxString(), wxString(), wxCONFIG_USE_GLOBAL_FILE);
}

TEST_F(Configuration, StoresAColourAsOnePackedInteger)
{
    std::unique_ptr<wxConfigEx> config(MakeProgramConfiguration());
    ASSERT_TRUE(config->WriteColour("Colour", wxColour(18, 52, 86, 7)));
    EXPECT_EQ(config->ReadLong("Colour", 0), 1193046);
    wxColour colour;
    ASSERT_TRUE(config->ReadColour("Colour", colour));
    EXPECT_EQ(colour, wxColour(18, 52, 86, 255));
}

TEST_F(Configuration, AMissingColourLeavesTheColour)
{
    std::unique_ptr<wxConfigEx> config(MakeProgramConfiguration());
    wxColour colour(1, 2, 3);
    EXPECT_FALSE(config->ReadColour("None", colour));
    EXPECT_EQ(colour, wxColour(1, 2, 3));
}

TEST_F(Configuration, AFontReadStopsAtTheFirstMissingEntry)
{
    std::unique_ptr<wxConfigEx> config(MakeProgramConfiguration());
    config->Write("Font.PointSize", 17L);
    config->Write("Font.Family", static_cast<long>(wxFONTFAMILY_ROMAN));
    config->Write("Font.Style", static_cast<long>(wxFONTSTYLE_ITALIC));
    // The entries after the missing weight must not be read.
    config->Write("Font.Underlined", true);

    config->Write("Font.FaceName", "No Such Face");
    config->Write("Font.Encoding", static_cast<long>(wxFONTENCODING_CP1252));

    wxFont font(wxFontInfo(9).Family(wxFONTFAMILY_SWISS).Bold().Encoding(wxFONTENCODING_ISO8859_1));
    // What the font is with only the three entries applied: the toolkit
    // picks the face from the family.
    wxFont expected = font;
    expected.SetPointSize(17);
    expected.SetFamily(wxFONTFAMILY_ROMAN);
    expected.SetStyle(wxFONTSTYLE_ITALIC);
    EXPECT_FALSE(config->ReadFont("Font", &font));
    EXPECT_EQ(font.GetPointSize(), 17);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_ROMAN);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetFaceName(), expected.GetFaceName());
    EXPECT_FALSE(font.GetUnderlined());
    EXPECT_EQ(font.GetEncoding(), expected.GetEncoding());
    EXPECT_FALSE(config->ReadFont("Font", nullptr));
}

TEST_F(Configuration, AFontRoundTrips)
{
    std::unique_ptr<wxConfigEx> config(MakeProgramConfiguration());
    const wxFont written(wxFontInfo(13).Family(wxFONTFAMILY_TELETYPE).Italic().Underlined().Light());
    ASSERT_TRUE(config->WriteFont("/Fonts/Label", written));
    wxFont read(*wxNORMAL_FONT);
    ASSERT_TRUE(config->ReadFont("/Fonts/Label", &read));
    EXPECT_EQ(read.GetPointSize(), 13);
    EXPECT_EQ(read.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(read.GetWeight(), wxFONTWEIGHT_LIGHT);
    EXPECT_TRUE(read.GetUnderlined());
}

TEST_F(Configuration, NothingIsInstalledUntilAskedFor)
{
    EXPECT_EQ(wxConfigEx::Get(false), nullptr);
}

TEST_F(Configuration, SetInstallsForTheToolkitTooAndAnswersThePrevious)
{
    wxConfigEx* first = MakeProgramConfiguration();
    EXPECT_EQ(wxConfigEx::Set(first), nullptr);
    EXPECT_EQ(wxConfigEx::Get(false), first);
    EXPECT_EQ(wxConfigBase::Get(false), first);
    std::unique_ptr<wxConfigEx> previous(wxConfigEx::Set(nullptr));
    EXPECT_EQ(previous.get(), first);
    EXPECT_EQ(wxConfigBase::Get(false), nullptr);
}

TEST_F(Configuration, CreatesOnDemandInPlaceOfTheToolkitsOwn)
{
    wxConfigBase::Set(new wxFileConfig("Other", "", "/dev/null"));
    wxConfigEx* config = wxConfigEx::Get(true);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(wxConfigBase::Get(false), config);
    EXPECT_EQ(wxConfigEx::Get(true), config);
}

TEST_F(Configuration, TheFileAppearsInTheUsersConfigurationFolderOnFlush)
{
    const wxString file = scope.Folder() + "/Quorrin/Quorrin.conf";
    std::unique_ptr<wxConfigEx> config(MakeProgramConfiguration());
    config->Write("/Frame.Width", 640L);
    EXPECT_FALSE(wxFileName::FileExists(file));
    ASSERT_TRUE(config->Flush());
    EXPECT_TRUE(wxFileName::FileExists(file));
    config.reset();
    std::unique_ptr<wxConfigEx> again(MakeProgramConfiguration());
    EXPECT_EQ(again->ReadLong("/Frame.Width", 0), 640);
}

// Shutdown forbids creation on demand for good, so the check runs in a
// child process.
TEST_F(Configuration, AfterShutdownNothingIsCreatedOnDemand)
{
    EXPECT_EXIT(
        {
            wxConfigBase::DontCreateOnDemand();
            std::_Exit(wxConfigEx::Get(true) == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
} // namespace
