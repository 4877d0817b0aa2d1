#include "app/frame/tqLayoutStore.h"
#include "app/tests/ConfigurationScope.h"
#include "app/tqApp.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
std::vector<wxString> Strings(const wxArrayString& names)
{
    return {names.begin(), names.end()};
}

using Fields = std::map<wxString, wxString>;

// The pane entries of a layout text by pane name, each as its fields.
std::map<wxString, Fields> Panes(const wxString& layout)
{
    std::map<wxString, Fields> panes;
    for (const wxString& entry : wxSplit(layout, '|', '\0'))
    {
        if (!entry.StartsWith("name="))
            continue;
        Fields fields;
        for (const wxString& field : wxSplit(entry, ';', '\0'))
            fields[field.BeforeFirst('=')] = field.AfterFirst('=');
        panes[fields["name"]] = fields;
    }
    return panes;
}

class LayoutStore : public testing::Test
{
protected:
    void SetUp() override { wxConfigEx::Get(true); }

    ConfigurationScope configuration;
    // The configuration needs the program's application object.
    tqApp app;
    tqLayoutStore store;
};

TEST_F(LayoutStore, KeepsANameWithoutItsBlanksAndFindsItAgain)
{
    EXPECT_EQ(store.Count(), 2);
    EXPECT_TRUE(store.Save("  Mine  ", "layout2|x|"));
    EXPECT_TRUE(wxConfigEx::Get(false)->HasEntry("/Perspectives/Saved3/Mine"));
    EXPECT_EQ(store.Get("Mine"), "layout2|x|");
    EXPECT_EQ(store.Get(" Mine"), "layout2|x|");
    EXPECT_EQ(store.Count(), 3);
    EXPECT_TRUE(store.Delete("Mine "));
    EXPECT_EQ(store.Get("Mine"), "");
    EXPECT_EQ(store.Count(), 2);
}

TEST_F(LayoutStore, StoresNothingUnderABlankNameOrForAnEmptyText)
{
    EXPECT_FALSE(store.Save("   ", "layout2|x|"));
    EXPECT_FALSE(store.Save("Mine", ""));
    EXPECT_FALSE(store.Delete(" "));
    EXPECT_FALSE(store.SaveCurrent(""));
    EXPECT_EQ(store.Count(), 2);
}

TEST_F(LayoutStore, ListsTheStoredAndTheBuiltInNamesSorted)
{
    wxArrayString names;
    store.ListNames(names);
    EXPECT_EQ(Strings(names), (std::vector<wxString>{"Dynamic Geometry", "Geometry Publishing"}));
    store.Save("Zebra", "a");
    store.Save("Alpha", "b");
    names.clear();
    store.ListNames(names);
    EXPECT_EQ(Strings(names), (std::vector<wxString>{"Alpha", "Dynamic Geometry", "Geometry Publishing", "Zebra"}));
}

TEST_F(LayoutStore, AStoredLayoutWinsOverTheBuiltInOfItsName)
{
    EXPECT_EQ(store.Get("Dynamic Geometry"), tqLayoutStore::DynamicGeometryLayout());
    EXPECT_EQ(store.Get("Geometry Publishing"), tqLayoutStore::GeometryPublishingLayout());
    store.Save("Dynamic Geometry", "layout2|mine|");
    EXPECT_EQ(store.Get("Dynamic Geometry"), "layout2|mine|");
    // Only the exact built-in name falls back to the built-in text.
    EXPECT_EQ(store.Get(" Geometry Publishing"), "");
}

TEST_F(LayoutStore, TheCurrentLayoutIsKeptApartFromTheNamedOnes)
{
    EXPECT_EQ(store.LoadCurrent(), "");
    EXPECT_TRUE(store.SaveCurrent("layout2|now|"));
    EXPECT_EQ(store.LoadCurrent(), "layout2|now|");
    EXPECT_EQ(wxConfigEx::Get(false)->Read("/Perspectives/Current3/Current", wxString()), "layout2|now|");
    EXPECT_EQ(store.Count(), 2);
}

