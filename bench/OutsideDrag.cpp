// A drag of one point timed from outside the program, as a user meets it.
//
// For each size N it writes a figure of N free points on a grid, joined in
// pairs of neighbours by N/2 segments, in the program's own file format;
// starts the built program with that file on an X server of its own
// (Xvfb), from a scratch home folder; waits until the figure is drawn;
// presses the button on the point in the middle of the grid and moves the
// pointer through the X server (XTest) in ten motion steps with the button
// held. Each step is timed from the motion to the first change of the
// canvas's pixels: the X server reports every drawing (XDamage) and the
// drawn part is read back (XGetImage) to tell a changed picture from a
// redrawn one. A step ends when the point's disc is drawn under the
// pointer and the canvas rests. The start is timed from the launch to the
// middle point drawn, and the press to the canvas changing, if it does.
// Then the same figure with one pair of points held at the distance of a
// variable is opened; the variable is chosen in the Variables pane, a new
// value typed into its value field, and Enter timed to the canvas's pixels
// changing. Where the canvas lies, and the model origin on it,
// is found first on a figure of one point. The machine's load is read
// before and after each size.
//
// Pinned to two processors of their own, the program, its X server and
// this client compete only with each other:
//   taskset -c 0,1 build/release/bench/quorrin_outside_drag [N ...]
// (N is 100, 1,000 and 10,000 unless given.)
//
// The program is build/.../app/quorrin beside this folder, or the one named
// by QUORRIN_PROGRAM. A speed measurement, never run by CI.

#include "bench/PointNames.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int ScreenWidth = 1600;
constexpr int ScreenHeight = 1200;
constexpr int Steps = 10;
// The pointer's move at each step, in pixels: past the select tool's click
// tolerance at the first.
constexpr int StepX = 6;
constexpr int StepY = 4;
// The grid's spacing in model units (centimetres at the program's first
// scale): a few pixels more than a point's disc.
constexpr double Spacing = 0.5;
// How long the canvas stays undrawn before the program counts as resting
// between steps, and how long a step or the start may take at most.
constexpr auto QuietTime = std::chrono::milliseconds(250);
constexpr auto StepLimit = std::chrono::seconds(20);
constexpr auto PressLimit = std::chrono::seconds(2);
constexpr auto StartLimit = std::chrono::seconds(120);

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::string Load()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string ProgramPath()
{
    if (const char* named = std::getenv("QUORRIN_PROGRAM"))
        return named;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "app" / "quorrin").string();
}

// A scratch folder, removed with everything in it when the object goes.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorrin-outside-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

// The grid: columns even, so that every row pairs its points off; the
// middle point lies at the model origin, which the program's first display
// puts in the middle of the canvas.
struct Grid
{
    explicit Grid(int points)
    {
        columns = std::max(2, static_cast<int>(std::ceil(std::sqrt(points))));
        columns += columns % 2;
        rows = (points + columns - 1) / columns;
        count = points;
        middle = std::min((rows / 2) * columns + columns / 2, points - 1);
    }

    double X(int i) const { return (i % columns - middle % columns) * Spacing; }
    // Rows go down the screen; the model's y goes up.
    double Y(int i) const { return (middle / columns - i / columns) * Spacing; }

    int columns = 0;
    int rows = 0;
    int count = 0;
    int middle = 0;
};

std::wstring Number(double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%.17g", value);
    return text;
}

// The pair of points joined by a segment that a typed variable holds apart
// in the figure of the typed value: the pair of the point below the middle
// one, near the middle of the canvas, and not the dragged point's pair.
std::pair<int, int> HeldPair(const Grid& grid)
{
    const int below = std::min(grid.middle + grid.columns, grid.count - 1);
    const int first = below - below % 2;
    return {first, first + 1};
}

