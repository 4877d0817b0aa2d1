#include "app/panels/tqToolPanelButtonXmlHandler.h"
#include "app/panels/tqToolPanelDrawing.h"
#include "app/tests/FrameFixture.h"
#include "document/images/wxImageEx.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqDrawView.h"
#include "widgets/ProgramFolder.h"
#include "widgets/awxButton.h"
#include "widgets/wxBitmapButtonEx.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/WindowTestSupport.h"
#include "app/tests/PaneDrawingFrame.h"

namespace
{
// A panel resource with one "wxBitmapButton" node per id, loaded into a
// frame by the program's loader with only the named handler of the tool
// panels enabled, as the main frame loads its panes.
class ButtonHandler : public testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        delete wxXmlResourceEx::Set(nullptr);
        resources = wxXmlResourceEx::Get();
        resources->InitAllHandlers();
        resources->AddHandler(new tqToolPanelButtonXmlHandler, "BITMAP_BUTTON_EX_HANDLER");
        window = new wxFrame(nullptr, wxID_ANY, "buttons", wxPoint(20, 20), wxSize(300, 200));
    }
    void TearDown() override
    {
        window->Destroy();
        Settle();
        delete wxXmlResourceEx::Set(nullptr);
    }

    static wxString Image(const char* name) { return GetProgramFolder() + "res/" + name; }

    wxPanel* Load(const wxString& buttons)
    {
        const wxString text = "<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\">"
                              "<object class=\"wxPanel\" name=\"TEST_PANEL\">" +
                              buttons + "</object></resource>";
        wxStringInputStream stream(text);
        auto* document = new wxXmlDocument(stream);
        EXPECT_TRUE(document->IsOk());
        resources->LoadDocument(document, "panel" + std::to_string(++loaded));
        resources->DisableAllHandlers();
        resources->EnableHandler("BITMAP_BUTTON_EX_HANDLER");
        return resources->LoadPanel(window, "TEST_PANEL");
    }

    static wxString Button(const char* id, const char* image = "TB_point.png", const char* extra = "")
    {
        return wxString::Format("<object class=\"wxBitmapButton\" name=\"%s\"><bitmap>%s</bitmap>%s</object>", id,
                                Image(image), extra);
    }

    // The windows need the program's application object.
    tqApp app;
    wxXmlResourceEx* resources = nullptr;
    wxFrame* window = nullptr;
    int loaded = 0;
};

struct KindCase
{
    const char* id;
    const char* kind; // "radio", "toggle" or "owner"
};

std::ostream& operator<<(std::ostream& out, const KindCase& c)
{
    return out << c.id;
}

class ButtonKind : public ButtonHandler, public testing::WithParamInterface<KindCase>
{
};

TEST_P(ButtonKind, FollowsTheIdsSet)
{
    const KindCase& c = GetParam();
    wxPanel* panel = Load(Button(c.id));
    ASSERT_NE(panel, nullptr);
    wxWindow* button = panel->FindWindow(XRCID(c.id));
    ASSERT_NE(button, nullptr);
    const std::string kind = c.kind;
    EXPECT_EQ(dynamic_cast<awxRadioButton*>(button) != nullptr, kind == "radio");
    EXPECT_EQ(dynamic_cast<wxBitmapButtonEx*>(button) != nullptr, kind == "toggle");
    EXPECT_EQ(dynamic_cast<awxButton*>(button) != nullptr, kind != "toggle");
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonKind,
                         testing::Values(KindCase{"DRAW_POINT_MODE", "radio"}, KindCase{"EDIT_SELECT_MODE", "radio"},
                                         KindCase{"DRAW_EXPRESSION_ANNOTATION_MODE", "radio"},
                                         KindCase{"wxID_PVD_PLAY", "toggle"}, KindCase{"wxID_PVD_LOCKED", "toggle"},
                                         KindCase{"wxID_BUTTON_CLOSE", "toggle"},
                                         KindCase{"SOME_OTHER_BUTTON", "owner"}));

TEST_F(ButtonHandler, WithTheNamedHandlersOffTheToolkitMakesAPlainBitmapButton)
{
    wxPanel* panel = Load(Button("DRAW_POINT_MODE"));
    ASSERT_NE(panel, nullptr);
    delete panel;
    resources->DisableAllHandlers();
    wxPanel* plain = resources->LoadPanel(window, "TEST_PANEL");
    ASSERT_NE(plain, nullptr);
    wxWindow* button = plain->FindWindow(XRCID("DRAW_POINT_MODE"));
    ASSERT_NE(button, nullptr);
    EXPECT_NE(dynamic_cast<wxBitmapButton*>(button), nullptr);
    EXPECT_EQ(dynamic_cast<wxBitmapButtonEx*>(button), nullptr);
    EXPECT_EQ(dynamic_cast<awxButton*>(button), nullptr);
}

