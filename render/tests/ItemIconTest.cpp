#include "document/tests/DocumentTestSupport.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/MarkupSwitch.h"
#include "render/images/base/tqItemImage.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// An item whose classification the icon choice reads.
class IconItem : public TestItem
{
public:
    IconItem(int kind, int constraintKind, int calculationMode, int results)
        : TestItem(kind), constraintKind(constraintKind), calculationMode(calculationMode), results(results)
    {
    }
    int GetConstraintKind() const override { return constraintKind; }
    int GetCalculationMode() const override { return calculationMode; }
    int GetResultCount() const override { return results; }

    int constraintKind;
    int calculationMode;
    int results;
};

class PlainImage : public tqItemImage
{
public:
    void Draw(bzDC*, tqZoom*, const tqItemWeakPtr&) override {}
};

// A canvas recording under sub-part 3, the markup switch off again after
// each test, and the render library's resources.
class Icons : public testing::Test
{
protected:
    void SetUp() override { dc.BeginRecording(3); }
    void TearDown() override { SetMarkupShown(false); }

    std::vector<std::string> RecordedKinds()
    {
        dc.EndRecording();
        return ShapeKinds(dc.shapes, 3);
    }

    ResourceFolderScope resources;
    RenderTestCanvas canvas{200, 100};
    bzDC& dc = canvas.Context();
    PlainImage image;
    // A real measurement: its icon is 16 x 16.
    IconItem measure{tqItem::MeasureKind, 0, 1, 1};
};

struct IconCase
{
    const char* what;
    int kind;
    int constraintKind;
    int calculationMode;
    int results;
    const char* icon;
};

class IconChoice : public testing::TestWithParam<IconCase>
{
protected:
    ResourceFolderScope resources;
};

TEST_P(IconChoice, FollowsTheItemsRole)
{
    const IconCase& c = GetParam();
    const IconItem item(c.kind, c.constraintKind, c.calculationMode, c.results);
    EXPECT_EQ(ItemIconName(&item), wxString(c.icon));
    const wxBitmap icon = MakeItemIcon(&item);
    EXPECT_EQ(icon.IsOk(), *c.icon != '\0');
    if (icon.IsOk())
    {
        EXPECT_EQ(icon.GetWidth(), 16);
        EXPECT_EQ(icon.GetHeight(), 16);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconChoice,
    testing::Values(IconCase{"annotation", 8, 0, 0, 1, "art_annotation.png"},
                    IconCase{"annotation of a constraint kind", 8, 2, 0, 1, "art_annotation.png"},
                    IconCase{"relational constraint", 7, 1, 0, 0, "art_constraint.png"},
                    IconCase{"constraint with a value", 6, 2, 0, 1, "art_constraint.png"},
                    IconCase{"symbolic measure", 9, 0, 0, 1, "art_measurement_symbolic.png"},
                    IconCase{"real measure", 9, 0, 1, 1, "art_measurement.png"},
                    IconCase{"symbolic measure without results", 9, 0, 0, 0, "art_measurement.png"},
                    IconCase{"point", 1, 0, 0, 0, ""}, IconCase{"label", 4, 0, 0, 0, ""}),
    CaseNameOf());

TEST(ItemIcon, OfNoItemIsEmpty)
{
    EXPECT_FALSE(MakeItemIcon(nullptr).IsOk());
}

TEST_F(Icons, WithMarkupOffNeitherWidenTheBoxNorAreDrawn)
{
    wxRect box(20, 30, 40, 10);
    image.LayoutIcon(&dc, &measure, &box);
    const wxRect at(100, 10, 16, 16);
    image.DrawListIcon(&dc, &measure, &at);
    EXPECT_EQ(box, wxRect(20, 30, 40, 10));
    EXPECT_TRUE(RecordedKinds().empty());
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

TEST_F(Icons, TallerThanTheBoxMakeItAsHighWithTheIconAtItsTop)
{
    SetMarkupShown(true);
    wxRect box(20, 30, 40, 10);
    image.LayoutIcon(&dc, &measure, &box);
    EXPECT_EQ(box, wxRect(20, 30, 40 + 16 + 2, 16));
    EXPECT_EQ(RecordedKinds(), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 3, 0), wxRect(61, 30, 16, 16));
    // The ruler's outline is the icon's darkest ink; none lies outside it.
    EXPECT_EQ(canvas.InkBounds(), wxRect(61, 34, 16, 9));
}

TEST_F(Icons, LowerThanTheBoxStandInItsMiddle)
{
    SetMarkupShown(true);
    wxRect box(20, 30, 40, 31);
    image.LayoutIcon(&dc, &measure, &box);
    EXPECT_EQ(box, wxRect(20, 30, 58, 31));
    EXPECT_EQ(RecordedKinds(), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 3, 0), wxRect(61, 30 + 7, 16, 16));
}

TEST_F(Icons, ThatCannotBeReadWidenTheBoxByTwoPixelsOnly)
{
    SetMarkupShown(true);
    const ResourceFolderScope nowhere("/nonexistent-folder");
    wxRect box(20, 30, 40, 10);
    image.LayoutIcon(&dc, &measure, &box);
    EXPECT_EQ(box, wxRect(20, 30, 42, 10));
    EXPECT_EQ(RecordedKinds(), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 3, 0), wxRect(61, 35, 0, 0));
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

TEST_F(Icons, OfItemsWithoutOneWidenTheBoxByTwoPixels)
{
    SetMarkupShown(true);
    TestItem point(tqItem::PointKind);
    wxRect box(0, 0, 10, 10);
    image.LayoutIcon(&dc, &point, &box);
    EXPECT_EQ(box, wxRect(0, 0, 12, 10));
}

TEST_F(Icons, InTheListAreDrawnAtTheRectanglesCornerUnderTheCurrentSubPart)
{
    SetMarkupShown(true);
    const wxRect at(100, 10, 50, 50);
    image.DrawListIcon(&dc, &measure, &at);
    EXPECT_EQ(RecordedKinds(), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 3, 0), wxRect(100, 10, 16, 16));
    EXPECT_EQ(canvas.InkBounds(), wxRect(100, 14, 16, 9));
}

TEST(MarkupSwitch, IsOffAtStartAndKeepsWhatItIsSet)
{
    EXPECT_FALSE(IsMarkupShown());
    SetMarkupShown(true);
    EXPECT_TRUE(IsMarkupShown());
    SetMarkupShown(false);
    EXPECT_FALSE(IsMarkupShown());
}
} // namespace