// The document's text as the program's writer lays it out: the points
// first, then the segments, each with its id, its place among the engine's
// objects (newest first) and its place in the draw order, where the points
// lie over the segments. With a held pair, a distance constraint of the
// variable a, newest of all and drawn last, holds the pair at their
// distance, the variable's value.
std::wstring FigureText(const Grid& grid, bool held)
{
    const int segments = grid.count / 2;
    const int constraints = held ? 1 : 0;
    const int objects = grid.count + segments + constraints;
    std::wstring text = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<tq><document>";
    // The constraint's label lies above the held pair, over the name of the
    // point above the pair's first: that point is named P, its name swapped
    // with the first row's P, so that the label is clear of the long names
    // of the middle rows where it is double-clicked.
    const auto name = [&grid, held](int i)
    {
        const int above = HeldPair(grid).first - grid.columns;
        if (held && above > 15)
            return PointName(i == above ? 15 : i == 15 ? above : i);
        return PointName(i);
    };
    for (int i = 0; i < grid.count; ++i)
        text += L"<point name=\"" + name(i) + L"\" id=\"" + std::to_wstring(i + 1) + L"\" index=\"" +
                std::to_wstring(objects - 1 - i) + L"\" x=\"" + Number(grid.X(i)) + L"\" y=\"" +
                Number(grid.Y(i)) + L"\" draw_index=\"" + std::to_wstring(segments + i) + L"\"/>";
    for (int k = 0; k < segments; ++k)
        text += L"<line_segment id=\"" + std::to_wstring(grid.count + k + 1) + L"\" index=\"" +
                std::to_wstring(segments - 1 - k + constraints) + L"\" pt1=\"" + std::to_wstring(2 * k + 1) +
                L"\" pt2=\"" + std::to_wstring(2 * k + 2) + L"\" draw_index=\"" + std::to_wstring(k) + L"\"/>";
    if (!held)
    {
        text += L"<variables/></document></tq>";
        return text;
    }
    const auto [first, second] = HeldPair(grid);
    text += L"<distance_constraint id=\"" + std::to_wstring(grid.count + segments + 1) +
            L"\" index=\"0\" attach_mode=\"constant_clearance\" x=\"" +
            Number((grid.X(first) + grid.X(second)) / 2) + L"\" y=\"" + Number(grid.Y(first)) +
            L"\" draw_index=\"" + std::to_wstring(segments + grid.count) + L"\"><parent id=\"" +
            std::to_wstring(first + 1) + L"\"/><parent id=\"" + std::to_wstring(second + 1) +
            L"\"/><symscalar name=\"value\" evaluate=\"1\"><![CDATA[<?xml version=\"1.0\" "
            L"encoding=\"UTF-16\"?><math><ci variable-value = \"" +
            Number(Spacing) + L"\">a</ci></math>]]></symscalar></distance_constraint>";
    text += L"<variables><variable name=\"a\" value=\"" + Number(Spacing) +
            L"\" min=\"0\" max=\"10\" locked=\"0\" anim_dur=\"4\" anim_mode=\"once\"/></variables></document></tq>";
    return text;
}

// The text in UTF-16 with its byte-order mark, compressed as the program
// saves its files.
bool WriteFigure(const std::filesystem::path& path, const Grid& grid, bool held)
{
    const std::wstring text = FigureText(grid, held);
    std::vector<unsigned char> bytes{0xFF, 0xFE};
    bytes.reserve(2 * text.size() + 2);
    for (const wchar_t unit : text)
    {
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>((unit >> 8) & 0xFF));
    }
    uLongf size = compressBound(bytes.size());
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, bytes.data(), bytes.size(), Z_DEFAULT_COMPRESSION) != Z_OK)
        return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(size));
    return static_cast<bool>(file);
}

// Starts a program with the arguments, its output thrown away; the
// environment's entries are added to this process's.
pid_t Launch(const std::vector<std::string>& arguments, const std::vector<std::pair<std::string, std::string>>& environment,
             int keepOpen = -1)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    for (int descriptor = 3; descriptor < 1024; ++descriptor)
        if (descriptor != keepOpen)
            close(descriptor);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Asks the program to end, as a session's end does, and kills it when it
