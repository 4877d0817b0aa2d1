#pragma once

// What a test that drives another program waits on: the X server's notices of
// that program's windows (mapped, unmapped, moved, renamed) and of its
// drawing, a file made or written in a folder, the program's end. A wait looks
// at its condition again after each notice, never after a fixed time.

#include <algorithm>
#include <chrono>
#include <climits>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

// Xlib's macros (None, Bool, Status): include this after the test framework.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

class OutsideEvents
{
public:
    using Clock = std::chrono::steady_clock;

    // Watches the display, and also the program's end when given its process
    // and the folder's files when given one.
    explicit OutsideEvents(pid_t program = 0, const std::string& folder = std::string())
    {
        display = XOpenDisplay(nullptr);
        if (display != nullptr)
        {
            const Window root = DefaultRootWindow(display);
            XSelectInput(display, root, SubstructureNotifyMask | PropertyChangeMask);
            // Damage of the root reports drawing into every window on it.
            int error = 0;
            if (XDamageQueryExtension(display, &damageBase, &error))
                damage = XDamageCreate(display, root, XDamageReportRawRectangles);
            XSync(display, False);
        }
        if (!folder.empty())
        {
            files = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            if (files >= 0)
                inotify_add_watch(files, folder.c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO);
        }
        if (program > 0)
            ended = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
    }

    ~OutsideEvents()
    {
        if (display != nullptr)
        {
            if (damage != 0)
                XDamageDestroy(display, damage);
            XCloseDisplay(display);
        }
        if (files >= 0)
            close(files);
        if (ended >= 0)
            close(ended);
    }

    OutsideEvents(const OutsideEvents&) = delete;
    OutsideEvents& operator=(const OutsideEvents&) = delete;

    // Blocks until one of the watched things happens or the time is up.
    void Await(Clock::time_point end)
    {
        if (Read())
            return;
        std::vector<pollfd> sources;
        if (display != nullptr)
            sources.push_back({ConnectionNumber(display), POLLIN, 0});
        if (files >= 0)
            sources.push_back({files, POLLIN, 0});
        if (ended >= 0)
            sources.push_back({ended, POLLIN, 0});
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count() + 1;
        if (left > 0 && !sources.empty())
            poll(sources.data(), sources.size(), static_cast<int>(std::min<long long>(left, INT_MAX)));
        // An ended program's handle stays readable: its end is told once,
        // and the waiting caller sees it through waitpid.
        for (const pollfd& source : sources)
            if (source.fd == ended && (source.revents & POLLIN) != 0)
            {
                close(ended);
                ended = -1;
            }
        Read();
    }

    // Whether the X server reported drawing that meets the area (screen
    // coordinates) since the last call, every request made so far included.
    bool TakeDrawingIn(int x, int y, int width, int height)
    {
        if (display != nullptr)
            XSync(display, False);
        Read();
        const bool met = std::any_of(drawn.begin(), drawn.end(),
                                     [&](const XRectangle& area) {
                                         return area.x < x + width && x < area.x + area.width &&
                                                area.y < y + height && y < area.y + area.height;
                                     });
        drawn.clear();
        return met;
    }

private:
    // Takes what has come; whether anything had.
    bool Read()
    {
        bool any = false;
        while (display != nullptr && XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            any = true;
            if (damage != 0 && event.type == damageBase + XDamageNotify)
                drawn.push_back(reinterpret_cast<const XDamageNotifyEvent&>(event).area);
        }
        char buffer[4096];
        while (files >= 0 && read(files, buffer, sizeof buffer) > 0)
            any = true;
        return any;
    }

    Display* display = nullptr;
    int damageBase = 0;
    Damage damage = 0;
    std::vector<XRectangle> drawn;
    int files = -1;
    int ended = -1;
};
