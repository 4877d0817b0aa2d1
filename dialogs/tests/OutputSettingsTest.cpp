#include "dialogs/properties/tqDisplayPropertiesGrid.h"
#include "document/core/tqDoc.h"

#include <gtest/gtest.h>
#include <memory>
#include <wx/config.h>
#include <wx/frame.h>
#include <wx/memconf.h>

namespace
{
using Options = tqResultDisplayOptions;

wxString OutputRow(int bit)
{
    return tqDisplayProperties::PropertySelectorText(17, PropertySelector(bit));
}

const wxString UseIntermediate = OutputRow(DP_RESULT_USE_INTERMEDIATE_VARIABLES);
const wxString ShowIntermediate = OutputRow(DP_RESULT_SHOW_INTERMEDIATE_VARIABLES);
const wxString ShowName = OutputRow(DP_RESULT_SHOW_NAME);
const wxString OnDiagram = OutputRow(DP_RESULT_SHOW_ON_DIAGRAM);
const wxString OutputWindow = OutputRow(DP_RESULT_SHOW_IN_OUTPUT_WINDOW);
const wxString TooBig = OutputRow(DP_RESULT_TOO_BIG_FOR_DIAGRAM);
const wxString Level = OutputRow(DP_RESULT_MAX_SIZE_ON_DIAGRAM);

// A shown grid and a document whose level the grid sets; the level is kept
// in a configuration of the test's own.
class OutputGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousConfig = wxConfigBase::Set(new wxMemoryConfig());
        tqDoc::ForgetDocDefaults();
        document = new tqDoc();
        document->SetCommandProcessor(document->OnCreateCommandProcessor());
        frame = new wxFrame(nullptr, wxID_ANY, "Output", wxDefaultPosition, wxSize(500, 500));
        grid = new tqDisplayPropertiesGrid();
        grid->Create(frame, wxID_ANY, wxDefaultPosition, wxSize(500, 500));
        frame->Show();
    }

    void TearDown() override
    {
        frame->Destroy();
        document->Modify(false);
        delete document;
        delete wxConfigBase::Set(previousConfig);
        tqDoc::ForgetDocDefaults();
    }

    bool Shows(const wxString& name) { return grid->GetPropertyValueAsBool(name); }
    bool Enabled(const wxString& name) { return grid->GetPropertyByName(name)->IsEnabled(); }

    wxConfigBase* previousConfig = nullptr;
    tqDoc* document = nullptr;
    wxFrame* frame = nullptr;
    tqDisplayPropertiesGrid* grid = nullptr;
};
} // namespace

TEST_F(OutputGrid, NamesItsRowsInCategorySeventeen)
{
    ASSERT_TRUE(grid->AddOutputSettings(Options(), 0x1FF, document));
    EXPECT_EQ(grid->GetPropertyByName("17")->GetLabel(), "Output");
    EXPECT_EQ(grid->GetPropertyByName("17.0000000800")->GetLabel(), "Use Assumptions");
    EXPECT_EQ(grid->GetPropertyByName(Level)->GetLabel(), "Maximum Size Allowed On Diagram");
    EXPECT_EQ(grid->GetPropertyByName(Level)->GetChoices().GetCount(), 7u);
    // "Show System Variables" comes before "Too Big for Diagram".
    wxPGProperty* category = grid->GetPropertyByName("17");
    EXPECT_EQ(category->Item(6)->GetLabel(), "Show System Variables");
    EXPECT_EQ(category->Item(7)->GetLabel(), "Too Big for Diagram");
}

TEST_F(OutputGrid, TooBigHidesTheDiagramRowAndShowsTheWhenTooBigFlag)
{
    Options options;
    options.Set(Options::TooBig, true);
    options.Set(Options::ShownOnDiagram, true);
    options.Set(Options::ShownInOutputWindow, false);
    options.Set(Options::ShownInOutputWindowIfTooBig, true);
    ASSERT_TRUE(grid->AddOutputSettings(options, 127, document));
    EXPECT_FALSE(Shows(OnDiagram));
    EXPECT_FALSE(Enabled(OnDiagram));
    EXPECT_TRUE(Shows(OutputWindow));
}

