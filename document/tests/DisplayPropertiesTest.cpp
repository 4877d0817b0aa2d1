#include "document/properties/CategoryDefaults.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/tests/DocumentTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
struct AlphaCase
{
    int transparency;
    int alpha;
};

class TransparencyToAlpha : public testing::TestWithParam<AlphaCase>
{
};

TEST_P(TransparencyToAlpha, GivesTheAlphaAndBack)
{
    EXPECT_EQ(tqDisplayProperties::TransparencyToAlpha(GetParam().transparency), GetParam().alpha);
    EXPECT_EQ(tqDisplayProperties::AlphaToTransparency(GetParam().alpha), GetParam().transparency);
}

INSTANTIATE_TEST_SUITE_P(Cases, TransparencyToAlpha,
                         testing::Values(AlphaCase{0, 255}, AlphaCase{40, 153}, AlphaCase{100, 0},
                                         AlphaCase{1, 252}, AlphaCase{99, 2}));

TEST(AlphaToTransparency, InvertsTransparencyToAlphaOverTheWholeRange)
{
    for (int transparency = 0; transparency <= 100; ++transparency)
        EXPECT_EQ(
            tqDisplayProperties::AlphaToTransparency(tqDisplayProperties::TransparencyToAlpha(transparency)),
            transparency);
}

struct PenCase
{
    int lineStyle;
    wxPenStyle penStyle;
    std::vector<int> dashes;
};

class LinePen : public testing::TestWithParam<PenCase>
{
};

TEST_P(LinePen, DrawsTheStyleWithItsDashes)
{
    DefaultTableScope table;
    tqDisplayProperties record;
    record.SetLineStyle(GetParam().lineStyle);
    record.SetLineColour(wxColour(10, 20, 30));
    record.SetLineWidth(3);
    const wxPen pen = record.GetLinePen(DC_LINE);
    EXPECT_EQ(pen.GetStyle(), GetParam().penStyle);
    EXPECT_EQ(pen.GetColour(), wxColour(10, 20, 30));
    EXPECT_EQ(pen.GetWidth(), 3);
    wxDash* dashes = nullptr;
    const int count = pen.GetDashes(&dashes);
    EXPECT_EQ(std::vector<int>(dashes, dashes + count), GetParam().dashes);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinePen,
                         testing::Values(PenCase{100, wxPENSTYLE_SOLID, {}},
                                         PenCase{101, wxPENSTYLE_USER_DASH, {3, 3}},
                                         PenCase{102, wxPENSTYLE_USER_DASH, {18, 7}},
                                         PenCase{103, wxPENSTYLE_USER_DASH, {10, 3}},
                                         PenCase{104, wxPENSTYLE_USER_DASH, {10, 7, 3, 7}},
                                         PenCase{106, wxPENSTYLE_TRANSPARENT, {}}));

TEST(FillBrush, CarriesTheTransparencyAsAlpha)
{
    DefaultTableScope table;
    tqDisplayProperties record;
    record.SetFillColour(wxColour(1, 2, 3));
    record.SetFillStyle(wxBRUSHSTYLE_CROSSDIAG_HATCH);
    record.SetTransparency(40);
    const wxBrush brush = record.GetFillBrush(DC_POLYGON);
    EXPECT_EQ(brush.GetColour(), wxColour(1, 2, 3, 153));
    EXPECT_EQ(brush.GetStyle(), wxBRUSHSTYLE_CROSSDIAG_HATCH);
}

// A setter with an accepted range takes the value and owns the property, or
// leaves both as they were.
struct RangeCase
{
    const char* what;
    std::function<void(tqDisplayProperties&, int)> set;
    std::function<int(const tqDisplayProperties&)> get;
    int bit;
    int value;
    bool accepted;
};

class RangeSetter : public testing::TestWithParam<RangeCase>
{
};

TEST_P(RangeSetter, TakesOnlyValuesInRange)
{
    DefaultTableScope table;
    tqDisplayProperties record;
    const int before = GetParam().get(record);
    GetParam().set(record, GetParam().value);
    EXPECT_EQ(record.IsSet(PropertySelector(GetParam().bit)), GetParam().accepted);
    EXPECT_EQ(GetParam().get(record), GetParam().accepted ? GetParam().value : before);
}

