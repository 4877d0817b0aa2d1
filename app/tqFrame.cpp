#include "app/tqFrame.h"
#include "app/frame/tqDropTarget.h"

#include "app/frame/tqLayoutStore.h"
#include "app/panels/tqToolPanelButtonXmlHandler.h"
#include "app/panels/tqToolPanelDrawing.h"
#include "app/panels/tqToolPanelVariables.h"
#include "app/tqApp.h"
#include "app/tqToolPanel.h"
#include "app/wxAuiToolbarXmlHandler.h"
#include "app/wxConfigEx.h"
#include "app/wxDocManagerEx.h"
#include "app/wxLocaleEx.h"
#include "app/wxPageSetupDialogEx.h"
#include "app/wxXmlResourceEx.h"
#include "document/core/tqDoc.h"
#include "document/properties/AngleMode.h"
#include "links/socket/tqSocketServer.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqFramePage.h"
#include "widgets/ProgramFolder.h"
#include "widgets/tqStatusBar.h"
#include "widgets/wxImageFS.h"

#include <algorithm>
#include <string_view>
#include <wx/aui/auibar.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/persist/toplevel.h>
#include <wx/textdlg.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/notebook.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/socket.h>
#include <wx/statusbr.h>
#include <wx/xrc/xmlres.h>

wxDEFINE_EVENT(tqEVT_STATUS_REFRESH, wxCommandEvent);

