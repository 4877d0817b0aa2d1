#include "document/items/Crc32.h"

#include <zlib.h>

uint32_t Crc32(const void* bytes, size_t length)
{
    // zlib's CRC-32 is this checksum; its size_t form takes any length.
    return static_cast<uint32_t>(crc32_z(0L, static_cast<const Bytef*>(bytes), length));
}
