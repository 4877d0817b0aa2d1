#include "dialogs/properties/tqDisplayPropertiesGrid.h"
#include "dialogs/properties/tqFontDataProperty.h"
#include "dialogs/properties/tqIntRangeValidator.h"
#include "document/properties/CategoryDefaults.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/frame.h>

namespace
{
wxString RowName(int category, int bit)
{
    return tqDisplayProperties::PropertySelectorText(category, PropertySelector(bit));
}

// A shown frame holding an empty grid, over the start-up category defaults.
class DisplayGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        frame = new wxFrame(nullptr, wxID_ANY, "Grid", wxDefaultPosition, wxSize(500, 600));
        grid = new tqDisplayPropertiesGrid();
        grid->Create(frame, wxID_ANY, wxDefaultPosition, wxSize(500, 600));
        frame->Show();
    }

    void TearDown() override
    {
        frame->Destroy();
        FreeDefaultTable();
    }

    // The labels of the category rows, top to bottom.
    std::vector<wxString> CategoryLabels() const
    {
        std::vector<wxString> labels;
        wxPGProperty* root = grid->GetRoot();
        for (unsigned index = 0; index < root->GetChildCount(); ++index)
            labels.push_back(root->Item(index)->GetLabel());
        return labels;
    }

    wxString LabelOf(const wxString& name) const
    {
        wxPGProperty* row = grid->GetPropertyByName(name);
        return row != nullptr ? row->GetLabel() : wxString("(missing)");
    }

    wxFrame* frame = nullptr;
    tqDisplayPropertiesGrid* grid = nullptr;
    tqDisplayProperties record;
};

struct NameCase
{
    const char* what;
    int category;
    tqPropertyMask mask;
    const char* name;
    const char* label;
};

class RowNames : public DisplayGrid, public ::testing::WithParamInterface<NameCase>
{
};
} // namespace

