// The preferences: the categories of each page, the output rows of the Math
// page, and what OK stores as the defaults.

#include "cmake/TestFolders.h"
#include "dialogs/preferences/tqSettingsDialog.h"
#include "dialogs/properties/tqDisplayPropertiesGrid.h"
#include "document/core/tqDoc.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/ResultDisplayDefaults.h"
#include "render/svg/ResourceLocator.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <wx/config.h>
#include <wx/image.h>
#include <wx/memconf.h>
#include <wx/stattext.h>

namespace
{
class FolderLocator : public ResourceLocator
{
public:
    wxString GetResourcePath(const wxString& name) const override
    {
        return wxString(TestFolders::DialogsResources) + "/" + name;
    }
};

wxString RowName(int category, int bit)
{
    return tqDisplayProperties::PropertySelectorText(category, PropertySelector(bit));
}

wxString OutputRow(int bit)
{
    return RowName(DC_RESULT_OPTIONS, bit);
}

// Every entry of the configuration below its current group, by full name.
void CollectEntries(wxConfigBase& config, std::map<wxString, wxString>& entries)
{
    wxString name;
    long index = 0;
    for (bool more = config.GetFirstEntry(name, index); more; more = config.GetNextEntry(name, index))
        entries[config.GetPath() + "/" + name] = config.Read(name, wxString());
    std::vector<wxString> groups;
    for (bool more = config.GetFirstGroup(name, index); more; more = config.GetNextGroup(name, index))
        groups.push_back(name);
    for (const wxString& group : groups)
    {
        const wxString path = config.GetPath();
        config.SetPath(group);
        CollectEntries(config, entries);
        config.SetPath(path.empty() ? "/" : path);
    }
}

// The effective values of every category's defaults.
std::map<wxString, wxString> DefaultsNow()
{
    wxMemoryConfig written;
    SaveCategoryDefaults(written);
    std::map<wxString, wxString> entries;
    written.SetPath("/");
    CollectEntries(written, entries);
    return entries;
}

// The dialog over the start-up defaults, a configuration of the test's own
// and a document whose level the Math page sets.
class SettingsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        ResourceLocator::Install(std::make_shared<FolderLocator>());
        previousConfig = wxConfigBase::Set(new wxMemoryConfig());
        InitCategoryDefaults(32);
        tqDoc::ForgetDocDefaults();
        ForgetResultDisplayDefaults();
        document = new tqDoc();
        document->SetCommandProcessor(document->OnCreateCommandProcessor());
        dialog = new tqSettingsDialog(nullptr, document);
        before = DefaultsNow();
    }

    void TearDown() override
    {
        dialog->Destroy();
        document->Modify(false);
        delete document;
        delete wxConfigBase::Set(previousConfig);
        tqDoc::ForgetDocDefaults();
        ForgetResultDisplayDefaults();
        InitCategoryDefaults(32);
        ResourceLocator::Install(nullptr);
    }

    static std::vector<wxString> CategoryLabels(tqDisplayPropertiesGrid* grid)
    {
        std::vector<wxString> labels;
        for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_CATEGORIES); !it.AtEnd(); ++it)
            labels.push_back((*it)->GetLabel());
        return labels;
    }

    size_t ConfigurationEntries() const
    {
        std::map<wxString, wxString> entries;
        wxConfigBase::Get()->SetPath("/");
        CollectEntries(*wxConfigBase::Get(), entries);
        return entries.size();
    }

    wxConfigBase* previousConfig = nullptr;
    tqDoc* document = nullptr;
    tqSettingsDialog* dialog = nullptr;
    std::map<wxString, wxString> before;
};

TEST_F(SettingsDialog, HasFivePagesAndShowsTheSelectionFirst)
{
    EXPECT_EQ(dialog->GetTitle(), "Preferences");
    EXPECT_EQ(dialog->GetPageCount(), 5);
    EXPECT_EQ(dialog->GetCurrentPage(), 0);
    EXPECT_EQ(dialog->GetHeadline()->GetLabel(), "Selection properties");
    EXPECT_TRUE(dialog->GetPage(0)->IsShown());
    EXPECT_FALSE(dialog->GetPage(4)->IsShown());
}

TEST_F(SettingsDialog, ListsEachPagesCategoriesByName)
{
    EXPECT_EQ(CategoryLabels(dialog->GetGeometryGrid()),
              (std::vector<wxString>{"Circle", "Conic", "Curve", "Label", "Line", "Point", "Polygon", "Trace",
                                     "Vector"}));
    EXPECT_EQ(CategoryLabels(dialog->GetTextGrid()), (std::vector<wxString>{"Picture", "Text"}));
    EXPECT_EQ(CategoryLabels(dialog->GetGridAxisPageGrid()).size(), 4u);
    EXPECT_EQ(CategoryLabels(dialog->GetSelectionGrid()).size(), 5u);
    EXPECT_EQ(CategoryLabels(dialog->GetMathGrid()).back(), "Output");
}