namespace
{
constexpr long NotebookStyle = 2107761;
constexpr int MinimumSavedWidth = 400;
constexpr int MinimumSavedHeight = 300;
const int lockedCommands[] = {wxID_NEW, wxID_OPEN, wxID_CLOSE, wxID_UNDO, wxID_REDO};
constexpr int ToolbarBestWidth = 855;
// The tool panes' column at start: nine of the Draw pane's buttons a row.
// The Draw, Constrain, Construct and Calculate panes then show every
// button, one below the other, with the Variables pane below them, whole on
// a screen 900 pixels high.
constexpr int ToolColumnWidth = 270;
// The Symbols pane stands in a column of its own between the figures and
// the tool panes, nine of its buttons a row.
constexpr int SymbolsColumnWidth = 198;

// The pane each toggle command shows and hides. The three commands of panes
// the frame does not build name none that exists and change nothing.
struct PaneToggle
{
    const char* command;
    const char* pane;
};
const PaneToggle paneToggles[] = {
    {"VIEW_TOOL_PANEL_MAIN", wxTRANSLATE("Main Toolbar")},
    {"VIEW_TOOL_PANEL_DRAWING", wxTRANSLATE("Draw")},
    {"VIEW_TOOL_PANEL_CONSTRAINTS", wxTRANSLATE("Constrain (Input)")},
    {"VIEW_TOOL_PANEL_ANNOTATIONS", wxTRANSLATE("Annotate")},
    {"VIEW_TOOL_PANEL_CONSTRUCTIONS", wxTRANSLATE("Construct")},
    {"VIEW_TOOL_PANEL_CALCULATIONS", wxTRANSLATE("Calculate (Output)")},
    {"VIEW_TOOL_PANEL_MECHANICS_INPUT", wxTRANSLATE("Mechanics (Input)")},
    {"VIEW_TOOL_PANEL_MECHANICS_OUTPUT", wxTRANSLATE("Mechanics (Output)")},
    {"VIEW_TOOL_PANEL_OUTPUT", wxTRANSLATE("Output")},
    {"VIEW_TOOL_PANEL_SYMBOLS", wxTRANSLATE("Symbols")},
    {"VIEW_TOOL_PANEL_ANNOTATION_SYMBOLS", wxTRANSLATE("Annotation Symbols")},
    {"VIEW_TOOL_PANEL_VARIABLES", wxTRANSLATE("Variables")},
};

// A dialog whose place and size the persistence manager keeps. It saves
// them on the dialog's destroy notice, which the toolkit sends only once the
// dialog is half destroyed; sent here, the dialog is still whole.
template <class Dialog> class RememberedDialog : public Dialog
{
public:
    using Dialog::Dialog;
    ~RememberedDialog() override { this->SendDestroyEvent(); }

    // Room for a few names: fitted to two, the list is lower than its
    // scroll bar can be, which the toolkit complains of.
    void GiveListRoom()
    {
        const wxSize least = this->FromDIP(wxSize(320, 320));
        this->SetMinSize(least);
        this->SetSize(this->GetSize().x < least.x ? least.x : -1, this->GetSize().y < least.y ? least.y : -1);
        this->Layout();
        this->CentreOnParent();
    }
};

struct ToolPane
{
    const char* resource;
    const char* pane;
    bool hidden;
    // The dock row on the right (0 at the frame's edge) and the pane's width.
    int row = 0;
    int width = ToolColumnWidth;
};

// Lays out a window's sizers and those of every window inside it, from the
// outside in.
void LayOutAll(wxWindow* window)
{
    if (window->GetSizer() != nullptr)
        window->Layout();
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            LayOutAll(child);
}

// The help controller lays its window out before showing it: shown first,
// the index page's list is given a height too small for its scroll bar,
// which the toolkit complains of.
class tqHelpController : public wxHtmlHelpController
{
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override
    {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        if (frame != nullptr)
            LayOutAll(frame);
        return frame;
    }
};

// False without the program's resources, as in a test's bare frame.
bool LoadProgramIcon(wxImageFS& icon)
{
    wxLogNull quiet;
    auto* app = dynamic_cast<tqApp*>(wxTheApp);
    return app != nullptr && icon.LoadFile(app->GetResourcePath("tq_app_icon.png"), wxBITMAP_TYPE_PNG);
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(tqFrame, wxDocParentFrame)
    EVT_MENU(wxID_HELP, tqFrame::OnHelp)
    EVT_MENU(wxID_HELP_CONTENTS, tqFrame::OnHelp)
    EVT_MENU(wxID_HELP_CONTEXT, tqFrame::OnHelp)
    EVT_MENU(XRCID("HELP_INDEX"), tqFrame::OnHelpIndex)
    EVT_MENU(XRCID("HELP_SEARCH"), tqFrame::OnHelpSearch)
    EVT_CHOICE(XRCID("ANGLE_MODE_CHANGE"), tqFrame::OnAngleModeChange)
    EVT_SIZE(tqFrame::OnSize)
    EVT_CLOSE(tqFrame::OnClose)
    EVT_AUINOTEBOOK_PAGE_CHANGED(XRCID("FRAME_NOTEBOOK"), tqFrame::OnPageChanged)
    EVT_AUINOTEBOOK_PAGE_CLOSE(XRCID("FRAME_NOTEBOOK"), tqFrame::OnPageClose)
    EVT_COMMAND(wxID_ANY, tqEVT_VARIABLES_CHANGED, tqFrame::OnVariablesChanged)
    EVT_CONTEXT_MENU(tqFrame::OnContextMenu)
    // A tab takes the right button itself, so its menu comes from the tab's
    // own event rather than from a context-menu event.
    EVT_AUINOTEBOOK_TAB_RIGHT_UP(XRCID("FRAME_NOTEBOOK"), tqFrame::OnTabRightUp)
    EVT_AUINOTEBOOK_TAB_RIGHT_UP(XRCID("VIEW_OUTPUT_NOTEBOOK"), tqFrame::OnTabRightUp)
    EVT_COMMAND(wxID_ANY, tqEVT_STATUS_REFRESH, tqFrame::OnStatusRefresh)
    EVT_MENU(XRCID("VIEW_TOOL_CONFIG_ADD"), tqFrame::OnLayoutAdd)
    EVT_MENU(XRCID("VIEW_TOOL_CONFIG_DELETE"), tqFrame::OnLayoutDelete)
    EVT_UPDATE_UI(XRCID("VIEW_TOOL_CONFIG_DELETE"), tqFrame::OnLayoutChoiceUpdate)
    EVT_MENU(XRCID("VIEW_TOOL_CONFIG_DEFAULT"), tqFrame::OnLayoutDefault)
    EVT_MENU(XRCID("VIEW_TOOL_CONFIG_SET"), tqFrame::OnLayoutSet)
    EVT_UPDATE_UI(XRCID("VIEW_TOOL_CONFIG_SET"), tqFrame::OnLayoutChoiceUpdate)
    // Workbooks, About and the test tools.
    EVT_MENU(XRCID("HELP_ABOUT"), tqFrame::OnAbout)
    EVT_MENU(XRCID("HELP_CHECK_UPDATES"), tqFrame::OnCheckUpdates)
    EVT_MENU(XRCID("TEST_GEOMETRY_MODULE"), tqFrame::OnTestGeometryModule)
    EVT_MENU(XRCID("TEST_EVALUATE_EXPRESSION"), tqFrame::OnTestEvaluateExpression)
    EVT_MENU(XRCID("TEST_RUN_SUITE"), tqFrame::OnRunTestSuite)
    EVT_MENU(XRCID("TEST_CREATE_CPP"), tqFrame::OnRunTestFiles)
    EVT_MENU(XRCID("FILE_LOAD_FIGURE_FROM_LONNIMAR"), tqFrame::OnLoadFigureFromOnline)
    EVT_MENU(XRCID("FILE_OPEN_WORKSPACE"), tqFrame::OnOpenWorkbook)
    EVT_MENU(XRCID("FILE_SAVE_WORKSPACE"), tqFrame::OnSaveWorkbookCommand)
    EVT_UPDATE_UI(XRCID("FILE_SAVE_WORKSPACE"), tqFrame::OnUpdateSaveWorkbook)
    EVT_MENU(XRCID("FILE_SAVE_WORKSPACE_AS"), tqFrame::OnSaveWorkbookAs)
    EVT_UPDATE_UI(XRCID("FILE_SAVE_WORKSPACE_AS"), tqFrame::OnUpdateWithDocuments)
    EVT_MENU(XRCID("FILE_CLOSE_WORKSPACE"), tqFrame::OnCloseWorkbook)
    EVT_SOCKET(tqSocketServer::ListenerId, tqFrame::OnSocketServerEvent)
    EVT_SOCKET(tqSocketServer::ConnectionId, tqFrame::OnSocketConnectionEvent)
    EVT_UPDATE_UI(XRCID("FILE_CLOSE_WORKSPACE"), tqFrame::OnUpdateWithDocuments)
wxEND_EVENT_TABLE()
// clang-format on

tqFrame::tqFrame(wxDocManager* documents, wxFrame* parent, const wxString& title, const wxPoint& position,
                 const wxSize& size, long style)
    : wxDocParentFrame(documents, parent, wxID_ANY, title, position, size, style, "tqFrame")
{
    manager.SetManagedWindow(this);
    manager.SetFlags(wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_VENETIAN_BLINDS_HINT);

    wxImageFS icon;
    if (LoadProgramIcon(icon))
    {
        wxIcon frameIcon;
        frameIcon.CopyFromBitmap(wxBitmap(icon));
        SetIcon(frameIcon);
    }

    wxXmlResourceEx* resources = wxXmlResourceEx::Get();
    if (resources->FindHandler("BITMAP_BUTTON_EX_HANDLER") == nullptr)
        resources->AddHandler(new tqToolPanelButtonXmlHandler, "BITMAP_BUTTON_EX_HANDLER");
    if (resources->FindHandler("AUI_TOOLBAR_HANDLER") == nullptr)
        resources->AddHandler(new wxAuiToolbarXmlHandler, "AUI_TOOLBAR_HANDLER");
    resources->DisableAllHandlers();
    resources->EnableHandler("AUI_TOOLBAR_HANDLER");
    CreateMainToolbar();

    if (wxMenuBar* menus = resources->LoadMenuBar(this, "MAIN_MENUBAR"))
    {
        SetMenuBar(menus);
        auto* app = dynamic_cast<tqApp*>(wxTheApp);
        if (app != nullptr && app->m_testMenu)
            if (wxMenu* test = resources->LoadMenu("TEST_MENU"))
                menus->Append(test, _("Test"));
    }

    CreateStatusLine();
    SetStatusField(0, _("Ready"));
    UpdateAngleModeChoice();

    resources->DisableAllHandlers();
    resources->EnableHandler("BITMAP_BUTTON_EX_HANDLER");
    CreateNotebook();
    const ToolPane panes[] = {
        {"wxID_PANEL_DRAWING_AUI", wxTRANSLATE("Draw"), false},
        {"wxID_PANEL_CONSTRAINTS_AUI", wxTRANSLATE("Constrain (Input)"), false},
        {"wxID_PANEL_ANNOTATIONS_AUI", wxTRANSLATE("Annotate"), true},
        {"wxID_PANEL_CONSTRUCTIONS_AUI", wxTRANSLATE("Construct"), false},
        {"wxID_PANEL_CALCULATIONS_AUI", wxTRANSLATE("Calculate (Output)"), false},
        {"wxID_PANEL_SYMBOLS_AUI", wxTRANSLATE("Symbols"), false, 1, SymbolsColumnWidth},
        {"wxID_PANEL_ANNOTATION_SYMBOLS_AUI", wxTRANSLATE("Annotation Symbols"), true},
        {"wxID_PANEL_VARIABLES_AUI", wxTRANSLATE("Variables"), false},
    };
    for (const ToolPane& pane : panes)
    {
        tqToolPanel* panel = nullptr;
        if (pane.resource == std::string_view("wxID_PANEL_DRAWING_AUI"))
            panel = new tqToolPanelDrawing;
        else if (pane.resource == std::string_view("wxID_PANEL_ANNOTATIONS_AUI"))
            panel = new tqToolPanelAnnotation;
        else if (pane.resource == std::string_view("wxID_PANEL_VARIABLES_AUI"))
            panel = new tqToolPanelVariables;
        AddToolPanelPane(pane.resource, pane.pane, wxGetTranslation(pane.pane), panel, pane.hidden, pane.row,
                         pane.width);
    }
    for (const PaneToggle& toggle : paneToggles)
    {
        Bind(wxEVT_MENU, &tqFrame::OnPaneToggle, this, XRCID(toggle.command));
        Bind(wxEVT_UPDATE_UI, &tqFrame::OnPaneToggleUpdate, this, XRCID(toggle.command));
    }
    for (size_t index = 0; index < acceleratorTables.size(); ++index)
    {
        const std::vector<wxAcceleratorEntry> entries = AcceleratorEntries(static_cast<int>(index));
        if (!entries.empty())
            acceleratorTables[index] = wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
    }
    resources->DisableAllHandlers();
    resources->EnableHandler("BITMAP_BUTTON_EX_HANDLER");
    manager.UpdateAndRescue();
    initialLayout = manager.SavePerspective();
    if (auto* documents = dynamic_cast<wxDocManagerEx*>(GetDocumentManager()))
        SetDropTarget(new tqDropTarget(documents));
    tqViewHost::Install(this);
}

tqFrame::~tqFrame()
{
    SaveFrameState();
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
    if (tqViewHost::Get() == this)
        tqViewHost::Install(nullptr);
    help.reset();
    socketServer.reset();
    if (statusTimer)
        statusTimer->Stop();
    statusTimer.reset();
    manager.UnInit();
}

void tqFrame::CreateMainToolbar()
{
    wxObject* made = wxXmlResource::Get()->LoadObject(this, "MAIN_TOOLBAR", "wxToolBar");
    auto* toolbar = dynamic_cast<wxWindow*>(made);
    if (toolbar == nullptr)
        return;
    manager.AddPane(toolbar, wxAuiPaneInfo()
                                 .Name("Main Toolbar")
                                 .Caption(_("Main Toolbar"))
                                 .ToolbarPane()
                                 .Gripper()
                                 .Top()
                                 .Layer(10)
                                 .LeftDockable(false)
                                 .RightDockable(false));
    manager.UpdateAndRescue();
}

void tqFrame::AddToolPanelPane(const wxString& resourceName, const wxString& paneName, const wxString& caption,
                               tqToolPanel* panel, bool hidden, int row, int width)
{
    if (panel == nullptr)
        panel = new tqToolPanel;
    if (!wxXmlResource::Get()->LoadPanel(panel, this, resourceName))
    {
        delete panel;
        return;
    }
    // A pane of buttons is as high as their rows at its width; the
    // Variables pane keeps the height of its controls and takes the length
    // the others leave (wxAuiManagerEx::FitPaneHeights).
    const int height = panel->HeightForWidth(width);
    panel->SetSize(width, height >= 0 ? height : panel->GetSize().y);
    paneWidths[paneName] = width;
    wxAuiPaneInfo pane;
    pane.Name(paneName).Caption(caption).Right().Row(row).Resizable(height < 0).PinButton(true).BestSize(
        panel->GetSize());
    if (hidden)
        pane.Hide();
    manager.AddPane(panel, pane);
    panel->BuildControls();
}

void tqFrame::RestoreLayout()
{
    const wxString layout = tqLayoutStore().LoadCurrent();
    if (layout.empty())
        return;
    manager.LoadLayout(layout, false);
    wxAuiPaneInfo& toolbar = manager.FindPane("Main Toolbar");
    if (toolbar.IsOk())
    {
        toolbar.Gripper(false);
        // The docking manager moved the gripper onto the toolbar itself.
        if (toolbar.window != nullptr)
            toolbar.window->SetWindowStyleFlag(toolbar.window->GetWindowStyleFlag() & ~wxAUI_TB_GRIPPER);
        if (toolbar.best_size.x != ToolbarBestWidth)
            toolbar.BestSize(ToolbarBestWidth, toolbar.best_size.y);
    }
    for (const auto& [name, width] : paneWidths)
    {
        wxAuiPaneInfo& pane = manager.FindPane(name);
        if (pane.IsOk())
            pane.BestSize(width, pane.best_size.y);
    }
    manager.UpdateAndRescue();
}

void tqFrame::ApplyLayout(const wxString& layout)
{
    manager.LoadLayout(layout, false);
    manager.UpdateAndRescue();
}

wxString tqFrame::PaneNameOfToggle(int commandId)
{
    for (const PaneToggle& toggle : paneToggles)
        if (XRCID(toggle.command) == commandId)
            return toggle.pane;
    return {};
}

void tqFrame::OnPaneToggle(wxCommandEvent& event)
{
    const wxString name = PaneNameOfToggle(event.GetId());
    if (name.empty())
        return;
    wxAuiPaneInfo& pane = manager.FindPane(name);
    if (pane.IsOk())
        pane.Show(event.IsChecked());
    manager.UpdateAndRescue();
}

void tqFrame::OnPaneToggleUpdate(wxUpdateUIEvent& event)
{
    const wxString name = PaneNameOfToggle(event.GetId());
    const wxAuiPaneInfo& pane = manager.FindPane(name);
    event.Check(!name.empty() && pane.IsOk() && pane.IsShown());
    // The toggle of a pane the frame does not have changes nothing, so it is
    // not offered.
    event.Enable(!locked && pane.IsOk());
}

void tqFrame::OnLayoutAdd(wxCommandEvent& /*event*/)
{
    wxTextEntryDialog dialog(this, _("Configuration name"), _("Save Tool Panel Configuration"), wxString(),
                             wxOK | wxCANCEL | wxCENTRE);
    if (dialog.ShowModal() == wxID_OK && !dialog.GetValue().empty())
        tqLayoutStore().Save(dialog.GetValue(), manager.SavePerspective());
}

void tqFrame::OnLayoutDelete(wxCommandEvent& /*event*/)
{
    const tqLayoutStore store;
    wxArrayString names;
    store.ListNames(names);
    RememberedDialog<wxMultiChoiceDialog> dialog(this, _("Select configurations to delete"), _("Delete Tool Panel Configuration"),
                               names, wxCHOICEDLG_STYLE);
    dialog.SetName("ToolConfigurationDeleteDialog");
    dialog.GiveListRoom();
    wxPersistentRegisterAndRestore(&dialog);
    const int answer = dialog.ShowModal();
    if (answer != wxID_OK)
        return;
    for (int index : dialog.GetSelections())
        if (index >= 0 && static_cast<size_t>(index) < names.size())
            store.Delete(names[static_cast<size_t>(index)]);
}

void tqFrame::OnLayoutSet(wxCommandEvent& /*event*/)
{
    const tqLayoutStore store;
    wxArrayString names;
    store.ListNames(names);
    RememberedDialog<wxSingleChoiceDialog> dialog(this, _("Select configuration"), _("Set Tool Panel Configuration"), names,
                                static_cast<void**>(nullptr), wxCHOICEDLG_STYLE);
    dialog.SetName("ToolConfigurationSetDialog");
    dialog.GiveListRoom();
    wxPersistentRegisterAndRestore(&dialog);
    const int answer = dialog.ShowModal();
    if (answer != wxID_OK || dialog.GetStringSelection().empty())
        return;
    ApplyLayout(store.Get(dialog.GetStringSelection()));
}

void tqFrame::OnLayoutDefault(wxCommandEvent& /*event*/)
{
    ApplyLayout(initialLayout);
}

void tqFrame::OnLayoutChoiceUpdate(wxUpdateUIEvent& event)
{
    event.Enable(tqLayoutStore().Count() > 0);
}

void tqFrame::CreateStatusLine()
{
    wxStatusBar* bar = CreateStatusBar(5, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, "status_line");
    if (bar == nullptr)
        return;
    // The frame behind the bar is asked to paint with it, through a context
    // that takes the frame's font and colours: the frame keeps the theme's
    // as its own too, without handing them to its children.
    SetOwnFont(GetFont());
    SetOwnForegroundColour(GetForegroundColour());
    SetOwnBackgroundColour(GetBackgroundColour());
    const wxString choices[] = {_("Degrees"), _("Radians")};
    statusChoice = new wxChoice(bar, XRCID("ANGLE_MODE_CHANGE"), wxPoint(0, 0), wxDefaultSize, 2, choices, 0,
                                wxDefaultValidator, "choice");
    // The toolkit's choice needs the room of its longest text and of its
    // arrow; a smaller one draws broken or cut.
    const wxSize best = statusChoice->GetBestSize();
    statusChoice->SetSize(std::max(65, best.x), best.y);
    bar->SetMinHeight(static_cast<int>(1.4 * statusChoice->GetSize().y));
    const int widths[] = {-1, -1, 150, statusChoice->GetSize().x + 45, 250};
    bar->SetStatusWidths(5, widths);
    // The bar gets its new size after the frame's size event has been
    // handled, so the choice also follows the bar's own size events.
    bar->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        PlaceStatusChoice();
        event.Skip();
    });
    statusTimer = std::make_unique<StatusBarUpdateTimer>(this);
    statusTimer->Start(500);
}

