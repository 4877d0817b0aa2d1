// The hide/show tool driven by the real pointer, and the test for
// transparency that the outputs without it ask before they write.

#include "document/items/tqLineSegment.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPoint.h"
#include "document/undo/tqDocUndo.h"
#include "view/modes/tqHideShowMode.h"
#include "view/modes/DrawingTools.h"
#include "view/tests/DrawingToolFixture.h"

#include <wx/image.h>

namespace
{
class HideShowTool : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        // Other tests of the program may have put stand-ins in their place.
        DrawingTools::InstallToolModes();
        first = PointAt(left);
        second = PointAt(right);
        segment = Doc().AddLineSegment(first, second).lock();
        ASSERT_TRUE(segment);
        view->PaintNow();
        Settle();
    }
    // The tool as its command pushes it, with the hidden items drawn.
    void Choose()
    {
        Run("VIEW_TOGGLE_SHOW");
        view->PaintNow();
        Settle();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }
    void Hide(const tqItemPtr& item) { Doc().SetItemHidden(item, true); }
    static bool Visible(const tqItemPtr& item)
    {
        return item->GetDisplayProperties().GetVisible(item->GetCategory());
    }
    // Whether each point and segment of the document is drawn, as it is
    // after an Undo has rebuilt the items.
    std::vector<bool> VisibleNow()
    {
        std::vector<bool> visible;
        for (const auto& point : ItemsOf<tqPoint>())
            visible.push_back(Visible(point));
        for (const auto& line : ItemsOf<tqLineSegment>())
            visible.push_back(Visible(line));
        return visible;
    }

    const wxPoint left{120, 200};
    const wxPoint right{320, 200};
    const wxPoint middle{220, 200};
    tqItemPtr first;
    tqItemPtr second;
    tqItemPtr segment;
};
} // namespace

TEST_F(HideShowTool, ItsCommandPushesTheToolOverTheCurrentOne)
{
    Choose();
    EXPECT_EQ(view->GetCurrentModeKind(), 22);
    EXPECT_EQ(host.GetStatusField(1), "Toggling Hidden");
}

TEST_F(HideShowTool, ClickingAHiddenPointShowsIt)
{
    Hide(first);
    Choose();
    Click(left);
    EXPECT_TRUE(Visible(first));
    EXPECT_EQ(Steps(), std::vector<wxString>{"Show Item"});
}

TEST_F(HideShowTool, ClickingAShownSegmentHidesItAlone)
{
    Choose();
    Click(middle);
    EXPECT_FALSE(Visible(segment));
    EXPECT_TRUE(Visible(first));
    EXPECT_TRUE(Visible(second));
    EXPECT_EQ(Steps(), std::vector<wxString>{"Hide Item"});
}

TEST_F(HideShowTool, ShowingASegmentShowsItsHiddenEndsInOneStep)
{
    Hide(segment);
    Hide(first);
    Hide(second);
    Choose();
    Click(middle);
    EXPECT_TRUE(Visible(segment));
    EXPECT_TRUE(Visible(first));
    EXPECT_TRUE(Visible(second));
    EXPECT_EQ(Steps(), std::vector<wxString>{"Show Item"}) << "one click, one step";
}

