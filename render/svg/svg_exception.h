#pragma once

#include <exception>
#include <string>

namespace agg::svg
{
// The SVG reader's error: one message, formatted printf-style where it is
// raised and cut to 4095 characters; empty when raised without a format.
class exception : public std::exception
{
public:
    exception() = default;
    explicit exception(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* msg() const { return message.c_str(); }
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};
} // namespace agg::svg