wxStatusBar* tqFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    return tqStatusBar::Make(this, number, style, id, name);
}

void tqFrame::CreateNotebook()
{
    notebook = new wxAuiNotebookEx(this, XRCID("FRAME_NOTEBOOK"), wxDefaultPosition, wxSize(430, 200), NotebookStyle);
    manager.AddPane(notebook, wxAuiPaneInfo().Name("FrameNotebook").CenterPane().PaneBorder(true));
    // The tabs' images: the program's icon stands for a figure.
    const wxSize size(16, 16);
    auto* images = new wxImageList(size.x, size.y, true, 1);
    wxImageFS icon;
    if (LoadProgramIcon(icon))
        images->Add(wxBitmap(icon.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH)));
    notebook->AssignImageList(images);
}

std::vector<wxAcceleratorEntry> tqFrame::AcceleratorEntries(int index)
{
    if (index != 1)
        return {};
    struct Arrow
    {
        int key;
        const char* command;
        const char* shiftCommand;
    };
    const Arrow arrows[] = {{WXK_DOWN, "CURSOR_DOWN", "CURSOR_DOWN_SHIFT"},
                            {WXK_LEFT, "CURSOR_LEFT", "CURSOR_LEFT_SHIFT"},
                            {WXK_RIGHT, "CURSOR_RIGHT", "CURSOR_RIGHT_SHIFT"},
                            {WXK_UP, "CURSOR_UP", "CURSOR_UP_SHIFT"}};
    std::vector<wxAcceleratorEntry> entries;
    for (const Arrow& arrow : arrows)
        entries.emplace_back(wxACCEL_NORMAL, arrow.key, XRCID(arrow.command));
    for (const Arrow& arrow : arrows)
        entries.emplace_back(wxACCEL_SHIFT, arrow.key, XRCID(arrow.shiftCommand));
    return entries;
}

