// Feeds arbitrary labels to the filling of a label's string conversions, the
// reader of dialog labels that a replaced resource or a translation may give
// any content: the first byte splits the rest into the format and one text.
// Without texts the format must come back unchanged, and a text without "%"
// put into a format must leave its "%" signs but for the filled conversions.
// Built only by scripts/fuzz-label-format.

#include "platform/TranslatedFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t split = std::min<size_t>(data[0], size - 1);
    const std::wstring format(data + 1, data + 1 + split);
    std::wstring text(data + 1 + split, data + size);
    if (FillStringConversions(format, {}) != format)
        std::abort();
    std::replace(text.begin(), text.end(), L'%', L'_');
    const std::wstring filled = FillStringConversions(format, {text, text});
    const auto percents = [](const std::wstring& s) { return std::count(s.begin(), s.end(), L'%'); };
    const auto filledCount = percents(format) - percents(filled);
    if (filledCount < 0 || filledCount > 2)
        std::abort();
    return 0;
}
