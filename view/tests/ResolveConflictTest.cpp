// Resolving a conflicting constraint: two corners of a triangle are held 11
// apart, the third is 5 from the first, then its distance from the second
// is constrained to 5 too, which no position meets. Input comes
// from the simulated pointer on the canvas and on the dialog; the results
// are read from the document's items, its undo history, the dialog's
// controls and captures of the canvas.

#include "cmake/TestFolders.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "render/images/base/tqItemImage.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/modes/tqResolveConflictMode.h"
#include "view/modes/tqEditMode.h"
#include "view/modes/tqSelectMode.h"
#include "view/tests/DrawingToolFixture.h"
#include "view/tests/ValueBox.h"

#include <cmath>
#include <wx/button.h>
#include <wx/help.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

namespace
{
using ConflictMode = ResolveConstraintConflictMode;

// Records the topics asked for instead of showing a help book.
class RecordingHelp : public wxHelpControllerBase
{
public:
    bool LoadFile(const wxString&) override { return true; }
    bool DisplayContents() override { return true; }
    bool DisplaySection(int) override { return true; }
    bool DisplaySection(const wxString& section) override
    {
        sections.push_back(section);
        return true;
    }
    bool DisplayBlock(long) override { return true; }
    bool KeywordSearch(const wxString&, wxHelpSearchMode) override { return true; }
    bool Quit() override { return true; }
    std::vector<wxString> sections;
};

// The test's frame with a help controller.
class HelpHost : public tqViewHost
{
public:
    HelpHost(ViewTestHost& frame, wxHelpControllerBase& help) : frame(frame), help(help) {}
    wxWindow* GetFrameWindow() override { return frame.GetFrameWindow(); }
    wxWindow* GetNotebook() override { return frame.GetNotebook(); }
    wxSize GetNotebookClientSize() override { return frame.GetNotebookClientSize(); }
    bool AddPage(wxWindow* page, const wxString& title) override { return frame.AddPage(page, title); }
    bool RemovePage(wxWindow* page) override { return frame.RemovePage(page); }
    bool SelectPage(wxWindow* page) override { return frame.SelectPage(page); }
    bool SetPageTitle(wxWindow* page, const wxString& title) override { return frame.SetPageTitle(page, title); }
    void SetStatusField(int field, const wxString& text) override { frame.SetStatusField(field, text); }
    void NotifyToolPanel(const wxString& panel, int code, int kind) override { frame.NotifyToolPanel(panel, code, kind); }
    void SetConflictResolution(bool on) override { frame.SetConflictResolution(on); }
    void OnDocumentUpdateEvent(wxCommandEvent& event) override { frame.OnDocumentUpdateEvent(event); }
    bool HasMouseCapture() override { return frame.HasMouseCapture(); }
    wxHelpControllerBase* GetHelpController() override { return &help; }
    void PushEventHandler(wxEvtHandler* handler) override { frame.PushEventHandler(handler); }
    bool RemoveEventHandler(wxEvtHandler* handler) override { return frame.RemoveEventHandler(handler); }

private:
    ViewTestHost& frame;
    wxHelpControllerBase& help;
};

class ResolveConflict : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadResourcesOnce(TestFolders::AppResources, {"/tq_resolve_constraint_conflict_dialog.xrc",
                                                               "/tq_resolve_constraint_conflict_qual_dialog.xrc"}));
        InstallSelectTool();
        InstallResolveConflictMode();
        DrawingToolFixture::SetUp();
        tqViewHost::Install(&helpHost);
        view->InstallSelectMode();
        Settle();
    }
    void TearDown() override
    {
        tqViewHost::Install(&host);
        DrawingToolFixture::TearDown();
        ModeFactory::InstallToolMode(ModeKind::Select, nullptr);
        ModeFactory::InstallConflictMode(nullptr, nullptr);
    }

    void Select(const std::vector<tqItemPtr>& items)
    {
        Doc().DeselectAll();
        for (const tqItemPtr& item : items)
            item->SetSelected(true);
        Doc().SelectionChanged();
        Settle();
    }
    // The command on the selection, its value typed into the editor that
    // opens and entered.
    void Constrain(const char* command, const std::vector<tqItemPtr>& items, const std::string& value)
    {
        Select(items);
        Run(command);
        ASSERT_TRUE(dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get())) << command;
        view->GetCanvas()->SetFocus();
        view->PaintNow();
        Settle();
        static const std::string shifted = "()*^";
        for (const char key : value)
        {
            TypeKey(simulator, key, shifted.find(key) != std::string::npos ? wxMOD_SHIFT : wxMOD_NONE);
        }
        TypeKey(simulator, WXK_RETURN);
        view->PaintNow();
        Settle();
    }
    // Two points held 11 apart by their coordinates and a third point 5
    // from the first.
    void HeldTriangle()
    {
        a = PointAt({120, 200});
        b = PointAt({320, 200});
        c = PointAt({220, 100});
        ab = Doc().AddLineSegment(a, b).lock();
        ac = Doc().AddLineSegment(a, c).lock();
        bc = Doc().AddLineSegment(b, c).lock();
        Settle();
        Doc().AddCoordinateConstraint(a, tqValueObjectPtr(std::wstring(L"(0,0)"), 0));
        Doc().AddCoordinateConstraint(b, tqValueObjectPtr(std::wstring(L"(11,0)"), 0));
        Doc().AddDistanceConstraint(a, c, tqValueObjectPtr(std::wstring(L"5"), 0));
        Settle();
        bAt = PositionOf(b);
        cAt = PositionOf(c);
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    }
    // A triangle with a right angle at a, whose sides ab and ac have their
    // lengths and the angle between them constrained: its shape is fixed.
    // It lies left of where the dialog opens, over the frame's right part.
    void SideAngleSideTriangle()
    {
        a = PointAt({50, 330});
        b = PointAt({210, 330});
        c = PointAt({50, 180});
        ab = Doc().AddLineSegment(a, b).lock();
        ac = Doc().AddLineSegment(a, c).lock();
        bc = Doc().AddLineSegment(b, c).lock();
        Settle();
        // The lengths as drawn, rounded, so that the figure keeps its size.
        const auto length = [this](const tqItemPtr& p, const tqItemPtr& q) {
            return std::wstring(wxString::Format("%.0f", Distance(PositionOf(p), PositionOf(q))).wc_str());
        };
        Doc().AddDistanceConstraint(a, b, tqValueObjectPtr(length(a, b), 0));
        Doc().AddDistanceConstraint(a, c, tqValueObjectPtr(length(a, c), 0));
        Doc().AddAngleConstraint(bzAngleQuadrant(true, true), ab, ac, tqValueObjectPtr(std::wstring(L"pi/2"), 0));
        Settle();
        bAt = PositionOf(b);
        cAt = PositionOf(c);
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
        ASSERT_FALSE(Mode());
    }
    // The third side's distance, at a length the others do not allow:
    // typed into its value editor and entered.
    void AddConflict()
    {
        // A rolled-back step puts back copies of the items.
        Constrain("CONSTRAIN_DISTANCE", {PointNear(bAt), PointNear(cAt)}, "5");
    }
    tqItemPtr PointNear(const s_point& at)
    {
        tqItemPtr nearest;
        double best = 1e300;
        for (const auto& point : ItemsOf<tqPoint>())
            if (const double d = Distance(PositionOf(point), at); d < best)
            {
                best = d;
                nearest = point;
            }
        return nearest;
    }
    ConflictMode* Mode() { return dynamic_cast<ConflictMode*>(view->GetCurrentMode().get()); }
    RCCDialog* Dialog() { return Mode() ? Mode()->GetDialog() : nullptr; }
    tqItemPtr Added() { return Mode() ? Mode()->GetAddedConstraint().lock() : nullptr; }

    template <class Control>
    Control* Find(const char* name)
    {
        return Dialog() ? dynamic_cast<Control*>(Dialog()->FindWindow(XRCID(name))) : nullptr;
    }
    void UpdateDialog()
    {
        Dialog()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Settle();
    }
    bool Checked(const char* radio)
    {
        UpdateDialog();
        return Find<wxRadioButton>(radio)->GetValue();
    }
    bool Enabled(const char* name)
    {
        UpdateDialog();
        return Dialog()->FindWindow(XRCID(name))->IsEnabled();
    }
    wxString Label(const char* name) { return Find<wxStaticText>(name)->GetLabel(); }
    // A click on the dialog's control by the simulated pointer.
    void ClickControl(const char* name)
    {
        wxWindow* control = Dialog()->FindWindow(XRCID(name));
        ASSERT_TRUE(control);
        Dialog()->Raise();
        Settle();
        const wxRect box = control->GetScreenRect();
        MovePointer(simulator, wxPoint(box.x + std::min(8, box.width / 2), box.y + box.height / 2));
        Settle();
        ClickButton(simulator);
    }
    // The middle of the constraint's value box on the canvas.
    wxPoint ValueOf(const tqItemPtr& constraint)
    {
        view->PaintNow();
        Settle();
        return ValueBoxCentre(*view, constraint);
    }
    // The constraints other than the added one, in priority order.
    std::vector<tqItemPtr> OtherConstraints()
    {
        std::vector<tqItemPtr> found;
        for (const tqItemPtr& item : ItemsOf<tqItem>())
            if (item->GetConstraintKind() != 0 && item != Added())
                found.push_back(item);
        return found;
    }
    // What the figure is, item for item: the class and place of each.
    std::vector<std::pair<wxString, std::pair<double, double>>> Figure()
    {
        std::vector<std::pair<wxString, std::pair<double, double>>> figure;
        for (const tqItemPtr& item : ItemsOf<tqItem>())
        {
            const s_point at = item->Position();
            figure.push_back({item->GetTypeName(), {at.x.Value(), at.y.Value()}});
        }
        return figure;
    }
    // Whether the capture has a pixel of the colour within 12 pixels of the point.
    static bool ColourNear(const wxImage& image, const wxPoint& at, const wxColour& colour)
    {
        for (int y = at.y - 12; y <= at.y + 12; ++y)
            for (int x = at.x - 12; x <= at.x + 12; ++x)
                if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
                    std::abs(image.GetRed(x, y) - colour.Red()) < 24 &&
                    std::abs(image.GetGreen(x, y) - colour.Green()) < 24 &&
                    std::abs(image.GetBlue(x, y) - colour.Blue()) < 24)
                    return true;
        return false;
    }
    static bool ColourAnywhere(const wxImage& image, const wxColour& colour)
    {
        const wxPoint middle(image.GetWidth() / 2, image.GetHeight() / 2);
        for (int y = 0; y < image.GetHeight(); y += 4)
            for (int x = 0; x < image.GetWidth(); x += 4)
                if (ColourNear(image, wxPoint(x, y), colour))
                    return true;
        return false;
    }
    // The category's highlight as it shows over white paper: its line
    // colour at the category's transparency.
    static wxColour OnPaper(int category)
    {
        const tqDisplayProperties defaults;
        const wxColour line = defaults.GetLineColour(category);
        const double alpha = tqDisplayProperties::TransparencyToAlpha(defaults.GetTransparency(category)) / 255.0;
        const auto mix = [alpha](int channel) { return static_cast<unsigned char>(std::lround(channel * alpha + 255 * (1 - alpha))); };
        return wxColour(mix(line.Red()), mix(line.Green()), mix(line.Blue()));
    }
    wxImage Capture()
    {
        view->PaintNow();
        Settle();
        return CaptureWindow(view->GetCanvas());
    }

    RecordingHelp help;
    HelpHost helpHost{host, help};
    tqItemPtr a, b, c, ab, ac, bc;
    s_point bAt{0, 0};
    s_point cAt{0, 0};
};
} // namespace