const wxAcceleratorTable& tqFrame::GetAcceleratorTableAt(int index) const
{
    static const wxAcceleratorTable none;
    if (index < 0 || index >= static_cast<int>(acceleratorTables.size()))
        return none;
    return acceleratorTables[static_cast<size_t>(index)];
}

void tqFrame::StatusBarUpdateTimer::Notify()
{
    frame->PostStatusRefresh();
}

bool tqFrame::AddDocumentPage(wxWindow* page, const wxString& caption, bool select, int image)
{
    return notebook != nullptr && notebook->AddPageWithImage(page, caption, select, image);
}

bool tqFrame::SelectDocumentPage(size_t index)
{
    if (notebook == nullptr || index >= notebook->GetPageCount())
        return false;
    notebook->SetSelection(index);
    return true;
}

int tqFrame::FindDocumentPage(wxWindow* page) const
{
    if (page == nullptr || notebook == nullptr)
        return -1;
    return notebook->GetPageIndex(page);
}

bool tqFrame::ActivateDocumentPage(wxWindow* page)
{
    const int index = FindDocumentPage(page);
    return index >= 0 && SelectDocumentPage(static_cast<size_t>(index));
}

bool tqFrame::SetDocumentPageText(wxWindow* page, const wxString& text)
{
    const int index = FindDocumentPage(page);
    return index >= 0 && notebook->SetPageText(index, text);
}