TEST(LayoutStoreWithoutConfiguration, CountsTheBuiltInLayoutsAndStoresNothing)
{
    ConfigurationScope configuration;
    const tqLayoutStore store;
    EXPECT_EQ(store.Count(), 2);
    EXPECT_FALSE(store.Save("Mine", "layout2|x|"));
    EXPECT_FALSE(store.SaveCurrent("layout2|x|"));
    EXPECT_EQ(store.LoadCurrent(), "");
    EXPECT_EQ(store.Get("Dynamic Geometry"), "");
    EXPECT_EQ(wxConfigEx::Get(false), nullptr);
}

struct BuiltInCase
{
    bool publishing;
    const char* pane;
    const char* field;
    const char* value;
};

std::ostream& operator<<(std::ostream& out, const BuiltInCase& c)
{
    return out << (c.publishing ? "Geometry Publishing" : "Dynamic Geometry") << ": " << c.pane << " " << c.field;
}

class BuiltInLayout : public testing::TestWithParam<BuiltInCase>
{
};

// The built-in texts compared field by field, so the toolkit's own way of
// writing them does not matter.
TEST_P(BuiltInLayout, HasTheFieldOfThePane)
{
    const BuiltInCase& c = GetParam();
    const wxString layout =
        c.publishing ? tqLayoutStore::GeometryPublishingLayout() : tqLayoutStore::DynamicGeometryLayout();
    std::map<wxString, Fields> panes = Panes(layout);
    ASSERT_EQ(panes.size(), 10u);
    ASSERT_EQ(panes.count(c.pane), 1u);
    EXPECT_EQ(panes[c.pane][c.field], c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltInLayout,
    testing::Values(BuiltInCase{false, "Main Toolbar", "state", "2106096"},
                    BuiltInCase{false, "Main Toolbar", "bestw", "855"},
                    BuiltInCase{false, "Main Toolbar", "layer", "10"},
                    BuiltInCase{true, "Main Toolbar", "dir", "1"},
                    BuiltInCase{false, "FrameNotebook", "state", "768"},
                    BuiltInCase{false, "FrameNotebook", "dir", "5"},
                    BuiltInCase{true, "FrameNotebook", "besth", "200"},
                    BuiltInCase{false, "Draw", "state", "18876156"},
                    BuiltInCase{false, "Annotate", "state", "18876158"},
                    BuiltInCase{false, "Annotation Symbols", "state", "18876158"},
                    BuiltInCase{false, "Variables", "pos", "545"},
                    BuiltInCase{false, "Variables", "besth", "306"},
                    BuiltInCase{false, "Calculate (Output)", "bestw", "181"},
                    BuiltInCase{false, "Symbols", "caption", "Symbols"},
                    BuiltInCase{false, "Construct", "floatx", "-1"},
                    BuiltInCase{true, "Annotate", "state", "18876156"},
                    BuiltInCase{true, "Calculate (Output)", "state", "18876158"},
                    BuiltInCase{true, "Variables", "state", "18876158"},
                    BuiltInCase{true, "Constrain (Input)", "floatx", "1459"},
                    BuiltInCase{true, "Symbols", "floath", "166"},
                    BuiltInCase{true, "Annotation Symbols", "floaty", "706"},
                    BuiltInCase{true, "Annotation Symbols", "pos", "522"},
                    BuiltInCase{true, "Construct", "pos", "285"},
                    BuiltInCase{true, "Draw", "row", "0"},
                    BuiltInCase{true, "Draw", "prop", "100000"},
                    BuiltInCase{true, "Variables", "maxh", "-1"}));

TEST(BuiltInLayouts, EndWithTheThreeDockSizes)
{
    for (const wxString& layout : {tqLayoutStore::DynamicGeometryLayout(), tqLayoutStore::GeometryPublishingLayout()})
    {
        EXPECT_TRUE(layout.StartsWith("layout2|name=Main Toolbar;"));
        EXPECT_TRUE(layout.EndsWith("|dock_size(1,10,0)=36|dock_size(5,0,0)=432|dock_size(2,0,0)=223|"));
    }
}
} // namespace
