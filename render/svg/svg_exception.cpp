#include "render/svg/svg_exception.h"

#include <cstdarg>
#include <cstdio>

namespace agg::svg
{
exception::exception(const char* format, ...)
{
    char text[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    message = text;
}
} // namespace agg::svg
