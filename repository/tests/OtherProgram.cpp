#include "repository/tests/OtherProgram.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <poll.h>
#include <thread>

// The display and its window belong to the serving thread alone: callers
// hand it work and wait until it is done.
class ForeignClipboardOwner::Connection
{
public:
    explicit Connection(bool retake) : retake(retake)
    {
        display = XOpenDisplay(nullptr);
        if (display == nullptr)
            return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        clipboard = XInternAtom(display, "CLIPBOARD", False);
        targets = XInternAtom(display, "TARGETS", False);
        utf8 = XInternAtom(display, "UTF8_STRING", False);
        XSync(display, False);
        worker = std::thread([this] { Serve(); });
    }
    ~Connection()
    {
        if (display == nullptr)
            return;
        stopping = true;
        worker.join();
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    bool Ready() const { return display != nullptr; }

    // Runs the work on the serving thread and waits for it.
    void Run(const std::function<void()>& work)
    {
        std::unique_lock<std::mutex> lock(mutex);
        const long long ticket = ++submitted;
        pending.push_back(work);
        done.wait(lock, [&] { return finished >= ticket; });
    }

    bool TakeNow(const std::string& newText)
    {
        text = newText;
        XSetSelectionOwner(display, clipboard, window, CurrentTime);
        XSync(display, False);
        return XGetSelectionOwner(display, clipboard) == window;
    }
    bool OwnsNow() { return XGetSelectionOwner(display, clipboard) == window; }

    std::atomic<int> losses{0};

private:
    void Serve()
    {
        while (!stopping)
        {
            RunPending();
            while (XPending(display) > 0)
            {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == SelectionClear && event.xselectionclear.selection == clipboard)
                {
                    ++losses;
                    if (retake)
                        TakeNow(text);
                }
                else if (event.type == SelectionRequest)
                    Answer(event.xselectionrequest);
            }
            pollfd entry{ConnectionNumber(display), POLLIN, 0};
            ::poll(&entry, 1, 10);
        }
        RunPending();
    }

    void RunPending()
    {
        std::deque<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(mutex);
            work.swap(pending);
        }
        for (const auto& item : work)
        {
            item();
            std::lock_guard<std::mutex> lock(mutex);
            ++finished;
        }
        done.notify_all();
    }

    // The text in UTF8_STRING and STRING, and the list of the two.
    void Answer(const XSelectionRequestEvent& request)
    {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = request.display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = request.property != None ? request.property : request.target;
        if (request.target == targets)
        {
            const Atom offered[] = {targets, utf8, XA_STRING};
            XChangeProperty(display, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 3);
        }
        else if (request.target == utf8 || request.target == XA_STRING)
            XChangeProperty(display, request.requestor, reply.property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
        else
            reply.property = None;
        XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
        XFlush(display);
    }

    Display* display = nullptr;
    Window window = 0;
    Atom clipboard = 0;
    Atom targets = 0;
    Atom utf8 = 0;
    const bool retake;
    std::string text;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::condition_variable done;
    std::deque<std::function<void()>> pending;
    long long submitted = 0;
    long long finished = 0;
    std::thread worker;
};

ForeignClipboardOwner::ForeignClipboardOwner(bool retake) : connection(std::make_unique<Connection>(retake))
{
}

ForeignClipboardOwner::~ForeignClipboardOwner() = default;

bool ForeignClipboardOwner::Ready() const
{
    return connection->Ready();
}

bool ForeignClipboardOwner::Take(const std::string& text)
{
    if (!Ready())
        return false;
    bool taken = false;
    connection->Run([&] { taken = connection->TakeNow(text); });
    return taken;
}

bool ForeignClipboardOwner::Owns() const
{
    if (!Ready())
        return false;
    bool owns = false;
    connection->Run([&] { owns = connection->OwnsNow(); });
    return owns;
}

int ForeignClipboardOwner::Losses() const
{
    return connection->losses;
}

ForeignWindow::ForeignWindow() : display(XOpenDisplay(nullptr)) {}

ForeignWindow::~ForeignWindow()
{
    if (display != nullptr)
        XCloseDisplay(static_cast<Display*>(display));
}

bool ForeignWindow::Ready() const
{
    return display != nullptr;
}

void ForeignWindow::CoverAndUncover(int x, int y, int width, int height)
{
    auto* connection = static_cast<Display*>(display);
    if (connection == nullptr)
        return;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(connection, DefaultScreen(connection));
    const Window cover =
        XCreateWindow(connection, DefaultRootWindow(connection), x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(connection, cover);
    XSync(connection, False);
    XUnmapWindow(connection, cover);
    XDestroyWindow(connection, cover);
    XSync(connection, False);
}

ForeignPointer::ForeignPointer() : display(XOpenDisplay(nullptr)) {}

ForeignPointer::~ForeignPointer()
{
    if (display != nullptr)
        XCloseDisplay(static_cast<Display*>(display));
}

bool ForeignPointer::Ready() const
{
    int event = 0, error = 0, major = 0, minor = 0;
    return display != nullptr &&
           XTestQueryExtension(static_cast<Display*>(display), &event, &error, &major, &minor) == True;
}

void ForeignPointer::ClickAt(int x, int y)
{
    auto* connection = static_cast<Display*>(display);
    if (connection == nullptr)
        return;
    XTestFakeMotionEvent(connection, -1, x, y, CurrentTime);
    XSync(connection, False);
    XTestFakeButtonEvent(connection, 1, True, CurrentTime);
    XSync(connection, False);
    XTestFakeButtonEvent(connection, 1, False, CurrentTime);
    XSync(connection, False);
}
