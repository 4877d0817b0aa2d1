// A value typed where it appears, in the program's own frame: a distance
// constraint chosen from the menu opens its value's editor at once, the
// keyboard fills it, Enter leaves one history entry under the constraint's
// label and Escape takes the constraint back with nothing recorded.

#include "app/tests/FrameFixture.h"
#include "document/core/tqDoc.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPoint.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/modes/tqEditMode.h"
#include "widgets/tests/SimulatedKeys.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/WindowTestSupport.h"

namespace
{
// A triangle in a new figure of the frame, drawn as three points and three
// sides.
class InPlaceEditProgram : public Frame
{
protected:
    void SetUp() override
    {
        Frame::SetUp();
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_NE(document, nullptr);
        view = dynamic_cast<tqDrawView*>(document->GetFirstView());
        ASSERT_NE(view, nullptr);
        Settle();
        const wxSize client = view->GetCanvas()->GetClientSize();
        a = Point(wxPoint(client.x / 2 - 100, client.y / 2 + 60));
        b = Point(wxPoint(client.x / 2 + 100, client.y / 2 + 60));
        c = Point(wxPoint(client.x / 2, client.y / 2 - 60));
        document->AddLineSegment(a, b);
        document->AddLineSegment(b, c);
        document->AddLineSegment(c, a);
        Repaint();
        entriesBefore = History().size();
    }

    // The figure is a scratch one: closing it asks nothing.
    void TearDown() override
    {
        if (document != nullptr)
            document->Modify(false);
        Frame::TearDown();
    }

    tqItemPtr Point(const wxPoint& pixel)
    {
        return document->AddPoint(view->GetZoom()->DevicePixelToModel(pixel), ZRReal(0)).lock();
    }

    void Repaint()
    {
        view->PaintNow();
        Settle();
    }

    // The labels of the document's history.
    std::vector<wxString> History() const
    {
        std::vector<wxString> labels;
        for (const wxObject* command : document->GetCommandProcessor()->GetCommands())
            labels.push_back(static_cast<const wxCommand*>(command)->GetName());
        return labels;
    }
    std::vector<wxString> NewEntries() const
    {
        const std::vector<wxString> all = History();
        return std::vector<wxString>(all.begin() + static_cast<long>(std::min(entriesBefore, all.size())), all.end());
    }

    size_t Distances() const
    {
        struct Count : tqItemVisitor
        {
            void VisitItem(tqItem& item, const tqItemWeakPtr&) override
            {
                if (dynamic_cast<const tqDistanceConstraint*>(&item) != nullptr)
                    ++found;
            }
            size_t found = 0;
        } count;
        document->VisitItems(count, tqDoc::PriorityOrder);
        return count.found;
    }

    double Length(const tqItemPtr& from, const tqItemPtr& to) const
    {
        s_point p(0, 0);
        s_point q(0, 0);
        from->GetPosition(p);
        to->GetPosition(q);
        return std::hypot((p.x - q.x).Value(), (p.y - q.y).Value());
    }

    // Selects the two points and chooses the command from the frame's menu,
    // as a click on its menu item sends it.
    void ConstrainDistance(const tqItemPtr& first, const tqItemPtr& second)
    {
        document->SetItemsSelected({first, second}, true, true);
        document->SelectionChanged();
        Repaint();
        wxCommandEvent chosen(wxEVT_MENU, XRCID("CONSTRAIN_DISTANCE"));
        chosen.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(chosen);
        Settle();
        Repaint();
    }

    tqDrawView::EditMode* Editor() const
    {
        return dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get());
    }

    // A key on the real keyboard, into the focused canvas.
    void Key(int code)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        TypeKey(keyboard, code);
        Repaint();
    }

    wxString UndoLabel() const
    {
        wxMenuItem* undo = frame->GetMenuBar() ? frame->GetMenuBar()->FindItem(wxID_UNDO) : nullptr;
        return undo ? undo->GetItemLabelText() : wxString();
    }

    // How many of the box's pixels are clearly not paper.
    static int InkIn(const wxImage& shot, const wxRect& box)
    {
        int ink = 0;
        for (int y = std::max(box.y, 0); y < std::min(box.GetBottom() + 1, shot.GetHeight()); ++y)
            for (int x = std::max(box.x, 0); x < std::min(box.GetRight() + 1, shot.GetWidth()); ++x)
                if (std::min({shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)}) < 200)
                    ++ink;
        return ink;
    }

    tqDoc* document = nullptr;
    tqDrawView* view = nullptr;
    tqItemPtr a, b, c;
    size_t entriesBefore = 0;
    wxUIActionSimulator keyboard;
};
} // namespace

TEST_F(InPlaceEditProgram, ADistanceIsTypedAtOnceAndEscapeOnTheNextTakesItBack)
{
    const size_t distancesBefore = Distances();
    const wxImage plain = CaptureWindow(view->GetCanvas());

    ConstrainDistance(a, b);
    tqDrawView::EditMode* editor = Editor();
    ASSERT_NE(editor, nullptr) << "the editor opens over the new value at once";
    EXPECT_EQ(frame->acceleratorIndex, 1) << "the editor's keys are the frame's while it is open";
    const wxRect box = editor->GetEditRect();
    Key('3');
    Key(WXK_RETURN);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(frame->acceleratorIndex, 0);
    EXPECT_NEAR(Length(a, b), 3.0, 1e-9);
    EXPECT_EQ(Distances(), distancesBefore + 1);
    EXPECT_EQ(NewEntries(), std::vector<wxString>{"Add Distance Constraint"});
    EXPECT_TRUE(UndoLabel().Contains("Add Distance Constraint")) << UndoLabel();
    // The constraint moved a point, and the label with it, along the side:
    // the rows of the box are where the value is now drawn.
    const wxRect rows(0, box.y, plain.GetWidth(), box.height);
    EXPECT_GT(InkIn(CaptureWindow(view->GetCanvas()), rows), InkIn(plain, rows)) << "the value is drawn in its box";

    // As if just saved: giving the next value up leaves the figure clean.
    document->Modify(false);
    const double sideBefore = Length(b, c);
    ConstrainDistance(b, c);
    ASSERT_NE(Editor(), nullptr);
    Key('5');
    Key(WXK_ESCAPE);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(frame->acceleratorIndex, 0);
    EXPECT_EQ(Distances(), distancesBefore + 1) << "the second constraint is gone";
    EXPECT_FALSE(document->IsModified());
    EXPECT_NEAR(Length(b, c), sideBefore, 1e-9);
    EXPECT_NEAR(Length(a, b), 3.0, 1e-9);
    EXPECT_EQ(NewEntries(), std::vector<wxString>{"Add Distance Constraint"});
}