TEST_F(ResolveConflict, OpensWithDiscardChosenAndDiscardingLeavesTheFigureAsItWas)
{
    HeldTriangle();
    const auto before = Figure();
    const auto steps = Steps();
    AddConflict();

    ASSERT_TRUE(Mode());
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Dialog()->GetName(), "RESOLVE_CONSTRAINT_CONFLICT_DLG");
    EXPECT_TRUE(Dialog()->IsShown());
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::ResolveConstraintConflict);
    // At the frame's top right corner.
    const wxRect frame = host.frame->GetScreenRect();
    const wxRect box = Dialog()->GetScreenRect();
    EXPECT_NEAR(box.GetRight(), frame.GetRight(), 2);
    EXPECT_NEAR(box.GetTop(), frame.GetTop(), 2);
    // Discard is chosen, the added distance is relaxed and drawn selected,
    // and OK may be pressed at once.
    EXPECT_TRUE(Checked("RCC_DISCARD_ADDED_RADIO"));
    EXPECT_FALSE(Checked("RCC_RELAX_ADDED_RADIO"));
    EXPECT_FALSE(Checked("RCC_RELAX_OTHER_RADIO"));
    ASSERT_TRUE(Added());
    EXPECT_TRUE(dynamic_cast<tqDistanceConstraint*>(Added().get()));
    EXPECT_TRUE(Mode()->IsAddedRelaxed());
    EXPECT_TRUE(Added()->IsSelected());
    EXPECT_TRUE(Enabled("wxID_OK"));
    EXPECT_TRUE(Label("RCC_STATIC").Contains("distance"));
    EXPECT_FALSE(Label("RCC_STATIC").Contains("%s"));
    // Only the relaxed constraint is selected, so only it shows the selection colour.
    EXPECT_TRUE(ColourAnywhere(Capture(), tqDisplayProperties().GetLineColour(DC_SELECTION)));

    ClickControl("wxID_OK");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_FALSE(view->IsResolvingConflict());
    EXPECT_EQ(Figure(), before);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(Doc().GetEditStepDepth(), 0);
}

