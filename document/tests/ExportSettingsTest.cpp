// The export settings records as the export dialogs fill them: choices
// stored by name, emptied together, copies independent; a new HTML record
// offers every output form in the order of the page's columns.

#include "document/settings/tqAppletSettings.h"
#include "document/settings/tqHtmlSettings.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ExportItem, HasNoTablePlacesUntilTheyAreSet)
{
    const tqExportItem item("a", "Side a", 2, false);
    EXPECT_EQ(item.index, -1);
    EXPECT_EQ(item.index2, -1);
    EXPECT_EQ(item.size.Value(), 0.0);
    EXPECT_TRUE(item.size.IsFinite());
    EXPECT_FALSE(item.pointKey);
    EXPECT_EQ(item.uiType, 2);
    EXPECT_FALSE(item.shown);
}

TEST(ExportSettings, StoresChoicesByNameAndClearsBothMaps)
{
    tqAppletSettings settings;
    settings.SetInput(tqExportItem("a", "first", 1, true));
    settings.SetInput(tqExportItem("a", "second", 2, false));
    settings.SetOutput(tqExportItem("a", "output", 0, true));
    ASSERT_EQ(settings.inputs.size(), 1u);
    EXPECT_EQ(settings.inputs.at("a").label, "second");
    EXPECT_EQ(settings.inputs.at("a").uiType, 2);
    ASSERT_EQ(settings.outputs.size(), 1u);
    EXPECT_EQ(settings.outputs.at("a").label, "output");

    tqAppletSettings copy = settings;
    settings.ClearEntries();
    EXPECT_TRUE(settings.inputs.empty());
    EXPECT_TRUE(settings.outputs.empty());
    EXPECT_EQ(copy.inputs.size(), 1u);
    EXPECT_EQ(copy.outputs.size(), 1u);
}

TEST(AppletSettings, StartsAtThePagesDefaultSizeScalingItselfWithNothingChosen)
{
    const tqAppletSettings settings;
    EXPECT_EQ(settings.width, 350u);
    EXPECT_EQ(settings.height, 350u);
    EXPECT_TRUE(settings.autoScale);
    EXPECT_TRUE(settings.inputs.empty());
    EXPECT_TRUE(settings.outputs.empty());
    EXPECT_EQ(settings.region.valid, 0);
    for (const ZRReal& bound : {settings.region.xmin, settings.region.xmax, settings.region.ymin, settings.region.ymax})
        EXPECT_EQ(bound.Value(), 0.0);
}

// The maps order their names by code unit: capitals before small letters,
// and digits compared one by one.
TEST(AppletSettings, WalksItsChoicesByCodeUnitOrder)
{
    tqAppletSettings settings;
    for (const char* name : {"x2", "a", "x10", "B"})
    {
        settings.SetInput(tqExportItem(name, name, 1, true));
        settings.SetOutput(tqExportItem(name, name, 0, true));
    }
    const std::vector<wxString> expected = {"B", "a", "x10", "x2"};
    for (const auto* map : {&settings.inputs, &settings.outputs})
    {
        std::vector<wxString> walked;
        for (const auto& [name, item] : *map)
        {
            EXPECT_EQ(item.name, name);
            walked.push_back(name);
        }
        EXPECT_EQ(walked, expected);
    }
}

TEST(AppletSettings, ClearingTheChoicesKeepsNamePathSizeAndTexts)
{
    tqAppletSettings settings;
    settings.name = "Figure";
    settings.path = wxFileName("/out/figure.html");
    settings.width = 500;
    settings.height = 420;
    settings.autoScale = false;
    settings.title = "T";
    settings.header = "H";
    settings.footer = "F";
    settings.SetInput(tqExportItem("a", "a", 1, true));
    settings.SetOutput(tqExportItem("r", "r", 0, true));
    settings.ClearEntries();
    EXPECT_TRUE(settings.inputs.empty());
    EXPECT_TRUE(settings.outputs.empty());
    EXPECT_EQ(settings.name, "Figure");
    EXPECT_EQ(settings.path.GetFullPath(), "/out/figure.html");
    EXPECT_EQ(settings.width, 500u);
    EXPECT_EQ(settings.height, 420u);
    EXPECT_FALSE(settings.autoScale);
    EXPECT_EQ(settings.title, "T");
    EXPECT_EQ(settings.header, "H");
    EXPECT_EQ(settings.footer, "F");
}

// The region is chosen when the page is made and the file does not keep it,
// so the copy the export works on must carry it.
TEST(AppletSettings, CopiesCarryTheRegionAndEveryEntryField)
{
    tqAppletSettings settings;
    settings.region = s_region::from_bounds(ZRReal(-2), ZRReal(-1), ZRReal(5), ZRReal(4));
    tqExportItem handle("a, b", "handle", 3, true);
    handle.index = 0;
    handle.index2 = 1;
    handle.size = ZRReal(6);
    settings.SetInput(handle);

    tqAppletSettings assigned;
    assigned = settings;
    const tqAppletSettings copied(settings);
    settings.region = s_region();
    settings.ClearEntries();
    for (const tqAppletSettings* copy : {static_cast<const tqAppletSettings*>(&assigned), &copied})
    {
        EXPECT_EQ(copy->region.xmin.Value(), -2.0);
        EXPECT_EQ(copy->region.ymin.Value(), -1.0);
        EXPECT_EQ(copy->region.xmax.Value(), 5.0);
        EXPECT_EQ(copy->region.ymax.Value(), 4.0);
        EXPECT_EQ(copy->region.valid, 1);
        const tqExportItem& item = copy->inputs.at("a, b");
        EXPECT_EQ(item.index, 0);
        EXPECT_EQ(item.index2, 1);
        EXPECT_EQ(item.size.Value(), 6.0);
    }
}

TEST(HtmlSettings, OutputFormsComeInTheOrderOfTheirCharacters)
{
    const std::vector<wxString> expected = {"Derive", "Maple",  "MathML",    "Mathematica",
                                            "Maxima", "Mupad", "TI-Nspire", "text"};
    const std::set<wxString> forms = GetHtmlOutputForms();
    EXPECT_EQ(std::vector<wxString>(forms.begin(), forms.end()), expected);

    tqHtmlSettings settings;
    std::vector<wxString> offered;
    for (const auto& [form, on] : settings.formats)
    {
        offered.push_back(form);
        EXPECT_TRUE(on) << form;
    }
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(settings.title.empty());
    EXPECT_TRUE(settings.inputs.empty());
}

TEST(HtmlSettings, CopiesAreIndependent)
{
    tqHtmlSettings settings;
    settings.title = "T";
    settings.formats["Maple"] = false;
    settings.SetOutput(tqExportItem("r", "R", 0, true));
    tqHtmlSettings copy(settings);
    settings.formats["Maple"] = true;
    settings.title = "U";
    settings.ClearEntries();
    EXPECT_EQ(copy.title, "T");
    EXPECT_FALSE(copy.formats.at("Maple"));
    EXPECT_EQ(copy.outputs.size(), 1u);
    tqHtmlSettings assigned;
    assigned = copy;
    EXPECT_FALSE(assigned.formats.at("Maple"));
    EXPECT_EQ(assigned.outputs.at("r").label, "R");
}