TEST_F(OutputGrid, TickingTooBigDisablesTheDiagramRowAndUntickingRestoresIt)
{
    Options options;
    options.Set(Options::TooBig, false);
    options.Set(Options::ShownOnDiagram, true);
    ASSERT_TRUE(grid->AddOutputSettings(options, 127, document));
    EXPECT_TRUE(Shows(OnDiagram));
    EXPECT_TRUE(grid->ChangePropertyValue(TooBig, true));
    EXPECT_FALSE(Shows(OnDiagram));
    EXPECT_FALSE(Enabled(OnDiagram));
    EXPECT_TRUE(grid->ChangePropertyValue(TooBig, false));
    EXPECT_TRUE(Shows(OnDiagram));
    EXPECT_TRUE(Enabled(OnDiagram));
}

TEST_F(OutputGrid, SubstitutionHidesTheIntermediateVariablesUntilUseIsTicked)
{
    Options options;
    options.Set(Options::SubstituteIntermediate, true);
    ASSERT_TRUE(grid->AddOutputSettings(options, 127, document));
    EXPECT_FALSE(Shows(UseIntermediate));
    EXPECT_FALSE(Enabled(ShowIntermediate));
    EXPECT_TRUE(grid->ChangePropertyValue(UseIntermediate, true));
    EXPECT_TRUE(Enabled(ShowIntermediate));
}

TEST_F(OutputGrid, TheNameIsFreeOnlyOnTheDiagramAlone)
{
    Options options;
    options.Set(Options::TooBig, false);
    options.Set(Options::ShownOnDiagram, true);
    options.Set(Options::ShownInOutputWindow, false);
    options.Set(Options::ShowName, false);
    ASSERT_TRUE(grid->AddOutputSettings(options, 127, document));
    EXPECT_FALSE(Shows(ShowName));
    EXPECT_TRUE(Enabled(ShowName));
    EXPECT_TRUE(grid->ChangePropertyValue(OutputWindow, true));
    EXPECT_TRUE(Shows(ShowName));
    EXPECT_FALSE(Enabled(ShowName));
}

TEST_F(OutputGrid, UntouchedRowsLeaveTheCallersOptions)
{
    Options options;
    options.Set(Options::TooBig, true);
    options.Set(Options::SubstituteIntermediate, true);
    ASSERT_TRUE(grid->AddOutputSettings(options, 127, document));
    Options caller = options;
    EXPECT_FALSE(grid->GetOutputSettings(caller));
    EXPECT_TRUE(caller.Equals(options));
}

TEST_F(OutputGrid, AnEmptyMaskBuildsNothing)
{
    EXPECT_FALSE(grid->AddOutputSettings(Options(), 0, document));
    EXPECT_EQ(grid->GetPropertyByName("17"), nullptr);
    EXPECT_EQ(grid->GetRoot()->GetChildCount(), 0u);
}

TEST_F(OutputGrid, TheLevelRowSetsTheProcessWideLevel)
{
    document->SetMaxDiagramResultWeight(2);
    ASSERT_TRUE(grid->AddOutputSettings(Options(), 0x80, document));
    EXPECT_EQ(grid->GetPropertyValueAsLong(Level), 2);
    EXPECT_TRUE(grid->ChangePropertyValue(Level, 6L));
    EXPECT_EQ(grid->GetPropertyValueAsString(Level), "6 (Large)");
    EXPECT_EQ(tqDoc::GetMaxDiagramResultWeight(), 6);
}

// The too-big state is stored first, so the output-window choice lands in
// the flag that the new state selects.
TEST_F(OutputGrid, TooBigAndOutputWindowChangedTogetherStoreTheWhenTooBigFlag)
{
    Options options;
    options.Set(Options::TooBig, false);
    options.Set(Options::ShownInOutputWindow, false);
    options.Set(Options::ShownInOutputWindowIfTooBig, false);
    ASSERT_TRUE(grid->AddOutputSettings(options, 127, document));
    EXPECT_TRUE(grid->ChangePropertyValue(TooBig, true));
    EXPECT_TRUE(grid->ChangePropertyValue(OutputWindow, true));
    Options caller = options;
    EXPECT_TRUE(grid->GetOutputSettings(caller));
    EXPECT_TRUE(caller.Get(Options::TooBig));
    EXPECT_TRUE(caller.Get(Options::ShownInOutputWindowIfTooBig));
    EXPECT_FALSE(caller.Get(Options::ShownInOutputWindow));
}
