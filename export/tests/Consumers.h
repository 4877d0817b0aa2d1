#pragma once

// The outside compilers and interpreters that generated code is checked
// with. Each runs as a child process without a shell, with a time limit, in
// a private temporary folder.

#include <string>
#include <vector>

namespace consumers
{
// The program's path found along PATH, or empty.
std::string Find(const std::string& name);

// Whether the tools are all there. When one is missing the caller skips,
// except under CI (CI=true), where a missing tool fails the test; the
// message names the tool.
bool Available(const std::vector<std::string>& tools, std::string& message);
bool UnderCI();

// A fresh private folder, removed with the object.
class Folder
{
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool Made() const { return !path.empty(); }
    std::string File(const std::string& name) const { return path + "/" + name; }
    const std::string& Path() const { return path; }
    void Write(const std::string& name, const std::string& text) const;

private:
    std::string path;
};

struct Run
{
    bool finished = false; // exited by itself within the time limit
    int status = -1;       // its exit status
    std::string output;    // standard output and error together
    bool Succeeded() const { return finished && status == 0; }
};

// Runs the program (the first argument, looked up along PATH) in the folder.
Run Execute(const std::vector<std::string>& arguments, const std::string& folder, int seconds = 120);

// Each line of the text read as a number.
std::vector<double> Numbers(const std::string& text);
} // namespace consumers

// Skips the test (fails it under CI) when one of the tools is missing.
#define REQUIRE_TOOLS(tools)                                                                                   \
    do                                                                                                         \
    {                                                                                                          \
        std::string missing_;                                                                                  \
        if (!consumers::Available(tools, missing_))                                                            \
        {                                                                                                      \
            if (consumers::UnderCI())                                                                          \
                FAIL() << missing_;                                                                            \
            GTEST_SKIP() << missing_;                                                                          \
        }                                                                                                      \
    } while (false)

// Fails the test when one of the tools is missing: for consumers that
// scripts/setup.sh installs, whose absence is a broken machine.
#define REQUIRE_CONSUMERS(tools)                                                                               \
    do                                                                                                         \
    {                                                                                                          \
        std::string missing_;                                                                                  \
        if (!consumers::Available(tools, missing_))                                                            \
            FAIL() << missing_;                                                                                \
    } while (false)