// does not within seconds: a profiler run around it writes its record then.
void End(pid_t child)
{
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    int status = 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (Clock::now() > deadline)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// An X server of its own, which tells its display number once it listens.
class Server
{
public:
    Server()
    {
        int channel[2];
        if (pipe(channel) != 0)
            return;
        const std::string screen = std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24";
        pid = Launch({"Xvfb", "-displayfd", std::to_string(channel[1]), "-screen", "0", screen, "-nolisten", "tcp",
                      "-noreset"},
                     {}, channel[1]);
        close(channel[1]);
        std::string number;
        char c = 0;
        while (read(channel[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(channel[0]);
        if (!number.empty())
            name = ":" + number;
    }
    ~Server() { End(pid); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    pid_t pid = -1;
    std::string name;
};

// Pixels of the screen, 24-bit colours row by row.
struct Picture
{
    XRectangle area{};
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y - area.y) * area.width + (x - area.x)]; }
};

Picture Capture(Display* display, const XRectangle& area)
{
    Picture picture;
    picture.area = area;
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height, AllPlanes,
                              ZPixmap);
    if (image == nullptr)
        return picture;
    picture.pixels.resize(static_cast<size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y)
    {
        uint32_t* row = picture.pixels.data() + static_cast<size_t>(y) * area.width;
        if (image->bits_per_pixel == 32)
        {
            std::memcpy(row, image->data + static_cast<size_t>(y) * image->bytes_per_line, 4 * area.width);
            for (int x = 0; x < area.width; ++x)
                row[x] &= 0xFFFFFF;
        }
        else
            for (int x = 0; x < area.width; ++x)
                row[x] = static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return picture;
}

// The main window, mapped, with its place on the screen.
std::optional<XRectangle> MainWindow(Display* display)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return std::nullopt;
    std::optional<XRectangle> found;
    for (unsigned i = 0; i < count && !found; ++i)
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable ||
            attributes.override_redirect)
            continue;
        char* title = nullptr;
        if (XFetchName(display, children[i], &title) == 0 || title == nullptr)
            continue;
        if (std::strstr(title, "Quorrin") != nullptr)
            found = XRectangle{static_cast<short>(attributes.x), static_cast<short>(attributes.y),
                               static_cast<unsigned short>(attributes.width),
                               static_cast<unsigned short>(attributes.height)};
        XFree(title);
    }
    XFree(children);
    return found;
}

bool IsWhite(uint32_t pixel)
{
    return pixel == 0xFFFFFF;
}

// A point's disc: blue.
bool IsDisc(uint32_t pixel)
{
    const int red = static_cast<int>(pixel >> 16), green = static_cast<int>((pixel >> 8) & 0xFF),
              blue = static_cast<int>(pixel & 0xFF);
    return blue > red + 96 && blue > green + 96;
}

// The canvas of a window that shows a figure of one point: the largest
// white rectangle, found as the stretch of rows, weighed by its area, whose
// longest white runs start alike and end about alike (the toolkit shades
// the canvas's edges a little; the shading is left out). A run passes over
// the point and its label.
std::optional<XRectangle> FindCanvas(const Picture& window)
{
    constexpr int Label = 32;
    const XRectangle& area = window.area;
    XRectangle best{};
    XRectangle stretch{};
    for (int y = area.y; y < area.y + area.height; ++y)
    {
        int runStart = area.x, runLength = 0, start = -1, lastWhite = -1;
        for (int x = area.x; x <= area.x + area.width; ++x)
        {
            const bool white = x < area.x + area.width && IsWhite(window.At(x, y));
            if (white && (start < 0 || x - lastWhite > Label))
                start = x;
            if (white)
                lastWhite = x;
            if (start >= 0 && lastWhite - start + 1 > runLength)
            {
                runLength = lastWhite - start + 1;
                runStart = start;
            }
        }
        if (runLength >= 100 && stretch.height > 0 && stretch.x == runStart &&
            std::abs(static_cast<int>(stretch.width) - runLength) <= Label)
        {
            ++stretch.height;
            stretch.width = std::min<unsigned short>(stretch.width, static_cast<unsigned short>(runLength));
        }
        else
            stretch = XRectangle{static_cast<short>(runStart), static_cast<short>(y),
                                 static_cast<unsigned short>(runLength), static_cast<unsigned short>(runLength >= 100)};
        if (stretch.width * stretch.height > best.width * best.height)
            best = stretch;
    }
    if (best.height < 100)
        return std::nullopt;
    return best;
}

std::optional<XRectangle> Intersection(const XRectangle& a, const XRectangle& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (left >= right || top >= bottom)
        return std::nullopt;
    return XRectangle{static_cast<short>(left), static_cast<short>(top), static_cast<unsigned short>(right - left),
                      static_cast<unsigned short>(bottom - top)};
}

// A drawing the X server reported: where, and when it was read.
struct Drawing
{
    XRectangle area;
    Clock::time_point when;
};

// Watches the screen's drawings through the damage the X server reports.
class Watch
{
public:
    explicit Watch(Display* display) : display(display)
    {
        int error = 0;
        if (!XDamageQueryExtension(display, &eventBase, &error))
            return;
        damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
        XSync(display, False);
    }

    ~Watch()
    {
        if (damage != 0)
            XDamageDestroy(display, damage);
    }

    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    bool Works() const { return damage != 0; }