bool tqFrame::RemoveDocumentPage(wxWindow* page)
{
    const int index = FindDocumentPage(page);
    return index >= 0 && notebook->RemovePage(index);
}

wxView* tqFrame::GetCurrentView() const
{
    return GetDocumentManager() ? GetDocumentManager()->GetCurrentView() : nullptr;
}

wxWindow* tqFrame::GetNotebook()
{
    return notebook;
}

wxSize tqFrame::GetNotebookClientSize()
{
    return notebook ? notebook->GetClientSize() : wxSize(0, 0);
}

bool tqFrame::AddPage(wxWindow* page, const wxString& title)
{
    // A view's page of a figure shows the figure's icon on its tab.
    auto* framePage = dynamic_cast<tqFramePage*>(page);
    const bool figure = framePage != nullptr && framePage->GetView() != nullptr &&
                        dynamic_cast<tqDoc*>(framePage->GetView()->GetDocument()) != nullptr;
    return AddDocumentPage(page, title, true, figure ? FigureImage : -1);
}

bool tqFrame::RemovePage(wxWindow* page)
{
    return RemoveDocumentPage(page);
}

bool tqFrame::SelectPage(wxWindow* page)
{
    return ActivateDocumentPage(page);
}

bool tqFrame::SetPageTitle(wxWindow* page, const wxString& title)
{
    return SetDocumentPageText(page, title);
}

