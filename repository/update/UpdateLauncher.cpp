#include "repository/update/UpdateLauncher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <wx/filename.h>

bool StartDetached(const wxString& path)
{
    const std::string program(path.fn_str());
    if (::access(program.c_str(), X_OK) != 0)
        return false;
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    // The child only calls what is safe after a fork in a threaded process:
    // it starts a session, forks the program's process and leaves, so the
    // program is adopted by init and nobody here waits for it. A pipe that
    // closes on exec tells whether the program started.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0)
    {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0)
    {
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0)
        {
            ::execv(arguments[0], arguments);
            const char failed = 1;
            (void)!::write(report[1], &failed, 1);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    char failed = 0;
    ssize_t count = 0;
    while ((count = ::read(report[0], &failed, 1)) < 0 && errno == EINTR)
    {
    }
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && count == 0;
}

void RemoveDownload(const wxString& path)
{
    wxFileName file(path);
    if (file.FileExists())
        wxRemoveFile(path);
    wxFileName::Rmdir(file.GetPath());
}