TEST_F(HideShowTool, OneUndoHidesTheSegmentAndItsEndsAgain)
{
    {
        // The hidden figure is a state of the history that Undo goes back to.
        tqDocUndo figure(&Doc(), "Hide Figure");
        Hide(segment);
        Hide(first);
        Hide(second);
        figure.unchanged = false;
    }
    Choose();
    Click(middle);
    ASSERT_EQ(VisibleNow(), (std::vector<bool>{true, true, true}));
    ASSERT_EQ(Steps(), std::vector<wxString>{"Show Item"});
    ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
    Settle();
    EXPECT_EQ(VisibleNow(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Doc().GetCommandProcessor()->GetCurrentCommand()->GetName(), "Hide Figure");
}

TEST_F(HideShowTool, HoveringShowsWhichWayAClickWouldTurnTheItem)
{
    Hide(first);
    Choose();
    MoveTo(left);
    MoveTo(left + wxPoint(1, 0));
    EXPECT_EQ(first->GetHighlightCategory(), tqHideShowMode::HiddenHighlight);
    MoveTo(right);
    MoveTo(right + wxPoint(1, 0));
    EXPECT_EQ(second->GetHighlightCategory(), tqHideShowMode::ShownHighlight);
    EXPECT_EQ(first->GetHighlightCategory(), -1) << "the item left behind loses its highlight";
    EXPECT_TRUE(Steps().empty());
}

TEST_F(HideShowTool, EscapeEndsTheTool)
{
    Hide(first);
    Choose();
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_NE(view->GetCurrentModeKind(), 22);
}

namespace
{
// How many pixels of the square of the radius about the centre carry the
// tint of a hover highlight: the yellow of an item a click would hide, or
// the green of one it would show.
enum class Tint
{
    Hide,
    Show
};

int TintedPixels(const wxImage& capture, const wxPoint& centre, int radius, Tint tint)
{
    int count = 0;
    for (int y = centre.y - radius; y <= centre.y + radius; ++y)
        for (int x = centre.x - radius; x <= centre.x + radius; ++x)
        {
            if (x < 0 || y < 0 || x >= capture.GetWidth() || y >= capture.GetHeight())
                continue;
            const int r = capture.GetRed(x, y);
            const int g = capture.GetGreen(x, y);
            const int b = capture.GetBlue(x, y);
            const bool yellow = r > 200 && g > 200 && b < r - 40;
            const bool green = g > 200 && r < g - 25 && b < g - 25 && std::abs(r - b) < 30;
            count += tint == Tint::Hide ? yellow : green;
        }
    return count;
}
} // namespace

TEST_F(HideShowTool, TheHoverHighlightIsSeenOnTheCanvas)
{
    Hide(first);
    Choose();
    const int radius = 8;
    MoveTo(left);
    MoveTo(left + wxPoint(1, 0));
    ASSERT_EQ(first->GetHighlightCategory(), tqHideShowMode::HiddenHighlight);
    wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_GT(TintedPixels(capture, left, radius, Tint::Show), 0) << "the hidden point, in green";
    EXPECT_EQ(TintedPixels(capture, left, radius, Tint::Hide), 0);
    EXPECT_EQ(TintedPixels(capture, right, radius, Tint::Show) + TintedPixels(capture, right, radius, Tint::Hide), 0)
        << "the point not hovered is not tinted";
    MoveTo(right);
    MoveTo(right + wxPoint(1, 0));
    ASSERT_EQ(second->GetHighlightCategory(), tqHideShowMode::ShownHighlight);
    capture = CaptureWindow(view->GetCanvas());
    EXPECT_GT(TintedPixels(capture, right, radius, Tint::Hide), 0) << "the shown point, in yellow";
    EXPECT_EQ(TintedPixels(capture, right, radius, Tint::Show), 0);
    EXPECT_EQ(TintedPixels(capture, left, radius, Tint::Show) + TintedPixels(capture, left, radius, Tint::Hide), 0)
        << "the point left behind loses its tint";
}

namespace
{
struct TransparencyCase
{
    const char* name;
    bool alphaChannel;
    bool maskColour;
    int transparency;
    bool expected;
};

class TransparencyTest : public DrawingToolFixture, public testing::WithParamInterface<TransparencyCase>
{
};

class TransparencyFigure : public DrawingToolFixture
{
};
} // namespace

TEST_P(TransparencyTest, APictureCountsByItsImageOrItsTransparency)
{
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), 10, 20, 30);
    if (GetParam().alphaChannel)
    {
        image.InitAlpha();
        image.SetAlpha(0, 0, 100);
    }
    if (GetParam().maskColour)
        image.SetMaskColour(10, 20, 30);
    const auto picture = Doc().AddPictureFromImage(wxRect2DDouble(10, 10, 40, 40), image);
    ASSERT_TRUE(picture);
    if (GetParam().transparency > 0)
    {
        tqDisplayProperties properties = picture->GetDisplayProperties();
        properties.SetTransparency(GetParam().transparency);
        picture->SetDisplayProperties(properties);
    }
    EXPECT_EQ(HasTransparency(*view), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TransparencyTest,
                         testing::Values(TransparencyCase{"opaque", false, false, 0, false},
                                         TransparencyCase{"alpha_channel", true, false, 0, true},
                                         TransparencyCase{"mask_colour", false, true, 0, true},
                                         TransparencyCase{"transparent", false, false, 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransparencyFigure, AnOpaqueFigureHasNoTransparency)
{
    PointAt({100, 100});
    EXPECT_FALSE(HasTransparency(*view));
}