void tqFrame::SetStatusField(int field, const wxString& text)
{
    SetStatusBarField(GetStatusBar(), field, text);
}

void tqFrame::NotifyToolPanel(const wxString& panelName, int code, int kind)
{
    tqToolPanelUpdate update;
    update.kind = code;
    update.modeKind = kind;
    UpdateToolPanel(XRCID(panelName), update);
}

int tqFrame::UpdateToolPanel(int paneId, const tqToolPanelUpdate& update)
{
    wxAuiPaneInfo& pane = manager.FindPaneById(paneId);
    if (auto* panel = dynamic_cast<tqToolPanel*>(pane.window))
        return panel->UpdateState(update);
    return 0;
}

bool tqFrame::EditPageSetup(wxPageSetupDialogDataEx& data)
{
    wxPageSetupDialogEx dialog(this, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    data = dialog.GetPageSetupData();
    return true;
}

bool tqFrame::HasMouseCapture()
{
    wxWindow* holder = wxWindow::GetCapture();
    return holder != nullptr && wxGetTopLevelParent(holder) == this;
}

void tqFrame::UpdateAngleModeChoice()
{
    if (statusChoice == nullptr)
        return;
    const int mode = GetCurrentAngleMode();
    if (mode == 1)
        statusChoice->SetSelection(0);
    else if (mode == 0)
        statusChoice->SetSelection(1);
}

void tqFrame::RefreshDocumentsForAngleMode()
{
    wxDocManager* documents = GetDocumentManager();
    if (documents == nullptr)
        return;
    for (wxDocument* document : documents->GetDocumentsVector())
    {
        // Curves of trigonometric functions change with the angle mode.
        if (auto* figure = dynamic_cast<tqDoc*>(document))
            figure->InvalidateCurveCaches();
        document->UpdateAllViews();
        if (auto* figure = dynamic_cast<tqDoc*>(document))
            figure->InvalidateExpressions();
    }
}

void tqFrame::OnAngleModeChange(wxCommandEvent& event)
{
    if (event.GetSelection() == 0)
        SetCurrentAngleMode(1);
    else if (event.GetSelection() == 1)
        SetCurrentAngleMode(0);
    RefreshDocumentsForAngleMode();
}

void tqFrame::PostStatusRefresh()
{
    wxPostEvent(this, wxCommandEvent(tqEVT_STATUS_REFRESH, wxID_ANY));
}

void tqFrame::OnStatusRefresh(wxCommandEvent& /*event*/)
{
    if (wxStatusBar* bar = GetStatusBar())
        bar->Refresh(true);
}

void tqFrame::OnSize(wxSizeEvent& /*event*/)
{
    wxStatusBar* bar = GetStatusBar();
    if (bar == nullptr)
        return;
    PlaceStatusChoice();
    PostStatusRefresh();
}

void tqFrame::PlaceStatusChoice()
{
    wxStatusBar* bar = GetStatusBar();
    wxRect field;
    if (bar != nullptr && statusChoice != nullptr && bar->GetFieldRect(3, field))
        statusChoice->Move(field.GetTopLeft() + wxPoint(3, 1));
}

void tqFrame::OnClose(wxCloseEvent& event)
{
    wxDocManager* documents = GetDocumentManager();
    while (documents != nullptr && documents->GetCurrentDocument() != nullptr)
    {
        if (!documents->CloseDocument(documents->GetCurrentDocument(), false))
        {
            if (event.CanVeto())
            {
                event.Veto();
                return;
            }
            break;
        }
    }
    Destroy();
}

void tqFrame::OnPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    wxDocManager* documents = GetDocumentManager();
    if (notebook == nullptr || documents == nullptr || event.GetSelection() < 0)
        return;
    auto* page = dynamic_cast<tqFramePage*>(notebook->GetPage(event.GetSelection()));
    if (page == nullptr || page->GetView() == nullptr)
        return;
    wxView* view = page->GetView();
    documents->ActivateView(view, true);
    view->Activate(true);
    wxCommandEvent changed(tqEVT_VARIABLES_CHANGED, wxID_ANY);
    changed.SetEventObject(documents->GetCurrentDocument());
    changed.SetInt(2);
    wxPostEvent(view, changed);
}

