// The time from launching the program until its main window is mapped on the
// X server, as a user waits for it: the built program beside its res.zip is
// started with a new figure, and the X server reports the map of the first
// top-level window titled with the program's name. The program is then
// killed, so no start saves a configuration: each reads the defaults from
// the same scratch home folder, never the user's.
//
// The program is build/.../app/quorrin beside this benchmark's folder, or
// the one named by QUORRIN_PROGRAM. Run under a display of its own (Xvfb).
// The counter cpu_ms is the program's processor time per start.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int SecondsToWait = 30;

std::string ProgramPath()
{
    if (const char* named = std::getenv("QUORRIN_PROGRAM"))
        return named;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "app" / "quorrin").string();
}

// The scratch home folder every start shares; made once, removed at exit
// (kept alive until then, past the static objects' destruction).
const std::string& HomeFolder()
{
    static const std::string* home = []
    {
        auto* pattern = new std::string(
            (std::filesystem::temp_directory_path() / "quorrin-start-XXXXXX").string());
        if (mkdtemp(pattern->data()) == nullptr)
            std::abort();
        std::atexit([] { std::filesystem::remove_all(HomeFolder()); });
        return pattern;
    }();
    return *home;
}

bool IsMainWindow(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.override_redirect)
        return false;
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr)
        return false;
    const bool ours = std::strstr(name, "Quorrin") != nullptr;
    XFree(name);
    return ours;
}

pid_t Launch(const std::string& program)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    setenv("HOME", HomeFolder().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (HomeFolder() + "/.config").c_str(), 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Waits for the map of the main window; false when the program ended or the
// wait ran out first.
bool AwaitMainWindow(Display* display, pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(SecondsToWait);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline)
    {
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && IsMainWindow(display, event.xmap.window))
                return true;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return false;
        poll(&connection, 1, 20);
    }
    return false;
}

// Ends the program and answers the processor time it took, in seconds.
double End(pid_t child)
{
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void ProgramStart(benchmark::State& state)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        state.SkipWithError("no display");
        return;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const std::string program = ProgramPath();
    HomeFolder();
    double processorTime = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = Launch(program);
        const bool shown = AwaitMainWindow(display, child);
        const auto end = std::chrono::steady_clock::now();
        processorTime += End(child);
        XSync(display, True);
        if (!shown)
        {
            state.SkipWithError("the main window was not shown");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    // The program's own processor time until its window was mapped (and the
    // few milliseconds until it was ended), less sensitive to the load.
    state.counters["cpu_ms"] = benchmark::Counter(processorTime * 1e3, benchmark::Counter::kAvgIterations);
    XCloseDisplay(display);
}
BENCHMARK(ProgramStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