TEST_F(SettingsDialog, TheMathPageShowsTheSixOutputRowsOfItsMask)
{
    tqDisplayPropertiesGrid* math = dialog->GetMathGrid();
    for (const int bit : {DP_RESULT_USE_ASSUMPTIONS, DP_RESULT_USE_INTERMEDIATE_VARIABLES,
                          DP_RESULT_SHOW_INTERMEDIATE_VARIABLES, DP_RESULT_SHOW_NAME,
                          DP_RESULT_SHOW_SYSTEM_VARIABLES, DP_RESULT_MAX_SIZE_ON_DIAGRAM})
        EXPECT_NE(math->GetPropertyByName(OutputRow(bit)), nullptr) << bit;
    for (const int bit :
         {DP_RESULT_SHOW_ON_DIAGRAM, DP_RESULT_SHOW_IN_OUTPUT_WINDOW, DP_RESULT_TOO_BIG_FOR_DIAGRAM})
        EXPECT_EQ(math->GetPropertyByName(OutputRow(bit)), nullptr) << bit;
}

TEST_F(SettingsDialog, OkWithoutEditsChangesNoDefaultAndWritesNothing)
{
    const size_t entries = ConfigurationEntries();
    dialog->ApplySettings();
    EXPECT_EQ(DefaultsNow(), before);
    EXPECT_EQ(ConfigurationEntries(), entries);
    EXPECT_FALSE(dialog->IsEquationStyleChanged());
}

TEST_F(SettingsDialog, CancelAfterEditsLeavesEveryDefault)
{
    ASSERT_TRUE(
        dialog->GetGeometryGrid()->ChangePropertyValue(RowName(DC_LINE, DP_LINE_COLOUR), WXVARIANT(*wxRED)));
    dialog->Destroy();
    dialog = new tqSettingsDialog(nullptr, document);
    EXPECT_EQ(DefaultsNow(), before);
}

TEST_F(SettingsDialog, TheConicColourBecomesTheDefaultOfAllThreeConics)
{
    ASSERT_TRUE(dialog->GetGeometryGrid()->ChangePropertyValue(RowName(DC_ELLIPSE, DP_LINE_COLOUR),
                                                               WXVARIANT(*wxRED)));
    const wxColour line = CategoryDefaultEntry(DC_LINE)->GetLineColour(DC_LINE);
    const wxColour circle = CategoryDefaultEntry(DC_CIRCLE)->GetLineColour(DC_CIRCLE);
    dialog->ApplySettings();
    for (const int conic : {DC_ELLIPSE, DC_PARABOLA, DC_HYPERBOLA})
        EXPECT_EQ(CategoryDefaultEntry(conic)->GetLineColour(conic), *wxRED) << conic;
    EXPECT_EQ(CategoryDefaultEntry(DC_LINE)->GetLineColour(DC_LINE), line);
    EXPECT_EQ(CategoryDefaultEntry(DC_CIRCLE)->GetLineColour(DC_CIRCLE), circle);
}

TEST_F(SettingsDialog, TheLargestLevelBecomesTheProcessWideLevel)
{
    const wxString level = OutputRow(DP_RESULT_MAX_SIZE_ON_DIAGRAM);
    ASSERT_TRUE(dialog->GetMathGrid()->ChangePropertyValue(level, 6L));
    EXPECT_EQ(dialog->GetMathGrid()->GetPropertyValueAsString(level), "6 (Large)");
    dialog->ApplySettings();
    EXPECT_EQ(tqDoc::GetMaxDiagramResultWeight(), 6);
}

TEST_F(SettingsDialog, AChangedOutputOptionBecomesTheSavedDefault)
{
    const wxString name = OutputRow(DP_RESULT_USE_ASSUMPTIONS);
    const bool shown = dialog->GetMathGrid()->GetPropertyValueAsBool(name);
    ASSERT_TRUE(dialog->GetMathGrid()->ChangePropertyValue(name, !shown));
    dialog->ApplySettings();
    EXPECT_EQ(tqResultDisplayOptions::GetDefaults().Get(tqResultDisplayOptions::UseAssumptions), !shown);
    EXPECT_GT(ConfigurationEntries(), 0u);
}

struct EquationStyleCase
{
    const char* what;
    int category;
    int bit;
    bool changed;
};

class EquationStyle : public SettingsDialog, public ::testing::WithParamInterface<EquationStyleCase>
{
};

TEST_P(EquationStyle, IsChangedOnlyByTheOutputsLineEquationStyle)
{
    const EquationStyleCase& c = GetParam();
    tqDisplayPropertiesGrid* math = dialog->GetMathGrid();
    const wxString name = RowName(c.category, c.bit);
    ASSERT_NE(math->GetPropertyByName(name), nullptr) << name;
    const long value = math->GetPropertyValueAsLong(name);
    const long other = c.bit == DP_LINE_WIDTH ? (value == 1 ? 2 : 1) : (value == 0 ? 1 : 0);
    ASSERT_TRUE(math->ChangePropertyValue(name, other));
    EXPECT_EQ(dialog->IsEquationStyleChanged(), c.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EquationStyle,
    ::testing::Values(EquationStyleCase{"OutputLineEquationStyle", DC_CALCULATION, DP_LINE_EQUATION_STYLE,
                                        true},
                      EquationStyleCase{"OutputLineWidth", DC_CALCULATION, DP_LINE_WIDTH, false},
                      EquationStyleCase{"InputLineWidth", DC_CONSTRAIN, DP_LINE_WIDTH, false}),
    [](const auto& info) { return std::string(info.param.what); });
} // namespace
