#pragma once

#include "algebra/base/ZRFile.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Hand-made blob contents: the little-endian bytes of the values, in order.
class Bytes
{
public:
    Bytes& Int(int32_t value) { return Raw(&value, sizeof value); }
    Bytes& Byte(uint8_t value) { return Raw(&value, sizeof value); }
    Bytes& Limb(uint16_t value) { return Raw(&value, sizeof value); }
    Bytes& Double(double value) { return Raw(&value, sizeof value); }
    Bytes& String(const std::u16string& units)
    {
        Int(static_cast<int32_t>(units.size()));
        for (char16_t unit : units)
            Limb(static_cast<uint16_t>(unit));
        return *this;
    }
    Bytes& Append(const std::vector<uint8_t>& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    const std::vector<uint8_t>& All() const { return bytes; }

private:
    Bytes& Raw(const void* value, size_t size)
    {
        const auto* first = static_cast<const uint8_t*>(value);
        bytes.insert(bytes.end(), first, first + size);
        return *this;
    }

    std::vector<uint8_t> bytes;
};

// A counted buffer holding the bytes, as a blob reader takes them.
inline RefCountPtr BlobOfBytes(const std::vector<uint8_t>& bytes)
{
    auto* buffer = new ZRBufObject(static_cast<int32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(buffer->Data(), bytes.data(), bytes.size());
    return RefCountPtr(buffer);
}