TEST_F(ResolveConflict, OkAfterRelaxingTheAddedConstraintIsOneUndoStepUnderTheAddingLabel)
{
    HeldTriangle();
    const auto before = Figure();
    const auto steps = Steps();
    AddConflict();
    ASSERT_TRUE(Dialog());
    ASSERT_TRUE(Mode()->CanRelaxAdded());

    ClickControl("RCC_RELAX_ADDED_RADIO");
    EXPECT_TRUE(Checked("RCC_RELAX_ADDED_RADIO"));
    EXPECT_FALSE(Checked("RCC_DISCARD_ADDED_RADIO"));
    EXPECT_TRUE(Mode()->IsAddedRelaxed());
    EXPECT_TRUE(Enabled("wxID_OK"));
    ClickControl("wxID_OK");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    // The added distance became the measurement of the same distance.
    EXPECT_EQ(ItemsOf<tqDistanceConstraint>().size(), 1u);
    EXPECT_EQ(ItemsOf<tqDistanceMeasure>().size(), 1u);
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    EXPECT_EQ(Steps().back(), "Add Distance Constraint");
    EXPECT_EQ(Doc().GetEditStepDepth(), 0);

    Doc().GetCommandProcessor()->Undo();
    Settle();
    EXPECT_EQ(Figure(), before);
    EXPECT_EQ(ItemsOf<tqDistanceConstraint>().size(), 1u);
    EXPECT_TRUE(ItemsOf<tqDistanceMeasure>().empty());
}

