#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of IEEE 802.3 (reflected polynomial 0xEDB88320, start value
// 0xFFFFFFFF, final complement); 0 for no bytes. The document reader checks
// stored expression data with it, the paste command recognises repeated
// clipboard contents.
uint32_t Crc32(const void* bytes, size_t length);
