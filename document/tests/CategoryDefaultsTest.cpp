#include "document/properties/CategoryDefaults.h"

#include "document/properties/AngleMode.h"
#include "document/tests/DocumentTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include <wx/memconf.h>

namespace
{
struct StoredKey
{
    const char* path; // absolute: group and key
    const char* value;
};

// A configuration holding the given keys.
std::unique_ptr<wxMemoryConfig> ConfigWith(const std::vector<StoredKey>& keys)
{
    auto config = std::make_unique<wxMemoryConfig>();
    for (const StoredKey& key : keys)
        config->Write(key.path, wxString(key.value));
    return config;
}

// Every key of the configuration, as "group/key".
std::set<std::string> AllKeys(wxConfigBase& config)
{
    std::set<std::string> keys;
    const wxString path = config.GetPath();
    config.SetPath("/");
    wxString group;
    long groupIndex = 0;
    for (bool moreGroups = config.GetFirstGroup(group, groupIndex); moreGroups;
         moreGroups = config.GetNextGroup(group, groupIndex))
    {
        config.SetPath("/" + group);
        wxString entry;
        long entryIndex = 0;
        for (bool more = config.GetFirstEntry(entry, entryIndex); more;
             more = config.GetNextEntry(entry, entryIndex))
            keys.insert((group + "/" + entry).ToStdString());
        config.SetPath("/");
    }
    config.SetPath(path);
    return keys;
}

// A configuration fixture, the display depth the table starts from, and what
// the loaded table must then answer.
struct LoadCase
{
    const char* what;
    std::vector<StoredKey> keys;
    int displayDepth;
    std::function<void(const tqDisplayProperties& probe)> check;
};

class LoadCategoryDefaults : public testing::TestWithParam<LoadCase>
{
protected:
    DefaultTableScope table;
};

TEST_P(LoadCategoryDefaults, GivesTheEntriesTheirValues)
{
    const std::unique_ptr<wxMemoryConfig> config = ConfigWith(GetParam().keys);
    config->SetPath("/Elsewhere");
    InitCategoryDefaults(GetParam().displayDepth);
    ::LoadCategoryDefaults(*config);
    EXPECT_EQ(config->GetPath(), "/Elsewhere");
    GetParam().check(tqDisplayProperties());
}

const wxColour blue(0, 0, 255);

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadCategoryDefaults,
    testing::Values(
        LoadCase{"EmptyConfiguration",
                 {},
                 32,
                 [](const tqDisplayProperties& p)
                 {
                     EXPECT_EQ(p.GetPointColour(DC_POINT), blue);
                     EXPECT_EQ(p.GetPointSize(DC_POINT), 3);
                     EXPECT_EQ(p.GetAngleMode(DC_MATH), 0);
                     EXPECT_EQ(p.GetDecimalDigits(DC_MATH), 8);
                     EXPECT_EQ(p.GetIvComplexity(DC_MATH), 15);
                     EXPECT_TRUE(p.GetTableProperties(DC_TABLE) == tqTableProperties());
                     EXPECT_TRUE(p.GetPlotProperties(DC_PLOTS) == tqPlotProperties());
                 }},
        LoadCase{"CombinedLineStyle",
                 {{"/DP_01/Line.Style", "8292"}},
                 32,
                 [](const tqDisplayProperties& p)
                 {
                     EXPECT_EQ(p.GetLineStyle(DC_LINE), 100);
                     EXPECT_EQ(p.GetLineWidth(DC_LINE), 2);
                 }},
        LoadCase{"StyleAndWidthApart",
                 {{"/DP_01/Line.Style", "102"}, {"/DP_01/Line.Size", "5"}},
                 32,
                 [](const tqDisplayProperties& p)
                 {
                     EXPECT_EQ(p.GetLineStyle(DC_LINE), 102);
                     EXPECT_EQ(p.GetLineWidth(DC_LINE), 5);
                 }},
        LoadCase{"WidthAlone",
                 {{"/DP_01/Line.Size", "4"}},
                 32,
                 [](const tqDisplayProperties& p)
                 {
                     EXPECT_EQ(p.GetLineStyle(DC_LINE), 100);
                     EXPECT_EQ(p.GetLineWidth(DC_LINE), 4);
                 }},
        LoadCase{"TransparencyOutOfRange",
                 {{"/DP_02/Transparency", "150"}},
                 32,
                 [](const tqDisplayProperties& p) { EXPECT_EQ(p.GetTransparency(DC_POLYGON), 40); }},
        LoadCase{"ComplexityOutOfRange",
                 {{"/DP_16/IntVarComplexity", "1"}},
                 32,
                 [](const tqDisplayProperties& p) { EXPECT_EQ(p.GetIvComplexity(DC_MATH), 15); }},
        LoadCase{"ValueBeyond32Bits",
                 {{"/DP_00/Point.Size", "4294967299"}},
                 32,
                 [](const tqDisplayProperties& p) { EXPECT_EQ(p.GetPointSize(DC_POINT), 3); }},
        LoadCase{"NotANumber",
                 {{"/DP_00/Point.Size", "large"}},
                 32,
                 [](const tqDisplayProperties& p) { EXPECT_EQ(p.GetPointSize(DC_POINT), 3); }},
        LoadCase{"PackedColour",
                 {{"/DP_00/Point.Color", "1193046"}},
                 32,
                 [](const tqDisplayProperties& p)
                 { EXPECT_EQ(p.GetPointColour(DC_POINT), wxColour(0x12, 0x34, 0x56)); }},
        LoadCase{"ShowLabelTwo",
                 {{"/DP_31/TableDisplayProperties.ShowLabel", "2"}},
                 32,
                 [](const tqDisplayProperties& p)
                 { EXPECT_FALSE(p.GetTableProperties(DC_TABLE).showLabels); }},
        LoadCase{
            "ShowLabelOne",
            {{"/DP_31/TableDisplayProperties.ShowLabel", "1"}, {"/DP_31/TableDisplayProperties.Horz", "256"}},
            32,
            [](const tqDisplayProperties& p)
            {
                EXPECT_TRUE(p.GetTableProperties(DC_TABLE).showLabels);
                EXPECT_EQ(p.GetTableProperties(DC_TABLE).horizontalAlignment, 256);
            }},
        LoadCase{"EightBitsPerPixel",
                 {},
                 8,
                 [](const tqDisplayProperties& p)
                 {
                     EXPECT_EQ(p.GetLineColour(DC_CONSTRAIN), blue);
                     EXPECT_EQ(p.GetLineColour(DC_ERROR_HIGHLIGHT), wxColour(255, 0, 0));
                 }},
        LoadCase{"ThirtyTwoBitsPerPixel",
                 {},
                 32,
                 [](const tqDisplayProperties& p)
                 {
                     EXPECT_EQ(p.GetLineColour(DC_CONSTRAIN), wxColour(130, 130, 255));
                     EXPECT_EQ(p.GetLineColour(DC_ERROR_HIGHLIGHT), wxColour(255, 120, 96));
                 }},
        LoadCase{
            "LayerWithoutColour",
            {{"/DP_30/PlotDisplayProperties.03.Style", "101"}, {"/DP_30/PlotDisplayProperties.03.Size", "7"}},
            32,
            [](const tqDisplayProperties& p)
            {
                const tqPlotProperties plot = p.GetPlotProperties(DC_PLOTS);
                EXPECT_EQ(plot.GetLayerLineStyle(3), 100);
                EXPECT_EQ(plot.GetLayerLineWidth(3), 2);
                EXPECT_EQ(plot.GetLayerColour(3), tqPlotProperties().GetLayerColour(3));
            }},
        LoadCase{"LayerWithColour",
                 {{"/DP_30/PlotDisplayProperties.03.Style", "101"},
                  {"/DP_30/PlotDisplayProperties.03.Size", "7"},
                  {"/DP_30/PlotDisplayProperties.03.Color", "255"}},
                 32,
                 [](const tqDisplayProperties& p)
                 {
                     const tqPlotProperties plot = p.GetPlotProperties(DC_PLOTS);
                     EXPECT_EQ(plot.GetLayerLineStyle(3), 101);
                     EXPECT_EQ(plot.GetLayerLineWidth(3), 7);
                     EXPECT_EQ(plot.GetLayerColour(3), blue);
                 }},
        LoadCase{"FontMissingSubKeys",
                 {{"/DP_06/Text.Font.PointSize", "20"}, {"/DP_06/Text.Font.Family", "75"}},
                 32,
                 [](const tqDisplayProperties& p) { EXPECT_EQ(p.GetTextFont(DC_TEXT).GetPointSize(), 10); }},
        LoadCase{"WholeFont",
                 {{"/DP_06/Text.Font.PointSize", "20"},
                  {"/DP_06/Text.Font.Family", "72"},
                  {"/DP_06/Text.Font.Style", "93"},
                  {"/DP_06/Text.Font.Weight", "700"},
                  {"/DP_06/Text.Font.FaceName", ""},
                  {"/DP_06/Text.Font.Underlined", "1"},
                  {"/DP_06/Text.Font.Encoding", "0"}},
                 32,
                 [](const tqDisplayProperties& p)
                 {
                     const wxFont font = p.GetTextFont(DC_TEXT);
                     ASSERT_TRUE(font.IsOk());
                     EXPECT_EQ(font.GetPointSize(), 20);
                     EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_ROMAN);
                     EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
                     EXPECT_EQ(font.GetNumericWeight(), 700);
                     EXPECT_TRUE(font.GetUnderlined());
                 }},
        LoadCase{"FontWithUnusableFamily",
                 {{"/DP_06/Text.Font.PointSize", "20"},
                  {"/DP_06/Text.Font.Family", "12345"},
                  {"/DP_06/Text.Font.Style", "90"},
                  {"/DP_06/Text.Font.Weight", "400"},
                  {"/DP_06/Text.Font.FaceName", "NoSuchFace"},
                  {"/DP_06/Text.Font.Underlined", "0"},
                  {"/DP_06/Text.Font.Encoding", "0"}},
                 32,
                 [](const tqDisplayProperties& p) { EXPECT_EQ(p.GetTextFont(DC_TEXT).GetPointSize(), 10); }},
        LoadCase{"AngleModeReachesTheCurrentMode",
                 {{"/DP_16/Angle.Mode", "1"}},
                 32,
                 [](const tqDisplayProperties&) { EXPECT_EQ(GetCurrentAngleMode(), 1); }}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.what; });

