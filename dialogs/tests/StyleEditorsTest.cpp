#include "dialogs/properties/StyleLabels.h"
#include "dialogs/properties/tqFontDataProperty.h"
#include "dialogs/properties/tqIntRangeValidator.h"
#include "dialogs/properties/tqStyleEnumProperties.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/dcmemory.h>
#include <wx/fontdlg.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/ModalDriver.h"

namespace
{
bool IsBlack(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 64 && image.GetGreen(x, y) < 64 && image.GetBlue(x, y) < 64;
}

// Paints one drop-down entry of an editor on white and gives the pixels.
wxImage PaintEntry(tqStyleEnumProperty& editor, int item)
{
    const wxSize size = editor.GetPreviewSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxTRANSPARENT_PEN);
        wxPGPaintData paint{nullptr, item, -1, 0};
        editor.OnCustomPaint(dc, wxRect(size), paint);
        if (item < 0)
        {
            EXPECT_EQ(paint.m_drawnWidth, 0);
        }
    }
    return bitmap.ConvertToImage();
}

int ChoiceOf(const wxPGProperty& editor, long value)
{
    return editor.GetChoices().Index(static_cast<int>(value));
}
} // namespace

TEST(StyleLabels, BuildingTwiceKeepsTheListAndFreeingEmptiesIt)
{
    InitFillStyleLabels();
    const wxChar* const* labels = GetFillStyleLabels();
    std::vector<const wxChar*> first(labels, labels + 9);
    InitFillStyleLabels();
    for (int index = 0; index < 9; ++index)
        EXPECT_EQ(labels[index], first[static_cast<std::size_t>(index)]) << index;
    EXPECT_EQ(wxString(labels[1]), "None");
    EXPECT_EQ(labels[8], nullptr);

    FreeFillStyleLabels();
    for (int index = 0; index < 9; ++index)
        EXPECT_EQ(GetFillStyleLabels()[index], nullptr) << index;
    InitFillStyleLabels();
}

TEST(StyleLabels, AnEditorMadeBeforeStartUpStillHasItsChoices)
{
    FreeLineStyleLabels();
    tqLineStyleProperty editor("Style", "style", 102);
    EXPECT_EQ(editor.GetChoices().GetCount(), 5u);
    EXPECT_EQ(editor.GetChoices().GetLabel(static_cast<unsigned>(editor.GetChoiceSelection())), "Long dash");
}

TEST(StyleEditors, StoreTheValueNotTheIndexAndShowItsLabel)
{
    tqFillStyleProperty fill("Fill", "fill", 106);
    EXPECT_EQ(fill.GetValue().GetLong(), 106);
    EXPECT_EQ(fill.GetChoices().GetLabel(static_cast<unsigned>(fill.GetChoiceSelection())), "None");
    tqPointSizeProperty point("Point", "point", 6);
    EXPECT_EQ(point.GetValue().GetLong(), 6);
    EXPECT_EQ(point.GetChoiceSelection(), 5);
}

TEST(StyleEditors, TheValueCellIsMeasuredWithoutASample)
{
    tqLineThicknessProperty thickness("Width", "width", 1);
    EXPECT_EQ(thickness.OnMeasureImage(-1), wxSize(0, 16));
    EXPECT_EQ(thickness.OnMeasureImage(2), wxSize(48, 16));
    tqPointSizeProperty point("Point", "point", 1);
    EXPECT_EQ(point.OnMeasureImage(-1), wxSize(0, 17));
    EXPECT_EQ(point.OnMeasureImage(0), wxSize(17, 17));
}

TEST(StyleEditors, TheValueCellDrawsNothing)
{
    tqFillStyleProperty fill("Fill", "fill", 100);
    const wxImage image = PaintEntry(fill, -1);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ASSERT_FALSE(IsBlack(image, x, y)) << x << "," << y;
}

TEST(StyleEditors, TransparentFillIsABlackBorderAroundTheBackground)
{
    tqFillStyleProperty fill("Fill", "fill", 100);
    const wxImage image = PaintEntry(fill, ChoiceOf(fill, 106));
    EXPECT_TRUE(IsBlack(image, 0, 8));
    EXPECT_TRUE(IsBlack(image, 47, 8));
    EXPECT_TRUE(IsBlack(image, 24, 0));
    EXPECT_TRUE(IsBlack(image, 24, 15));
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 46; ++x)
            ASSERT_EQ(image.GetRed(x, y), 255) << x << "," << y;
}

