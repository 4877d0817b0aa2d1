// Feeds arbitrary bytes to the reader of the size a pasted vector picture
// declares (they come from another program through the clipboard): every
// input must be read without crashing or hanging, and a size read must be
// one a bitmap can be made of. Built only by scripts/fuzz-svg-size.

#include "export/clipboard/SvgPictureSize.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto declared = DeclaredSvgSize(std::string_view(reinterpret_cast<const char*>(data), size));
    if (declared && (declared->first < 1 || declared->second < 1 || declared->first > MaxSvgPictureSide ||
                     declared->second > MaxSvgPictureSide))
        std::abort();
    return 0;
}
