#pragma once

// The menu bar as a user walks it with the keyboard: the main frame holds a
// small figure (a triangle, a circle, a distance constraint and a distance
// measurement); each menu opens with Alt and its mnemonic, the Down arrow
// moves to an entry (Right opens a submenu) and Return starts it, once in
// each state a test names: nothing selected in the drawing as saved, or an
// item selected in the drawing with unsaved changes. What the entry opens
// is closed again: a modal dialog by Escape from a timer once it shows, a
// new window after the entry. Each activation must leave no toolkit
// assertion and no GTK message behind, and an entry the menu offers must do
// something a user can see: change the figure, its history, the selection,
// the tool, a switch of the menus, the docking layout or the canvas's
// pixels, or open a dialog or window.
//
// Include after the test framework: the window test support's X headers
// clash with its names.

#include "app/output/tqOutputWindow.h"
#include "app/tests/GtkMessages.h"
#include "app/tests/NewDocumentFrame.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqOutputPane.h"
#include "widgets/HtmlPageFilter.h"

#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// What is selected while the entries are started.
enum class Selected
{
    Nothing,
    Side,
    Point,
    Measurement,
    Constraint,
};

const char* Describe(Selected selected)
{
    switch (selected)
    {
    case Selected::Nothing:
        return "nothing selected, saved";
    case Selected::Side:
        return "a side selected, changed";
    case Selected::Point:
        return "a point selected, changed";
    case Selected::Measurement:
        return "the measurement selected, changed";
    case Selected::Constraint:
        return "the distance constraint selected, changed";
    }
    return "";
}

// An entry that may do nothing a user sees in a state although it is
// offered, by its resource name, with the reason.
struct Quiet
{
    const char* name;
    Selected state;
    const char* reason;
};

// One entry of a menu: the submenu items that lead to it, then the entry.
struct MenuEntry
{
    size_t menu = 0;
    std::vector<wxMenuItem*> path;
    std::string name;
    std::string label;

    wxMenuItem* Item() const { return path.back(); }
    int Id() const { return Item()->GetId(); }
};

// Sees the menus' events as the toolkit sends them, counts the modal dialogs
// and closes each with Escape once it shows; a dialog Escape does not close
// is ended after a while, and remembered.
class MenuEvents : public wxEventFilter, public wxModalDialogHook, public wxTimer
{
public:
    MenuEvents()
    {
        wxEvtHandler::AddFilter(this);
        wxModalDialogHook::Register();
        Start(Tick);
    }
    ~MenuEvents() override
    {
        Stop();
        wxModalDialogHook::Unregister();
        wxEvtHandler::RemoveFilter(this);
    }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MENU_OPEN)
            ++opened;
        else if (type == wxEVT_MENU_CLOSE)
            ++closed;
        else if (type == wxEVT_MENU_HIGHLIGHT && event.GetId() != wxID_NONE)
        {
            highlighted = event.GetId();
            ++highlights;
        }
        else if (type == wxEVT_MENU)
            commands.push_back(event.GetId());
        return Event_Skip;
    }

    int Enter(wxDialog* dialog) override
    {
        open.push_back({dialog});
        shown.push_back(Title(dialog));
        // GTK's file chooser may still complain while the walk restores the
        // figure after it and starts the next entry.
        if (dynamic_cast<wxFileDialog*>(dialog) != nullptr)
            fileChooserSteps = 3;
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        open.erase(std::remove_if(open.begin(), open.end(), [dialog](const Open& entry) { return entry.dialog == dialog; }),
                   open.end());
    }

    // The dialogs raised to the keyboard, then sent Escape; those that stay
    // are ended as cancelled.
    void Notify() override
    {
        if (open.empty())
            return;
        Open& top = open.back();
        ++top.ticks;
        if (top.ticks == 2)
            top.dialog->Raise();
        else if (top.ticks > 2 && top.ticks < EndAfterTicks && top.ticks % 2 == 1)
            keys.Char(WXK_ESCAPE);
        else if (top.ticks == EndAfterTicks)
        {
            unclosed.push_back(Title(top.dialog));
            if (top.dialog->IsModal())
                top.dialog->EndModal(wxID_CANCEL);
        }
    }

    bool SawCommand(int id) const { return std::find(commands.begin(), commands.end(), id) != commands.end(); }

    static std::string Title(wxDialog* dialog)
    {
        const wxString title = dialog->GetTitle();
        return (title.empty() ? wxString(dialog->GetClassInfo()->GetClassName()) : title).ToStdString();
    }

    struct Open
    {
        wxDialog* dialog;
        int ticks = 0;
    };
    static constexpr int Tick = 50;
    static constexpr int EndAfterTicks = 14;

    // How many more steps a file chooser shown lately may account for.
    int fileChooserSteps = 0;
    int opened = 0;
    int closed = 0;
    int highlights = 0;
    int highlighted = wxID_NONE;
    std::vector<int> commands;
    std::vector<Open> open;
    // The titles of every dialog shown, and of those Escape did not close.
    std::vector<std::string> shown;
    std::vector<std::string> unclosed;
    wxUIActionSimulator keys;
};