// A button without a disabled image shows the grey copy of its normal one
// while disabled; its size is the image's with a border of two.
TEST_F(ButtonHandler, AButtonWithoutADisabledImageGreysItsNormalOne)
{
    wxPanel* panel = Load(Button("SOME_OTHER_BUTTON", "TB_stop.png"));
    ASSERT_NE(panel, nullptr);
    auto* button = dynamic_cast<awxButton*>(panel->FindWindow(XRCID("SOME_OTHER_BUTTON")));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetSize(), wxSize(28, 28));
    window->Show();
    button->Disable();
    const wxImage shot = CaptureWindow(button);
    wxImageEx grey(wxImage(Image("TB_stop.png"), wxBITMAP_TYPE_PNG));
    const wxColour normal(grey.GetRed(12, 12), grey.GetGreen(12, 12), grey.GetBlue(12, 12));
    grey.MakeDisabledImage();
    const wxColour expected(grey.GetRed(12, 12), grey.GetGreen(12, 12), grey.GetBlue(12, 12));
    ASSERT_NE(expected, normal);
    EXPECT_EQ(wxColour(shot.GetRed(14, 14), shot.GetGreen(14, 14), shot.GetBlue(14, 14)), expected);
}

// The Draw and Annotate panes of the real frame, told of the view's tools
// as the view tells the frame.
class ToolPanels : public Frame
{
protected:
    awxButton* DrawButton(const char* id)
    {
        return dynamic_cast<awxButton*>(wxWindow::FindWindowById(XRCID(id), Pane("wxID_PANEL_DRAWING_AUI")));
    }
    wxWindow* Pane(const char* name) { return frame->GetDockingManager().FindPaneById(XRCID(name)).window; }

    // The ids of the pressed buttons of the pane.
    std::vector<wxString> Pressed(const char* pane)
    {
        std::vector<wxString> pressed;
        std::function<void(wxWindow*)> scan = [&](wxWindow* parent)
        {
            for (wxWindow* child : parent->GetChildren())
            {
                if (auto* button = dynamic_cast<awxButton*>(child); button != nullptr && button->IsPressed())
                    pressed.push_back(wxXmlResource::FindXRCIDById(button->GetId()));
                scan(child);
            }
        };
        scan(Pane(pane));
        return pressed;
    }

    // What the view sends when a tool becomes current (kind 1) or is
    // released (kind 0).
    void Notice(int code, int kind)
    {
        tqViewHost::Get()->NotifyToolPanel("wxID_PANEL_DRAWING_AUI", code, kind);
        tqViewHost::Get()->NotifyToolPanel("wxID_PANEL_ANNOTATIONS_AUI", code, kind);
    }

    using Ids = std::vector<wxString>;
};

TEST_F(ToolPanels, AtStartTheSelectionToolIsPressedAndNoAnnotation)
{
    EXPECT_NE(dynamic_cast<tqToolPanelDrawing*>(Pane("wxID_PANEL_DRAWING_AUI")), nullptr);
    EXPECT_NE(dynamic_cast<tqToolPanelAnnotation*>(Pane("wxID_PANEL_ANNOTATIONS_AUI")), nullptr);
    EXPECT_EQ(Pressed("wxID_PANEL_DRAWING_AUI"), Ids{"EDIT_SELECT_MODE"});
    EXPECT_EQ(Pressed("wxID_PANEL_ANNOTATIONS_AUI"), Ids{});
}

struct NoticeCase
{
    int code;
    int kind;
    const char* draw;     // null: nothing pressed
    const char* annotate; // null: nothing pressed
};

std::ostream& operator<<(std::ostream& out, const NoticeCase& c)
{
    return out << "notice " << c.code << " of kind " << c.kind;
}

class ToolNotice : public ToolPanels, public testing::WithParamInterface<NoticeCase>
{
};