// The keys of one group as the saver writes them.
std::set<std::string> GroupKeys(int category)
{
    const std::string group = wxString::Format("DP_%02d/", category).ToStdString();
    std::set<std::string> keys;
    for (const char* key : {"Fill.Color",
                            "Fill.Style",
                            "Line.Color",
                            "Line.Style",
                            "Line.Size",
                            "Arrowhead.Size",
                            "Arrowhead.Style",
                            "Arrowhead.Visible",
                            "Point.Color",
                            "Point.Size",
                            "Text.Color",
                            "Visible",
                            "Subdivisions",
                            "Angle.Mode",
                            "LineEquation.Style",
                            "Pinned",
                            "IntVarComplexity",
                            "DecimalDigits",
                            "AngleDegrees",
                            "Transparency",
                            "HideDuringDrag",
                            "SmartBoardMode",
                            "TicCount",
                            "HideSymbol",
                            "AngleCongruenceStyle",
                            "AxisLabels",
                            "PlotDisplayPropertiesText.Color",
                            "PlotDisplayPropertiesLine.Color",
                            "PlotDisplayPropertiesLine.Style",
                            "PlotDisplayPropertiesLine.Size",
                            "TableDisplayPropertiesText.Color",
                            "TableDisplayProperties.Horz",
                            "TableDisplayProperties.Vert",
                            "TableDisplayProperties.ShowLabel"})
        keys.insert(group + key);
    for (const char* font :
         {"Text.Font", "PlotDisplayPropertiesText.Font", "TableDisplayPropertiesText.Font"})
        for (const char* part :
             {".PointSize", ".Family", ".Style", ".Weight", ".Underlined", ".FaceName", ".Encoding"})
            keys.insert(group + font + part);
    for (int layer = 0; layer < 10; ++layer)
        for (const char* part : {".Style", ".Size", ".Color"})
            keys.insert(group + wxString::Format("PlotDisplayProperties.%02d%s", layer, part).ToStdString());
    return keys;
}

