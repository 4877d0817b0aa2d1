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
    EXPECT_EQ(item.pointSize.Value(), 0.0);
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