    // Forgets the drawings reported so far.
    void Drain()
    {
        XSync(display, False);
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
        }
    }

    // Waits for a drawing that meets the area, or the deadline; answers the
    // part of the area it drew.
    std::optional<Drawing> Next(const XRectangle& area, Clock::time_point deadline)
    {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        for (;;)
        {
            while (XPending(display) > 0)
            {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type != eventBase + XDamageNotify)
                    continue;
                const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (const auto drawn = Intersection(notice.area, area))
                    return Drawing{*drawn, Clock::now()};
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return std::nullopt;
            poll(&connection, 1, static_cast<int>(std::min<long long>(left, 50)));
        }
    }

private:
    Display* display;
    int eventBase = 0;
    Damage damage = 0;
};

// Whether the screen's pixels in the part differ from the picture's.
bool Differs(Display* display, const Picture& before, const XRectangle& part)
{
    const Picture now = Capture(display, part);
    if (now.pixels.empty())
        return false;
    for (int y = part.y; y < part.y + part.height; ++y)
        for (int x = part.x; x < part.x + part.width; ++x)
            if (now.At(x, y) != before.At(x, y))
                return true;
    return false;
}

// Waits until the pixels of the picture's area change; answers when the
// drawing that changed them was reported.
std::optional<Clock::time_point> AwaitChange(Display* display, Watch& watch, const Picture& before,
                                             Clock::duration limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    while (const auto drawn = watch.Next(before.area, deadline))
        if (Differs(display, before, drawn->area))
            return drawn->when;
    return std::nullopt;
}

// Waits until the area has stayed undrawn for the quiet time.
void AwaitQuiet(Watch& watch, const XRectangle& area)
{
    while (watch.Next(area, Clock::now() + QuietTime))
    {
    }
}

// The middle of the disc of the only point the canvas shows.
std::optional<XPoint> FindDisc(const Picture& canvas)
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = canvas.area.y; y < canvas.area.y + canvas.area.height; ++y)
        for (int x = canvas.area.x; x < canvas.area.x + canvas.area.width; ++x)
            if (IsDisc(canvas.At(x, y)))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (left > right || right - left > 20 || bottom - top > 20)
        return std::nullopt;
    return XPoint{static_cast<short>((left + right) / 2), static_cast<short>((top + bottom) / 2)};
}

// The pixels around a place.
XRectangle Around(const XPoint& place)
{
    return XRectangle{static_cast<short>(place.x - 1), static_cast<short>(place.y - 1), 3, 3};
}

// Whether a point's disc covers the picture.
bool AllDisc(const Picture& picture)
{
    return !picture.pixels.empty() && std::all_of(picture.pixels.begin(), picture.pixels.end(), IsDisc);
}

// Waits until a point's disc is drawn at the place, or not, as asked: a
// neighbour's disc lies further away than a pixel.
bool AwaitDisc(Display* display, Watch& watch, const XRectangle& canvas, const XPoint& place, bool shown)
{
    const Clock::time_point deadline = Clock::now() + StepLimit;
    for (;;)
    {
        const Picture around = Capture(display, Around(place));
        if (std::any_of(around.pixels.begin(), around.pixels.end(), IsDisc) == shown)
            return true;
        if (Clock::now() > deadline)
            return false;
        watch.Next(canvas, Clock::now() + std::chrono::milliseconds(20));
    }
}

