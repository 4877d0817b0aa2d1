#include "render/formula/FormulaBox.h"

#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocumentTestSupport.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/tests/LayoutBuilders.h"
#include "render/formula/bzMath2D.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace layout_build;

namespace
{
class FormulaBoxes : public testing::Test
{
protected:
    RenderTestCanvas canvas{100, 100};
    bzMath2D display{&canvas.Context(), FormulaAttributes()};
};

TEST_F(FormulaBoxes, ANumericVectorShowsItsCoordinates)
{
    DrawAttributes attributes = FormulaAttributes(*wxBLACK, 1);
    attributes.precision = 3;
    FormulaBox box(&display, Parsed(L"(1,2)"), wxPoint(50, 50), 0, attributes);
    EXPECT_EQ(box.GetText(), "(1,2)");
    EXPECT_EQ(box.editor, nullptr);
    int w = 0;
    int h = 0;
    display.GetTextExtent(L"(1,2)", 0, w, h);
    EXPECT_EQ(box.GetRect(), wxRect(50 - w / 2, 50 - h / 2, w, h));
}

struct ValueTextCase
{
    const wchar_t* value;
    int precision;
    const char* text;
};

class FormulaValueTexts : public testing::TestWithParam<ValueTextCase>
{
};

TEST_P(FormulaValueTexts, PrintTheNumericValue)
{
    EXPECT_EQ(FormulaValueText(Parsed(GetParam().value), GetParam().precision), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaValueTexts,
                         testing::Values(ValueTextCase{L"1/4", 7, "0.25"},
                                         ValueTextCase{L"(1,2)", 3, "(1,2)"},
                                         ValueTextCase{L"2/3", 3, "0.667"}));

TEST_F(FormulaBoxes, WithoutALayoutIsAnEmptyRectangleAtTheAnchor)
{
    FormulaBox box(&display, RefCountPtr(), wxPoint(30, 40), 0, FormulaAttributes());
    EXPECT_EQ(box.GetRect(), wxRect(30, 40, 0, 0));
}

TEST_F(FormulaBoxes, ALayoutsBoxIsOneLargerAndCentredOnTheAnchor)
{
    const RefCountPtr layout = Frac(T(L"a"), T(L"bc"));
    FormulaBox box(&display, layout, wxPoint(50, 60), 0, FormulaAttributes());
    ASSERT_NE(box.editor, nullptr);
    const int w = L(box.editor->root).box.width;
    const int h = L(box.editor->root).box.height;
    ASSERT_GT(w, 0);
    EXPECT_EQ(box.GetRect(), wxRect(50 - (w + 1) / 2, 60 - (h + 1) / 2, w + 1, h + 1));
    EXPECT_EQ(box.left, 50 - (w + 1) / 2);

    FormulaBox placed(&display, layout, wxPoint(5, 6), 1, FormulaAttributes());
    EXPECT_EQ(placed.GetRect(), wxRect(5, 6, w + 1, h + 1));
}

TEST_F(FormulaBoxes, FollowTheEditorsCurrentLayoutAroundTheCentre)
{
    FormulaBox box(&display, T(L"a"), wxPoint(50, 50), 0, FormulaAttributes());
    const wxRect before = box.GetRect();
    {
        const MathDisplayScope scope = box.MakeCurrent(&display);
        box.editor->SetCursor(MUICursor{box.editor->root, 1});
        box.editor->InsertText(L"bcd");
        box.editor->Measure();
    }
    const wxRect after = box.GetRect();
    EXPECT_GT(after.width, before.width);
    EXPECT_NEAR(after.x + after.width / 2, 50, 1);
}

TEST_F(FormulaBoxes, AnUnknownPlacementLeavesTheBox)
{
    FormulaBox box(&display, RefCountPtr(), wxPoint(30, 40), 0, FormulaAttributes());
    box.Place(wxSize(10, 10), wxPoint(0, 0), 2);
    EXPECT_EQ(box.GetRect(), wxRect(30, 40, 0, 0));
}

TEST(FormulaBoxWithoutContext, StaysEmpty)
{
    bzMath2D display(nullptr, FormulaAttributes());
    FormulaBox box(&display, T(L"abc"), wxPoint(30, 40), 0, FormulaAttributes());
    EXPECT_EQ(box.editor, nullptr);
    EXPECT_EQ(box.GetRect(), wxRect(0, 0, 0, 0));
}

TEST_F(FormulaBoxes, PutTheCurrentDeviceBack)
{
    EXPECT_EQ(MathDisplaySystem::Current(), nullptr);
    FormulaBox box(&display, Parsed(L"x^2"), wxPoint(50, 50), 0, FormulaAttributes());
    EXPECT_EQ(MathDisplaySystem::Current(), nullptr);
    {
        const MathDisplayScope scope = box.MakeCurrent(&display);
        EXPECT_EQ(MathDisplaySystem::Current(), &display);
    }
    EXPECT_EQ(MathDisplaySystem::Current(), nullptr);
}

TEST(FormulaBoxAfterItsDevice, CaretAndHitTestsFindNoDevice)
{
    RenderTestCanvas canvas(100, 100);
    std::unique_ptr<FormulaBox> box;
    {
        bzMath2D display(&canvas.Context(), FormulaAttributes());
        box = std::make_unique<FormulaBox>(&display, T(L"ab"), wxPoint(50, 50), 0, FormulaAttributes());
    }
    ASSERT_NE(box->editor, nullptr);
    EXPECT_EQ(MathDisplaySystem::Current(), nullptr);
    const wxImage before = canvas.Snapshot();
    box->editor->SetCursorAtPoint(50, 50);
    box->editor->MoveCursor(MUIRight);
    box->editor->SelectTo(MUICursor{box->editor->root, 0});
    EXPECT_TRUE(box->editor->hasSelection);
    EXPECT_FALSE(RenderTestCanvas::Differ(before, canvas.Snapshot()));
}

TEST(FormulaStyleKeys, DifferInTheAngleModeTheyWereMadeIn)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    SetCurrentAngleMode(0);
    const FormulaStyleKey radians(FormulaAttributes());
    SetCurrentAngleMode(1);
    const FormulaStyleKey degrees(FormulaAttributes());
    SetCurrentAngleMode(0);
    EXPECT_FALSE(radians.Equals(degrees));
    EXPECT_TRUE(radians.Equals(FormulaStyleKey(FormulaAttributes())));
}

TEST(FormulaStyleKeys, WithoutFontOrWithAnEqualFontAreEqual)
{
    DrawAttributes first = FormulaAttributes();
    DrawAttributes second = FormulaAttributes();
    first.font = second.font = nullptr;
    EXPECT_TRUE(FormulaStyleKey(first).Equals(FormulaStyleKey(second)));

    const wxFont sameDescription = DejaVuSans(10);
    DrawAttributes third = FormulaAttributes();
    third.font = &sameDescription;
    EXPECT_TRUE(FormulaStyleKey(third).Equals(FormulaStyleKey(FormulaAttributes())));
}

TEST(FormulaStyleKeys, InvalidKeysEqualOnlyInvalidKeys)
{
    EXPECT_TRUE(FormulaStyleKey().Equals(FormulaStyleKey()));
    EXPECT_FALSE(FormulaStyleKey().Equals(FormulaStyleKey(FormulaAttributes())));
    EXPECT_FALSE(FormulaStyleKey(FormulaAttributes()).Equals(FormulaStyleKey()));
}

TEST(FormulaStyleKeys, OneFieldApartAreNotEqual)
{
    const FormulaStyleKey base(FormulaAttributes());
    const std::vector<std::function<void(DrawAttributes&)>> changes = {
        [](DrawAttributes& a) { a.mode = 1; },
        [](DrawAttributes& a) { a.layoutFlag = 1; },
        [](DrawAttributes& a) { a.precision = 3; },
        [](DrawAttributes& a) { a.font = nullptr; },
        [](DrawAttributes& a) { a.colour = wxColour(0, 0, 0, 128); },
        [](DrawAttributes& a) { a.colour = *wxRED; },
        [](DrawAttributes& a) { a.font = wxSMALL_FONT; }};
    for (size_t i = 0; i < changes.size(); ++i)
    {
        DrawAttributes changed = FormulaAttributes();
        changes[i](changed);
        EXPECT_FALSE(base.Equals(FormulaStyleKey(changed))) << "change " << i;
    }
}

struct FamilyCase
{
    const char* what;
    std::function<wxFont()> make;
};

class FormulaStyleKeyFamilies : public testing::TestWithParam<FamilyCase>
{
};

// The family is kept by the face name; a key made again, from what was
// kept, has the family the toolkit gives the font.
TEST_P(FormulaStyleKeyFamilies, AreTheFontsOwn)
{
    const wxFont font = GetParam().make();
    ASSERT_TRUE(font.IsOk());
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(FormulaStyleKey::FontKey(&font).family, static_cast<int>(font.GetFamily())) << "round " << round;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaStyleKeyFamilies,
    testing::Values(
        FamilyCase{"Swiss", [] { return wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)); }},
        FamilyCase{"Roman", [] { return wxFont(wxFontInfo(10).Family(wxFONTFAMILY_ROMAN)); }},
        FamilyCase{"Teletype", [] { return wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)); }},
        FamilyCase{"Decorative", [] { return wxFont(wxFontInfo(10).Family(wxFONTFAMILY_DECORATIVE)); }},
        FamilyCase{"Script", [] { return wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SCRIPT).Bold()); }},
        FamilyCase{"DejaVuSans", [] { return DejaVuSans(10); }},
        FamilyCase{"DejaVuSansAsRoman",
                   [] { return wxFont(wxFontInfo(10).Family(wxFONTFAMILY_ROMAN).FaceName("DejaVu Sans")); }},
        FamilyCase{"DejaVuSansMono", [] { return wxFont(wxFontInfo(10).FaceName("DejaVu Sans Mono")); }},
        FamilyCase{"DejaVuSerif", [] { return wxFont(wxFontInfo(14).FaceName("DejaVu Serif").Italic()); }},
        FamilyCase{"Courier", [] { return wxFont(wxFontInfo(10).FaceName("Courier")); }},
        FamilyCase{"UnknownFace", [] { return wxFont(wxFontInfo(10).FaceName("No Such Face")); }},
        FamilyCase{"Normal", [] { return *wxNORMAL_FONT; }}),
    [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.what); });
} // namespace
