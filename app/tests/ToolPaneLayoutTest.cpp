// The tool panes as a user meets them on a screen of 1280 by 1024: every
// button of every shown pane inside its pane and painted there, the panes'
// heights following their rows at the column's width, after the dock's sash
// is dragged, after a floating pane is resized, after the built-in layouts
// and after a restored layout.

#include "app/frame/tqLayoutStore.h"
#include "app/tests/FrameFixture.h"
#include "document/images/wxImageEx.h"
#include "widgets/ProgramFolder.h"
#include "widgets/awxButton.h"
#include "widgets/tests/ModalStep.h"
#include "widgets/tests/SimulatedPointer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <wx/aui/dockart.h>
#include <wx/aui/floatpane.h>
#include <wx/choicdlg.h>
#include <wx/settings.h>
#include <wx/xml/xml.h>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/WindowTestSupport.h"

namespace
{
struct ButtonPane
{
    const char* name;
    const char* resource;
    const char* file;
};

const ButtonPane buttonPanes[] = {
    {"Draw", "wxID_PANEL_DRAWING_AUI", "tq_panel_drawing.xrc"},
    {"Constrain (Input)", "wxID_PANEL_CONSTRAINTS_AUI", "tq_panel_constraints.xrc"},
    {"Annotate", "wxID_PANEL_ANNOTATIONS_AUI", "tq_panel_annotations.xrc"},
    {"Construct", "wxID_PANEL_CONSTRUCTIONS_AUI", "tq_panel_constructions.xrc"},
    {"Calculate (Output)", "wxID_PANEL_CALCULATIONS_AUI", "tq_panel_calculations.xrc"},
    {"Symbols", "wxID_PANEL_SYMBOLS_AUI", "tq_panel_symbols.xrc"},
    {"Annotation Symbols", "wxID_PANEL_ANNOTATION_SYMBOLS_AUI", "tq_panel_annotation_symbols.xrc"},
};

// Each button's picture, by its id, from the panes' resources beside the
// program.
std::map<int, wxImage> ButtonPictures()
{
    std::map<int, wxImage> pictures;
    const wxString folder = GetProgramFolder() + "res/";
    for (const ButtonPane& pane : buttonPanes)
    {
        wxXmlDocument document;
        if (!document.Load(folder + pane.file))
            continue;
        std::function<void(const wxXmlNode*)> scan = [&](const wxXmlNode* node)
        {
            for (const wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext())
            {
                if (child->GetName() == "object" && child->GetAttribute("class") == "wxBitmapButton")
                    for (const wxXmlNode* field = child->GetChildren(); field != nullptr;
                         field = field->GetNext())
                        if (field->GetName() == "bitmap")
                            pictures[XRCID(child->GetAttribute("name"))] =
                                wxImage(folder + field->GetNodeContent(), wxBITMAP_TYPE_PNG);
                scan(child);
            }
        };
        scan(document.GetRoot());
    }
    return pictures;
}

// How far the capture at the place differs from the picture drawn there on
// the background: the mean of the colour differences.
double Difference(const wxImage& capture, const wxPoint& at, const wxImage& picture,
                  const wxColour& background)
{
    if (!wxRect(capture.GetSize()).Contains(wxRect(at, picture.GetSize())))
        return 255;
    long total = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
        {
            const int alpha = picture.HasAlpha() ? picture.GetAlpha(x, y) : 255;
            const auto over = [alpha](int colour, int behind)
            { return (colour * alpha + behind * (255 - alpha)) / 255; };
            total +=
                std::abs(capture.GetRed(at.x + x, at.y + y) - over(picture.GetRed(x, y), background.Red())) +
                std::abs(capture.GetGreen(at.x + x, at.y + y) -
                         over(picture.GetGreen(x, y), background.Green())) +
                std::abs(capture.GetBlue(at.x + x, at.y + y) -
                         over(picture.GetBlue(x, y), background.Blue()));
        }
    return static_cast<double>(total) / (3.0 * picture.GetWidth() * picture.GetHeight());
}

// Whether the capture of the screen shows the button's picture where the
// button draws it: centred on the button's face, greyed there while
// disabled, or one pixel down and right on the light face of its pressed
// frame.
bool ShowsPicture(const wxImage& screen, const wxRect& button, const wxImage& picture)
{
    wxImageEx grey(picture);
    grey.MakeDisabledImage();
    const wxPoint centred(button.x + (button.width - picture.GetWidth()) / 2,
                          button.y + (button.height - picture.GetHeight()) / 2);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return Difference(screen, centred, picture, face) < 4 || Difference(screen, centred, grey, face) < 4 ||
           Difference(screen, centred + wxPoint(1, 1), picture, wxColour(232, 232, 232)) < 4;
}

// The real frame filling a screen of 1280 by 1024.
class ToolPaneLayout : public Frame
{
protected:
    ToolPaneLayout() { frameSize = wxSize(1280, 1024); }