void tqFrame::OnPageClose(wxAuiNotebookEvent& event)
{
    // Closing the document takes its page out of the notebook itself, and a
    // document that refuses to close keeps it, so the notebook never
    // removes the page on its own.
    event.Veto();
    wxDocManager* documents = GetDocumentManager();
    if (notebook == nullptr || documents == nullptr || documents->GetCurrentDocument() == nullptr)
        return;
    // The close button sits on the selected tab. A value edited there ends
    // first; when that leaves a conflict to resolve, the drawing stays open.
    const int selected = notebook->GetSelection();
    auto* page = selected >= 0 ? dynamic_cast<tqFramePage*>(notebook->GetPage(selected)) : nullptr;
    if (auto* view = page != nullptr ? dynamic_cast<tqDrawView*>(page->GetView()) : nullptr)
        if (!view->EndInPlaceEditing())
            return;
    documents->CloseDocument(documents->GetCurrentDocument(), false);
}

void tqFrame::OnVariablesChanged(wxCommandEvent& event)
{
    OnDocumentUpdateEvent(event);
}

void tqFrame::OnDocumentUpdateEvent(wxCommandEvent& event)
{
    wxDocManager* documents = GetDocumentManager();
    if (documents == nullptr || event.GetEventObject() == nullptr ||
        event.GetEventObject() != documents->GetCurrentDocument())
        return;
    tqToolPanelUpdate update;
    update.kind = 2;
    update.document = documents->GetCurrentDocument();
    update.code = event.GetInt();
    UpdateToolPanel(XRCID("wxID_PANEL_VARIABLES_AUI"), update);
}

void tqFrame::OnContextMenu(wxContextMenuEvent& event)
{
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window == nullptr)
    {
        event.Skip();
        return;
    }
    wxPoint position = event.GetPosition();
    if (position == wxDefaultPosition)
        position = wxGetMousePosition();
    if (OnNotebookContextMenu(window, window->GetId(), position))
        return;
    if (window->GetId() == XRCID("MAIN_TOOLBAR"))
        return;
    event.Skip();
}

void tqFrame::OnTabRightUp(wxAuiNotebookEvent& event)
{
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window == nullptr || !OnNotebookContextMenu(window, event.GetId(), wxGetMousePosition()))
        event.Skip();
}

bool tqFrame::OnNotebookContextMenu(wxWindow* window, int identifier, const wxPoint& screenPosition)
{
    wxString menuName;
    if (identifier == XRCID("FRAME_NOTEBOOK"))
        menuName = "CONTEXT_MENU_NOTEBOOK";
    else if (identifier == XRCID("VIEW_OUTPUT_NOTEBOOK"))
        menuName = "CONTEXT_MENU_OUTPUT";
    else
        return false;
    auto* tabs = dynamic_cast<wxAuiNotebook*>(window);
    if (tabs == nullptr || notebook == nullptr || locked)
        return true;
    // The tab under the pointer becomes the current one: its document, or
    // its result, is what the menu's commands work on.
    const int hit = tabs->HitTest(tabs->ScreenToClient(screenPosition));
    if (hit != wxNOT_FOUND && hit != tabs->GetSelection())
        tabs->SetSelection(static_cast<size_t>(hit));
    std::unique_ptr<wxMenu> menu(wxXmlResource::Get()->LoadMenu(menuName));
    if (!menu)
        return true;
    if (tabs == notebook && tabs->GetSelection() != wxNOT_FOUND)
        menu->SetTitle(tabs->GetPageText(static_cast<size_t>(tabs->GetSelection())));
    tabs->PopupMenu(menu.get(), tabs->ScreenToClient(screenPosition));
    return true;
}

void tqFrame::OnHelp(wxCommandEvent& /*event*/)
{
    ShowHelp(HelpPage::Contents);
}

void tqFrame::OnHelpIndex(wxCommandEvent& /*event*/)
{
    ShowHelp(HelpPage::Index);
}

void tqFrame::OnHelpSearch(wxCommandEvent& /*event*/)
{
    ShowHelp(HelpPage::Search);
}

wxNotebook* FindHelpNavigationPages(wxWindow* helpWindow)
{
    if (helpWindow == nullptr)
        return nullptr;
    for (wxWindow* child : helpWindow->GetChildren())
    {
        if (auto* notebook = dynamic_cast<wxNotebook*>(child))
            return notebook;
        if (wxNotebook* inner = FindHelpNavigationPages(child))
            return inner;
    }
    return nullptr;
}

