// The built program as the user meets it: started as a process of its own on
// this test's display with a scratch configuration folder, driven by real
// key presses and pointer moves, watched through the X server (its windows,
// their titles and pixels) and through the files it writes.

#include "app/tests/ConfigurationScope.h"
#include "cmake/TestFolders.h"
#include "fileformat/tqDocIO.h"
#include "links/tests/LoopbackClient.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Xlib's macros (None, Bool, Status) must come after the test framework.
#include "app/tests/OutsideEvents.h"
#include "widgets/tests/RootCapture.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace
{
using namespace std::chrono_literals;

// Start-up and shutdown of a sanitizer build on a loaded machine take
// seconds; these bounds only keep a hung program from hanging the test.
constexpr auto StartBound = 120s;
constexpr auto StepBound = 30s;

// The program's top-level windows that are shown, found through the X
// server by the process id the toolkit stores on each of them.
struct ProgramWindow
{
    Window id = 0;
    wxRect rect;
    wxString title;
    // A menu or a tip: a window that no window manager would manage.
    bool popup = false;
};

std::vector<ProgramWindow> ShownWindowsOf(pid_t pid)
{
    std::vector<ProgramWindow> found;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return found;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", True);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", True);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (pidAtom != None && XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    {
        for (unsigned int i = 0; i < count; ++i)
        {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                   &after, &value) != Success ||
                value == nullptr)
                continue;
            const pid_t owner = items == 1 ? static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) : 0;
            XFree(value);
            XWindowAttributes attributes;
            if (owner != pid || !XGetWindowAttributes(display, children[i], &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            ProgramWindow window;
            window.id = children[i];
            window.rect = wxRect(attributes.x, attributes.y, attributes.width, attributes.height);
            window.popup = attributes.override_redirect != False;
            value = nullptr;
            if (nameAtom != None &&
                XGetWindowProperty(display, children[i], nameAtom, 0, 1024, False, utf8, &type, &format, &items,
                                   &after, &value) == Success &&
                value != nullptr)
            {
                window.title = wxString::FromUTF8(reinterpret_cast<const char*>(value), items);
                XFree(value);
            }
            found.push_back(window);
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

// Whether the two captures differ in more than a few pixels.
int DifferingPixels(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return -1;
    int differing = 0;
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    for (size_t i = 0; i < size_t(a.GetWidth()) * a.GetHeight(); ++i, p += 3, q += 3)
        if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2])
            ++differing;
    return differing;
}

// Whether every pixel of the capture has the colour of its first.
bool IsOnePlainColour(const wxImage& image)
{
    if (!image.IsOk())
        return true;
    const unsigned char* first = image.GetData();
    const unsigned char* p = first;
    for (size_t i = 0; i < size_t(image.GetWidth()) * image.GetHeight(); ++i, p += 3)
        if (p[0] != first[0] || p[1] != first[1] || p[2] != first[2])
            return false;
    return true;
}

// Whether the program has handled every event sent to the window before
// now: GTK answers the window manager's ping (a client message, echoed to
// the root window) when it comes to it, in the order of the events, and its
// answer follows every request it made on the way, a menu's grab among them.
bool Answers(Window window, std::chrono::steady_clock::time_point end)
{
    static long stamp = 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = ++stamp;
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XFlush(display);
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() < end)
    {
        if (XPending(display) == 0)
        {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        answered = event.type == ClientMessage && event.xclient.message_type == ping.xclient.message_type &&
                   event.xclient.data.l[0] == ping.xclient.data.l[0] && event.xclient.data.l[1] == stamp;
    }
    XCloseDisplay(display);
    return answered;
}

// The program started with the test's environment, which points the
// configuration at the scratch folder, and the arguments; killed if the test
// leaves it running. With a file name, what the program writes to its error
// output goes there.
class Program
{
public:
    explicit Program(const wxString& errorOutput = wxString(), std::vector<std::string> arguments = {})
    {
        const std::string path =
            (wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/quorrin").ToStdString();
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string errors = errorOutput.ToStdString();
        if (!errors.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
        if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~Program()
    {
        if (pid > 0 && !exitStatus)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    bool Started() const { return pid > 0; }
    std::vector<ProgramWindow> Windows() const { return ShownWindowsOf(pid); }

    // The main window once it is shown and painted, with its pointer over it.
    std::optional<ProgramWindow> WaitForMainWindow()
    {
        OutsideEvents events(pid);
        // The pointer rests off the window: over one of its tool buttons it
        // would show the button's tip, a second window.
        wxUIActionSimulator().MouseMove(wxPoint(0, 0));
        const auto end = std::chrono::steady_clock::now() + StartBound;
        while (std::chrono::steady_clock::now() < end && !HasEnded())
        {
            const std::vector<ProgramWindow> windows = ShownWindowsOf(pid);
            if (windows.size() == 1 && windows[0].rect.width > 300)
                return WaitUntilFirstDrawn(events, windows[0], end);
            events.Await(end);
        }
        return std::nullopt;
    }

    // A second shown window of the program as large as a dialog, once it is
    // drawn, if one comes. The menu that opened it may still be shown, as
    // large, until the program has handled the key that chose the item.
    std::optional<ProgramWindow> WaitForWindowBesides(Window main)
    {
        OutsideEvents events(pid);
        const auto end = std::chrono::steady_clock::now() + StepBound;
        while (std::chrono::steady_clock::now() < end && !HasEnded())
        {
            for (const ProgramWindow& window : ShownWindowsOf(pid))
                if (window.id != main && !window.popup && window.rect.width > 300 && window.rect.height > 200)
                    return WaitUntilFirstDrawn(events, window, end);
            events.Await(end);
        }
        return std::nullopt;
    }

    // The window once the program has handled what was sent to it and draws
    // nothing more in it from one of its answers to the next: a key's echo
    // follows its handling, a file chooser fills its list later.
    std::optional<ProgramWindow> WaitUntilDrawn(const ProgramWindow& window,
                                                std::chrono::steady_clock::time_point end =
                                                    std::chrono::steady_clock::now() + StepBound)
    {
        OutsideEvents events(pid);
        return WaitUntilQuiet(events, window, end);
    }

    // The exit code once the program ended within the bound.
    std::optional<int> WaitForExit()
    {
        OutsideEvents events(pid);
        const auto end = std::chrono::steady_clock::now() + StartBound;
        while (!HasEnded() && std::chrono::steady_clock::now() < end)
            events.Await(end);
        if (!exitStatus)
            return std::nullopt;
        return WIFEXITED(*exitStatus) ? WEXITSTATUS(*exitStatus) : 128 + WTERMSIG(*exitStatus);
    }

private:
    bool HasEnded()
    {
        if (exitStatus)
            return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            exitStatus = status;
        return exitStatus.has_value();
    }

    // A window just mapped, once the program has painted it and it is
    // quiet. The X server fills a mapped window with one plain colour, which
    // it reports as drawing, and the toolkit paints it at its next frame,
    // after the events before it: it may answer before it paints.
    std::optional<ProgramWindow> WaitUntilFirstDrawn(OutsideEvents& events, const ProgramWindow& window,
                                                     std::chrono::steady_clock::time_point end)
    {
        const wxRect& r = window.rect;
        while (!events.TakeDrawingIn(r.x, r.y, r.width, r.height) || IsOnePlainColour(CaptureRootWithXlib(r)))
        {
            if (std::chrono::steady_clock::now() >= end || HasEnded())
                return std::nullopt;
            events.Await(end);
        }
        return WaitUntilQuiet(events, window, end);
    }

    // The window as the X server now lists it, once the program answered
    // and neither drew in it nor moved it since the last look: a window is
    // often placed and sized again after its first showing.
    std::optional<ProgramWindow> WaitUntilQuiet(OutsideEvents& events, ProgramWindow window,
                                                std::chrono::steady_clock::time_point end)
    {
        for (;;)
        {
            if (!Answers(window.id, end) || HasEnded())
                return std::nullopt;
            const std::vector<ProgramWindow> shown = ShownWindowsOf(pid);
            const auto now = std::find_if(shown.begin(), shown.end(),
                                          [&](const ProgramWindow& listed) { return listed.id == window.id; });
            if (now == shown.end())
                return std::nullopt;
            const wxRect& r = window.rect;
            const bool drawn = events.TakeDrawingIn(r.x, r.y, r.width, r.height);
            const bool moved = now->rect != window.rect;
            window = *now;
            if (!drawn && !moved)
                return window;
        }
    }

    pid_t pid = 0;
    std::optional<int> exitStatus;
};

// Waits for the condition while the keys and clicks reach the program,
// looking at it again whenever the X server tells of a window or a drawing,
// or a file of the folder is made or written.
template <class Condition> bool WaitFor(Condition condition, const wxString& folder = wxString())
{
    OutsideEvents events(0, folder.ToStdString());
    const auto end = std::chrono::steady_clock::now() + StepBound;
    while (std::chrono::steady_clock::now() < end)
    {
        if (condition())
            return true;
        events.Await(end);
    }
    return condition();
}

void Press(int key, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator simulator;
    simulator.Char(key, modifiers);
    wxYield();
}

// The "title" of the document element of a file the program saved.
wxString SavedTitle(const wxString& path)
{
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> text;
    if (!tqDocIO::ReadFileBytes(path.ToStdWstring(), bytes) || !tqDocIO::Inflate(bytes, text))
        return wxString();
    std::wstring wide;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        wide += static_cast<wchar_t>(text[i] | (text[i + 1] << 8));
    const size_t element = wide.find(L"<document ");
    const std::wstring key = L" title=\"";
    const size_t start = element == std::wstring::npos ? element : wide.find(key, element);
    if (start == std::wstring::npos)
        return wxString();
    const size_t end = wide.find(L'"', start + key.size());
    return wide.substr(start + key.size(), end - start - key.size());
}

// The text of a file; empty when there is none.
wxString FileText(const wxString& path)
{
    wxString text;
    wxFFile file(path);
    if (file.IsOpened())
        file.ReadAll(&text);
    return text;
}

wxFileConfig ReadConfiguration(const wxString& folder)
{
    wxFileInputStream input(folder + "/Quorrin/Quorrin.conf");
    return wxFileConfig(input);
}

// A point over the figure, away from the tool panes: over a tool button the
// pointer would show the button's tip, which takes the keys without a
// window manager.
wxPoint OverFigure(const ProgramWindow& window)
{
    return window.rect.GetPosition() + wxPoint(window.rect.width / 5, window.rect.height / 2);
}

class ProgramEndToEnd : public testing::Test
{
protected:
    void SetUp() override
    {
        // The program's own leak check ends it with a failing code; the
        // toolkit's one-time allocations are not its leaks (CTest passes the
        // same list to the tests).
        if (!wxGetEnv("LSAN_OPTIONS", nullptr))
            wxSetEnv("LSAN_OPTIONS", wxString("suppressions=") + TestFolders::LeakSuppressions);
    }

    void WriteStartingSize(int width, int height)
    {
        wxFileName::Mkdir(configuration.Folder() + "/Quorrin", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFileOutputStream output(configuration.Folder() + "/Quorrin/Quorrin.conf");
        const wxString text =
            wxString::Format("Frame.Width=%d\nFrame.Height=%d\nFrame.FullScreen=0\n", width, height);
        output.Write(text.utf8_str().data(), text.utf8_str().length());
    }

    // The band of the window above the canvas: menu bar, toolbar and tabs.
    static wxImage TopBand(const ProgramWindow& window)
    {
        return CaptureRootWithXlib(wxRect(window.rect.x, window.rect.y, window.rect.width, 110));
    }

    ConfigurationScope configuration;
};

// New adds a tab, Save As asks for the name in the file dialog and writes
// the figure, and Exit ends the program with exit code 0, leaving its size
// and recent files in its configuration file for the next start, which
// opens at that size and reopens the figure from the recent files. Exit is
// Ctrl+Q in the File menu.
TEST_F(ProgramEndToEnd, NewSaveQuitAndTheNextStartKeepsTheSize)
{
    // A size that holds the tool panes' column, so that none is floated
    // out of the window when the layout comes back.
    WriteStartingSize(1024, 768);
    const wxString saved = configuration.Folder() + "/figure.qv";
    {
        Program program;
        ASSERT_TRUE(program.Started());
        const std::optional<ProgramWindow> window = program.WaitForMainWindow();
        ASSERT_TRUE(window) << "the main window never showed";
        EXPECT_EQ(window->rect.GetSize(), wxSize(1024, 768));
        EXPECT_EQ(window->title, "Quorrin");
        // Its menu bar, toolbar, tab and status line paint more than a
        // plain colour.
        const wxImage shown = CaptureRootWithXlib(window->rect);
        ASSERT_TRUE(shown.IsOk());
        const wxImage plain(shown.GetWidth(), shown.GetHeight());
        EXPECT_GT(DifferingPixels(shown, plain), 1000);
        // The status line's first field holds its greeting: the left of the
        // bottom band is not one plain colour.
        const wxImage status = shown.GetSubImage(wxRect(0, shown.GetHeight() - 22, shown.GetWidth() / 4, 18));
        wxImage statusPlain(status.GetWidth(), status.GetHeight());
        statusPlain.SetRGB(wxRect(statusPlain.GetSize()), status.GetRed(0, 0), status.GetGreen(0, 0),
                           status.GetBlue(0, 0));
        EXPECT_GT(DifferingPixels(status, statusPlain), 20);

        wxUIActionSimulator simulator;
        simulator.MouseMove(OverFigure(*window));
        wxYield();
        const wxImage oneTab = TopBand(*window);
        Press('n', wxMOD_CONTROL);
        EXPECT_TRUE(WaitFor([&] { return DifferingPixels(TopBand(*window), oneTab) > 20; }))
            << "New added no tab";
        // The window keeps the program's name: a document's name is on its
        // tab.
        const std::vector<ProgramWindow> afterNew = program.Windows();
        ASSERT_EQ(afterNew.size(), 1u);
        EXPECT_EQ(afterNew[0].title, "Quorrin");

        // Save As from the File menu by its mnemonics (Save is enabled only
        // for a changed figure) asks for the name; the file dialog takes a
        // whole path typed into its name field.
        Press('f', wxMOD_ALT);
        ASSERT_TRUE(WaitFor([&] { return program.Windows().size() == 2; })) << "Alt+F opened no menu";
        Press('a');
        const std::optional<ProgramWindow> dialog = program.WaitForWindowBesides(window->id);
        ASSERT_TRUE(dialog) << "Save As showed no file dialog";
        wxUIActionSimulator typing;
        typing.MouseMove(dialog->rect.GetPosition() + wxPoint(dialog->rect.width / 2, 10));
        // The field comes filled with the document's name; its whole text
        // is replaced.
        typing.Char('a', wxMOD_CONTROL);
        typing.Text(saved.utf8_str());
        wxYield();
        ASSERT_TRUE(program.WaitUntilDrawn(*dialog)) << "the file dialog did not take the typed keys";
        Press(WXK_RETURN);
        EXPECT_TRUE(WaitFor([&] { return wxFileExists(saved); }, configuration.Folder()))
            << "the file dialog did not take the typed name";

        // Closing the window quits; the main window's Exit is Ctrl+Q.
        simulator.MouseMove(OverFigure(*window));
        wxYield();
        Press('q', wxMOD_CONTROL);
        EXPECT_EQ(program.WaitForExit(), std::optional<int>(0));
    }
    wxFileConfig written = ReadConfiguration(configuration.Folder());
    EXPECT_EQ(written.ReadLong("/Frame.Width", 0), 1024);
    EXPECT_EQ(written.ReadLong("/Frame.Height", 0), 768);
    EXPECT_TRUE(written.HasEntry("/Frame.FullScreen"));
    EXPECT_EQ(written.Read("/MRU/file1", wxString()), saved);

    Program again;
    ASSERT_TRUE(again.Started());
    const std::optional<ProgramWindow> window = again.WaitForMainWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->rect.GetSize(), wxSize(1024, 768));
    wxUIActionSimulator simulator;
    simulator.MouseMove(OverFigure(*window));
    wxYield();
    // The saved figure reopens from the recent files in a tab of its own.
    const wxImage oneTab = TopBand(*window);
    // Each key goes once the menu it opens is shown: a key pressed before
    // its menu maps is lost when the program is slow to draw.
    Press('f', wxMOD_ALT);
    ASSERT_TRUE(WaitFor([&] { return again.Windows().size() == 2; })) << "Alt+F opened no menu";
    Press('r');
    ASSERT_TRUE(WaitFor([&] { return again.Windows().size() == 3; })) << "R opened no submenu";
    Press('1');
    // The menus are windows of their own: the tab strip is compared once
    // they closed.
    EXPECT_TRUE(
        WaitFor([&] { return again.Windows().size() == 1 && DifferingPixels(TopBand(*window), oneTab) > 20; }))
        << "the recent file opened no tab";
    Press('q', wxMOD_CONTROL);
    EXPECT_EQ(again.WaitForExit(), std::optional<int>(0));
}

// A point drawn with Draw › Point and its context menu opened, whose colour
// submenus come from the program's palette; the figure saved by Save As
// under a name; Exit. The program ends with code 0 and no failed check on
// its way out, shutdown writes the palette to the configuration, and the
// file carries its own name as its title from this first save.
TEST_F(ProgramEndToEnd, ColourMenusSaveAsAndExitEndCleanly)
{
    WriteStartingSize(1024, 768);
    const wxString saved = configuration.Folder() + "/drawing.qv";
    const wxString errors = configuration.Folder() + "/errors.txt";
    size_t beforeExit = 0;
    {
        Program program(errors);
        ASSERT_TRUE(program.Started());
        const std::optional<ProgramWindow> window = program.WaitForMainWindow();
        ASSERT_TRUE(window) << "the main window never showed";
        wxUIActionSimulator simulator;
        const wxPoint spot = OverFigure(*window);
        simulator.MouseMove(spot);
        wxYield();

        // Draw › Point, a click on the figure, Escape back to the select
        // tool; the right button over the point opens the selection's menu.
        Press('d', wxMOD_ALT);
        ASSERT_TRUE(WaitFor([&] { return program.Windows().size() == 2; })) << "Alt+D opened no menu";
        Press('p');
        ASSERT_TRUE(WaitFor([&] { return program.Windows().size() == 1; })) << "P left the menu open";
        const wxRect pointArea(spot - wxPoint(8, 8), wxSize(17, 17));
        const wxImage withoutPoint = CaptureRootWithXlib(pointArea);
        simulator.MouseClick();
        EXPECT_TRUE(WaitFor([&] { return DifferingPixels(CaptureRootWithXlib(pointArea), withoutPoint) > 0; }))
            << "the click drew no point";
        Press(WXK_ESCAPE);
        ASSERT_TRUE(program.WaitUntilDrawn(*window)) << "the program did not take Escape";
        // The menu is no window of the program's that the X server lists;
        // it shows below and right of the pointer.
        const wxRect menuArea(spot + wxPoint(12, 12), wxSize(120, 120));
        const wxImage withoutMenu = CaptureRootWithXlib(menuArea);
        simulator.MouseClick(wxMOUSE_BTN_RIGHT);
        EXPECT_TRUE(WaitFor([&] { return DifferingPixels(CaptureRootWithXlib(menuArea), withoutMenu) > 100; }))
            << "no context menu opened";
        Press(WXK_ESCAPE);
        EXPECT_TRUE(WaitFor([&] { return DifferingPixels(CaptureRootWithXlib(menuArea), withoutMenu) == 0; }))
            << "the context menu stayed open";

        Press('f', wxMOD_ALT);
        ASSERT_TRUE(WaitFor([&] { return program.Windows().size() == 2; })) << "Alt+F opened no menu";
        Press('a');
        const std::optional<ProgramWindow> dialog = program.WaitForWindowBesides(window->id);
        ASSERT_TRUE(dialog) << "Save As showed no file dialog";
        simulator.MouseMove(dialog->rect.GetPosition() + wxPoint(dialog->rect.width / 2, 10));
        simulator.Char('a', wxMOD_CONTROL);
        simulator.Text(saved.utf8_str());
        wxYield();
        ASSERT_TRUE(program.WaitUntilDrawn(*dialog)) << "the file dialog did not take the typed keys";
        Press(WXK_RETURN);
        EXPECT_TRUE(WaitFor([&] { return wxFileExists(saved); }, configuration.Folder()))
            << "the file dialog did not take the typed name";

        simulator.MouseMove(spot);
        wxYield();
        beforeExit = FileText(errors).length();
        Press('q', wxMOD_CONTROL);
        EXPECT_EQ(program.WaitForExit(), std::optional<int>(0));
    }
    // What the program said on its way out; what the toolkit said while
    // the menu was built is not the shutdown's.
    const wxString exitText = FileText(errors).Mid(beforeExit);
    EXPECT_EQ(exitText.Lower().Find("assert"), wxNOT_FOUND) << exitText;
    wxFileConfig written = ReadConfiguration(configuration.Folder());
    EXPECT_EQ(written.ReadLong("/Settings/ColorDB/count", 0), 14);
    EXPECT_EQ(SavedTitle(saved), "drawing.qv");
}
// The socket server answers on the port the command line gives, in both
// forms the program's usage text shows: the option's short name "-port"
// with the number after a blank, and its long name "--PortNumber=".
class ProgramPortOption : public ProgramEndToEnd, public testing::WithParamInterface<const char*>
{
};

TEST_P(ProgramPortOption, StartsTheSocketServerOnThatPort)
{
    const int port = LoopbackClient::FreePort();
    ASSERT_GT(port, 0);
    std::vector<std::string> arguments;
    if (std::string(GetParam()) == "-port")
        arguments = {"-port", std::to_string(port)};
    else
        arguments = {std::string(GetParam()) + std::to_string(port)};
    Program program(wxString(), arguments);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.WaitForMainWindow()) << "the main window never showed";
    std::unique_ptr<LoopbackClient> client;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            client = std::make_unique<LoopbackClient>(static_cast<unsigned short>(port));
            return client->Connected();
        }))
        << "nothing listens on port " << port;
    EXPECT_EQ(client->Exchange(Request("Mathematica", "Get Inputs"), 16), "No inputs found.");
}

INSTANTIATE_TEST_SUITE_P(Forms, ProgramPortOption, testing::Values("-port", "--PortNumber="),
                         [](const testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param) == "-port" ? "ShortName" : "LongName"; });
} // namespace