TEST(StyleEditors, AThickLineSitsHalfItsWidthBelowTheMiddleRow)
{
    tqLineThicknessProperty thickness("Width", "width", 1);
    const wxImage image = PaintEntry(thickness, ChoiceOf(thickness, 5));
    std::vector<int> dark;
    for (int y = 0; y < 16; ++y)
        if (IsBlack(image, 24, y))
            dark.push_back(y);
    ASSERT_EQ(dark.size(), 5u);
    // The middle row of 16 is 7; five pixels wide, the line is centred on 9.
    EXPECT_EQ(dark[2], 9);
}

TEST(StyleEditors, TheLargestPointIsACentredBlackDisc)
{
    tqPointSizeProperty point("Point", "point", 1);
    const wxImage image = PaintEntry(point, ChoiceOf(point, 6));
    // The background rectangle has a one-pixel frame; the disc lies inside.
    int left = 17, right = -1, top = 17, bottom = -1;
    for (int y = 1; y < 16; ++y)
        for (int x = 1; x < 16; ++x)
            if (IsBlack(image, x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_NEAR(right - left + 1, 12, 1);
    EXPECT_NEAR(bottom - top + 1, 12, 1);
    EXPECT_NEAR((left + right) / 2.0, 8, 1);
    EXPECT_NEAR((top + bottom) / 2.0, 8, 1);
    EXPECT_TRUE(IsBlack(image, 8, 8));
}

struct RangeCase
{
    const char* what;
    int minimum;
    int maximum;
    const char* entry;
    bool accepted;
    const char* rewritten;
};

class IntRangeValidation : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(IntRangeValidation, AcceptsOrRefusesTheEntry)
{
    const RangeCase& c = GetParam();
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Range");
    auto* text = new wxTextCtrl(frame, wxID_ANY);
    text->SetValidator(tqIntRangeValidator(c.minimum, c.maximum));
    text->ChangeValue(c.entry);
    std::vector<ShownBox> shown;
    bool accepted = false;
    wxTEST_DIALOG(accepted = text->GetValidator()->Validate(frame), RecordBox(shown).Optional(),
                  RecordBox(shown).Optional());
    EXPECT_EQ(accepted, c.accepted);
    if (c.accepted)
    {
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(text->GetValue(), c.rewritten);
    }
    else
    {
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().message, "Value out of range");
        EXPECT_EQ(shown.back().caption, "Validation conflict");
    }
    frame->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Cases, IntRangeValidation,
                         ::testing::Values(RangeCase{"DecimalTruncated", 1, 100, "12.9", true, "12"},
                                           RangeCase{"LowestBound", 1, 100, "1", true, "1"},
                                           RangeCase{"BelowRange", 1, 100, "0", false, ""},
                                           RangeCase{"AboveRange", 1, 100, "101", false, ""},
                                           RangeCase{"NonNumeric", 1, 100, "abc", false, ""},
                                           // A text that reads as no number is refused, even
                                           // where the range holds 0.
                                           RangeCase{"NoNumberInRangeOfZero", -5, 5, "-", false, ""},
                                           RangeCase{"EmptyInRangeOfZero", -5, 5, "", false, ""},
                                           RangeCase{"AngleUpper", -359, 359, "359", true, "359"},
                                           RangeCase{"AngleLower", -359, 359, "-359", true, "-359"},
                                           RangeCase{"AngleFullTurn", -359, 359, "360", false, ""},
                                           RangeCase{"ReversedLower", 10, 1, "1", true, "1"},
                                           RangeCase{"ReversedUpper", 10, 1, "10", true, "10"},
                                           RangeCase{"ReversedAbove", 10, 1, "11", false, ""}),
                         [](const ::testing::TestParamInfo<RangeCase>& info)
                         { return std::string(info.param.what); });

TEST(IntRangeValidator, KeepsItsBoundsOrderedAndCopiesThem)
{
    tqIntRangeValidator validator(10, 1);
    EXPECT_EQ(validator.GetMinimum(), 1);
    EXPECT_EQ(validator.GetMaximum(), 10);
    std::unique_ptr<tqIntRangeValidator> copy(static_cast<tqIntRangeValidator*>(validator.Clone()));
    EXPECT_EQ(copy->GetMinimum(), 1);
    EXPECT_EQ(copy->GetMaximum(), 10);
}

namespace
{
wxFontData FontDataWith(const wxColour& colour)
{
    wxFontData data;
    data.SetInitialFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS)));
    data.SetColour(colour);
    return data;
}

