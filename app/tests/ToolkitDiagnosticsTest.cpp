// Building the main frame and opening a drawing in it asks the toolkit for
// nothing it warns about: no window is laid out at a size it cannot take.

#include "app/tests/FrameFixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/WindowTestSupport.h"

namespace
{
// GLib's log handlers, from the GLib the toolkit loaded: the build has no
// GLib headers of its own.
using LogFunction = void (*)(const char* domain, int level, const char* message, void* data);
using SetHandler = unsigned (*)(const char* domain, int levels, LogFunction function, void* data);
using RemoveHandler = void (*)(const char* domain, unsigned id);
constexpr int Critical = 1 << 3;
constexpr int Warning = 1 << 4;
const char* const domains[] = {"Gtk", "Gdk", "GLib-GObject", "GLib"};

// Collects the critical messages and warnings of the toolkit's domains while
// it lives.
class ToolkitMessages
{
public:
    ToolkitMessages()
    {
        set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "g_log_set_handler"));
        remove = reinterpret_cast<RemoveHandler>(dlsym(RTLD_DEFAULT, "g_log_remove_handler"));
        if (set == nullptr || remove == nullptr)
            return;
        for (const char* domain : domains)
            ids.push_back(set(domain, Critical | Warning, &ToolkitMessages::Keep, this));
    }
    ~ToolkitMessages()
    {
        for (size_t i = 0; i < ids.size(); ++i)
            remove(domains[i], ids[i]);
    }

    bool Listening() const { return ids.size() == std::size(domains); }

    std::vector<std::string> messages;

private:
    static void Keep(const char* domain, int /*level*/, const char* message, void* data)
    {
        static_cast<ToolkitMessages*>(data)->messages.push_back(std::string(domain ? domain : "") + ": " +
                                                                 (message ? message : ""));
    }

    SetHandler set = nullptr;
    RemoveHandler remove = nullptr;
    std::vector<unsigned> ids;
};

// The frame of the program's size on the test's screen, built while the
// messages are collected.
class ToolkitDiagnostics : public Frame
{
protected:
    ToolkitDiagnostics() { frameSize = wxSize(1280, 1024); }

    void SetUp() override
    {
        ASSERT_TRUE(messages.Listening());
        Frame::SetUp();
    }

    ToolkitMessages messages;
};

TEST_F(ToolkitDiagnostics, BuildingTheFrameAndOpeningADrawingWarnsOfNothing)
{
    Settle([this] { return frame->IsShownOnScreen(); }, 100);
    frame->RestoreLayout();
    Settle();
    ASSERT_NE(manager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    Settle();
    frame->SetSize(900, 700);
    Settle();
    std::string all;
    for (const std::string& message : messages.messages)
        all += message + "\n";
    EXPECT_TRUE(messages.messages.empty()) << all;
}
} // namespace