TEST_F(ResolveConflict, LocksTheFrameAndTheVariablesWhileItRuns)
{
    HeldTriangle();
    host.conflictResolution.clear();
    host.notifications.clear();
    AddConflict();
    ASSERT_TRUE(Mode());
    EXPECT_EQ(host.conflictResolution, std::vector<bool>{true});
    EXPECT_TRUE(view->IsResolvingConflict());
    // Idle events that follow start nothing more.
    for (int i = 0; i < 5; ++i)
    {
        wxIdleEvent idle;
        view->GetCanvas()->ProcessWindowEvent(idle);
        Settle();
    }
    EXPECT_EQ(host.conflictResolution, std::vector<bool>{true});
    EXPECT_EQ(host.NotificationsTo("wxID_PANEL_VARIABLES_AUI"),
              (std::vector<ViewTestHost::Notification>{{"wxID_PANEL_VARIABLES_AUI", 1, 0}}));


    ClickControl("wxID_HELP");
    EXPECT_EQ(help.sections, std::vector<wxString>{"Constraint_Conflicts.htm"});

    // Escape on the canvas discards the addition.
    view->GetCanvas()->SetFocus();
    Settle();
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_EQ(host.conflictResolution, (std::vector<bool>{true, false}));
    EXPECT_EQ(host.NotificationsTo("wxID_PANEL_VARIABLES_AUI"),
              (std::vector<ViewTestHost::Notification>{{"wxID_PANEL_VARIABLES_AUI", 1, 0},
                                                       {"wxID_PANEL_VARIABLES_AUI", 0, 0}}));
    EXPECT_EQ(ItemsOf<tqDistanceConstraint>().size(), 1u);
    EXPECT_TRUE(ItemsOf<tqDistanceMeasure>().empty());
}

