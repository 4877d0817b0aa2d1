#include "algebra/base/CLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace
{
locale_t CLocaleHandle()
{
    static const locale_t handle = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return handle;
}
} // namespace

ScopedCLocale::ScopedCLocale() : previous(uselocale(CLocaleHandle()))
{
}

ScopedCLocale::~ScopedCLocale()
{
    uselocale(static_cast<locale_t>(previous));
}

std::string FormatGeneral(double value, int digits)
{
    ScopedCLocale cLocale;
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%1.*g", digits, value);
    if (length < static_cast<int>(sizeof buffer))
        return std::string(buffer, length > 0 ? length : 0);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%1.*g", digits, value);
    text.resize(static_cast<size_t>(length));
    return text;
}

double ParseLeadingReal(const char* text, bool* isNumber)
{
    ScopedCLocale cLocale;
    char* end = nullptr;
    double value = text ? std::strtod(text, &end) : 0.0;
    if (isNumber)
        *isNumber = text && end != text;
    return value;
}
