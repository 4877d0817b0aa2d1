// The main window as the user meets it: a triangle drawn with the Draw
// pane's polygon tool, a text box dragged out with the text tool and typed
// into its editor, an expression "2+3" placed with the expression tool and
// typed where it appears, one corner hidden with the hide/show tool, then
// the view zoomed to a region around the text box; two Undos bring the
// corner back and take the expression away.

#include "dialogs/text/tqTextEditor.h"
#include "document/core/tqDoc.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPoint.h"
#include "document/items/tqText.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cmath>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "dialogs/tests/TextEditorDriver.h"
#include "widgets/tests/ModalStep.h"

namespace
{
// The items of a class in the document, in priority order.
template <class Item>
std::vector<std::shared_ptr<Item>> ItemsIn(tqDoc& document)
{
    struct Collect : tqItemVisitor
    {
        void VisitItem(tqItem&, const tqItemWeakPtr& self) override
        {
            if (auto item = std::dynamic_pointer_cast<Item>(self.lock()))
                found.push_back(item);
        }
        std::vector<std::shared_ptr<Item>> found;
    } collect;
    document.VisitItems(collect, tqDoc::PriorityOrder);
    return collect.found;
}

// The bounds of the pixels darker than a light grey inside the rectangle.
wxRect InkBounds(const wxImage& capture, const wxRect& inside)
{
    wxRect ink;
    const wxRect within = inside.Intersect(wxRect(capture.GetSize()));
    for (int y = within.y; y < within.GetBottom(); ++y)
        for (int x = within.x; x < within.GetRight(); ++x)
            if (capture.GetRed(x, y) + capture.GetGreen(x, y) + capture.GetBlue(x, y) < 450)
                ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
    return ink;
}

// How many pixels of the point colour (pure blue) lie within the radius.
int BluePixelsNear(const wxImage& capture, const wxPoint& centre, int radius)
{
    int count = 0;
    for (int y = centre.y - radius; y <= centre.y + radius; ++y)
        for (int x = centre.x - radius; x <= centre.x + radius; ++x)
            if (x >= 0 && y >= 0 && x < capture.GetWidth() && y < capture.GetHeight() &&
                capture.GetBlue(x, y) > 200 && capture.GetRed(x, y) < 90 && capture.GetGreen(x, y) < 90)
                ++count;
    return count;
}

class TextRegionEndToEnd : public NewDocumentFrame
{
protected:
    wxWindow* Control(const char* id) { return wxWindow::FindWindowById(XRCID(id), frame); }

    void CanvasMove(const wxPoint& at)
    {
        user.MouseMove(view->GetCanvas()->ClientToScreen(at));
        Settle();
    }
    void CanvasClick(const wxPoint& at)
    {
        CanvasMove(at);
        user.MouseDown();
        Settle();
        user.MouseUp();
        Settle();
    }
    void CanvasDrag(const wxPoint& from, const wxPoint& to)
    {
        CanvasMove(from);
        user.MouseDown();
        Settle();
        for (int step = 1; step <= 5; ++step)
            CanvasMove(from + wxPoint((to.x - from.x) * step / 5, (to.y - from.y) * step / 5));
        user.MouseUp();
        Settle();
    }
    void Key(int code)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        user.Char(code);
        Settle();
    }

    // A command of the view, sent through the frame as its menu item sends
    // it; the frame has no button for the hide/show and region tools.
    void Send(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(command);
        Settle();
    }

    wxImage Capture()
    {
        view->PaintNow();
        Settle();
        return CaptureWindow(view->GetCanvas());
    }

    wxPoint OnCanvas(const tqItemPtr& point)
    {
        s_point at(0, 0);
        EXPECT_TRUE(point->GetPosition(at));
        return view->GetZoom()->ModelToDevicePixel(at);
    }

    // The corner drawn nearest to the canvas pixel.
    tqItemPtr CornerAt(const wxPoint& pixel)
    {
        tqItemPtr nearest;
        double best = 1e300;
        for (const auto& point : ItemsIn<tqPoint>(*document))
        {
            const wxPoint at = OnCanvas(point);
            const double d = std::hypot(at.x - pixel.x, at.y - pixel.y);
            if (d < best)
            {
                best = d;
                nearest = point;
            }
        }
        return nearest;
    }

    static bool Visible(const tqItemPtr& item) { return item->GetDisplayProperties().GetVisible(item->GetCategory()); }

    wxUIActionSimulator user;
};
} // namespace