TEST_P(RowNames, NameTheRowByCategoryAndBit)
{
    const NameCase& c = GetParam();
    ASSERT_TRUE(grid->AddCategory(record, c.category, c.mask));
    EXPECT_EQ(LabelOf(c.name), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowNames,
    ::testing::Values(
        NameCase{"PointColour", 0, ApplicableMask(0), "00.0800000000", "Point Color"},
        NameCase{"Visible", 9, ApplicableMask(9), "09.0080000000", "Visible"},
        NameCase{"TextColourOnlyGivesFont", 8, PropertySelector(DP_TEXT_COLOUR), "08.0040000000", "Font"},
        NameCase{"SymbolSize", 33, ApplicableMask(33), "33.0010000000", "Symbol Size"},
        NameCase{"PointSize", 0, ApplicableMask(0), "00.0010000000", "Point Size"},
        NameCase{"HideExpression", 5, PropertySelector(DP_HIDE_SYMBOL), "05.0000004000", "Hide Expression"},
        NameCase{"HideSymbol", 6, PropertySelector(DP_HIDE_SYMBOL), "06.0000004000", "Hide Symbol"},
        NameCase{"FillTransparency", 2, PropertySelector(DP_TRANSPARENCY) | PropertySelector(DP_FILL_STYLE),
                 "02.0000800000", "Fill Transparency (0% to 100%)"},
        NameCase{"Transparency", 7, PropertySelector(DP_TRANSPARENCY), "07.0000800000",
                 "Transparency (0% to 100%)"},
        NameCase{"AngleDegrees", 22, ApplicableMask(22), "22.0000400000", "Angle In Degrees (-359 to 359)"},
        NameCase{"LargeScreen", 7, ApplicableMask(7), "07.0000001000", "Large-screen mode"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

TEST_F(DisplayGrid, CategoriesAreLaidOutByName)
{
    EXPECT_TRUE(grid->AddCategories(record, {0, 8}));
    EXPECT_EQ(CategoryLabels(), (std::vector<wxString>{"Label", "Point"}));
}

TEST_F(DisplayGrid, TheConicsAreOneCategoryBuiltForTheLast)
{
    EXPECT_TRUE(grid->AddCategories(record, {26, 27, 28}));
    EXPECT_EQ(CategoryLabels(), (std::vector<wxString>{"Conic"}));
    EXPECT_NE(grid->GetPropertyByName("28"), nullptr);
    EXPECT_EQ(grid->GetPropertyByName("26"), nullptr);
}

TEST_F(DisplayGrid, ACategoryWithoutRowsLeavesNoCategoryRow)
{
    EXPECT_FALSE(grid->AddCategory(record, 30));
    EXPECT_EQ(grid->GetPropertyByName("30"), nullptr);
    EXPECT_TRUE(CategoryLabels().empty());
    EXPECT_FALSE(grid->AddCategory(record, 1, PropertySelector(DP_PLOT_PROPERTIES) | PropertySelector(35)));
    EXPECT_TRUE(CategoryLabels().empty());
}

TEST_F(DisplayGrid, CategoryNames)
{
    EXPECT_EQ(tqDisplayPropertiesGrid::GetCategoryName(3), "Constrain (Input)");
    EXPECT_EQ(tqDisplayPropertiesGrid::GetCategoryName(27), "Conic");
    EXPECT_EQ(tqDisplayPropertiesGrid::GetCategoryName(17), "Unknown");
    EXPECT_EQ(tqDisplayPropertiesGrid::GetCategoryName(35), "Unknown");
}

TEST_F(DisplayGrid, RowsAppearInBuildOrder)
{
    ASSERT_TRUE(grid->AddCategory(record, 33));
    wxPGProperty* category = grid->GetPropertyByName("33");
    ASSERT_NE(category, nullptr);
    std::vector<wxString> labels;
    for (unsigned index = 0; index < category->GetChildCount(); ++index)
        labels.push_back(category->Item(index)->GetLabel());
    EXPECT_EQ(labels,
              (std::vector<wxString>{"Symbol Size", "Line Color", "Line Style", "Line Thickness",
                                     "Fill Color", "Fill Style", "Font", "Fill Transparency (0% to 100%)"}));
}

TEST_F(DisplayGrid, AnUnsetCongruenceStyleShowsArcsAndNoneStoresTwo)
{
    const wxString name = RowName(4, DP_ANGLE_CONGRUENCE_STYLE);
    ASSERT_TRUE(grid->AddCategory(record, 4, PropertySelector(DP_ANGLE_CONGRUENCE_STYLE)));
    EXPECT_EQ(grid->GetPropertyValueAsString(name), "Arcs");
    EXPECT_TRUE(grid->ChangePropertyValue(name, 2L));
    EXPECT_EQ(grid->GetPropertyValueAsString(name), "None");
    EXPECT_TRUE(grid->TransferToRecord(record, 4, PropertySelector(DP_ANGLE_CONGRUENCE_STYLE)));
    EXPECT_EQ(record.GetAngleCongruenceStyle(4), 2);
}

TEST_F(DisplayGrid, AnUntouchedRowIsNotChanged)
{
    ASSERT_TRUE(grid->AddCategory(record, 1));
    EXPECT_TRUE(grid->ChangePropertyValue(RowName(1, DP_LINE_STYLE), 101L));
    EXPECT_TRUE(grid->IsChanged(RowName(1, DP_LINE_STYLE)));
    EXPECT_FALSE(grid->IsChanged(RowName(1, DP_LINE_COLOUR)));
    EXPECT_FALSE(grid->IsChanged(grid->GetPropertyByName(RowName(1, DP_LINE_WIDTH))));
    EXPECT_FALSE(grid->IsChanged(static_cast<wxPGProperty*>(nullptr)));
    grid->SetPropertyValue(RowName(1, DP_LINE_WIDTH), 3L);
    EXPECT_FALSE(grid->IsChanged(RowName(1, DP_LINE_WIDTH)));
}

TEST_F(DisplayGrid, SubdivisionsAutoReadsBackAsItsValue)
{
    const wxString name = RowName(10, DP_AXIS_SUBDIVISIONS);
    ASSERT_TRUE(grid->AddCategory(record, 10));
    EXPECT_TRUE(grid->ChangePropertyValue(name, 999L));
    EXPECT_TRUE(grid->TransferToRecord(record, 10));
    EXPECT_EQ(record.GetAxisSubdivisions(10), 999);
}

TEST_F(DisplayGrid, IntegerRowsCarryTheirRange)
{
    ASSERT_TRUE(grid->AddCategory(record, 22));
    wxPGProperty* angle = grid->GetPropertyByName(RowName(22, DP_ANGLE_DEGREES));
    ASSERT_NE(angle, nullptr);
    auto* validator = dynamic_cast<tqIntRangeValidator*>(angle->GetValidator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->GetMinimum(), -359);
    EXPECT_EQ(validator->GetMaximum(), 359);
}

TEST_F(DisplayGrid, ReadBackWritesOnlyTheChangedLineColour)
{
    tqDisplayProperties::SetLineColourDefault(*wxBLUE, 1);
    ASSERT_TRUE(grid->AddCategory(record, 1));
    wxColour shown;
    shown << grid->GetPropertyValue(RowName(1, DP_LINE_COLOUR));
    EXPECT_EQ(shown, *wxBLUE);
    EXPECT_TRUE(grid->ChangePropertyValue(RowName(1, DP_LINE_COLOUR), WXVARIANT(*wxRED)));
    EXPECT_TRUE(grid->TransferToRecord(record, 1));
    EXPECT_EQ(record.GetMask(), PropertySelector(DP_LINE_COLOUR));
    EXPECT_EQ(record.GetLineColour(1), *wxRED);
    EXPECT_FALSE(record.IsSet(PropertySelector(DP_LINE_WIDTH)));
}

TEST_F(DisplayGrid, ARowSetBackIsStillWritten)
{
    ASSERT_TRUE(grid->AddCategory(record, 1));
    const wxString name = RowName(1, DP_LINE_STYLE);
    const long shown = grid->GetPropertyValueAsLong(name);
    EXPECT_TRUE(grid->ChangePropertyValue(name, 103L));
    EXPECT_TRUE(grid->ChangePropertyValue(name, shown));
    EXPECT_TRUE(grid->TransferToRecord(record, 1));
    EXPECT_TRUE(record.IsSet(PropertySelector(DP_LINE_STYLE)));
    EXPECT_EQ(record.GetLineStyle(1), shown);
}

TEST_F(DisplayGrid, AColourChangeInsideTheFontWritesFontAndColour)
{
    ASSERT_TRUE(grid->AddCategory(record, 8));
    wxPGProperty* font = grid->GetPropertyByName(RowName(8, DP_TEXT_FONT));
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(grid->ChangePropertyValue(font->Item(tqFontDataProperty::ColourChild), WXVARIANT(*wxRED)));
    EXPECT_TRUE(grid->IsChanged(font));
    EXPECT_TRUE(grid->TransferToRecord(record, 8));
    EXPECT_EQ(record.GetMask(), PropertySelector(DP_TEXT_COLOUR) | PropertySelector(DP_TEXT_FONT));
    EXPECT_EQ(record.GetTextColour(8), *wxRED);
}

TEST_F(DisplayGrid, AMaskWithoutTheBitNeverWritesIt)
{
    ASSERT_TRUE(grid->AddCategory(record, 2));
    EXPECT_TRUE(grid->ChangePropertyValue(RowName(2, DP_TRANSPARENCY), 40L));
    EXPECT_FALSE(grid->TransferToRecord(record, 2, ApplicableMask(2) & ~PropertySelector(DP_TRANSPARENCY)));
    EXPECT_EQ(record.GetMask(), 0u);
    EXPECT_TRUE(grid->TransferToRecord(record, 2));
    EXPECT_EQ(record.GetTransparency(2), 40);
}

TEST_F(DisplayGrid, ACategoryTheGridDoesNotHoldWritesNothing)
{
    ASSERT_TRUE(grid->AddCategory(record, 1));
    EXPECT_TRUE(grid->ChangePropertyValue(RowName(1, DP_LINE_STYLE), 103L));
    EXPECT_FALSE(grid->TransferToRecord(record, 2));
    EXPECT_EQ(record.GetMask(), 0u);
}
