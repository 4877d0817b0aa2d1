// The program's status bar draws only the fields that a paint reaches: after
// every change of a text and every exposure, it must show what the
// toolkit's own bar, which draws all of them, shows for the same texts.

#include <gtest/gtest.h>

#include "algebra/tests/CaseName.h"
#include "widgets/tqStatusBar.h"
#include "widgets/tests/WindowTestSupport.h"

#include <wx/frame.h>

#include <string>
#include <vector>

namespace
{
enum class Act
{
    // The field takes the text through the toolkit's setter, which
    // repaints the field's rectangle.
    Text,
    // The rectangle from the middle of the field to the middle of the next
    // one is exposed, as when a window that covered it goes.
    ExposeAcross,
    // The column of pixels just right of the field is exposed, or the row
    // just under it: the field's borders lie there.
    ExposeRightBorder,
    ExposeBottomBorder,
    // The frame grows by the step's pixels across, which moves the fields.
    Grow
};

struct BarStep
{
    Act act;
    int field;
    const char* text = "";
    int pixels = 0;
};

struct BarCase
{
    const char* what;
    long style;
    std::vector<int> widths;
    // The fields' styles; the toolkit's normal one where empty.
    std::vector<int> styles;
    std::vector<BarStep> steps;
};

void PrintTo(const BarCase& c, std::ostream* out)
{
    *out << c.what;
}

// A frame whose bar is the program's or the toolkit's.
class BarFrame : public wxFrame
{
public:
    BarFrame(bool own, const wxPoint& at) : wxFrame(nullptr, wxID_ANY, "bar", at, wxSize(620, 140)), own(own) {}

    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override
    {
        if (own)
            return tqStatusBar::Make(this, number, style, id, name);
        auto* bar = new wxStatusBar(this, id, style, name);
        bar->SetFieldsCount(number);
        // As the program's bar keeps them.
        bar->SetFont(bar->GetFont());
        bar->SetForegroundColour(bar->GetForegroundColour());
        bar->SetBackgroundColour(bar->GetBackgroundColour());
        return bar;
    }

private:
    bool own;
};

class StatusBarPaint : public testing::TestWithParam<BarCase>
{
protected:
    void SetUp() override
    {
        for (int index = 0; index < 2; ++index)
        {
            frames[index] = new BarFrame(index == 0, wxPoint(40, 60 + 260 * index));
            const BarCase& c = GetParam();
            bars[index] = frames[index]->CreateStatusBar(static_cast<int>(c.widths.size()), c.style);
            bars[index]->SetStatusWidths(static_cast<int>(c.widths.size()), c.widths.data());
            if (!c.styles.empty())
                bars[index]->SetStatusStyles(static_cast<int>(c.styles.size()), c.styles.data());
            frames[index]->Show();
        }
        Settle([this] { return bars[0]->IsShownOnScreen() && bars[1]->IsShownOnScreen(); }, 200);
    }

    void TearDown() override
    {
        for (wxFrame* frame : frames)
            frame->Destroy();
        Settle();
    }

    void Perform(wxStatusBar* bar, wxFrame* frame, const BarStep& step)
    {
        if (step.act == Act::Grow)
        {
            frame->SetSize(frame->GetSize() + wxSize(step.pixels, 0));
            return;
        }
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(step.field, field));
        switch (step.act)
        {
        case Act::Text: bar->SetStatusText(step.text, step.field); break;
        case Act::ExposeAcross:
        {
            wxRect next;
            ASSERT_TRUE(bar->GetFieldRect(step.field + 1, next));
            const int left = field.x + field.width / 2;
            bar->RefreshRect(wxRect(left, 0, next.x + next.width / 2 - left, bar->GetClientSize().y));
            break;
        }
        case Act::ExposeRightBorder: bar->RefreshRect(wxRect(field.GetRight() + 1, field.y, 1, field.height + 1)); break;
        case Act::ExposeBottomBorder: bar->RefreshRect(wxRect(field.x, field.GetBottom() + 1, field.width + 1, 1)); break;
        case Act::Grow: break;
        }
    }