// Ending the resolution from the dialog's own buttons, again and again: the
// dialog goes after its handler and no late event reaches a freed mode.
TEST_F(ResolveConflict, EndsCleanlyByEveryButtonManyTimes)
{
    HeldTriangle();
    const auto before = Figure();
    const char* const endings[] = {"wxID_OK", "wxID_CANCEL", "escape"};
    for (int round = 0; round < 20; ++round)
    {
        AddConflict();
        ASSERT_TRUE(Dialog()) << round;
        const char* ending = endings[round % 3];
        if (std::string(ending) == "escape")
        {
            Dialog()->Raise();
            Dialog()->SetFocus();
            Settle();
            // The dialog's window takes the key before the program sees it:
            // the tool's end is what there is to wait for.
            simulator.Char(WXK_ESCAPE);
            SettleUntil([&] { return view->GetCurrentModeKind() == ModeKind::Select; }, std::chrono::seconds(10));
            Settle();
        }
        else
            ClickControl(ending);
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select) << round << ending;
        EXPECT_EQ(Figure(), before) << round;
    }
}

// A point held at the origin with a second point 3 from it; holding the
// second point too leaves the distance unused by the solve, so it is the
// other constraint in conflict.
TEST_F(ResolveConflict, RelaxingOthersCountsAndColoursTheConflictsClickByClick)
{
    a = PointAt({120, 200});
    b = PointAt({320, 200});
    Doc().AddCoordinateConstraint(a, tqValueObjectPtr(std::wstring(L"(0,0)"), 0));
    const tqItemPtr distance = Doc().AddDistanceConstraint(a, b, tqValueObjectPtr(std::wstring(L"3"), 0)).lock();
    Settle();
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    const auto before = Figure();
    const auto steps = Steps();
    Doc().AddCoordinateConstraint(b, tqValueObjectPtr(std::wstring(L"(11,0)"), 0));
    Settle();
    view->PaintNow();
    Settle();
    ASSERT_TRUE(Dialog());
    ASSERT_TRUE(Mode()->CanRelaxOther());

    ClickControl("RCC_RELAX_OTHER_RADIO");
    EXPECT_FALSE(Mode()->IsAddedRelaxed());
    EXPECT_TRUE(Checked("RCC_RELAX_OTHER_RADIO"));
    EXPECT_FALSE(Checked("RCC_DISCARD_ADDED_RADIO"));
    EXPECT_FALSE(Enabled("wxID_OK"));
    const int conflicts = Mode()->GetConflictCount();
    ASSERT_GT(conflicts, 0);
    int highlighted = 0;
    for (const tqItemPtr& item : ItemsOf<tqItem>())
        highlighted += item->GetHighlightCategory() == DC_ERROR_HIGHLIGHT;
    EXPECT_EQ(highlighted, conflicts);
    EXPECT_EQ(Label("RCC_CONFLICT_COUNT_STATIC"), wxString::Format("%d", conflicts));
    EXPECT_EQ(Label("RCC_RELAXED_COUNT_STATIC"), "0");
    ASSERT_EQ(distance->GetHighlightCategory(), DC_ERROR_HIGHLIGHT);
    EXPECT_EQ(Added()->GetHighlightCategory(), DC_SEARCH_HIGHLIGHT);
    const wxImage shown = Capture();
    EXPECT_TRUE(ColourAnywhere(shown, tqDisplayProperties().GetLineColour(DC_ERROR_HIGHLIGHT)));
    EXPECT_TRUE(ColourAnywhere(shown, tqDisplayProperties().GetLineColour(DC_SEARCH_HIGHLIGHT)));

    // A click relaxes the distance: it is drawn selected and counted as
    // relaxed; a second click restores it and the counts go back.
    const wxPoint onDistance = ValueOf(distance);
    OutwaitDoubleClick();
    Click(onDistance);
    EXPECT_TRUE(Mode()->IsSuspended(distance));
    EXPECT_TRUE(distance->IsSelected());
    EXPECT_EQ(distance->GetHighlightCategory(), -1);
    EXPECT_EQ(Mode()->GetRelaxedCount(), 1);
    EXPECT_LE(Mode()->GetConflictCount(), conflicts);
    EXPECT_EQ(Label("RCC_RELAXED_COUNT_STATIC"), "1");
    EXPECT_EQ(Label("RCC_CONFLICT_COUNT_STATIC"), wxString::Format("%d", Mode()->GetConflictCount()));
    EXPECT_EQ(Enabled("wxID_OK"), Mode()->GetConflictCount() == 0);
    OutwaitDoubleClick();
    Click(onDistance);
    EXPECT_FALSE(Mode()->IsSuspended(distance));
    EXPECT_EQ(Mode()->GetRelaxedCount(), 0);
    EXPECT_EQ(Mode()->GetConflictCount(), conflicts);
    EXPECT_EQ(Label("RCC_CONFLICT_COUNT_STATIC"), wxString::Format("%d", conflicts));
    EXPECT_EQ(Label("RCC_RELAXED_COUNT_STATIC"), "0");
    EXPECT_FALSE(Enabled("wxID_OK"));

    // Cancel takes the whole addition back.
    ClickControl("wxID_CANCEL");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_EQ(Figure(), before);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(ItemsOf<tqDistanceConstraint>().size(), 1u);
}

