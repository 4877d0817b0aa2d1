#pragma once

#include "app/wxAuiManagerEx.h"
#include "document/core/tqDoc.h"
#include "view/core/tqViewHost.h"

#include <wx/accel.h>
#include <wx/docview.h>
#include <wx/timer.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

class wxChoice;
class wxDialog;
class tqSocketServer;
class wxSocketEvent;
class wxHtmlHelpController;
class wxNotebook;
class wxDocManagerEx;
class tqToolPanel;
struct tqToolPanelUpdate;

// Asks the frame to repaint its status line.
wxDECLARE_EVENT(tqEVT_STATUS_REFRESH, wxCommandEvent);
// The variables of a document changed (the event's object is the document,
// its integer the change code). It is the document's own notice, so the
// frame's notice on a page change reaches the views by the same way.
inline const wxEventTypeTag<wxCommandEvent>& tqEVT_VARIABLES_CHANGED = tqEVT_DOC_VARIABLES_CHANGED;

// The program's main window: the document notebook in the middle of the
// docking manager, the main toolbar above it, the menu bar and a status line
// with the angle-mode choice. It is the views' host.
// The help window's notebook of contents, index and search: the first
// notebook among the window's descendants; null when there is none.
wxNotebook* FindHelpNavigationPages(wxWindow* helpWindow);

class tqFrame : public wxDocParentFrame, public tqViewHost
{
public:
    tqFrame(wxDocManager* manager, wxFrame* parent, const wxString& title, const wxPoint& position,
            const wxSize& size, long style);
    ~tqFrame() override;

    // Repaints the status bar every half second.
    class StatusBarUpdateTimer : public wxTimer
    {
    public:
        explicit StatusBarUpdateTimer(tqFrame* frame) : frame(frame) {}
        void Notify() override;

    private:
        tqFrame* frame;
    };

    // The document notebook's pages. The image is an index into the
    // notebook's list, which holds the figure's icon as FigureImage.
    static constexpr int FigureImage = 0;
    bool AddDocumentPage(wxWindow* page, const wxString& caption, bool select, int image = -1);
    bool SelectDocumentPage(size_t index);
    int FindDocumentPage(wxWindow* page) const;
    bool ActivateDocumentPage(wxWindow* page);
    bool SetDocumentPageText(wxWindow* page, const wxString& text);
    bool RemoveDocumentPage(wxWindow* page);
    wxView* GetCurrentView() const;

    void SetStatusText0(const wxString& text) { SetStatusField(0, text); }
    void UpdateAngleModeChoice();
    void RefreshDocumentsForAngleMode();
    void PostStatusRefresh();
    // The pane whose window has the identifier gets the update when it is a
    // tool panel; its answer, else 0.
    int UpdateToolPanel(int paneId, const tqToolPanelUpdate& update);
    void LockCommands(bool on);
    bool IsLocked() const { return locked; }
    wxHelpControllerBase* GetHelpController() override;
    // The book the help controller opens.
    static wxString HelpBookPath();
    // Shows the menu of the document notebook's tabs, or of the output
    // window's, at the screen point; the tab under it is selected first.
    // False for a window of another identifier.
    bool OnNotebookContextMenu(wxWindow* window, int identifier, const wxPoint& screenPosition);
    // The help window on its contents, index or search page.
    enum class HelpPage
    {
        Contents,
        Index,
        Search,
    };
    bool ShowHelp(HelpPage page);
    wxMenu* GetRecentFilesMenu() const;
    void EnableRecentFiles(bool enable);
    void SaveFrameState();
    // Brings back the docking layout left at the last exit, if any; the
    // application calls it once the frame is shown.
    void RestoreLayout();
    wxAuiManagerEx& GetDockingManager() { return manager; }
    // The pane a pane toggle command shows and hides, by the command's id;
    // empty for another id. Fixed, so a translated menu changes nothing.
    static wxString PaneNameOfToggle(int commandId);

    // The item of the id, or of the id with its upper 16 bits set, which
    // resource ids arrive as from 16-bit sources.
    wxMenuItem* FindItemInMenuBar(int menuId) const override;
    // The status bar is the program's own, which draws only the fields its
    // paint reaches.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

    // The views' host.
    wxWindow* GetFrameWindow() override { return this; }
    wxWindow* GetNotebook() override;
    wxSize GetNotebookClientSize() override;
    bool AddPage(wxWindow* page, const wxString& title) override;
    bool RemovePage(wxWindow* page) override;
    bool SelectPage(wxWindow* page) override;
    bool SetPageTitle(wxWindow* page, const wxString& title) override;
    void SetStatusField(int field, const wxString& text) override;
    void NotifyToolPanel(const wxString& panelName, int code, int kind) override;
    void SetConflictResolution(bool on) override { LockCommands(on); }
    void OnDocumentUpdateEvent(wxCommandEvent& event) override;
    bool HasMouseCapture() override;
    bool EditPageSetup(wxPageSetupDialogDataEx& data) override;
    // The languages the application's locale found installed.
    std::map<wxString, int> GetLanguages() override;
    // The application object's link.
    tqMathLink* GetMathLink() override;
    void SetAcceleratorIndex(int index) override { acceleratorIndex = index; }
    void PushEventHandler(wxEvtHandler* handler) override { wxDocParentFrame::PushEventHandler(handler); }
    bool RemoveEventHandler(wxEvtHandler* handler) override
    {
        return wxDocParentFrame::RemoveEventHandler(handler);
    }