// Waits until no main window is on the screen: the X server takes a
// program's windows away once it sees its end.
void AwaitNoWindow(Display* display)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (MainWindow(display) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

struct Result
{
    int points = 0;
    std::optional<double> mappedMs;
    std::optional<double> drawnMs;
    std::optional<double> pressMs;
    // The figure with the variable: its start, and a typed value's time.
    std::optional<double> typedStartMs;
    std::optional<double> typedMs;
    std::string typedFailure;
    // A value typed into the held pair's distance constraint on the canvas.
    std::optional<double> constraintMs;
    std::optional<double> constraintAgainMs;
    std::string constraintFailure;
    std::vector<double> stepsMs;
    bool moved = false;
    std::string loadBefore;
    std::string loadAfter;
    std::string failure;
};

// The program started with a figure, ended when the object goes.
class Run
{
public:
    Run(const std::string& program, const std::string& server, int points, bool held = false)
        : grid(points), figure(scratch.path / "grid.qv")
    {
        if (!WriteFigure(figure, grid, held))
            return;
        const std::string home = (scratch.path / "home").string();
        std::filesystem::create_directories(home);
        launched = Clock::now();
        child = Launch({program, figure.string()},
                       {{"DISPLAY", server}, {"HOME", home}, {"XDG_CONFIG_HOME", home + "/.config"},
                        {"XDG_DATA_HOME", home + "/.local/share"}, {"XDG_CACHE_HOME", home + "/.cache"}});
    }
    ~Run() { End(child); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    bool Ended()
    {
        int status = 0;
        return child <= 0 || waitpid(child, &status, WNOHANG) == child;
    }

    ScratchFolder scratch;
    Grid grid;
    std::filesystem::path figure;
    Clock::time_point launched;
    pid_t child = -1;
};

// Where the canvas lies in the program's window, and where on it the model
// origin, found on a figure of one point there: the window is laid out
// alike whatever figure it opens, and the first display of a figure puts
// the origin in the same place.
// The Variables pane's list is found as well, to the right of the canvas,
// where the first layout puts the pane.
struct Layout
{
    XRectangle canvas;
    XPoint origin;
    std::optional<XRectangle> variables;
};

// The list of the Variables pane of a figure without variables: the
// largest white rectangle right of the canvas.
std::optional<XRectangle> FindVariablesList(const Picture& window, const XRectangle& canvas)
{
    const int right = canvas.x + canvas.width + 2;
    const int windowRight = window.area.x + window.area.width;
    if (windowRight - right < 100)
        return std::nullopt;
    Picture side;
    side.area = XRectangle{static_cast<short>(right), window.area.y, static_cast<unsigned short>(windowRight - right),
                           window.area.height};
    side.pixels.reserve(static_cast<size_t>(side.area.width) * side.area.height);
    for (int y = side.area.y; y < side.area.y + side.area.height; ++y)
        for (int x = side.area.x; x < windowRight; ++x)
            side.pixels.push_back(window.At(x, y));
    return FindCanvas(side);
}

// The value field of the Variables pane once a variable is chosen: the
// first white box below the list, white across its middle row, where the
// slider's groove is narrow.
std::optional<XPoint> FindValueField(const Picture& window, const XRectangle& list)
{
    const int x = list.x + list.width * 3 / 5;
    const int bottom = window.area.y + window.area.height;
    int run = 0;
    for (int y = list.y + list.height + 2; y < bottom; ++y)
    {
        if (IsWhite(window.At(x, y)))
        {
            ++run;
            continue;
        }
        const int middle = y - run / 2;
        if (run >= 10 && IsWhite(window.At(x - 40, middle)) && IsWhite(window.At(x + 40, middle)))
            return XPoint{static_cast<short>(x), static_cast<short>(middle)};
        run = 0;
    }
    return std::nullopt;
}

std::optional<Layout> Calibrate(Display* display, Watch& watch, const std::string& server, const std::string& program)
{
    Run run(program, server, 1);
    const Clock::time_point deadline = run.launched + StartLimit;
    std::optional<Layout> found;
    while (Clock::now() < deadline && !run.Ended())
    {
        if (const auto window = MainWindow(display))
        {
            const Picture shown = Capture(display, *window);
            if (!found)
                if (const auto canvas = FindCanvas(shown))
                    if (const auto origin = FindDisc(Capture(display, *canvas)))
                        found = Layout{*canvas, *origin, std::nullopt};
            if (found)
            {
                found->variables = FindVariablesList(shown, found->canvas);
                if (found->variables)
                    return found;
            }
        }
        watch.Next(XRectangle{0, 0, ScreenWidth, ScreenHeight}, Clock::now() + std::chrono::milliseconds(20));
    }
    return found;
}

// Waits until the run's figure is drawn, its middle point in the middle of
// the canvas: false, with the failure told, when it is not.
bool AwaitFigure(Display* display, Watch& watch, Run& run, const Layout& layout, std::optional<double>& mappedMs,
                 std::optional<double>& drawnMs, std::string& failure)
{
    const Clock::time_point deadline = run.launched + StartLimit;
    const XRectangle middle = Around(layout.origin);
    while (Clock::now() < deadline)
    {
        if (run.Ended())
        {
            failure = "the program ended";
            return false;
        }
        if (!mappedMs && MainWindow(display))
            mappedMs = Milliseconds(Clock::now() - run.launched);
        if (mappedMs && AllDisc(Capture(display, middle)))
        {
            drawnMs = Milliseconds(Clock::now() - run.launched);
            return true;
        }
        watch.Next(middle, Clock::now() + std::chrono::milliseconds(5));
    }
    failure = "the figure was not drawn";
    return false;
}

void Measure(Display* display, Watch& watch, const std::string& server, const std::string& program,
             const Layout& layout, Result& result)
{
    const XRectangle& canvas = layout.canvas;
    AwaitNoWindow(display);
    watch.Drain();
    Run run(program, server, result.points);
    if (!AwaitFigure(display, watch, run, layout, result.mappedMs, result.drawnMs, result.failure))
        return;
    AwaitQuiet(watch, canvas);
    const int x = layout.origin.x;
    const int y = layout.origin.y;
    const int screen = DefaultScreen(display);
    XTestFakeMotionEvent(display, screen, x, y, CurrentTime);
    XSync(display, False);
    AwaitQuiet(watch, canvas);
    // The press is timed to the canvas changing, when it changes within the
    // press's limit: the select tool takes the pressed item when the drag
    // starts, so the press alone may draw nothing.
    {
        const Picture before = Capture(display, canvas);
        watch.Drain();
        const Clock::time_point pressed = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        if (const auto changed = AwaitChange(display, watch, before, PressLimit))
            result.pressMs = Milliseconds(*changed - pressed);
    }
    AwaitQuiet(watch, canvas);
    const auto reached = [&](int step)
    { return XPoint{static_cast<short>(x + step * StepX), static_cast<short>(y + step * StepY)}; };
    for (int step = 1; step <= Steps; ++step)
    {
        const Picture before = Capture(display, canvas);
        watch.Drain();
        const Clock::time_point moved = Clock::now();
        XTestFakeMotionEvent(display, screen, reached(step).x, reached(step).y, CurrentTime);
        XFlush(display);
        const auto changed = AwaitChange(display, watch, before, StepLimit);
        if (!changed)
        {
            result.failure = "the canvas did not change at step " + std::to_string(step);
            break;
        }
        result.stepsMs.push_back(Milliseconds(*changed - moved));
        // The step is done once the point is drawn where the pointer took it
        // and the canvas rests: the next motion starts the next step.
        if (!AwaitDisc(display, watch, canvas, reached(step), true))
        {
            result.failure = "the point did not follow the pointer at step " + std::to_string(step);
            break;
        }
        AwaitQuiet(watch, canvas);
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    result.moved = result.failure.empty() && AwaitDisc(display, watch, canvas, reached(Steps), true) &&
                   AwaitDisc(display, watch, canvas, reached(0), false);
}

void Click(Display* display, const XPoint& at)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

// Presses and lets go of the key of the symbol, with Control held if asked.
void Key(Display* display, KeySym symbol, bool control = false)
{
    const KeyCode controlKey = XKeysymToKeycode(display, XK_Control_L);
    if (control)
        XTestFakeKeyEvent(display, controlKey, True, CurrentTime);
    const KeyCode key = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (control)
        XTestFakeKeyEvent(display, controlKey, False, CurrentTime);
}

// Presses the button twice where the pointer is taken, as a double-click.
void DoubleClick(Display* display, const XPoint& at)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), at.x, at.y, CurrentTime);
    for (int click = 0; click < 2; ++click)
    {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    }
    XSync(display, False);
}