// The third side of a triangle whose other sides and the angle between them
// are constrained conflicts whatever its length, even the one it has: the
// dialog opens with discard chosen, and OK leaves the figure as it was.
TEST_F(ResolveConflict, TheThirdSideOfAFixedTriangleConflictsAtAnyLength)
{
    SideAngleSideTriangle();
    const auto before = Figure();
    const auto steps = Steps();
    const wxString drawn = wxString::Format("%.6f", Distance(bAt, cAt));
    for (const wxString& length : {wxString("999"), drawn})
    {
        SCOPED_TRACE(length.ToStdString());
        Constrain("CONSTRAIN_DISTANCE", {PointNear(bAt), PointNear(cAt)}, length.ToStdString());
        ASSERT_TRUE(Dialog());
        EXPECT_EQ(Dialog()->GetName(), "RESOLVE_CONSTRAINT_CONFLICT_DLG");
        EXPECT_TRUE(dynamic_cast<tqDistanceConstraint*>(Added().get()));
        EXPECT_TRUE(Checked("RCC_DISCARD_ADDED_RADIO"));
        EXPECT_TRUE(Mode()->IsAddedRelaxed());
        EXPECT_TRUE(Mode()->CanRelaxOther());
        EXPECT_TRUE(Enabled("wxID_OK"));
        ClickControl("wxID_OK");
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
        EXPECT_EQ(Figure(), before);
        EXPECT_EQ(Steps(), steps);
    }
}