    static long Differing(const wxImage& a, const wxImage& b)
    {
        long differing = 0;
        for (int y = 0; y < a.GetHeight(); ++y)
            for (int x = 0; x < a.GetWidth(); ++x)
                if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                    a.GetBlue(x, y) != b.GetBlue(x, y))
                    ++differing;
        return differing;
    }

    BarFrame* frames[2] = {};
    wxStatusBar* bars[2] = {};
};

TEST_P(StatusBarPaint, ShowsWhatTheToolkitsBarShows)
{
    int number = 0;
    for (const BarStep& step : GetParam().steps)
    {
        for (int index = 0; index < 2; ++index)
        {
            Perform(bars[index], frames[index], step);
            if (HasFatalFailure())
                return;
        }
        const wxImage own = CaptureWindow(bars[0]);
        const wxImage toolkit = CaptureWindow(bars[1]);
        ASSERT_TRUE(own.IsOk());
        ASSERT_EQ(own.GetSize(), toolkit.GetSize());
        EXPECT_EQ(Differing(own, toolkit), 0) << "after step " << number;
        ++number;
    }
}

constexpr long ProgramStyle = wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE;

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusBarPaint,
    testing::Values(
        BarCase{"the pointer read out at every move",
                ProgramStyle,
                {-1, -1, 150},
                {},
                {{Act::Text, 1, "Drawing Segments"},
                 {Act::Text, 2, "(1.25,-3.5)"},
                 {Act::Text, 2, "(1.5,-3.75)"},
                 {Act::Text, 2, "(100.125,-30.0625)"},
                 {Act::Text, 2, "(1,2)"},
                 {Act::Text, 1, ""},
                 {Act::Text, 2, ""}}},
        BarCase{"exposures across fields and of their borders",
                ProgramStyle,
                {-1, -1, 150, 110, 250},
                {wxSB_SUNKEN, wxSB_RAISED, wxSB_SUNKEN, wxSB_NORMAL, wxSB_SUNKEN},
                {{Act::Text, 0, "Ready"},
                 {Act::Text, 1, "Drawing Points"},
                 {Act::Text, 2, "(3,4)"},
                 {Act::Text, 4, "a text far longer than the last field of the bar can hold"},
                 {Act::ExposeAcross, 0},
                 {Act::ExposeAcross, 1},
                 {Act::ExposeAcross, 3},
                 {Act::ExposeRightBorder, 0},
                 {Act::ExposeBottomBorder, 1},
                 {Act::ExposeRightBorder, 2},
                 {Act::ExposeBottomBorder, 4},
                 {Act::Text, 2, "(-3,-4)"}}},
        BarCase{"texts cut short at the field's end, as the toolkit's bar makes them",
                wxSTB_DEFAULT_STYLE,
                {-1, 90, 90},
                {},
                {{Act::Text, 1, "a text that the narrow field cannot hold"},
                 {Act::Text, 2, "(12345.678,-98765.4321)"},
                 {Act::Text, 2, "(1,1)"},
                 {Act::ExposeAcross, 1},
                 {Act::Text, 1, "short"}}},
        BarCase{"the fields move as the frame grows and shrinks",
                ProgramStyle,
                {-1, -1, 150},
                {wxSB_SUNKEN, wxSB_SUNKEN, wxSB_SUNKEN},
                {{Act::Text, 0, "Ready"},
                 {Act::Text, 2, "(7,8)"},
                 {Act::Grow, 0, "", 160},
                 {Act::Text, 2, "(7.5,8.5)"},
                 {Act::Grow, 0, "", -240},
                 {Act::Text, 1, "Drawing Circles"},
                 {Act::ExposeAcross, 0}}}),
    DescribedCaseName());
} // namespace
