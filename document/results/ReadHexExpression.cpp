#include "document/results/ReadHexExpression.h"

#include "algebra/base/ZRFile.h"
#include "algebra/expr/SymExpression.h"
#include "document/items/Crc32.h"

#include <cstring>
#include <limits>

namespace
{
// The blob's leading length word.
constexpr int64_t LengthWordSize = 4;

int HexDigitValue(wxUniChar character)
{
    const wxUniChar::value_type c = character.GetValue();
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    return -1;
}

// The blob: the byte count as a little-endian word, then the bytes.
RefCountPtr BlobOf(const std::vector<uint8_t>& bytes)
{
    const auto count = static_cast<uint32_t>(bytes.size());
    auto* buffer = new ZRBufObject(static_cast<int32_t>(bytes.size() + LengthWordSize));
    for (int shift = 0; shift < 4; ++shift)
        buffer->Data()[shift] = static_cast<uint8_t>(count >> (8 * shift));
    if (!bytes.empty())
        std::memcpy(buffer->Data() + LengthWordSize, bytes.data(), bytes.size());
    return RefCountPtr(buffer);
}
} // namespace

bool DecodeHexText(const wxString& text, int64_t byteCount, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (byteCount < 0 || byteCount > std::numeric_limits<int32_t>::max() - LengthWordSize)
        return false;
    std::vector<int> digits;
    for (const wxUniChar character : text)
        if (const int value = HexDigitValue(character); value >= 0)
            digits.push_back(value);
    if (static_cast<int64_t>(digits.size()) != 2 * byteCount)
        return false;
    bytes.reserve(static_cast<size_t>(byteCount));
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(digits[i] * 16 + digits[i + 1]));
    return true;
}

bool ReadHexExpression(SymExpression& expression, const wxString& text, int64_t byteCount,
                       uint32_t expectedChecksum)
{
    expression.Clear();
    std::vector<uint8_t> bytes;
    if (!DecodeHexText(text, byteCount, bytes) || Crc32(bytes.data(), bytes.size()) != expectedChecksum)
        return false;
    return expression.ReadBlob(BlobOf(bytes));
}
