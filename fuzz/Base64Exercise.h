#pragma once

// What the Base64 fuzz target does with one input, shared with the test that
// replays its seeds and the inputs that once failed: the first byte chooses
// the decoding flags, the rest is the text. Aborts when the decoder writes
// past the room it asked for or a round trip changes the bytes.

#include "widgets/Base64.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <vector>

inline void ExerciseBase64Decoder(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 1 << 20)
        return;
    const int flags = (data[0] & 1 ? Base64DecodeStrict : 0) | (data[0] & 2 ? Base64DecodeStrictWhitespace : 0);
    const auto* text = reinterpret_cast<const char*>(data + 1);
    const int count = static_cast<int>(size - 1);

    // The exact room asked for, so the address sanitizer sees any overrun.
    std::vector<unsigned char> bytes(Base64Decode(nullptr, text, count, 0));
    int error = -1;
    int position = -1;
    const int written =
        Base64Decode(bytes.data(), text, count, static_cast<int>(bytes.size()), flags, &position, &error);
    if (written < 0 || written > static_cast<int>(bytes.size()))
        std::abort();
    if (error == Base64ErrorForeignCharacter && (written != 0 || position < 0 || position >= count))
        std::abort();
    if (error != Base64ErrorNone && error != Base64ErrorForeignCharacter)
        std::abort();

    std::vector<char> encoded(Base64Encode(bytes.data(), written, nullptr, 0, 76));
    if (Base64Encode(bytes.data(), written, encoded.data(), static_cast<int>(encoded.size()), 76) !=
        static_cast<int>(encoded.size()))
        std::abort();
    std::vector<unsigned char> again(Base64DecodedSize(static_cast<int>(encoded.size())));
    const int decodedAgain = Base64Decode(again.data(), encoded.data(), static_cast<int>(encoded.size()),
                                          static_cast<int>(again.size()), Base64DecodeStrict);
    if (decodedAgain != written || !std::equal(bytes.begin(), bytes.begin() + written, again.begin()))
        std::abort();
}
