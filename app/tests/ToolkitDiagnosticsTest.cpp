// Building the main frame and opening a drawing in it asks the toolkit for
// nothing it warns about: no window is laid out at a size it cannot take.

#include "app/tests/FrameFixture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "widgets/tests/WindowTestSupport.h"

namespace
{
// GLib's log writer, from the GLib the toolkit loaded: the build has no GLib
// headers of its own. The toolkit's messages are structured ones, which
// reach the writer and no handler of a domain.
struct LogField
{
    const char* key;
    const void* value;
    long length;
};
using LogWriter = int (*)(int level, const LogField* fields, size_t count, void* data);
using SetWriter = void (*)(LogWriter writer, void* data, void (*destroy)(void*));
constexpr int Critical = 1 << 3;
constexpr int Warning = 1 << 4;

// Collects the critical messages and warnings while it lives; every message
// also goes on to GLib's own writer. The writer can be set once in a
// program, so it stays and collects only while a collector lives.
class ToolkitMessages
{
public:
    ToolkitMessages()
    {
        static const bool installed = Install();
        listening = installed;
        current = this;
    }
    ~ToolkitMessages() { current = nullptr; }

    bool Listening() const { return listening; }

    std::vector<std::string> messages;

private:
    static bool Install()
    {
        auto set = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
        fallback = reinterpret_cast<LogWriter>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
        if (set == nullptr || fallback == nullptr)
            return false;
        set(&ToolkitMessages::Write, nullptr, nullptr);
        return true;
    }

    static int Write(int level, const LogField* fields, size_t count, void* data)
    {
        if (current != nullptr && (level & (Critical | Warning)) != 0)
        {
            std::string text;
            for (size_t i = 0; i < count; ++i)
                if (std::string(fields[i].key) == "GLIB_DOMAIN" || std::string(fields[i].key) == "MESSAGE")
                    text += (fields[i].length < 0 ? std::string(static_cast<const char*>(fields[i].value))
                                                  : std::string(static_cast<const char*>(fields[i].value),
                                                                static_cast<size_t>(fields[i].length))) +
                            " ";
            current->messages.push_back(text);
        }
        return fallback(level, fields, count, data);
    }

    static inline ToolkitMessages* current = nullptr;
    static inline LogWriter fallback = nullptr;
    bool listening = false;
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
    // A frame too short for the column of panes leaves the Variables pane
    // less than its controls need.
    frame->SetSize(900, 700);
    Settle();
    wxWindow* variables = frame->GetDockingManager().FindPane("Variables").window;
    EXPECT_LT(variables->GetSize().y, variables->GetSizer()->GetMinSize().y);
    std::string all;
    for (const std::string& message : messages.messages)
        all += message + "\n";
    EXPECT_TRUE(messages.messages.empty()) << all;
}
} // namespace
