#pragma once

// The toolkit's own complaints as a test meets them: the critical messages
// and warnings that GTK, GDK and GLib log while a test drives real windows,
// caught for as long as a GtkMessages object lives, and still written to the
// test's output as GLib writes them. A message the program has nothing to do
// with is ignored by its exact text, each with its reason.
//
// GTK logs most of its messages in GLib's structured form, which passes by
// the handlers of a log domain; only the writer that GLib hands every
// message to at last sees them all. A process has one writer, set once:
// the first GtkMessages object installs it, and it serves the object that
// lives at the time.
//
// The GLib headers are not among the build's packages; the few calls of
// its stable logging interface are declared here, and the library itself is
// the one the toolkit already loads (app_tests links it by name).

#include <sys/types.h>

#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

extern "C"
{
    struct QuorrinGLogField
    {
        const char* key;
        const void* value;
        ssize_t length;
    };
    using QuorrinGLogWriter = int (*)(int level, const QuorrinGLogField* fields, size_t count, void* data);
    void g_log_set_writer_func(QuorrinGLogWriter writer, void* data, void (*free)(void*));
    int g_log_writer_default(int level, const QuorrinGLogField* fields, size_t count, void* data);
}

class GtkMessages
{
public:
    // A message that is not the program's concern: its whole text, as logged.
    struct Ignored
    {
        const char* text;
        const char* reason;
    };

    explicit GtkMessages(std::vector<Ignored> ignored = {}) : ignored(std::move(ignored))
    {
        static const bool installed = [] {
            g_log_set_writer_func(&GtkMessages::Write, nullptr, nullptr);
            return true;
        }();
        (void)installed;
        const std::lock_guard<std::mutex> lock(Mutex());
        Current() = this;
    }
    ~GtkMessages()
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        if (Current() == this)
            Current() = nullptr;
    }
    GtkMessages(const GtkMessages&) = delete;
    GtkMessages& operator=(const GtkMessages&) = delete;

    // The messages caught since the last call, each as "<domain>-<LEVEL>:
    // <text>", those ignored left out.
    std::vector<std::string> Take()
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        std::vector<std::string> taken;
        taken.swap(caught);
        return taken;
    }

    // The texts of the ignored messages logged since the last call.
    std::set<std::string> TakeIgnored()
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        std::set<std::string> taken;
        taken.swap(ignoredSeen);
        return taken;
    }

private:
    // GLib's level bits for critical messages and warnings.
    static constexpr int LevelCritical = 1 << 3;
    static constexpr int LevelWarning = 1 << 4;

    static bool Watched(const std::string& domain)
    {
        static const std::set<std::string> domains = {"Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO"};
        return domains.count(domain) > 0;
    }

    static std::string Field(const QuorrinGLogField* fields, size_t count, const char* key)
    {
        for (size_t index = 0; index < count; ++index)
            if (std::strcmp(fields[index].key, key) == 0 && fields[index].value != nullptr)
            {
                const auto* text = static_cast<const char*>(fields[index].value);
                return fields[index].length < 0 ? std::string(text) : std::string(text, size_t(fields[index].length));
            }
        return {};
    }

    // GLib may log from any thread.
    static int Write(int level, const QuorrinGLogField* fields, size_t count, void* data)
    {
        if ((level & (LevelCritical | LevelWarning)) != 0)
        {
            const std::string domain = Field(fields, count, "GLIB_DOMAIN");
            const std::lock_guard<std::mutex> lock(Mutex());
            if (Current() != nullptr && Watched(domain))
                Current()->Catch(domain, (level & LevelCritical) != 0, Field(fields, count, "MESSAGE"));
        }
        return g_log_writer_default(level, fields, count, data);
    }

    void Catch(const std::string& domain, bool critical, const std::string& text)
    {
        for (const Ignored& ignore : ignored)
            if (text == ignore.text)
            {
                ignoredSeen.insert(text);
                return;
            }
        caught.push_back(domain + (critical ? "-CRITICAL: " : "-WARNING: ") + text);
    }

    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static GtkMessages*& Current()
    {
        static GtkMessages* current = nullptr;
        return current;
    }

    std::vector<Ignored> ignored;
    std::vector<std::string> caught;
    std::set<std::string> ignoredSeen;
};