RangeCase Transparency(int value, bool accepted)
{
    return {"transparency",
            &tqDisplayProperties::SetTransparency,
            [](const tqDisplayProperties& r) { return r.GetTransparency(0); },
            DP_TRANSPARENCY,
            value,
            accepted};
}

RangeCase AngleDegrees(int value, bool accepted)
{
    return {"angle in degrees",
            &tqDisplayProperties::SetAngleDegrees,
            [](const tqDisplayProperties& r) { return r.GetAngleDegrees(0); },
            DP_ANGLE_DEGREES,
            value,
            accepted};
}

RangeCase Complexity(int value, bool accepted)
{
    return {"complexity",
            &tqDisplayProperties::SetIvComplexity,
            [](const tqDisplayProperties& r) { return r.GetIvComplexity(0); },
            DP_IV_COMPLEXITY,
            value,
            accepted};
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeSetter,
                         testing::Values(Transparency(101, false), Transparency(100, true),
                                         Transparency(-1, false), Transparency(0, true),
                                         AngleDegrees(360, false), AngleDegrees(-360, false),
                                         AngleDegrees(359, true), AngleDegrees(-359, true),
                                         Complexity(1, false), Complexity(101, false), Complexity(2, true),
                                         Complexity(100, true)));

TEST(DisplayPropertiesFallback, AnswersBuiltInValuesWithoutATable)
{
    DefaultTableScope table;
    const tqDisplayProperties record;
    EXPECT_EQ(record.GetLineWidth(DC_LINE), 1);
    EXPECT_EQ(record.GetDecimalDigits(DC_MATH), 8);
    EXPECT_EQ(record.GetIvComplexity(DC_MATH), 15);
    EXPECT_TRUE(record.GetVisible(DC_POINT));
    EXPECT_EQ(record.GetLineEquationStyle(DC_CALCULATION), 1);
    EXPECT_EQ(record.GetFillColour(DC_POLYGON), wxColour(255, 255, 255));
    EXPECT_EQ(record.GetTicCount(DC_ANNOTATION), 1);
    EXPECT_TRUE(record.GetHideSymbol(DC_CALCULATION));
    EXPECT_EQ(record.GetTextFont(DC_TEXT).GetPointSize(), 10);
    EXPECT_EQ(record.GetTextFont(DC_TEXT).GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_TRUE(record.GetTableProperties(DC_TABLE) == tqTableProperties());
}

TEST(DisplayPropertiesFallback, AnswersTheCategoryEntryThenItsOwnValue)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    tqDisplayProperties record;
    EXPECT_EQ(record.GetPointSize(DC_POINT), 3);
    EXPECT_EQ(record.GetLineWidth(DC_LINE), 2);
    EXPECT_EQ(record.GetLineEquationStyle(DC_CALCULATION), 0);
    record.SetPointSize(7);
    EXPECT_EQ(record.GetPointSize(DC_POINT), 7);
    record.Clear(PropertySelector(DP_POINT_SIZE));
    EXPECT_EQ(record.GetPointSize(DC_POINT), 3);
}

// A code outside 0 to 34 has no entry to read: the getters answer their
// built-in values rather than reading past the table.
TEST(DisplayPropertiesFallback, AnswersBuiltInValuesForCodesOutsideTheTable)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    const tqDisplayProperties record;
    EXPECT_EQ(record.GetPointSize(35), 1);
    EXPECT_EQ(record.GetPointSize(-1), 1);
}

TEST(DisplayPropertiesMask, KeepsEachPropertysBitApart)
{
    tqDisplayProperties record;
    record.SetSmartboard(true);
    EXPECT_TRUE(record.IsSet(PropertySelector(DP_SMARTBOARD)));
    EXPECT_FALSE(record.IsSet(PropertySelector(DP_TABLE_PROPERTIES)));
    tqDisplayProperties other;
    other.SetTableProperties(tqTableProperties());
    EXPECT_FALSE(other.IsSet(PropertySelector(DP_SMARTBOARD)));
    EXPECT_EQ(other.GetMask(), PropertySelector(DP_TABLE_PROPERTIES));
}

TEST(DisplayPropertiesMask, KeepsValuesWhenBitsAreCleared)
{
    DefaultTableScope table;
    tqDisplayProperties record;
    record.SetDecimalDigits(3);
    record.ClearAll();
    EXPECT_FALSE(record.HasAnyProperty());
    EXPECT_EQ(record.GetDecimalDigits(DC_MATH), 8);
    tqDisplayProperties copy = record;
    copy.SetFillStyle(100);
    copy.Clear(PropertySelector(DP_FILL_STYLE));
    EXPECT_FALSE(copy.HasAnyProperty());
}