class SaveCategoryDefaults : public testing::Test
{
protected:
    DefaultTableScope table;
    wxMemoryConfig config;
};

TEST_F(SaveCategoryDefaults, WritesExactlyTheKeysOfEveryGroupAndKeepsThePath)
{
    InitCategoryDefaults(32);
    config.SetPath("/Elsewhere");
    ::SaveCategoryDefaults(config);
    EXPECT_EQ(config.GetPath(), "/Elsewhere");
    std::set<std::string> expected;
    for (int category = 0; category < CategoryCount; ++category)
        expected.merge(GroupKeys(category));
    EXPECT_EQ(AllKeys(config), expected);
}

TEST_F(SaveCategoryDefaults, WritesNothingWithoutATable)
{
    ::SaveCategoryDefaults(config);
    EXPECT_TRUE(AllKeys(config).empty());
}

// What one run saves, the next run loads: every entry's effective values
// come back.
TEST_F(SaveCategoryDefaults, ReadsBackWhatItWrote)
{
    InitCategoryDefaults(32);
    tqDisplayProperties::SetLineColourDefault(wxColour(1, 2, 3), DC_LINE);
    tqDisplayProperties::SetLineStyleDefault(104, DC_LINE);
    tqDisplayProperties::SetTransparencyDefault(70, DC_TRACE);
    tqDisplayProperties::SetTextFontDefault(wxFont(wxFontInfo(14).Family(wxFONTFAMILY_ROMAN).Bold()),
                                            DC_LABEL);
    tqPlotProperties plot;
    plot.SetLayer(9, wxColour(9, 9, 9), 6, 103);
    tqDisplayProperties::SetPlotPropertiesDefault(plot, DC_PLOTS);
    std::vector<tqDisplayProperties> saved;
    for (int category = 0; category < CategoryCount; ++category)
        saved.emplace_back(tqDisplayProperties(), category);
    ::SaveCategoryDefaults(config);

    FreeDefaultTable();
    InitCategoryDefaults(8);
    ::LoadCategoryDefaults(config);
    for (int category = 0; category < CategoryCount; ++category)
    {
        SCOPED_TRACE(category);
        const tqDisplayProperties loaded(tqDisplayProperties(), category);
        EXPECT_EQ(loaded.GetLineColour(category), saved[category].GetLineColour(category));
        EXPECT_EQ(loaded.GetLineStyle(category), saved[category].GetLineStyle(category));
        EXPECT_EQ(loaded.GetTransparency(category), saved[category].GetTransparency(category));
        EXPECT_EQ(loaded.GetTextFont(category), saved[category].GetTextFont(category));
        EXPECT_EQ(loaded.GetShowArrowheads(category), saved[category].GetShowArrowheads(category));
        EXPECT_TRUE(loaded.GetPlotProperties(category) == saved[category].GetPlotProperties(category));
        EXPECT_TRUE(loaded.GetTableProperties(category) == saved[category].GetTableProperties(category));
    }
}