TEST_F(TextRegionEndToEnd, TheRegionShowsTheTextBoxLargeWithTheResultAndNoHiddenCornerAndUndoWalksBack)
{
    const wxPoint first{80, 80};
    const wxPoint second{260, 100};
    const wxPoint third{150, 260};
    const wxPoint textFrom{290, 90};
    const wxPoint textTo{410, 140};
    const wxPoint expressionAt{300, 175};
    const wxRect region(250, 80, 180, 120);
    ASSERT_TRUE(wxRect(view->GetCanvas()->GetClientSize()).Contains(region));

    // The triangle, corner by corner with the polygon tool, closed on its
    // first corner, then Escape.
    ClickInMiddle(Control("DRAW_POLYGON_MODE"));
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);
    for (const wxPoint& corner : {first, second, third, first})
    {
        CanvasMove(corner + wxPoint(3, 3));
        CanvasClick(corner);
    }
    Key(WXK_ESCAPE);
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    ASSERT_EQ(ItemsIn<tqPoint>(*document).size(), 3u);
    const tqItemPtr hidden = CornerAt(second);
    ASSERT_TRUE(hidden);

    // The text box: dragged with the text tool, "ABC" typed into its editor
    // on the real keyboard and OK clicked with the real pointer.
    ClickInMiddle(Control("DRAW_TEXT_MODE"));
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Text);
    bool typed = false;
    {
        ModalStep editorStep(
            [&](wxDialog* dialog)
            {
                auto* editor = dynamic_cast<tqTextEditor*>(dialog);
                if (editor == nullptr || !Settle([&] { return editor->IsShownOnScreen(); }, 100))
                    return;
                TextEditorDriver(*editor).Type("ABC");
                typed = editor->GetTextCtrl()->GetValue() == "ABC";
                wxWindow* ok = editor->FindWindow(wxID_OK);
                if (ok != nullptr)
                    ClickInMiddle(ok);
            });
        CanvasDrag(textFrom, textTo);
        EXPECT_EQ(editorStep.shown, 1);
    }
    EXPECT_TRUE(typed);
    const auto texts = ItemsIn<tqText>(*document);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0]->GetText().Find("ABC"), wxNOT_FOUND);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    const wxRect textBefore = texts[0]->GetDeviceRect(*view->GetZoom());
    const wxImage beforeZoom = Capture();
    const wxRect inkBefore = InkBounds(beforeZoom, textBefore);
    ASSERT_FALSE(inkBefore.IsEmpty()) << "the text is drawn";
    EXPECT_GT(BluePixelsNear(beforeZoom, OnCanvas(hidden), 4), 0) << "the corner is drawn before it is hidden";

    // The expression: a click with the expression tool opens it where it
    // stands; "2+3" typed, then Enter.
    const s_point expressionOnPage = view->GetZoom()->DevicePixelToPage(expressionAt);
    ClickInMiddle(Control("DRAW_EXPRESSION_MODE"));
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Expression);
    CanvasClick(expressionAt);
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::EditExpression);
    view->GetCanvas()->SetFocus();
    Settle();
    user.Text("2+3");
    Settle();
    Key(WXK_RETURN);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    const auto expressions = ItemsIn<tqExpression>(*document);
    ASSERT_EQ(expressions.size(), 1u);
    SettleUntil([&] { return expressions[0]->GetResult().state == ResultComplete; }, std::chrono::seconds(60));
    const tqResult result = expressions[0]->GetResult();
    ASSERT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.value.GetExpression(0).Print(15), L"5");
    EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Add Expression");

    // The hide/show tool hides the corner at a click; Escape ends the tool.
    Send(XRCID("VIEW_TOGGLE_SHOW"));
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::HideShow);
    CanvasMove(OnCanvas(hidden) + wxPoint(2, 2));
    CanvasClick(OnCanvas(hidden));
    EXPECT_FALSE(Visible(hidden));
    EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Hide Item");
    Key(WXK_ESCAPE);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);

    // The region around the text box, the expression and the hidden corner.
    const size_t entries = document->GetCommandProcessor()->GetCommands().GetCount();
    Send(XRCID("VIEW_ZOOM_SELECTION"));
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::ZoomSelect);
    CanvasDrag(region.GetBottomRight(), region.GetTopLeft());
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select) << "the tool underneath comes back";
    EXPECT_EQ(document->GetCommandProcessor()->GetCommands().GetCount(), entries) << "a zoom is no edit";
    EXPECT_TRUE(document->IsModified());

    const wxImage zoomed = Capture();
    const wxSize canvas = view->GetCanvas()->GetClientSize();
    const double factor = std::min(double(canvas.x) / region.width, double(canvas.y) / region.height);
    const wxRect textAfter = texts[0]->GetDeviceRect(*view->GetZoom());
    EXPECT_NEAR(textAfter.width, textBefore.width * factor, textBefore.width * factor * 0.1);
    EXPECT_TRUE(wxRect(canvas).Contains(textAfter)) << "the whole box is in view";
    const wxRect inkAfter = InkBounds(zoomed, textAfter);
    ASSERT_FALSE(inkAfter.IsEmpty());
    EXPECT_GT(inkAfter.height, inkBefore.height * factor * 0.7) << "the letters are drawn larger";
    const wxPoint corner = OnCanvas(hidden);
    ASSERT_TRUE(wxRect(canvas).Contains(corner)) << "the hidden corner lies in the region";
    EXPECT_EQ(BluePixelsNear(zoomed, corner, 6), 0) << "the hidden corner is not drawn";
    // The expression's value and its result, larger, to the right of where
    // it was placed.
    const wxPoint anchor = view->GetZoom()->PageToDevicePixel(expressionOnPage);
    const wxRect expressionInk = InkBounds(zoomed, wxRect(anchor.x, anchor.y - 60, 400, 120));
    ASSERT_FALSE(expressionInk.IsEmpty()) << "the expression is drawn in the region";
    EXPECT_GT(expressionInk.width, 2 * expressionInk.height) << "its result beside its value";
    EXPECT_GT(expressionInk.height, 20) << "enlarged with the region";

    // Undo, as the Edit menu sends it: first the corner comes back, then
    // the expression goes. Each Undo rebuilds the items from the history.
    s_point hiddenAt(0, 0);
    ASSERT_TRUE(hidden->GetPosition(hiddenAt));
    Send(wxID_UNDO);
    const tqItemPtr back = CornerAt(view->GetZoom()->ModelToDevicePixel(hiddenAt));
    ASSERT_TRUE(back);
    EXPECT_TRUE(Visible(back));
    EXPECT_GT(BluePixelsNear(Capture(), OnCanvas(back), 6), 0) << "the corner is drawn again";
    EXPECT_EQ(ItemsIn<tqExpression>(*document).size(), 1u);
    Send(wxID_UNDO);
    EXPECT_TRUE(ItemsIn<tqExpression>(*document).empty());
    EXPECT_EQ(ItemsIn<tqText>(*document).size(), 1u) << "the text box stays";
    EXPECT_EQ(ItemsIn<tqPoint>(*document).size(), 3u);
}