// Lets the toolkit deliver events until the condition holds, for at most
// the milliseconds given; false when it still does not.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds)
{
    return SettleUntil(done, std::chrono::milliseconds(milliseconds));
}

// Lets the toolkit deliver what is pending, without waiting for more.
inline void Flush()
{
    for (int round = 0; round < 3; ++round)
        wxTheApp->Yield(true);
}

// The window's pixels as the X server holds them, read over the toolkit's
// own connection, so that everything the window drew is in.
inline std::vector<char> PixelsOf(wxWindow* window)
{
    auto* display = static_cast<Display*>(wxGetDisplay());
    const wxRect rect = window->GetScreenRect();
    if (display == nullptr || rect.IsEmpty())
        return {};
    XSync(display, False);
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width, rect.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    std::vector<char> pixels(image->data, image->data + size_t(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return pixels;
}

// The toolkit's assertions while a walk runs, each with the entry that
// raised it.
inline std::vector<std::string>*& AssertionSink()
{
    static std::vector<std::string>* sink = nullptr;
    return sink;
}

inline void RecordAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message)
{
    if (AssertionSink() != nullptr)
        AssertionSink()->push_back(
            (file + ":" + std::to_string(line) + " in " + function + ": " + condition + " " + message).ToStdString());
}

class MenuWalk : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        // The program's start-up gives every view its output pane, and the
        // help window its pages' filter.
        tqOutputPaneFactory::Install(&tqOutputWindow::MakeForView);
        InstallHtmlPageFilter();
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        previousAssertHandler = wxSetAssertHandler(RecordAssertion);
        AssertionSink() = &assertions;
        // The pointer rests on the status line, away from the figure.
        wxStatusBar* status = frame->GetStatusBar();
        keys.MouseMove(status->ClientToScreen(wxPoint(status->GetSize().x / 4, status->GetSize().y / 2)));
        BuildFigure();
        Settle();
        Complaints("frame start");
    }

    void TearDown() override
    {
        AssertionSink() = nullptr;
        wxSetAssertHandler(previousAssertHandler);
        NewDocumentFrame::TearDown();
        tqOutputPaneFactory::Install(nullptr);
        for (const std::string& message : gtk.Take())
            ADD_FAILURE() << "at teardown: " << message;
    }

    // The small figure in a drawing of its own, as one step of its history,
    // unmodified so that closing it asks nothing.
    void BuildFigure()
    {
        {
            tqDocUndo step(document, "Add Figure");
            const tqItemPtr first = document->AddPoint(s_point(0, 0), ZRReal(0)).lock();
            const tqItemPtr second = document->AddPoint(s_point(4, 0), ZRReal(0)).lock();
            const tqItemPtr third = document->AddPoint(s_point(1, 3), ZRReal(0)).lock();
            document->AddLineSegment(first, second);
            document->AddLineSegment(second, third);
            document->AddLineSegment(third, first);
            const tqItemPtr centre = document->AddPoint(s_point(7, 1), ZRReal(0)).lock();
            const tqItemPtr rim = document->AddPoint(s_point(8.5, 1), ZRReal(0)).lock();
            document->AddCircle(centre, rim);
            document->AddDistanceConstraint(first, second, tqValueObjectPtr(std::wstring(L"4"), 0));
            document->AddDistanceMeasure(second, third, 1, nullptr, nullptr, false);
            step.unchanged = false;
        }
        FindFigureItems();
        baseline = document->GetCommandProcessor()->GetCurrentCommand();
        document->Modify(false);
        Flush();
    }

    // The figure's items, found again after the history brought back a
    // snapshot of the document, which makes every item anew. Held weakly:
    // an item lives no longer than its document.
    void FindFigureItems()
    {
        const auto at = [this](double x, double y) -> tqItemPtr {
            for (const auto& point : AllItemsOf<tqPoint>(*document))
                if (std::abs(PositionOf(point).x.Value() - x) < 1e-6 && std::abs(PositionOf(point).y.Value() - y) < 1e-6)
                    return point;
            return nullptr;
        };
        a = at(0, 0);
        b = at(4, 0);
        c = at(1, 3);
        side.reset();
        for (const auto& segment : AllItemsOf<tqLineSegment>(*document))
        {
            const std::set<const gobject*> ends = {segment->GetFirstPoint(), segment->GetSecondPoint()};
            const tqItemPtr first = a.lock();
            const tqItemPtr second = b.lock();
            if (first && second &&
                ends == std::set<const gobject*>{gobject_ptr_object(first->GetEngineObject()),
                                                 gobject_ptr_object(second->GetEngineObject())})
                side = segment;
        }
        const auto first = [](const auto& items) -> tqItemPtr { return items.empty() ? nullptr : items.front(); };
        circle = first(AllItemsOf<tqCircle>(*document));
        distance = first(AllItemsOf<tqDistanceConstraint>(*document));
        measurement = first(AllItemsOf<tqDistanceMeasure>(*document));
        const std::pair<const char*, const tqItemWeakPtr*> found[] = {
            {"A", &a},           {"B", &b},           {"C", &c},
            {"side AB", &side},  {"circle", &circle}, {"distance constraint", &distance},
            {"measurement", &measurement}};
        for (const auto& [name, item] : found)
            ASSERT_FALSE(item->expired()) << "the figure has no " << name << " " << current;
    }

    // A new drawing with the figure, after an entry closed or replaced it.
    void ReopenFigure()
    {
        for (wxDocument* open : manager->GetDocumentsVector())
            open->Modify(false);
        manager->CloseDocuments(true);
        Flush();
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_NE(document, nullptr);
        view = dynamic_cast<tqDrawView*>(document->GetFirstView());
        ASSERT_NE(view, nullptr);
        Flush();
        BuildFigure();
        ++reopened;
    }

    tqItemWeakPtr ItemOf(Selected state) const
    {
        switch (state)
        {
        case Selected::Nothing:
            return {};
        case Selected::Side:
            return side;
        case Selected::Point:
            return a;
        case Selected::Measurement:
            return measurement;
        case Selected::Constraint:
            return distance;
        }
        return {};
    }

    // The top-level windows the user sees besides the frame.
    std::set<wxWindow*> ShownWindows() const
    {
        std::set<wxWindow*> shown;
        for (wxWindow* window : wxTopLevelWindows)
            if (window != frame && window->IsShown())
                shown.insert(window);
        return shown;
    }

    bool DocumentIsOpen() const
    {
        const auto documents = manager->GetDocumentsVector();
        return documents.size() == 1 && documents.front() == document && document->GetFirstView() == view &&
               manager->GetCurrentView() == view;
    }

    // Takes the history back (or forward) to the figure's own step; false
    // when that step is gone from it.
    bool ReturnToBaseline()
    {
        wxCommandProcessor* processor = document->GetCommandProcessor();
        const wxList& commands = processor->GetCommands();
        const int target = commands.IndexOf(baseline);
        if (target == wxNOT_FOUND)
            return false;
        for (int guard = 0; guard < 50 && processor->GetCurrentCommand() != baseline; ++guard)
        {
            const int current = processor->GetCurrentCommand() ? commands.IndexOf(processor->GetCurrentCommand()) : -1;
            if (current > target ? !processor->Undo() : !processor->Redo())
                return false;
            Flush();
        }
        return processor->GetCurrentCommand() == baseline;
    }

    // Back to the figure with the select tool and the state's selection,
    // every window the last entry opened closed.
    void Restore(Selected state)
    {
        for (wxWindow* window : ShownWindows())
            window->Close(true);
        WaitFor([this] { return ShownWindows().empty(); }, 2000);
        if (!DocumentIsOpen())
            ReopenFigure();
        if (HasFatalFailure())
            return;
        if (view->GetInPlaceEditor() != nullptr)
        {
            view->GetInPlaceEditor()->SetFocus();
            Flush();
            keys.Char(WXK_ESCAPE);
            WaitFor([this] { return view->GetInPlaceEditor() == nullptr; }, 1000);
        }
        for (int press = 0; press < 3 && view->GetCurrentModeKind() != ModeKind::Select; ++press)
        {
            view->GetCanvas()->SetFocus();
            Flush();
            keys.Char(WXK_ESCAPE);
            WaitFor([this] { return view->GetCurrentModeKind() == ModeKind::Select; }, 1000);
        }
        if (view->GetInPlaceEditor() != nullptr || view->GetCurrentModeKind() != ModeKind::Select)
        {
            notes.push_back(current + ": Escape did not return to the select tool (tool kind " +
                            std::to_string(view->GetCurrentModeKind()) + ")");
            view->EndInPlaceEditing();
            view->InstallSelectMode();
        }
        // An abandoned edit step and the history both bring back snapshots,
        // with every item made anew.
        if (!ReturnToBaseline())
            ReopenFigure();
        else
            FindFigureItems();
        if (HasFatalFailure())
            return;
        document->DeselectAll();
        if (!ItemOf(state).expired())
            document->SetItemsSelected({ItemOf(state)}, true, true);
        document->SelectionChanged();
        // With nothing selected the drawing is as saved; with a selection it
        // has unsaved changes, so that closing it asks first.
        document->Modify(state != Selected::Nothing);
        frame->Raise();
        view->GetCanvas()->SetFocus();
        Flush();
    }

    // What a user could see of the program, to tell whether an entry did
    // anything.
    struct Snapshot
    {
        std::vector<wxDocument*> documents;
        wxView* currentView = nullptr;
        size_t commands = 0;
        const wxCommand* current = nullptr;
        bool modified = false;
        size_t items = 0;
        std::vector<tqItem*> selected;
        int tool = 0;
        bool editing = false;
        std::map<int, bool> checks;
        wxString layout;
        std::vector<char> canvas;
        std::vector<std::string> clipboard;
    };

    // The formats the clipboard offers, of those the program writes.
    static std::vector<std::string> ClipboardFormats()
    {
        std::vector<std::string> offered;
        if (!wxTheClipboard->Open())
            return offered;
        const std::vector<std::pair<std::string, wxDataFormat>> formats{
            {"text", wxDataFormat(wxDF_UNICODETEXT)}, {"bitmap", wxDataFormat(wxDF_BITMAP)},
            {"XML", wxDataFormat("XML")}, {"SymExpression", wxDataFormat("SymExpression")},
            {"image/svg+xml", wxDataFormat("image/svg+xml")}};
        for (const auto& [name, format] : formats)
            if (wxTheClipboard->IsSupported(format))
                offered.push_back(name);
        wxTheClipboard->Close();
        return offered;
    }

    // Each entry starts from an empty clipboard, so that a copy shows.
    static void EmptyClipboard()
    {
        if (!wxTheClipboard->Open())
            return;
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }

    static void CollectChecks(wxMenu* menu, std::map<int, bool>& checks)
    {
        for (wxMenuItem* item : menu->GetMenuItems())
            if (item->IsSubMenu())
                CollectChecks(item->GetSubMenu(), checks);
            else if (item->IsCheckable())
                checks[item->GetId()] = item->IsChecked();
    }

    Snapshot Take()
    {
        Snapshot shot;
        const wxDocVector documents = manager->GetDocumentsVector();
        shot.documents.assign(documents.begin(), documents.end());
        shot.currentView = manager->GetCurrentView();
        wxMenuBar* bar = frame->GetMenuBar();
        for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
        {
            bar->GetMenu(menu)->UpdateUI(frame->GetEventHandler());
            CollectChecks(bar->GetMenu(menu), shot.checks);
        }
        shot.layout = frame->GetDockingManager().SavePerspective();
        shot.clipboard = ClipboardFormats();
        if (!DocumentIsOpen())
            return shot;
        const wxCommandProcessor* processor = document->GetCommandProcessor();
        shot.commands = processor->GetCommands().GetCount();
        shot.current = processor->GetCurrentCommand();
        shot.modified = document->IsModified();
        shot.items = AllItemsOf<tqItem>(*document).size();
        for (const tqItemWeakPtr& item : document->GetSelectedItems())
            shot.selected.push_back(item.lock().get());
        shot.tool = view->GetCurrentModeKind();
        shot.editing = view->GetInPlaceEditor() != nullptr;
        view->PaintNow();
        view->GetCanvas()->Update();
        Flush();
        shot.canvas = PixelsOf(view->GetCanvas());
        return shot;
    }

    // What changed between two snapshots, in words; empty when nothing did.
    static std::string Difference(const Snapshot& before, const Snapshot& after)
    {
        if (before.documents != after.documents || before.currentView != after.currentView)
            return "documents";
        if (before.commands != after.commands || before.current != after.current)
            return "history";
        if (before.modified != after.modified || before.items != after.items)
            return "figure";
        if (before.selected != after.selected)
            return "selection";
        if (before.tool != after.tool || before.editing != after.editing)
            return "tool";
        if (before.checks != after.checks)
            return "menu switch";
        if (before.layout != after.layout)
            return "layout";
        if (before.canvas != after.canvas)
            return "canvas";
        if (before.clipboard != after.clipboard)
            return "clipboard";
        return {};
    }

    // The entries of the menus with those titles, in menu order, Exit and
    // the empty submenus left out.
    std::vector<MenuEntry> Entries(const std::vector<wxString>& titles)
    {
        std::vector<MenuEntry> entries;
        wxMenuBar* bar = frame->GetMenuBar();
        for (const wxString& title : titles)
        {
            const int menu = bar->FindMenu(title);
            EXPECT_NE(menu, wxNOT_FOUND) << title;
            if (menu == wxNOT_FOUND)
                continue;
            Collect(size_t(menu), bar->GetMenu(size_t(menu)), {}, title.ToStdString(), entries);
        }
        return entries;
    }

    void Collect(size_t menu, wxMenu* items, const std::vector<wxMenuItem*>& path, const std::string& label,
                 std::vector<MenuEntry>& entries)
    {
        for (wxMenuItem* item : items->GetMenuItems())
        {
            if (item->IsSeparator() || item->GetId() == wxID_EXIT)
                continue;
            std::vector<wxMenuItem*> reach = path;
            reach.push_back(item);
            const std::string text = label + " > " + item->GetItemLabelText().ToStdString();
            if (item->IsSubMenu())
            {
                if (item->GetSubMenu()->GetMenuItemCount() == 0)
                    emptySubmenus.push_back(text);
                Collect(menu, item->GetSubMenu(), reach, text, entries);
                continue;
            }
            MenuEntry entry;
            entry.menu = menu;
            entry.path = reach;
            entry.label = text;
            entry.name = wxXmlResource::FindXRCIDById(item->GetId()).ToStdString();
            if (entry.name.empty())
                entry.name = text;
            entries.push_back(entry);
        }
    }

    // Whether the menu offers the entry now, as it will when it opens.
    bool Offered(const MenuEntry& entry)
    {
        frame->GetMenuBar()->GetMenu(entry.menu)->UpdateUI(frame->GetEventHandler());
        for (wxMenuItem* item : entry.path)
            if (!item->IsEnabled())
                return false;
        return true;
    }

    wxChar Mnemonic(size_t menu) const
    {
        const wxString label = frame->GetMenuBar()->GetMenuLabel(menu);
        const size_t at = label.find('&');
        return at == wxString::npos || at + 1 >= label.size() ? 0 : wxChar(wxTolower(label[at + 1]));
    }

    // Closes every open menu with Escape.
    void CloseMenus()
    {
        for (int press = 0; press < 4 && events.closed < events.opened; ++press)
        {
            keys.Char(WXK_ESCAPE);
            WaitFor([this] { return events.closed >= events.opened; }, 500);
        }
    }

    // Moves the highlight down to the item; false when it never gets there.
    bool MoveTo(wxMenuItem* item, int limit)
    {
        for (int press = 0; press < limit && events.highlighted != item->GetId(); ++press)
        {
            const int seen = events.highlights;
            keys.Char(WXK_DOWN);
            WaitFor([&] { return events.highlights > seen; }, 1000);
        }
        return events.highlighted == item->GetId();
    }

    // Opens the entry's menu, walks to it and presses Return; false with a
    // failure when the keyboard could not reach it.
    bool Start(const MenuEntry& entry)
    {
        const int opened = events.opened;
        events.highlighted = wxID_NONE;
        keys.Char(Mnemonic(entry.menu), wxMOD_ALT);
        if (!WaitFor([&] { return events.opened > opened; }, 3000))
        {
            ADD_FAILURE() << current << ": Alt+" << char(Mnemonic(entry.menu)) << " opened no menu";
            CloseMenus();
            return false;
        }
        WaitFor([&] { return events.highlighted != wxID_NONE; }, 500);
        for (size_t level = 0; level < entry.path.size(); ++level)
        {
            wxMenuItem* item = entry.path[level];
            if (!MoveTo(item, int(item->GetMenu()->GetMenuItemCount()) + 1))
            {
                ADD_FAILURE() << current << ": the Down key never reached the entry";
                CloseMenus();
                return false;
            }
            if (level + 1 < entry.path.size())
            {
                const int seen = events.highlights;
                events.highlighted = wxID_NONE;
                keys.Char(WXK_RIGHT);
                WaitFor([&] { return events.highlights > seen; }, 1000);
            }
        }
        keys.Char(WXK_RETURN);
        const int id = entry.Id();
        if (!WaitFor([&] { return events.SawCommand(id) && events.open.empty(); }, 5000))
        {
            ADD_FAILURE() << current << ": Return sent no command";
            CloseMenus();
            return false;
        }
        WaitFor([&] { return events.open.empty(); }, 5000);
        Flush();
        return true;
    }

    // What GTK's file chooser logs when it is closed while it still loads
    // its folder: its loading then reaches its list, already destroyed.
    static bool FromClosedFileChooser(const std::string& message)
    {
        static const std::set<std::string> messages = {
            "Gtk-CRITICAL: gtk_tree_view_get_selection: assertion 'GTK_IS_TREE_VIEW (tree_view)' failed",
            "Gtk-CRITICAL: gtk_tree_selection_unselect_all: assertion 'GTK_IS_TREE_SELECTION (selection)' failed",
            "Gtk-CRITICAL: gtk_tree_view_get_model: assertion 'GTK_IS_TREE_VIEW (tree_view)' failed",
            "Gtk-CRITICAL: gtk_tree_selection_get_mode: assertion 'GTK_IS_TREE_SELECTION (selection)' failed",
            "Gtk-CRITICAL: gtk_tree_selection_get_selected: assertion 'GTK_IS_TREE_SELECTION (selection)' failed",
        };
        return messages.count(message) > 0;
    }

    // The GTK messages and assertions since the last call, as failures of
    // the step named. A file chooser the step or the one before opened is
    // closed at once, and its own complaints about that are left out.
    void Complaints(const std::string& step)
    {
        for (const std::string& message : gtk.TakeIgnored())
            knownMessages[message].push_back(step);
        for (const std::string& message : gtk.Take())
            if (events.fileChooserSteps == 0 || !FromClosedFileChooser(message))
                ADD_FAILURE() << step << ": " << message;
        if (events.fileChooserSteps > 0)
            --events.fileChooserSteps;
        for (const std::string& assertion : assertions)
            ADD_FAILURE() << step << ": toolkit assertion " << assertion;
        assertions.clear();
    }

    // Starts every entry of the menus in each state, then checks that each
    // was started at least once or is disabled in every state by a handler
    // that decides it, and that each started entry did something but those
    // listed as quiet.
    void Walk(const std::vector<wxString>& titles, const std::vector<Selected>& states,
              const std::vector<Quiet>& quiet = {})
    {
        const std::vector<MenuEntry> entries = Entries(titles);
        ASSERT_FALSE(entries.empty());
        std::map<std::string, int> started;
        std::map<std::string, std::vector<std::string>> disabled;
        std::vector<std::string> withoutEffect;
        for (Selected state : states)
            for (const MenuEntry& entry : entries)
            {
                current = entry.label + " (" + Describe(state) + ")";
                Restore(state);
                if (HasFatalFailure())
                    return;
                Complaints(current + ", restoring");
                if (!Offered(entry))
                {
                    disabled[entry.name].push_back(Describe(state));
                    continue;
                }
                EmptyClipboard();
                const Snapshot before = Take();
                events.commands.clear();
                const size_t dialogs = events.shown.size();
                const size_t unclosed = events.unclosed.size();
                const std::set<wxWindow*> windows = ShownWindows();
                if (!Start(entry))
                    continue;
                ++started[entry.name];
                std::string effect;
                if (events.shown.size() > dialogs)
                    effect = "dialog " + events.shown.back();
                for (wxWindow* window : ShownWindows())
                    if (!windows.count(window))
                        effect = "window " + window->GetLabel().ToStdString();
                if (effect.empty())
                    effect = Difference(before, Take());
                for (size_t index = unclosed; index < events.unclosed.size(); ++index)
                    notes.push_back(current + ": Escape did not close the dialog " + events.unclosed[index]);
                const bool allowed = std::any_of(quiet.begin(), quiet.end(), [&](const Quiet& q) {
                    return q.name == entry.name && q.state == state;
                });
                if (effect.empty() && !allowed)
                    withoutEffect.push_back(current);
                Complaints(current);
            }
        Restore(Selected::Nothing);

        std::ostringstream report;
        report << "Walked " << entries.size() << " entries of";
        for (const wxString& title : titles)
            report << " " << title;
        report << "; figure reopened " << reopened << " times.\n";
        for (const std::string& empty : emptySubmenus)
            report << "  empty submenu: " << empty << "\n";
        for (const MenuEntry& entry : entries)
        {
            const auto off = disabled.find(entry.name);
            if (off != disabled.end() && off->second.size() == states.size())
                report << "  disabled in every state: " << entry.label << "\n";
        }
        for (const std::string& note : notes)
            report << "  note: " << note << "\n";
        for (const auto& [message, steps] : knownMessages)
        {
            report << "  known GTK message \"" << message << "\" at:";
            for (const std::string& step : steps)
                report << " " << step << ";";
            report << "\n";
        }
        std::cout << report.str();

        for (const MenuEntry& entry : entries)
        {
            const auto off = disabled.find(entry.name);
            const bool everywhere = off != disabled.end() && off->second.size() == states.size();
            EXPECT_TRUE(started.count(entry.name) || everywhere) << entry.label << " was never started";
            if (everywhere)
            {
                // A handler decides it: not merely a resource's default.
                wxUpdateUIEvent update(entry.Id());
                update.SetEventObject(frame);
                frame->GetEventHandler()->ProcessEvent(update);
                EXPECT_TRUE(update.GetSetEnabled()) << entry.label << " is disabled with no handler deciding it";
            }
        }
        for (const std::string& entry : withoutEffect)
            ADD_FAILURE() << entry << " is offered but does nothing";
    }

    GtkMessages gtk;
    MenuEvents events;
    wxUIActionSimulator keys;
    std::vector<std::string> assertions;
    wxAssertHandler_t previousAssertHandler = nullptr;
    tqItemWeakPtr a, b, c, side, circle, distance, measurement;
    wxCommand* baseline = nullptr;
    std::string current;
    std::vector<std::string> notes;
    std::vector<std::string> emptySubmenus;
    std::map<std::string, std::vector<std::string>> knownMessages;
    int reopened = 0;
};
} // namespace