bool tqFrame::ShowHelp(HelpPage page)
{
    GetHelpController();
    if (!help)
        return false;
    if (page == HelpPage::Index)
        return help->DisplayIndex();
    if (!help->DisplayContents())
        return false;
    if (page == HelpPage::Contents)
        return true;
    // The help window offers no call for its search page: its navigation
    // notebook's pages are contents, index and search, in this order. The
    // notebook lies inside the window's splitter; the other windows (the
    // tool bar, the splitter) are told apart by the language's cast: the
    // toolkit's own cast converts before it checks.
    wxNotebook* pages = FindHelpNavigationPages(help->GetHelpWindow());
    if (pages == nullptr)
        return false;
    for (size_t index = 0; index < pages->GetPageCount(); ++index)
        if (pages->GetPageText(index) == _("Search"))
        {
            pages->SetSelection(index);
            return true;
        }
    return false;
}

wxString tqFrame::HelpBookPath()
{
    const wxString folder = GetProgramFolder();
    wxConfigEx* config = wxConfigEx::Get(true);
    long language = 0;
    if (config != nullptr && config->Read("/Locale", &language))
    {
        const wxString localised = folder + "locale" + wxFILE_SEP_PATH +
                                   GetLanguageShortName(static_cast<int>(language)) + wxFILE_SEP_PATH + "help.zip";
        if (wxFileName::FileExists(localised))
            return localised;
    }
    return folder + "help.zip";
}

wxHelpControllerBase* tqFrame::GetHelpController()
{
    if (!help)
    {
        help = std::make_unique<tqHelpController>(wxHF_DEFAULT_STYLE, nullptr);
        if (wxConfigEx* config = wxConfigEx::Get(true))
            help->UseConfig(config, "/Help");
        wxLogNull quiet;
        help->AddBook(wxFileName(HelpBookPath()), false);
    }
    return help.get();
}

wxMenu* tqFrame::GetRecentFilesMenu() const
{
    wxMenuBar* menus = GetMenuBar();
    if (menus == nullptr)
        return nullptr;
    wxMenu* holder = nullptr;
    wxMenuItem* item = menus->FindItem(XRCID("RECENT_FILES"), &holder);
    if (item == nullptr)
        return nullptr;
    return item->GetSubMenu() ? item->GetSubMenu() : holder;
}

void tqFrame::EnableRecentFiles(bool enable)
{
    if (wxMenu* recent = GetRecentFilesMenu())
        for (wxMenuItem* item : recent->GetMenuItems())
            item->Enable(enable);
}

wxMenuItem* tqFrame::FindItemInMenuBar(int menuId) const
{
    if (wxMenuItem* item = wxDocParentFrame::FindItemInMenuBar(menuId))
        return item;
    return wxDocParentFrame::FindItemInMenuBar(menuId | -65536);
}

void tqFrame::OnLockedUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!locked);
}

void tqFrame::LockCommands(bool on)
{
    if (on == locked)
        return;
    locked = on;
    wxDocManager* documents = GetDocumentManager();
    if (on)
    {
        savedAcceleratorIndex = acceleratorIndex;
        acceleratorIndex = 2;
        if (documents != nullptr)
        {
            documents->SetEvtHandlerEnabled(false);
            for (int id : lockedCommands)
                Bind(wxEVT_UPDATE_UI, &tqFrame::OnLockedUpdate, this, id);
            EnableRecentFiles(false);
        }
    }
    else
    {
        acceleratorIndex = savedAcceleratorIndex;
        if (documents != nullptr)
        {
            documents->SetEvtHandlerEnabled(true);
            for (int id : lockedCommands)
                Unbind(wxEVT_UPDATE_UI, &tqFrame::OnLockedUpdate, this, id);
            EnableRecentFiles(true);
        }
    }
    if (notebook != nullptr)
        notebook->locked = on;
}

void tqFrame::SaveFrameState()
{
    if (wxConfigEx* config = wxConfigEx::Get(true))
    {
        const bool fullScreen = IsMaximized();
        const wxSize size = GetSize();
        config->SetPath("/");
        if (size.x >= MinimumSavedWidth || size.y >= MinimumSavedHeight)
        {
            config->Write("Frame.Width", static_cast<long>(size.x));
            config->Write("Frame.Height", static_cast<long>(size.y));
            config->Write("Frame.FullScreen", fullScreen);
        }
        config->Write("Frame.AngleMode", GetCurrentAngleMode() == 1 ? "DEGREES" : "RADIANS");
        tqLayoutStore().SaveCurrent(manager.SavePerspective());
        config->SetPath("/");
    }
}

std::map<wxString, int> tqFrame::GetLanguages()
{
    auto* app = dynamic_cast<tqApp*>(wxTheApp);
    return app ? app->m_locale.GetLanguages() : std::map<wxString, int>();
}

tqMathLink* tqFrame::GetMathLink()
{
    auto* app = dynamic_cast<tqApp*>(wxTheApp);
    return app ? &app->GetMathLink() : nullptr;
}