    void SetUp() override
    {
        Frame::SetUp();
        pictures = ButtonPictures();
        Settle([this] { return frame->IsShownOnScreen(); }, 100);
        Settle();
    }

    wxAuiManagerEx& Docking() { return frame->GetDockingManager(); }

    static std::vector<awxButton*> Buttons(wxWindow* panel)
    {
        std::vector<awxButton*> buttons;
        for (wxWindow* child : panel->GetChildren())
            if (auto* button = dynamic_cast<awxButton*>(child))
                buttons.push_back(button);
        return buttons;
    }

    // The distinct tops of the buttons' rows.
    static size_t Rows(wxWindow* panel)
    {
        std::set<int> tops;
        for (awxButton* button : Buttons(panel))
            tops.insert(button->GetPosition().y);
        return tops.size();
    }

    // The part of the panel's client area that shows: inside its parent's
    // client area (the frame, or the pane's floating frame) and the screen.
    static wxRect Visible(wxWindow* panel)
    {
        wxRect visible(panel->GetScreenPosition(), panel->GetClientSize());
        wxWindow* parent = panel->GetParent();
        visible.Intersect(wxRect(parent->ClientToScreen(wxPoint(0, 0)), parent->GetClientSize()));
        visible.Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
        return visible;
    }

    // Every button of the shown pane lies inside what shows of its pane and
    // is painted there; the pane is no higher than its rows with their
    // margins.
    void ExpectShowsEveryButton(const ButtonPane& pane, const wxImage& screen)
    {
        SCOPED_TRACE(pane.name);
        const wxAuiPaneInfo& info = Docking().FindPane(pane.name);
        ASSERT_TRUE(info.IsOk());
        ASSERT_TRUE(info.IsShown());
        wxWindow* panel = info.window;
        const std::vector<awxButton*> buttons = Buttons(panel);
        ASSERT_FALSE(buttons.empty());
        const wxRect visible = Visible(panel);
        int top = panel->GetClientSize().y;
        int bottom = 0;
        for (awxButton* button : buttons)
        {
            const wxRect place = button->GetScreenRect();
            const wxString id = wxXmlResource::FindXRCIDById(button->GetId());
            EXPECT_TRUE(visible.Contains(place))
                << id << " at " << place.x << "," << place.y << " outside " << visible.x << "," << visible.y
                << " " << visible.width << "x" << visible.height;
            const auto picture = pictures.find(button->GetId());
            ASSERT_NE(picture, pictures.end()) << id;
            EXPECT_TRUE(ShowsPicture(screen, place, picture->second)) << id << " is not painted";
            top = std::min(top, button->GetPosition().y);
            bottom = std::max(bottom, button->GetRect().GetBottom() + 1);
        }
        EXPECT_LE(panel->GetClientSize().y, bottom + top) << "room below the last row";
    }