// A shown frame with a grid holding one font row.
class FontRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Font", wxDefaultPosition, wxSize(400, 400));
        grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 400));
        row = new tqFontDataProperty("Font", "font", FontDataWith(wxColour()));
        grid->Append(row);
        grid->Bind(wxEVT_PG_CHANGING,
                   [this](wxPropertyGridEvent& event)
                   {
                       ++changing;
                       event.Skip();
                   });
        frame->Show();
    }

    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    wxPropertyGrid* grid = nullptr;
    tqFontDataProperty* row = nullptr;
    int changing = 0;
};
} // namespace

TEST_F(FontRow, TheToolkitMakesSixFontChildrenAndTheColourIsTheSeventh)
{
    ASSERT_EQ(row->GetChildCount(), 7u);
    EXPECT_EQ(row->Item(tqFontDataProperty::ColourChild)->GetLabel(), "Colour");
    const char* const labels[] = {"Point Size", "Face Name", "Style", "Weight",
                                  "Underlined", "Family",    "Colour"};
    for (unsigned index = 0; index < 7; ++index)
        EXPECT_EQ(row->Item(index)->GetLabel(), labels[index]) << index;
}

TEST_F(FontRow, AnInvalidColourIsShownBlack)
{
    wxColour colour;
    colour << row->Item(tqFontDataProperty::ColourChild)->GetValue();
    EXPECT_EQ(colour, *wxBLACK);
    const wxVariant value = grid->GetPropertyValue(row);
    const wxFontData* data = wxFontDataVariantData::From(value);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetColour(), *wxBLACK);
    EXPECT_EQ(data->GetChosenFont().GetPointSize(), 11);
}

TEST_F(FontRow, ChangingTheColourChildKeepsTheFont)
{
    EXPECT_TRUE(grid->ChangePropertyValue("font.Colour", WXVARIANT(*wxRED)));
    EXPECT_GE(changing, 1);
    const wxVariant value = grid->GetPropertyValue(row);
    const wxFontData* data = wxFontDataVariantData::From(value);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetColour(), *wxRED);
    EXPECT_EQ(data->GetChosenFont().GetPointSize(), 11);
}

TEST_F(FontRow, ChangingASizeChildKeepsTheColour)
{
    grid->ChangePropertyValue("font.Colour", WXVARIANT(*wxBLUE));
    EXPECT_TRUE(grid->ChangePropertyValue(row->Item(0), 14));
    const wxVariant value = grid->GetPropertyValue(row);
    const wxFontData* data = wxFontDataVariantData::From(value);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetColour(), *wxBLUE);
    EXPECT_EQ(data->GetChosenFont().GetPointSize(), 14);
}

TEST_F(FontRow, OkInTheFontDialogWithoutAChangeIsNoChange)
{
    grid->SelectProperty(row, true);
    wxWindow* button = grid->GetEditorControlSecondary();
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    wxTEST_DIALOG(button->GetEventHandler()->ProcessEvent(click), wxExpectAny(wxID_OK));
    EXPECT_EQ(changing, 0);
    EXPECT_FALSE(grid->IsPropertyModified(row));
}

TEST(FontDataVariant, ComparesFontAndColour)
{
    wxVariant first(new wxFontDataVariantData(FontDataWith(*wxBLACK)));
    wxVariant same(new wxFontDataVariantData(FontDataWith(*wxBLACK)));
    wxVariant red(new wxFontDataVariantData(FontDataWith(*wxRED)));
    EXPECT_EQ(first.GetType(), "wxFontData");
    EXPECT_TRUE(first == same);
    EXPECT_FALSE(first == red);
}