// The plot's axes come back with its layers, but its title lives only in
// documents.
TEST_F(SaveCategoryDefaults, KeepsThePlotAxesButNotItsTitle)
{
    InitCategoryDefaults(32);
    tqPlotProperties plot;
    plot.axesColour = wxColour(1, 2, 3);
    plot.axesFontColour = wxColour(4, 5, 6);
    plot.axesFont = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN));
    plot.axesLineStyle = 102;
    plot.axesLineWidth = 3;
    plot.title = "Heights";
    tqDisplayProperties::SetPlotPropertiesDefault(plot, DC_PLOTS);
    ::SaveCategoryDefaults(config);

    FreeDefaultTable();
    InitCategoryDefaults(8);
    ::LoadCategoryDefaults(config);
    const tqPlotProperties loaded =
        tqDisplayProperties(tqDisplayProperties(), DC_PLOTS).GetPlotProperties(DC_PLOTS);
    EXPECT_EQ(loaded.axesColour, plot.axesColour);
    EXPECT_EQ(loaded.axesFontColour, plot.axesFontColour);
    EXPECT_EQ(loaded.axesFont, plot.axesFont);
    EXPECT_EQ(loaded.axesLineStyle, 102);
    EXPECT_EQ(loaded.axesLineWidth, 3);
    EXPECT_TRUE(loaded.title.empty());
}