    // Set by the in-place editing (1 while it runs) and by locking (2).
    int acceleratorIndex = 0;
    // The keys of the table of each index: none for 0 and 2; for 1 the
    // arrow keys, with and without Shift, as CURSOR commands, which the
    // draw view turns back into key presses for its mode.
    static std::vector<wxAcceleratorEntry> AcceleratorEntries(int index);
    // The table of the index; an empty table outside 0 to 2. None of them is
    // made the frame's own: the keys reach the view as they are.
    const wxAcceleratorTable& GetAcceleratorTableAt(int index) const;

private:
    void CreateMainToolbar();
    void CreateStatusLine();
    void CreateNotebook();
    // Loads the panel's content from the resources and docks it on the
    // right, in the dock row and of the width; a panel whose content does
    // not load gets no pane.
    void AddToolPanelPane(const wxString& resourceName, const wxString& paneName, const wxString& caption,
                          tqToolPanel* panel, bool hidden, int row, int width);
    void ApplyLayout(const wxString& layout);

    void OnPaneToggle(wxCommandEvent& event);
    void OnPaneToggleUpdate(wxUpdateUIEvent& event);
    void OnLayoutAdd(wxCommandEvent& event);
    void OnLayoutDelete(wxCommandEvent& event);
    void OnLayoutDefault(wxCommandEvent& event);
    void OnLayoutSet(wxCommandEvent& event);
    void OnLayoutChoiceUpdate(wxUpdateUIEvent& event);

    void OnAngleModeChange(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void PlaceStatusChoice();
    void OnClose(wxCloseEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnPageClose(wxAuiNotebookEvent& event);
    void OnVariablesChanged(wxCommandEvent& event);
    void OnStatusRefresh(wxCommandEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnTabRightUp(wxAuiNotebookEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnHelpIndex(wxCommandEvent& event);
    void OnHelpSearch(wxCommandEvent& event);
    void OnLockedUpdate(wxUpdateUIEvent& event);

    wxAuiManagerEx manager;
    wxAuiNotebookEx* notebook = nullptr;
    wxChoice* statusChoice = nullptr;
    std::unique_ptr<StatusBarUpdateTimer> statusTimer;
    std::unique_ptr<wxHtmlHelpController> help;
    wxString initialLayout;
    // Each tool panel's width when it was built, given back after a layout
    // is loaded.
    std::map<wxString, int> paneWidths;
    std::array<wxAcceleratorTable, 3> acceleratorTables;
    bool locked = false;
    int savedAcceleratorIndex = 0;

    // Workbooks, About, the socket server and the test tools.
public:
    // Saves every open figure into the workbook file of the path, asking for
    // a name when it is empty; false when nothing was saved.
    bool OnSaveWorkbook(const wxString& path);
    // Offers to save a changed workbook, then closes every document; false
    // when the user cancelled or a save or close failed.
    bool QuerySaveWorkbook();
    // Listens on the port of this computer (of every interface only when the
    // configuration's "/Socket/AllowRemote" says so); nothing for a port of 0
    // or less.
    void StartSocketServer(int port);
    tqSocketServer* GetSocketServer() const { return socketServer.get(); }
    // Asks the update service with the check's flags and, when the user
    // wants the update, downloads it and hands it this window to close.
    void CheckForUpdates(int flags);
    // Null before the first About command.
    wxDialog* GetAboutDialog() const { return aboutDialog; }
    // The name typed into the workbook dialog, with ".qvw" when it has no
    // extension.
    static wxString CompleteWorkbookPath(const wxString& path);

private:
    wxDocManagerEx* GetWorkbookManager() const;
    void OnOpenWorkbook(wxCommandEvent& event);
    void OnSaveWorkbookCommand(wxCommandEvent& event);
    void OnSaveWorkbookAs(wxCommandEvent& event);
    void OnCloseWorkbook(wxCommandEvent& event);
    void OnUpdateSaveWorkbook(wxUpdateUIEvent& event);
    void OnUpdateWithDocuments(wxUpdateUIEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnCheckUpdates(wxCommandEvent& event);
    void OnTestEvaluateExpression(wxCommandEvent& event);
    void OnTestGeometryModule(wxCommandEvent& event);
    // The regression runner over a chosen suite, and the test program
    // generator over chosen descriptions; both report nothing.
    void OnRunTestSuite(wxCommandEvent& event);
    void OnRunTestFiles(wxCommandEvent& event);
    // Opens the figure import dialog on the online repository.
    void OnLoadFigureFromOnline(wxCommandEvent& event);
    // The listening socket's events (a connection to accept) and the
    // connections' events (input to answer, a peer gone).
    void OnSocketServerEvent(wxSocketEvent& event);
    void OnSocketConnectionEvent(wxSocketEvent& event);

    wxDialog* aboutDialog = nullptr;
    bool aboutCreated = false;
    std::unique_ptr<tqSocketServer> socketServer;

    wxDECLARE_EVENT_TABLE();
};