TEST_P(ToolNotice, PressesTheButtonOfTheTool)
{
    const NoticeCase& c = GetParam();
    Notice(1, ModeKind::DrawPoint);
    Notice(c.code, c.kind);
    EXPECT_EQ(Pressed("wxID_PANEL_DRAWING_AUI"), c.draw ? Ids{c.draw} : Ids{});
    EXPECT_EQ(Pressed("wxID_PANEL_ANNOTATIONS_AUI"), c.annotate ? Ids{c.annotate} : Ids{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolNotice,
    testing::Values(NoticeCase{1, ModeKind::DrawEllipse, "DRAW_ELLIPSE_MODE", nullptr},
                    NoticeCase{1, ModeKind::DrawHyperbola, "DRAW_HYPERBOLA_MODE", nullptr},
                    NoticeCase{1, ModeKind::Select, "EDIT_SELECT_MODE", nullptr},
                    NoticeCase{1, ModeKind::DrawNgon, "DRAW_NGON_MODE", nullptr},
                    NoticeCase{1, ModeKind::Drag, nullptr, nullptr},
                    NoticeCase{1, ModeKind::Rotation, nullptr, nullptr},
                    NoticeCase{1, ModeKind::Translation, nullptr, nullptr},
                    NoticeCase{1, ModeKind::ExpressionAnnotation, nullptr, "DRAW_EXPRESSION_ANNOTATION_MODE"},
                    NoticeCase{0, 0, nullptr, nullptr},
                    NoticeCase{2, ModeKind::DrawCircle, "DRAW_POINT_MODE", nullptr},
                    NoticeCase{3, 0, "DRAW_POINT_MODE", nullptr}));

TEST_F(ToolPanels, AToolWhoseButtonIsMissingLeavesThePreviousPressed)
{
    Notice(1, ModeKind::DrawCircle);
    DrawButton("DRAW_ELLIPSE_MODE")->Destroy();
    // Rebuilt without the ellipse's button, as a resource without it.
    auto* panel = dynamic_cast<tqToolPanelDrawing*>(Pane("wxID_PANEL_DRAWING_AUI"));
    panel->BuildControls();
    Notice(1, ModeKind::DrawCircle);
    Notice(1, ModeKind::DrawEllipse);
    EXPECT_EQ(Pressed("wxID_PANEL_DRAWING_AUI"), Ids{"DRAW_CIRCLE_MODE"});
}
// A click on the circle button presses it and sends its command up to the
// frame, which hands the tool commands on to the view.
TEST_F(ToolPanels, ClickingTheCircleButtonPressesItAndSendsItsCommand)
{
    frame->SetSize(1000, 900);
    awxButton* circle = DrawButton("DRAW_CIRCLE_MODE");
    ASSERT_NE(circle, nullptr);
    int sent = 0;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++sent; }, XRCID("DRAW_CIRCLE_MODE"));
    Settle();
    const wxImage before = CaptureWindow(circle);
    ClickInMiddle(circle);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(Pressed("wxID_PANEL_DRAWING_AUI"), Ids{"DRAW_CIRCLE_MODE"});
    const wxImage after = CaptureWindow(circle);
    ASSERT_EQ(after.GetSize(), before.GetSize());
    int differing = 0;
    for (int y = 0; y < after.GetHeight(); ++y)
        for (int x = 0; x < after.GetWidth(); ++x)
            differing += after.GetRed(x, y) != before.GetRed(x, y) || after.GetBlue(x, y) != before.GetBlue(x, y);
    EXPECT_GT(differing, 20);
}

// A drawing in the real frame: the current tool's Draw button, clicked again
// with the real pointer, brings back the selection tool, as choosing the
// tool's menu item again does.
using DrawToolAgain = PaneDrawingFrame;

// Whether the button shows the sunken frame of its pressed look: grey along
// its top edge.
bool LooksPressed(awxButton* button)
{
    const wxImage shot = CaptureWindow(button);
    return shot.IsOk() && wxColour(shot.GetRed(5, 0), shot.GetGreen(5, 0), shot.GetBlue(5, 0)) == wxColour(128, 128, 128);
}

TEST_F(DrawToolAgain, ClickingTheCurrentToolsButtonAgainGoesBackToTheSelectionTool)
{
    awxButton* point = Button("wxID_PANEL_DRAWING_AUI", "DRAW_POINT_MODE");
    awxButton* select = Button("wxID_PANEL_DRAWING_AUI", "EDIT_SELECT_MODE");
    ASSERT_TRUE(point != nullptr && select != nullptr);
    Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POINT_MODE");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
    EXPECT_TRUE(point->IsPressed());
    EXPECT_TRUE(LooksPressed(point));
    EXPECT_FALSE(LooksPressed(select));

    const std::vector<wxString> steps = Steps();
    Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POINT_MODE");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_TRUE(select->IsPressed());
    EXPECT_FALSE(point->IsPressed());
    EXPECT_TRUE(LooksPressed(select));
    EXPECT_FALSE(LooksPressed(point));
    // The click on the pane draws nothing.
    EXPECT_EQ(Steps(), steps);
}
} // namespace