// Presses Enter and times it to the canvas's pixels changing; nothing when
// they did not change within a step's limit.
std::optional<double> TimeEnter(Display* display, Watch& watch, const XRectangle& canvas)
{
    const Picture before = Capture(display, canvas);
    watch.Drain();
    const Clock::time_point entered = Clock::now();
    Key(display, XK_Return);
    XFlush(display);
    const auto changed = AwaitChange(display, watch, before, StepLimit);
    if (!changed)
        return std::nullopt;
    return Milliseconds(*changed - entered);
}

// A value typed into the Variables pane, timed from Enter to the canvas's
// pixels changing: the figure of the grid with one pair of points held at
// the distance of the variable a, which the new value moves apart.
void MeasureTyped(Display* display, Watch& watch, const std::string& server, const std::string& program,
                  const Layout& layout, Result& result)
{
    if (!layout.variables)
    {
        result.typedFailure = "the Variables pane was not found";
        return;
    }
    const XRectangle& list = *layout.variables;
    const XRectangle& canvas = layout.canvas;
    AwaitNoWindow(display);
    watch.Drain();
    Run run(program, server, result.points, true);
    std::optional<double> mapped;
    if (!AwaitFigure(display, watch, run, layout, mapped, result.typedStartMs, result.typedFailure))
        return;
    const XRectangle screen{0, 0, ScreenWidth, ScreenHeight};
    AwaitQuiet(watch, screen);
    // The first row of the list: the variable a.
    Click(display, XPoint{static_cast<short>(list.x + 20), static_cast<short>(list.y + 10)});
    AwaitQuiet(watch, screen);
    const auto window = MainWindow(display);
    const auto field = window ? FindValueField(Capture(display, *window), list) : std::nullopt;
    if (!field)
    {
        result.typedFailure = "the value field was not found";
        return;
    }
    Click(display, *field);
    AwaitQuiet(watch, screen);
    Key(display, XK_a, true);
    Key(display, XK_2);
    XSync(display, False);
    AwaitQuiet(watch, screen);
    result.typedMs = TimeEnter(display, watch, canvas);
    if (!result.typedMs)
        result.typedFailure = "the canvas did not change";
    AwaitQuiet(watch, canvas);
}