// The third side of a triangle whose other sides and the angle between them
// are constrained, given a length of its own: relaxing the other conflicting
// constraints one click at a time until none is left lets OK keep the added
// distance, in one undo step that takes the relaxed constraints back.
TEST_F(ResolveConflict, RelaxingEveryOtherConflictKeepsTheAddedConstraint)
{
    SideAngleSideTriangle();
    const auto before = Figure();
    const auto steps = Steps();
    const size_t distances = ItemsOf<tqDistanceConstraint>().size();
    const size_t angles = ItemsOf<tqAngleConstraint>().size();
    // Short of the other two sides together, so that the triangle can take
    // it once the others give way.
    const double reachable = std::floor(Distance(PositionOf(a), PositionOf(b)) + Distance(PositionOf(a), PositionOf(c))) - 1;
    Constrain("CONSTRAIN_DISTANCE", {PointNear(bAt), PointNear(cAt)}, wxString::Format("%.0f", reachable).ToStdString());
    ASSERT_TRUE(Dialog());
    ASSERT_TRUE(Mode()->CanRelaxOther());

    ClickControl("RCC_RELAX_OTHER_RADIO");
    EXPECT_TRUE(Checked("RCC_RELAX_OTHER_RADIO"));
    EXPECT_FALSE(Mode()->IsAddedRelaxed());
    EXPECT_FALSE(Enabled("wxID_OK"));
    const int conflicts = Mode()->GetConflictCount();
    ASSERT_GT(conflicts, 0);
    EXPECT_EQ(Added()->GetHighlightCategory(), DC_SEARCH_HIGHLIGHT);
    const wxImage searched = Capture();
    EXPECT_TRUE(ColourNear(searched, ValueOf(Added()), OnPaper(DC_SEARCH_HIGHLIGHT)));
    EXPECT_TRUE(ColourAnywhere(searched, OnPaper(DC_ERROR_HIGHLIGHT)));

    // Each click relaxes one constraint drawn in the error colour; the
    // conflicts never grow and the relaxed ones are counted.
    std::vector<tqItemPtr> relaxed;
    while (Mode() && Mode()->GetConflictCount() > 0 && relaxed.size() < static_cast<size_t>(conflicts))
    {
        tqItemPtr next;
        for (const tqItemPtr& item : OtherConstraints())
            if (item->GetHighlightCategory() == DC_ERROR_HIGHLIGHT)
            {
                next = item;
                break;
            }
        ASSERT_TRUE(next) << "a conflict is counted but none is drawn";
        const int left = Mode()->GetConflictCount();
        OutwaitDoubleClick();
        Click(ValueOf(next));
        ASSERT_TRUE(Mode()->IsSuspended(next)) << next->GetTypeName();
        relaxed.push_back(next);
        EXPECT_LT(Mode()->GetConflictCount(), left);
        EXPECT_EQ(Mode()->GetRelaxedCount(), static_cast<int>(relaxed.size()));
        EXPECT_EQ(Label("RCC_RELAXED_COUNT_STATIC"), wxString::Format("%zu", relaxed.size()));
        EXPECT_EQ(Label("RCC_CONFLICT_COUNT_STATIC"), wxString::Format("%d", Mode()->GetConflictCount()));
    }
    ASSERT_TRUE(Mode());
    ASSERT_EQ(Mode()->GetConflictCount(), 0);
    EXPECT_EQ(Label("RCC_CONFLICT_COUNT_STATIC"), "0");
    // Nothing conflicts any more: the added distance is found, and OK may
    // be pressed.
    EXPECT_EQ(Added()->GetHighlightCategory(), DC_FOUND_HIGHLIGHT);
    const wxImage found = Capture();
    EXPECT_TRUE(ColourNear(found, ValueOf(Added()), OnPaper(DC_FOUND_HIGHLIGHT)));
    EXPECT_FALSE(ColourAnywhere(found, OnPaper(DC_ERROR_HIGHLIGHT)));
    EXPECT_TRUE(Enabled("wxID_OK"));

    ClickControl("wxID_OK");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_FALSE(view->IsResolvingConflict());
    EXPECT_EQ(Doc().GetEditStepDepth(), 0);
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    EXPECT_EQ(Steps().back(), "Add Distance Constraint");
    // The added distance holds; the relaxed constraints became measurements.
    EXPECT_EQ(ItemsOf<tqDistanceConstraint>().size() + ItemsOf<tqAngleConstraint>().size(),
              distances + angles + 1 - relaxed.size());
    EXPECT_EQ(ItemsOf<tqDistanceMeasure>().size() + ItemsOf<tqAngleMeasure>().size(), relaxed.size());
    EXPECT_NEAR(Distance(PositionOf(b), PositionOf(c)), reachable, 1e-6);

    Doc().GetCommandProcessor()->Undo();
    Settle();
    EXPECT_EQ(Figure(), before);
    EXPECT_EQ(ItemsOf<tqDistanceConstraint>().size(), distances);
    EXPECT_EQ(ItemsOf<tqAngleConstraint>().size(), angles);
    EXPECT_TRUE(ItemsOf<tqDistanceMeasure>().empty());
    EXPECT_TRUE(ItemsOf<tqAngleMeasure>().empty());
}