    void ExpectShowsEveryButtonOfEveryShownPane()
    {
        Settle();
        frame->Update();
        Settle();
        const wxImage screen = CaptureRootWithXlib(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
        ASSERT_TRUE(screen.IsOk());
        for (const ButtonPane& pane : buttonPanes)
            if (Docking().FindPane(pane.name).IsShown())
                ExpectShowsEveryButton(pane, screen);
    }

    wxWindow* Panel(const char* name) { return Docking().FindPane(name).window; }

    // The layout chosen in the set command's real dialog.
    void ChooseLayout(const wxString& name)
    {
        ModalStep answer(
            [&](wxDialog* dialog)
            {
                auto* choice = dynamic_cast<wxSingleChoiceDialog*>(dialog);
                ASSERT_NE(choice, nullptr);
                wxArrayString names;
                tqLayoutStore().ListNames(names);
                ASSERT_NE(names.Index(name), wxNOT_FOUND) << name;
                choice->SetSelection(names.Index(name));
                PressButton(dialog, wxID_OK);
            });
        Command("VIEW_TOOL_CONFIG_SET");
        EXPECT_EQ(answer.shown, 1);
    }

    // The menu command as the menu sends it: the simulator cannot open the
    // frame's menus under the virtual display, so the event is processed.
    void Command(const char* name)
    {
        wxCommandEvent command(wxEVT_MENU, XRCID(name));
        command.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(command);
    }

    // Drags with the real pointer, the left button held, from one screen
    // point to the other.
    static void Drag(const wxPoint& from, const wxPoint& to)
    {
        wxUIActionSimulator simulator;
        MovePointer(simulator, from);
        PressButton(simulator);
        for (int step = 1; step <= 5; ++step)
            MovePointer(simulator, from + (to - from) * step / 5);
        ReleaseButton(simulator);
    }

    std::map<int, wxImage> pictures;
};

TEST_F(ToolPaneLayout, TheInitialLayoutShowsEveryButtonOfEveryShownPane)
{
    ASSERT_EQ(frame->GetScreenRect(), wxRect(0, 0, 1280, 1024))
        << "the test needs the frame on the whole screen";
    for (const char* name :
         {"Draw", "Constrain (Input)", "Construct", "Calculate (Output)", "Symbols", "Variables"})
        EXPECT_TRUE(Docking().FindPane(name).IsShown()) << name;
    ExpectShowsEveryButtonOfEveryShownPane();
    // One column with the Variables pane below the others, whole in the
    // frame; the Symbols pane in a column of its own beside it; the
    // figures' notebook taking most of the width.
    const wxRect variables = Panel("Variables")->GetScreenRect();
    for (const char* name : {"Draw", "Constrain (Input)", "Construct", "Calculate (Output)"})
    {
        const wxRect pane = Panel(name)->GetScreenRect();
        EXPECT_EQ(pane.x, variables.x) << name;
        EXPECT_LT(pane.GetBottom(), variables.y) << name;
    }
    EXPECT_LT(Panel("Symbols")->GetScreenRect().GetRight(), variables.x);
    EXPECT_TRUE(Visible(Panel("Variables")).Contains(variables));
    EXPECT_GT(variables.height, 300);
    EXPECT_GT(frame->GetNotebook()->GetSize().x, frame->GetClientSize().x / 2);
}

// The dock's sash dragged to the right with the real pointer narrows the
// column: the panes' buttons wrap into more rows, every one still shows,
// and the panes grow to hold their rows.
TEST_F(ToolPaneLayout, DraggingTheDocksSashNarrowsThePanesAndTheirRowsWrap)
{
    wxWindow* draw = Panel("Draw");
    const int width = draw->GetSize().x;
    const size_t rows = Rows(draw);
    wxAuiDockArt* art = Docking().GetArtProvider();
    const int sash = art->GetMetric(wxAUI_DOCKART_SASH_SIZE);
    const int border = art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    const wxPoint grip(draw->GetScreenPosition().x - border - sash / 2,
                       Panel("Variables")->GetScreenRect().GetBottom() - 20);
    Drag(grip, grip + wxPoint(90, 0));
    Settle([&] { return draw->GetSize().x < width; }, 100);
    EXPECT_LE(draw->GetSize().x, width - 80);
    EXPECT_GT(Rows(draw), rows);
    ExpectShowsEveryButtonOfEveryShownPane();
}

// A floating pane resized narrower, as the window manager resizes it: its
// buttons wrap into more rows and its frame grows to hold them. There is no
// window manager on the virtual display, so the frame is resized by the
// program.
TEST_F(ToolPaneLayout, AFloatingPaneResizedNarrowerWrapsItsRows)
{
    wxAuiPaneInfo& info = Docking().FindPane("Calculate (Output)");
    info.Float().FloatingPosition(100, 100);
    Docking().UpdateAndRescue();
    Settle();
    auto* floating = wxDynamicCast(info.frame, wxAuiFloatingFrame);
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floating->HasFlag(wxRESIZE_BORDER));
    wxWindow* calculate = info.window;
    const size_t rows = Rows(calculate);
    floating->SetClientSize(calculate->GetSize().x / 2, floating->GetClientSize().y);
    Settle();
    Settle([&] { return Rows(calculate) > rows; }, 100);
    EXPECT_GT(Rows(calculate), rows);
    ExpectShowsEveryButtonOfEveryShownPane();
}

struct LayoutCase
{
    const char* name;
    const char* shown; // a pane the layout shows that the initial one hides
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c)
{
    return out << c.name;
}

class ToolPaneBuiltInLayout : public ToolPaneLayout, public testing::WithParamInterface<LayoutCase>
{
};

// The built-in layouts' texts carry the heights of older, narrower panes;
// applied, every pane takes the height its rows need at its width.
TEST_P(ToolPaneBuiltInLayout, ShowsEveryButtonOfEveryShownPane)
{
    const LayoutCase& c = GetParam();
    ChooseLayout(c.name);
    if (c.shown != nullptr)
    {
        EXPECT_TRUE(Docking().FindPane(c.shown).IsShown());
    }
    ExpectShowsEveryButtonOfEveryShownPane();
    Command("VIEW_TOOL_CONFIG_DEFAULT");
    ExpectShowsEveryButtonOfEveryShownPane();
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolPaneBuiltInLayout,
                         testing::Values(LayoutCase{"Dynamic Geometry", nullptr},
                                         LayoutCase{"Geometry Publishing", "Annotation Symbols"}));

// The layout left at the last exit, with the fixed heights of a built-in
// one, restored at start-up.
TEST_F(ToolPaneLayout, ARestoredLayoutShowsEveryButtonOfEveryShownPane)
{
    tqLayoutStore().SaveCurrent(tqLayoutStore::GeometryPublishingLayout());
    frame->RestoreLayout();
    EXPECT_TRUE(Docking().FindPane("Annotate").IsShown());
    ExpectShowsEveryButtonOfEveryShownPane();
}

// A layout saved after the column was narrowed comes back narrow, its rows
// wrapped as before.
TEST_F(ToolPaneLayout, ALayoutSavedNarrowComesBackWithItsRows)
{
    wxWindow* draw = Panel("Draw");
    const int width = draw->GetSize().x;
    wxAuiDockArt* art = Docking().GetArtProvider();
    const wxPoint grip(draw->GetScreenPosition().x - art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE) -
                           art->GetMetric(wxAUI_DOCKART_SASH_SIZE) / 2,
                       Panel("Variables")->GetScreenRect().GetBottom() - 20);
    Drag(grip, grip + wxPoint(90, 0));
    Settle([&] { return draw->GetSize().x < width; }, 100);
    const size_t rows = Rows(draw);
    const wxString narrow = Docking().SavePerspective();
    Command("VIEW_TOOL_CONFIG_DEFAULT");
    Settle();
    EXPECT_LT(Rows(draw), rows);
    tqLayoutStore().SaveCurrent(narrow);
    frame->RestoreLayout();
    Settle();
    EXPECT_EQ(Rows(draw), rows);
    ExpectShowsEveryButtonOfEveryShownPane();
}
} // namespace