// Pixels per model unit on the canvas: from the middle point's disc to the
// next one on its right, a grid spacing away.
std::optional<double> PixelsPerUnit(const Picture& canvas, const XPoint& origin)
{
    const int right = canvas.area.x + canvas.area.width;
    const int y = origin.y;
    int x = origin.x;
    while (x < right && IsDisc(canvas.At(x, y)))
        ++x;
    while (x < right && !IsDisc(canvas.At(x, y)))
        ++x;
    int end = x;
    while (end < right && IsDisc(canvas.At(end, y)))
        ++end;
    if (end >= right || end == x)
        return std::nullopt;
    return ((x + end - 1) / 2.0 - origin.x) / Spacing;
}

// The middle of the constraint's label above the middle of its pair: the
// bluish pixels there that are no point's disc, below the edges of the
// discs of the row above.
std::optional<XPoint> FindConstraintLabel(const Picture& canvas, const XPoint& middle)
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = middle.y - 18; y < middle.y - 5; ++y)
        for (int x = middle.x - 10; x <= middle.x + 10; ++x)
        {
            if (x < canvas.area.x || y < canvas.area.y || x >= canvas.area.x + canvas.area.width ||
                y >= canvas.area.y + canvas.area.height)
                continue;
            const uint32_t pixel = canvas.At(x, y);
            const int red = static_cast<int>(pixel >> 16), blue = static_cast<int>(pixel & 0xFF);
            if (blue > red + 40 && !IsDisc(pixel))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    if (left > right)
        return std::nullopt;
    return XPoint{static_cast<short>((left + right) / 2), static_cast<short>((top + bottom) / 2)};
}

