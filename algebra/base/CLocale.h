#pragma once

#include <string>

// Number <-> text conversions that ignore the desktop's locale: the engine
// always writes and reads numbers as the "C" locale does, so a German desktop
// never turns 0.5 into 0,5 in a formula, a document or a generated program.

// Switches the calling thread to the "C" locale for its lifetime and restores
// the thread's previous locale afterwards. Other threads are not affected.
class ScopedCLocale
{
public:
    ScopedCLocale();
    ~ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    void* previous;
};

// The text of printf's "%1.*g" for the value with the given significant digits.
std::string FormatGeneral(double value, int digits);

// The C library's atof: leading white space skipped, the longest numeric
// prefix converted, 0.0 when there is none. When isNumber is given it tells
// whether a numeric prefix was found.
double ParseLeadingReal(const char* text, bool* isNumber = nullptr);
