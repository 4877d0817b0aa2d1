#include "document/items/Crc32.h"

#include <array>

namespace
{
constexpr std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t index = 0; index < 256; ++index)
    {
        uint32_t value = index;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) != 0 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[index] = value;
    }
    return table;
}

constexpr std::array<uint32_t, 256> crcTable = MakeTable();
} // namespace

uint32_t Crc32(const void* bytes, size_t length)
{
    const auto* data = static_cast<const unsigned char*>(bytes);
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t index = 0; index < length; ++index)
        crc = crcTable[(crc ^ data[index]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}