namespace
{
// A constraint of each kind added to a figure that an object no position
// satisfies keeps unsolved, so that every addition conflicts and no other
// constraint takes part.
struct KindCase
{
    const char* what;
    std::function<tqItemWeakPtr(tqDoc& doc, const tqItemPtr& b, const tqItemPtr& c, const tqItemPtr& ab, const tqItemPtr& ac)> add;
    const char* resource;
    bool relaxable;
};

class ResolveConflictKinds : public ResolveConflict, public testing::WithParamInterface<KindCase>
{
};
} // namespace

TEST_P(ResolveConflictKinds, OffersTheChoicesTheAddedConstraintAllowsAndEscapeDiscardsIt)
{
    HeldTriangle();
    const auto before = Figure();
    Doc().GetEngine()->Engine().add_object(new gobject());
    GetParam().add(Doc(), b, c, ab, ac);
    // The idle pick-up starts the resolution.
    Settle();
    view->PaintNow();
    Settle();
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Dialog()->GetName(), GetParam().resource);
    EXPECT_EQ(Mode()->CanRelaxAdded(), GetParam().relaxable);
    EXPECT_EQ(Mode()->IsAddedRelaxed(), GetParam().relaxable);
    EXPECT_EQ(Enabled("RCC_RELAX_ADDED_RADIO"), GetParam().relaxable);
    // No other constraint conflicts: relaxing others and its parts are off.
    EXPECT_FALSE(Mode()->CanRelaxOther());
    for (const char* part : {"RCC_RELAX_OTHER_RADIO", "RCC_RELAX_OTHER_INSTRUCTIONS", "RCC_CONFLICT_COLOR_STATIC",
                             "RCC_CONFLICT_COUNT_STATIC", "RCC_CONFLICT_COUNT_LABEL_STATIC", "RCC_RELAXED_COLOR_STATIC",
                             "RCC_RELAXED_COUNT_STATIC", "RCC_RELAXED_COUNT_LABEL_STATIC", "RCC_ADDED_COLOR_STATIC",
                             "RCC_ADDED_STATIC"})
        EXPECT_FALSE(Enabled(part)) << part;
    EXPECT_TRUE(Checked("RCC_DISCARD_ADDED_RADIO"));
    EXPECT_TRUE(Enabled("wxID_OK"));

    view->GetCanvas()->SetFocus();
    Settle();
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
    EXPECT_EQ(Figure(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ResolveConflictKinds,
    testing::Values(
        KindCase{"Distance",
                 [](tqDoc& doc, const tqItemPtr& b, const tqItemPtr& c, const tqItemPtr&, const tqItemPtr&) {
                     return doc.AddDistanceConstraint(b, c, tqValueObjectPtr(std::wstring(L"3"), 0));
                 },
                 "RESOLVE_CONSTRAINT_CONFLICT_DLG", true},
        KindCase{"Incidence",
                 [](tqDoc& doc, const tqItemPtr&, const tqItemPtr& c, const tqItemPtr& ab, const tqItemPtr&) {
                     return doc.AddIncidence(c, ab);
                 },
                 "RESOLVE_CONSTRAINT_CONFLICT_QUAL_DLG", true},
        KindCase{"Parallel",
                 [](tqDoc& doc, const tqItemPtr&, const tqItemPtr&, const tqItemPtr& ab, const tqItemPtr& ac) {
                     return doc.AddParallelConstraint(ab, ac, true);
                 },
                 "RESOLVE_CONSTRAINT_CONFLICT_QUAL_DLG", false},
        KindCase{"Congruence",
                 [](tqDoc& doc, const tqItemPtr&, const tqItemPtr&, const tqItemPtr& ab, const tqItemPtr& ac) {
                     return doc.AddCongruenceConstraint(ab, ac, true);
                 },
                 "RESOLVE_CONSTRAINT_CONFLICT_QUAL_DLG", false}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.what); });
