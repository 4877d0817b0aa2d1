#include "export/tests/Consumers.h"

#include "algebra/base/CLocale.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace consumers
{
std::string Find(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
    {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

bool UnderCI()
{
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

bool Available(const std::vector<std::string>& tools, std::string& message)
{
    for (const std::string& tool : tools)
    {
        if (Find(tool).empty())
        {
            message = "no " + tool + " on this machine (scripts/setup.sh installs it)";
            return false;
        }
    }
    return true;
}

Folder::Folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorrin-code-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        path = pattern;
}

Folder::~Folder()
{
    if (!path.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

void Folder::Write(const std::string& name, const std::string& text) const
{
    std::ofstream(File(name), std::ios::binary) << text;
}

Run Execute(const std::vector<std::string>& arguments, const std::string& folder, int seconds)
{
    Run run;
    const std::string program = Find(arguments.front());
    if (program.empty())
        return run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return run;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        // The child: its own process group, so that the time limit ends the
        // tool's helpers with it.
        setpgid(0, 0);
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    if (child < 0)
    {
        close(pipeEnds[0]);
        return run;
    }
    // A reader thread empties the pipe while the clock runs.
    std::string output;
    std::thread reader(
        [&output, fd = pipeEnds[0]]
        {
            char buffer[4096];
            ssize_t count;
            while ((count = read(fd, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
                if (count > 0)
                    output.append(buffer, static_cast<size_t>(count));
        });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    bool finished = false;
    while (true)
    {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
        {
            finished = true;
            break;
        }
        if (done < 0 && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    reader.join();
    close(pipeEnds[0]);
    run.finished = finished && WIFEXITED(status);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = output;
    return run;
}

std::vector<double> Numbers(const std::string& text)
{
    std::vector<double> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty())
            values.push_back(ParseLeadingReal(line.c_str()));
    return values;
}
} // namespace consumers
