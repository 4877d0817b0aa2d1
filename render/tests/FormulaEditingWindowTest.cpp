// In-place formula editing through a real window: a test-only canvas owns an
// edit session typeset on its paint context and maps keys and mouse events
// to the session's commands, and the input comes from the toolkit's input
// simulator (XTest) as a user's would.

#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUICompositeObjects.h"
#include "render/formula/bzMath2D.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RenderTestCanvas.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
// The canvas: printable characters insert text, arrows move the cursor,
// Shift+arrows extend the selection, Backspace and Delete delete, a click
// sets the cursor and a drag selects. It repaints after every command, as
// the edit modes do; the paint leaves its picture in a bitmap the test reads.
class EditCanvas : public wxWindow
{
public:
    static constexpr int left = 20;
    static constexpr int top = 30;

    explicit EditCanvas(wxWindow* parent)
        : wxWindow(parent, wxID_ANY, wxPoint(0, 0), wxSize(400, 120), wxWANTS_CHARS),
          session(NewEmptyMUIString()), picture(400, 120, 24)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &EditCanvas::OnPaint, this);
        Bind(wxEVT_KEY_DOWN, &EditCanvas::OnKeyDown, this);
        Bind(wxEVT_CHAR, &EditCanvas::OnChar, this);
        // A second click soon after the first arrives as a double click.
        Bind(wxEVT_LEFT_DOWN, &EditCanvas::OnLeftDown, this);
        Bind(wxEVT_LEFT_DCLICK, &EditCanvas::OnLeftDown, this);
        Bind(wxEVT_MOTION, &EditCanvas::OnMotion, this);
    }

    // Runs a command with the canvas's formula device current, so that hit
    // tests and carets measure the text as it is drawn; then repaints.
    void Command(const std::function<void()>& command)
    {
        wxClientDC client(this);
        bzDC dc(&client);
        bzMath2D display(&dc, FormulaAttributes());
        const MathDisplayScope scope(&display);
        command();
    }

    MathEditSession session;
    wxBitmap picture;
    int paints = 0;

private:
    void OnPaint(wxPaintEvent&)
    {
        wxBufferedPaintDC paint(this, picture);
        paint.SetBackground(*wxWHITE_BRUSH);
        paint.Clear();
        bzDC dc(&paint);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetTextForeground(*wxBLACK);
        bzMath2D display(&dc, FormulaAttributes());
        const MathDisplayScope scope(&display);
        session.Layout(left, top);
        session.Draw(left, top);
        ++paints;
    }

    void OnKeyDown(wxKeyEvent& event)
    {
        const int direction = event.GetKeyCode() == WXK_UP     ? MUIUp
                              : event.GetKeyCode() == WXK_DOWN ? MUIDown
                              : event.GetKeyCode() == WXK_LEFT ? MUILeft
                                                               : MUIRight;
        switch (event.GetKeyCode())
        {
        case WXK_UP:
        case WXK_DOWN:
        case WXK_LEFT:
        case WXK_RIGHT:
            Command(
                [&]
                {
                    if (event.ShiftDown())
                        session.ExtendSelection(direction);
                    else
                        session.MoveCursor(direction);
                });
            break;
        case WXK_BACK:
            Command([this] { session.DeleteKey(MUILeft); });
            break;
        case WXK_DELETE:
            Command([this] { session.DeleteKey(MUIRight); });
            break;
        default:
            event.Skip();
            return;
        }
        Changed();
    }

    void OnChar(wxKeyEvent& event)
    {
        const wxChar c = event.GetUnicodeKey();
        if (c < 32 || c == 127 || event.GetKeyCode() == WXK_BACK || event.GetKeyCode() == WXK_DELETE)
        {
            event.Skip();
            return;
        }
        Command([&] { session.InsertText(std::wstring(1, c)); });
        Changed();
    }

    void OnLeftDown(wxMouseEvent& event)
    {
        SetFocus();
        Command([&] { session.SetCursorAtPoint(event.GetX(), event.GetY()); });
        Changed();
    }

    void OnMotion(wxMouseEvent& event)
    {
        if (!event.Dragging() || !event.LeftIsDown())
            return;
        Command([&] { session.SelectToPoint(event.GetX(), event.GetY()); });
        Changed();
    }

    void Changed()
    {
        Refresh();
        Update();
    }
};

class FormulaEditingWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // Away from the corner where other test programs sharing the display
        // open their windows, so that no other window takes the input.
        frame = new wxFrame(nullptr, wxID_ANY, "formula", wxPoint(760, 620), wxSize(420, 160));
        canvas = new EditCanvas(frame);
        frame->Show();
        frame->Raise();
        canvas->SetFocus();
        ASSERT_TRUE(Settle([this] { return canvas->paints > 0; })) << "the canvas was never painted";
    }
    void TearDown() override
    {
        frame->Destroy();
        // Deleted once the toolkit is idle.
        Settle([this] { return wxTopLevelWindows.Find(frame) == nullptr; });
    }

    // Lets the toolkit deliver events until the condition holds; false when
    // it still does not after a generous wait.
    static bool Settle(const std::function<bool()>& done, int rounds = 500)
    {
        for (int i = 0; i < rounds; ++i)
        {
            wxTheApp->Yield(true);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        wxTheApp->Yield(true);
        return done();
    }

    std::wstring Text() const { return LayoutOf(canvas->session.root).ToLinearText(); }

    // Moves the pointer and waits until the X server has it there.
    void MoveTo(int x, int y)
    {
        const wxPoint at = canvas->ClientToScreen(wxPoint(x, y));
        simulator.MouseMove(at);
        Settle([at] { return wxGetMouseState().GetPosition() == at; });
    }

    void ClickAt(int x, int y)
    {
        MoveTo(x, y);
        simulator.MouseClick();
    }

    // The caret's x at a position of the root text, as last laid out.
    int CaretAt(int position) const
    {
        int x = 0;
        int middle = 0;
        canvas->Command([&] { LayoutOf(canvas->session.root).CaretPosition(position, x, middle); });
        return x;
    }

    wxFrame* frame = nullptr;
    EditCanvas* canvas = nullptr;
    wxUIActionSimulator simulator;
};

TEST_F(FormulaEditingWindow, TypingMovingSelectingAndDeletingEditTheFormula)
{
    ClickAt(EditCanvas::left + 2, EditCanvas::top + 4);
    ASSERT_TRUE(Settle([this] { return canvas->session.caretShown; })) << "the click did not arrive";

    simulator.Text("1+2");
    ASSERT_TRUE(Settle([this] { return Text() == L"1+2"; }));
    simulator.Char(WXK_LEFT);
    simulator.Char(WXK_LEFT);
    simulator.Char('x');
    ASSERT_TRUE(Settle([this] { return Text() == L"1x+2"; }));
    EXPECT_EQ(canvas->session.cursor.position, 2);

    simulator.Char(WXK_RIGHT, wxMOD_SHIFT);
    simulator.Char(WXK_RIGHT, wxMOD_SHIFT);
    ASSERT_TRUE(
        Settle([this] { return canvas->session.hasSelection && canvas->session.selection.end == 4; }));
    EXPECT_EQ(canvas->session.selection.start, 2);
    simulator.Char(WXK_BACK);
    ASSERT_TRUE(Settle([this] { return Text() == L"1x"; }));
}

TEST_F(FormulaEditingWindow, AClickBetweenCharactersPutsTheCaretAtTheNearerPosition)
{
    ClickAt(EditCanvas::left + 2, EditCanvas::top + 4);
    ASSERT_TRUE(Settle([this] { return canvas->session.caretShown; }));
    simulator.Text("ab");
    ASSERT_TRUE(Settle([this] { return Text() == L"ab" && canvas->paints > 2; }));

    const int between = CaretAt(1);
    const int middle = EditCanvas::top + LayoutOf(canvas->session.root).box.height / 2;
    for (const int offset : {-1, 1})
    {
        const int before = canvas->paints;
        ClickAt(between + offset, middle);
        ASSERT_TRUE(Settle([&] { return canvas->paints > before && canvas->session.cursor.position == 1; }))
            << "offset " << offset << " at " << between + offset << " cursor "
            << canvas->session.cursor.position << " paints " << canvas->paints - before << " root x "
            << LayoutOf(canvas->session.root).box.absX;
        EXPECT_EQ(canvas->session.caretX, between);
    }

    const wxImage image = canvas->picture.ConvertToImage();
    for (int y = canvas->session.caretTop + 1; y < canvas->session.caretBottom; ++y)
        EXPECT_TRUE(RenderTestCanvas::InkNear(image, between, y)) << "caret row " << y;

    ClickAt(CaretAt(2) - 1, middle);
    ASSERT_TRUE(Settle([this] { return canvas->session.cursor.position == 2; }));
}

TEST_F(FormulaEditingWindow, ADragSelectsBetweenItsEnds)
{
    ClickAt(EditCanvas::left + 2, EditCanvas::top + 4);
    ASSERT_TRUE(Settle([this] { return canvas->session.caretShown; }));
    simulator.Text("abcd");
    ASSERT_TRUE(Settle([this] { return Text() == L"abcd"; }));
    const int middle = EditCanvas::top + LayoutOf(canvas->session.root).box.height / 2;

    MoveTo(CaretAt(1), middle);
    const int paints = canvas->paints;
    simulator.MouseDown();
    ASSERT_TRUE(Settle([&] { return canvas->paints > paints; })) << "the press did not arrive";
    MoveTo(CaretAt(3), middle);
    ASSERT_TRUE(Settle([this] { return canvas->session.hasSelection; })) << "the drag did not arrive";
    simulator.MouseUp();
    ASSERT_TRUE(Settle([this] { return canvas->session.hasSelection; }));
    EXPECT_EQ(canvas->session.selection.start, 1);
    EXPECT_EQ(canvas->session.selection.end, 3);
}
} // namespace