// A value typed into the held pair's distance constraint where the canvas
// shows it: its label double-clicked, the value typed over the one the
// editor shows chosen, Enter timed to the canvas's pixels changing.
void MeasureTypedConstraint(Display* display, Watch& watch, const std::string& server, const std::string& program,
                            const Layout& layout, Result& result)
{
    const XRectangle& canvas = layout.canvas;
    AwaitNoWindow(display);
    watch.Drain();
    Run run(program, server, result.points, true);
    std::optional<double> mapped, drawn;
    if (!AwaitFigure(display, watch, run, layout, mapped, drawn, result.constraintFailure))
        return;
    const XRectangle screen{0, 0, ScreenWidth, ScreenHeight};
    AwaitQuiet(watch, screen);
    const Picture shown = Capture(display, canvas);
    const std::optional<double> scale = PixelsPerUnit(shown, layout.origin);
    if (!scale)
    {
        result.constraintFailure = "the grid's spacing was not found";
        return;
    }
    // Typed twice: a number in place of the variable a, which binds the
    // constraint anew, then another number in place of that one. The label
    // sits above the middle of the pair, and the typed distance moves one
    // of its points, off the grid's places.
    const int first = HeldPair(run.grid).first;
    double left = run.grid.X(first);
    double right = left + Spacing;
    const int row = static_cast<int>(std::lround(layout.origin.y - run.grid.Y(first) * *scale));
    const auto pixel = [&](double x)
    { return XPoint{static_cast<short>(std::lround(layout.origin.x + x * *scale)), static_cast<short>(row)}; };
    const auto typeInto = [&](const std::vector<KeySym>& keys, double typed, std::optional<double>& ms) -> bool
    {
        const Picture now = Capture(display, canvas);
        const std::optional<XPoint> label = FindConstraintLabel(now, pixel((left + right) / 2));
        if (!label)
        {
            result.constraintFailure = "the constraint's label was not found";
            return false;
        }
        DoubleClick(display, *label);
        AwaitQuiet(watch, screen);
        // The editor shows the value chosen: the typed one replaces it.
        for (const KeySym key : keys)
            Key(display, key);
        XSync(display, False);
        AwaitQuiet(watch, screen);
        const std::optional<double> timed = TimeEnter(display, watch, canvas);
        if (!timed)
        {
            result.constraintFailure = "the canvas did not change";
            return false;
        }
        AwaitQuiet(watch, screen);
        const Picture after = Capture(display, canvas);
        const auto disc = [&after](const XPoint& at) { return IsDisc(after.At(at.x, at.y)); };
        if (disc(pixel(left + typed)))
            right = left + typed;
        else if (disc(pixel(right - typed)))
            left = right - typed;
        else
        {
            result.constraintFailure = "the pair did not take the typed distance";
            return false;
        }
        ms = timed;
        return true;
    };
    if (typeInto({XK_0, XK_period, XK_8}, 0.8, result.constraintMs))
        typeInto({XK_1, XK_period, XK_3}, 1.3, result.constraintAgainMs);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Print(const Result& result)
{
    std::printf("%6d points + %5d segments:", result.points, result.points / 2);
    if (result.mappedMs)
        std::printf(" window %.0f ms,", *result.mappedMs);
    if (result.drawnMs)
        std::printf(" figure drawn %.0f ms,", *result.drawnMs);
    if (result.pressMs)
        std::printf(" press %.1f ms,", *result.pressMs);
    else if (result.drawnMs)
        std::printf(" press drew nothing,");
    if (!result.stepsMs.empty())
    {
        std::printf(" step median %.1f ms, slowest %.1f ms (",
                    Median(result.stepsMs), *std::max_element(result.stepsMs.begin(), result.stepsMs.end()));
        for (size_t i = 0; i < result.stepsMs.size(); ++i)
            std::printf("%s%.1f", i == 0 ? "" : " ", result.stepsMs[i]);
        std::printf(")");
    }
    if (result.typedMs)
        std::printf(" typed value %.1f ms (its figure drawn %.0f ms),", *result.typedMs,
                    result.typedStartMs.value_or(0));
    else if (!result.typedFailure.empty())
        std::printf(" typed value FAILED: %s,", result.typedFailure.c_str());
    if (result.constraintMs)
        std::printf(" typed constraint %.1f ms (for the variable),", *result.constraintMs);
    if (result.constraintAgainMs)
        std::printf(" %.1f ms (for a number),", *result.constraintAgainMs);
    if (!result.constraintFailure.empty())
        std::printf(" typed constraint FAILED: %s,", result.constraintFailure.c_str());
    if (!result.failure.empty())
        std::printf(" FAILED: %s", result.failure.c_str());
    else if (!result.moved)
        std::printf(" FAILED: the point did not follow the pointer");
    std::printf("; load %s -> %s\n", result.loadBefore.c_str(), result.loadAfter.c_str());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {100, 1000, 10000};
    const std::string program = ProgramPath();
    if (access(program.c_str(), X_OK) != 0)
    {
        std::fprintf(stderr, "no program at %s\n", program.c_str());
        return 2;
    }
    Server server;
    Display* display = server.name.empty() ? nullptr : XOpenDisplay(server.name.c_str());
    if (display == nullptr)
    {
        std::fprintf(stderr, "no X server started\n");
        return 2;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
    {
        std::fprintf(stderr, "the X server has no XTest\n");
        return 2;
    }
    auto watch = std::make_unique<Watch>(display);
    if (!watch->Works())
    {
        std::fprintf(stderr, "the X server reports no damage\n");
        return 2;
    }
    const auto layout = Calibrate(display, *watch, server.name, program);
    if (!layout)
    {
        std::fprintf(stderr, "the program's canvas was not found\n");
        return 2;
    }
    std::printf("%s on %ld processors, its canvas %d x %d; a step is a %d x %d pixel move, %d steps\n",
                program.c_str(), sysconf(_SC_NPROCESSORS_ONLN), layout->canvas.width, layout->canvas.height, StepX,
                StepY, Steps);
    int failures = 0;
    for (const int points : sizes)
    {
        Result result;
        result.points = points;
        result.loadBefore = Load();
        Measure(display, *watch, server.name, program, *layout, result);
        MeasureTyped(display, *watch, server.name, program, *layout, result);
        MeasureTypedConstraint(display, *watch, server.name, program, *layout, result);
        result.loadAfter = Load();
        Print(result);
        if (!result.failure.empty() || !result.moved || !result.typedFailure.empty() ||
            !result.constraintFailure.empty())
            ++failures;
    }
    watch.reset();
    XCloseDisplay(display);
    return failures == 0 ? 0 : 1;
}