// A copy reads every member, set or not; the sanitizer catches a member that
// holds no valid value.
TEST(DisplayPropertiesMask, CopiesAFreshRecord)
{
    const tqDisplayProperties fresh;
    const tqDisplayProperties copy = fresh;
    tqDisplayProperties assigned;
    assigned = copy;
    EXPECT_FALSE(assigned.HasAnyProperty());
}

struct MaskTextCase
{
    tqPropertyMask mask;
    const char* text;
};

class MaskToText : public testing::TestWithParam<MaskTextCase>
{
};

TEST_P(MaskToText, WritesTenHexDigitsFromBitZero)
{
    EXPECT_EQ(tqDisplayProperties::MaskToText(GetParam().mask), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskToText,
                         testing::Values(MaskTextCase{0, "0000000000"},
                                         MaskTextCase{PropertySelector(0), "1000000000"},
                                         MaskTextCase{PropertySelector(39), "0000000008"},
                                         MaskTextCase{PropertySelector(4), "0100000000"},
                                         MaskTextCase{PropertySelector(3), "8000000000"},
                                         MaskTextCase{tqPropertyBlock::Line, "c100000000"},
                                         MaskTextCase{AllPropertyBits, "ffffffffff"}));

TEST(PropertySelectorText, PutsTheCategoryBeforeTheMask)
{
    EXPECT_EQ(tqDisplayProperties::PropertySelectorText(17, PropertySelector(31)), "17.0000000800");
    EXPECT_EQ(tqDisplayProperties::PropertySelectorKey(3, PropertySelector(0), "Width"),
              "03.1000000000.Width");
}

struct ResolveCase
{
    int category;
    tqPropertyMask mask;
};

class Resolve : public testing::TestWithParam<ResolveCase>
{
};

TEST_P(Resolve, OwnsExactlyTheApplicableProperties)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    tqDisplayProperties record;
    record.SetSmartboard(true);
    record.SetPermanent(true);
    record.Resolve(GetParam().category);
    EXPECT_EQ(record.GetMask(), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(Cases, Resolve,
                         testing::Values(ResolveCase{DC_TABLE, PropertySelector(DP_TABLE_PROPERTIES)},
                                         ResolveCase{DC_RESULT_OPTIONS, 0},
                                         ResolveCase{DC_POINT, tqPropertyBlock::Point},
                                         ResolveCase{DC_MATH, tqPropertyBlock::Math}));

TEST(Resolve, TakesTheEffectiveValues)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    tqDisplayProperties record;
    record.SetPointSize(9);
    record.Resolve(DC_POINT);
    EXPECT_EQ(record.GetPointSize(DC_LINE), 9);
    EXPECT_EQ(record.GetPointColour(DC_LINE), wxColour(0, 0, 255));
}

TEST(ResolvingConstructor, CopiesEverythingButPermanent)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    tqDisplayProperties source;
    source.SetPermanent(true);
    source.SetTicCount(4);
    source.SetLineColour(wxColour(1, 1, 1));
    const tqDisplayProperties resolved(source, DC_CONSTRAIN);
    EXPECT_EQ(resolved.GetMask(), ApplicableMask(DC_CONSTRAIN));
    EXPECT_FALSE(resolved.GetPermanent(DC_CONSTRAIN));
    FreeDefaultTable();
    EXPECT_EQ(resolved.GetLineColour(DC_CONSTRAIN), wxColour(1, 1, 1));
    EXPECT_EQ(resolved.GetTextColour(DC_CONSTRAIN), wxColour(130, 130, 255));
}

TEST(DisplayPropertiesDiffer, ComparesEffectiveValuesOfTheirCategories)
{
    DefaultTableScope table;
    tqDisplayProperties plain;
    tqDisplayProperties changed;
    EXPECT_FALSE(plain.LineEquationStyleDiffers(changed));
    EXPECT_FALSE(plain.TransparencyDiffers(changed));
    changed.SetLineEquationStyle(0);
    changed.SetTransparency(30);
    EXPECT_TRUE(plain.LineEquationStyleDiffers(changed));
    EXPECT_TRUE(plain.TransparencyDiffers(changed));
}
} // namespace