struct MaskCase
{
    int category;
    std::vector<int> bits;
};

class ApplicableMask : public testing::TestWithParam<MaskCase>
{
};

TEST_P(ApplicableMask, NamesTheCategorysProperties)
{
    tqPropertyMask expected = 0;
    for (int bit : GetParam().bits)
        expected |= PropertySelector(bit);
    EXPECT_EQ(::ApplicableMask(GetParam().category), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplicableMask,
                         testing::Values(MaskCase{0, {7, 8}}, MaskCase{1, {2, 3, 4, 5, 6}},
                                         MaskCase{29, {0, 1, 19, 2, 3, 4}}, MaskCase{4, {2, 3, 4, 9, 10, 14}},
                                         MaskCase{7, {2, 3, 4, 19, 24}},
                                         MaskCase{11, {2, 3, 4, 9, 10, 11, 12, 30}},
                                         MaskCase{16, {13, 16, 17}}, MaskCase{21, {19, 20}},
                                         MaskCase{22, {15, 18, 19}},
                                         MaskCase{33, {0, 1, 2, 3, 4, 8, 9, 10, 19}}, MaskCase{17, {}},
                                         MaskCase{24, {}}, MaskCase{35, {}}, MaskCase{-1, {}}));

TEST(CategoryDefaultSetters, DoNothingWithoutATable)
{
    DefaultTableScope table;
    tqDisplayProperties::SetPointSizeDefault(6, DC_POINT);
    EXPECT_EQ(tqDisplayProperties().GetPointSize(DC_POINT), 1);
    InitCategoryDefaults(32);
    tqDisplayProperties::SetPointSizeDefault(6, DC_POINT);
    tqDisplayProperties::SetPointSizeDefault(6, CategoryCount);
    EXPECT_EQ(tqDisplayProperties().GetPointSize(DC_POINT), 6);
}

TEST(SetAsCategoryDefault, CopiesTheEffectiveValuesButNotTheAnnotationStyle)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    tqDisplayProperties record;
    record.SetLineColour(wxColour(200, 0, 0));
    record.SetTicCount(3);
    record.SetShowArrowheads(true);
    SetAsCategoryDefault(record, DC_LINE);
    const tqDisplayProperties probe;
    EXPECT_EQ(probe.GetLineColour(DC_LINE), wxColour(200, 0, 0));
    EXPECT_EQ(probe.GetLineWidth(DC_LINE), 2);
    EXPECT_EQ(probe.GetTicCount(DC_LINE), 0);
    EXPECT_FALSE(probe.GetShowArrowheads(DC_LINE));
}

TEST(CategoryName, NamesTheCategoriesAndCallsTheRestUnknown)
{
    EXPECT_EQ(CategoryName(0), "Point");
    EXPECT_EQ(CategoryName(3), "Constrain (Input)");
    EXPECT_EQ(CategoryName(28), "Conic");
    EXPECT_EQ(CategoryName(34), "Mechanics Output");
    for (int code : {17, 19, 23, 24, 35, -1})
        EXPECT_EQ(CategoryName(code), "Unknown") << code;
}

TEST(FreeDefaultTable, BringsBackTheBuiltInValues)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    FreeDefaultTable();
    EXPECT_EQ(tqDisplayProperties().GetPointSize(DC_POINT), 1);
    EXPECT_EQ(CategoryDefaultEntry(DC_POINT), nullptr);
}
} // namespace
