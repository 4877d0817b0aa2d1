#include "app/ToolkitStart.h"

#include <cstdlib>

bool StartToolkitWithoutOpenGL(const std::function<bool()>& start)
{
    const bool userSetting = std::getenv("GDK_GL") != nullptr;
    if (!userSetting)
        setenv("GDK_GL", "disable", 0);
    const bool started = start();
    if (!userSetting)
        unsetenv("GDK_GL");
    return started;
}
