#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <map>

class wxCommandEvent;
class wxEvtHandler;
class wxHelpControllerBase;
class wxPageSetupDialogDataEx;
class wxStatusBar;
class wxWindow;
class tqMathLink;

// What the view needs of the main frame, which lives above it in the shell:
// the document notebook, the status bar, the tool panels and the frame's
// event chain. The shell's frame installs itself at start-up; without a host
// there is no main frame, and the view makes no page.
class tqViewHost
{
public:
    virtual ~tqViewHost() = default;

    // The frame window, parent of dialogs.
    virtual wxWindow* GetFrameWindow() = 0;

    // The document notebook: the parent of the pages, and its client size.
    virtual wxWindow* GetNotebook() = 0;
    virtual wxSize GetNotebookClientSize() = 0;
    // Adds the page with its tab text and selects it.
    virtual bool AddPage(wxWindow* page, const wxString& title) = 0;
    // Takes the page out of the notebook without destroying it.
    virtual bool RemovePage(wxWindow* page) = 0;
    virtual bool SelectPage(wxWindow* page) = 0;
    virtual bool SetPageTitle(wxWindow* page, const wxString& title) = 0;

    // Fields 1 (the mode's text) and 2 (the pointer position) of the status
    // bar. The text shows with the bar's next paint: the pointer's position
    // changes with every step of a drag, and the step paints once.
    virtual void SetStatusField(int field, const wxString& text) = 0;

    // Tells the tool panel of the resource name which tool is current (code
    // 1 and the mode's kind), that no tool is (code 0), or that a view
    // closed (code 3).
    virtual void NotifyToolPanel(const wxString& panelName, int code, int kind) = 0;

    // A view resolves a constraint conflict (true) until it ends (false):
    // meanwhile the frame keeps the user from leaving the figure (no New,
    // Open, Close, Undo, Redo or recent file). Telling the same state twice
    // changes nothing.
    virtual void SetConflictResolution(bool on) = 0;

    // A document's variables changed; the event's object is the document,
    // its integer the change code. The frame's Variables panel follows
    // only the current document.
    virtual void OnDocumentUpdateEvent(wxCommandEvent& event) = 0;

    // Whether a window of the frame itself holds the mouse capture.
    virtual bool HasMouseCapture() = 0;

    // Null when the frame has none.
    virtual wxHelpControllerBase* GetHelpController() = 0;

    // Lets the user edit the page setup in the frame's page-setup dialog;
    // true and the record edited when the user confirmed. Without a frame
    // that has the dialog nothing is edited.
    virtual bool EditPageSetup(wxPageSetupDialogDataEx&) { return false; }

    // The installed interface languages, from display name to the
    // toolkit's language code, in the order of the language menu.
    virtual std::map<wxString, int> GetLanguages() { return {}; }

    // Chooses the frame's table of keys: 1 while a value is edited in the
    // figure (the arrow keys become the CURSOR commands), 0 otherwise.
    virtual void SetAcceleratorIndex(int) {}

    // The preferences changed: the frame's angle-mode control shows the
    // default again.
    virtual void RefreshAngleMode() {}

    // The application's link to Mathematica; null when it has none.
    virtual tqMathLink* GetMathLink() { return nullptr; }

    // The frame's event chain: a pushed handler sees the frame's commands first.
    virtual void PushEventHandler(wxEvtHandler* handler) = 0;
    virtual bool RemoveEventHandler(wxEvtHandler* handler) = 0;

    // Sets a field of a host's status bar as SetStatusField promises.
    static void SetStatusBarField(wxStatusBar* bar, int field, const wxString& text);

    // The frame's host stays installed until it is replaced or cleared.
    static void Install(tqViewHost* host);
    // Null when there is no main frame.
    static tqViewHost* Get();
};
