#include "repository/digest/Md5.h"

#include <cstring>
#include <new>
#include <vector>
#include <wx/log.h>
#include <wx/wfstream.h>

namespace
{
constexpr size_t StreamBlockSize = 102400;

// The per-step shift amounts of the four rounds.
constexpr uint32_t S11 = 7, S12 = 12, S13 = 17, S14 = 22;
constexpr uint32_t S21 = 5, S22 = 9, S23 = 14, S24 = 20;
constexpr uint32_t S31 = 4, S32 = 11, S33 = 16, S34 = 23;
constexpr uint32_t S41 = 6, S42 = 10, S43 = 15, S44 = 21;

constexpr uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
constexpr uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
constexpr uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
constexpr uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

constexpr uint32_t RotateLeft(uint32_t x, uint32_t n) { return (x << n) | (x >> (32 - n)); }

template <uint32_t (*Round)(uint32_t, uint32_t, uint32_t)>
void Step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t s, uint32_t ac)
{
    a += Round(b, c, d) + x + ac;
    a = RotateLeft(a, s) + b;
}

void Decode(uint32_t* words, const unsigned char* bytes, size_t count)
{
    for (size_t i = 0, j = 0; j < count; ++i, j += 4)
        words[i] = uint32_t(bytes[j]) | (uint32_t(bytes[j + 1]) << 8) | (uint32_t(bytes[j + 2]) << 16) |
                   (uint32_t(bytes[j + 3]) << 24);
}

void Encode(unsigned char* bytes, const uint32_t* words, size_t count)
{
    for (size_t i = 0, j = 0; j < count; ++i, j += 4)
    {
        bytes[j] = static_cast<unsigned char>(words[i] & 0xff);
        bytes[j + 1] = static_cast<unsigned char>((words[i] >> 8) & 0xff);
        bytes[j + 2] = static_cast<unsigned char>((words[i] >> 16) & 0xff);
        bytes[j + 3] = static_cast<unsigned char>((words[i] >> 24) & 0xff);
    }
}

void Transform(uint32_t state[4], const unsigned char block[64])
{
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t x[16];
    Decode(x, block, 64);

    Step<F>(a, b, c, d, x[0], S11, 0xd76aa478);
    Step<F>(d, a, b, c, x[1], S12, 0xe8c7b756);
    Step<F>(c, d, a, b, x[2], S13, 0x242070db);
    Step<F>(b, c, d, a, x[3], S14, 0xc1bdceee);
    Step<F>(a, b, c, d, x[4], S11, 0xf57c0faf);
    Step<F>(d, a, b, c, x[5], S12, 0x4787c62a);
    Step<F>(c, d, a, b, x[6], S13, 0xa8304613);
    Step<F>(b, c, d, a, x[7], S14, 0xfd469501);
    Step<F>(a, b, c, d, x[8], S11, 0x698098d8);
    Step<F>(d, a, b, c, x[9], S12, 0x8b44f7af);
    Step<F>(c, d, a, b, x[10], S13, 0xffff5bb1);
    Step<F>(b, c, d, a, x[11], S14, 0x895cd7be);
    Step<F>(a, b, c, d, x[12], S11, 0x6b901122);
    Step<F>(d, a, b, c, x[13], S12, 0xfd987193);
    Step<F>(c, d, a, b, x[14], S13, 0xa679438e);
    Step<F>(b, c, d, a, x[15], S14, 0x49b40821);

    Step<G>(a, b, c, d, x[1], S21, 0xf61e2562);
    Step<G>(d, a, b, c, x[6], S22, 0xc040b340);
    Step<G>(c, d, a, b, x[11], S23, 0x265e5a51);
    Step<G>(b, c, d, a, x[0], S24, 0xe9b6c7aa);
    Step<G>(a, b, c, d, x[5], S21, 0xd62f105d);
    Step<G>(d, a, b, c, x[10], S22, 0x02441453);
    Step<G>(c, d, a, b, x[15], S23, 0xd8a1e681);
    Step<G>(b, c, d, a, x[4], S24, 0xe7d3fbc8);
    Step<G>(a, b, c, d, x[9], S21, 0x21e1cde6);
    Step<G>(d, a, b, c, x[14], S22, 0xc33707d6);
    Step<G>(c, d, a, b, x[3], S23, 0xf4d50d87);
    Step<G>(b, c, d, a, x[8], S24, 0x455a14ed);
    Step<G>(a, b, c, d, x[13], S21, 0xa9e3e905);
    Step<G>(d, a, b, c, x[2], S22, 0xfcefa3f8);
    Step<G>(c, d, a, b, x[7], S23, 0x676f02d9);
    Step<G>(b, c, d, a, x[12], S24, 0x8d2a4c8a);

    Step<H>(a, b, c, d, x[5], S31, 0xfffa3942);
    Step<H>(d, a, b, c, x[8], S32, 0x8771f681);
    Step<H>(c, d, a, b, x[11], S33, 0x6d9d6122);
    Step<H>(b, c, d, a, x[14], S34, 0xfde5380c);
    Step<H>(a, b, c, d, x[1], S31, 0xa4beea44);
    Step<H>(d, a, b, c, x[4], S32, 0x4bdecfa9);
    Step<H>(c, d, a, b, x[7], S33, 0xf6bb4b60);
    Step<H>(b, c, d, a, x[10], S34, 0xbebfbc70);
    Step<H>(a, b, c, d, x[13], S31, 0x289b7ec6);
    Step<H>(d, a, b, c, x[0], S32, 0xeaa127fa);
    Step<H>(c, d, a, b, x[3], S33, 0xd4ef3085);
    Step<H>(b, c, d, a, x[6], S34, 0x04881d05);
    Step<H>(a, b, c, d, x[9], S31, 0xd9d4d039);
    Step<H>(d, a, b, c, x[12], S32, 0xe6db99e5);
    Step<H>(c, d, a, b, x[15], S33, 0x1fa27cf8);
    Step<H>(b, c, d, a, x[2], S34, 0xc4ac5665);

    Step<I>(a, b, c, d, x[0], S41, 0xf4292244);
    Step<I>(d, a, b, c, x[7], S42, 0x432aff97);
    Step<I>(c, d, a, b, x[14], S43, 0xab9423a7);
    Step<I>(b, c, d, a, x[5], S44, 0xfc93a039);
    Step<I>(a, b, c, d, x[12], S41, 0x655b59c3);
    Step<I>(d, a, b, c, x[3], S42, 0x8f0ccc92);
    Step<I>(c, d, a, b, x[10], S43, 0xffeff47d);
    Step<I>(b, c, d, a, x[1], S44, 0x85845dd1);
    Step<I>(a, b, c, d, x[8], S41, 0x6fa87e4f);
    Step<I>(d, a, b, c, x[15], S42, 0xfe2ce6e0);
    Step<I>(c, d, a, b, x[6], S43, 0xa3014314);
    Step<I>(b, c, d, a, x[13], S44, 0x4e0811a1);
    Step<I>(a, b, c, d, x[4], S41, 0xf7537e82);
    Step<I>(d, a, b, c, x[11], S42, 0xbd3af235);
    Step<I>(c, d, a, b, x[2], S43, 0x2ad7d2bb);
    Step<I>(b, c, d, a, x[9], S44, 0xeb86d391);

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}
} // namespace

void Md5Init(Md5Context& context)
{
    context.count[0] = context.count[1] = 0;
    context.state[0] = 0x67452301;
    context.state[1] = 0xefcdab89;
    context.state[2] = 0x98badcfe;
    context.state[3] = 0x10325476;
    std::memset(context.buffer, 0, sizeof context.buffer);
}

void Md5Update(Md5Context& context, const unsigned char* bytes, size_t count)
{
    if (count == 0)
        return;
    size_t index = (context.count[0] >> 3) & 0x3f;
    const uint64_t bits = (uint64_t(context.count[1]) << 32 | context.count[0]) + (uint64_t(count) << 3);
    context.count[0] = static_cast<uint32_t>(bits);
    context.count[1] = static_cast<uint32_t>(bits >> 32);

    const size_t partLength = 64 - index;
    size_t i = 0;
    if (count >= partLength)
    {
        std::memcpy(&context.buffer[index], bytes, partLength);
        Transform(context.state, context.buffer);
        for (i = partLength; i + 63 < count; i += 64)
            Transform(context.state, &bytes[i]);
        index = 0;
    }
    std::memcpy(&context.buffer[index], &bytes[i], count - i);
}

void Md5Final(unsigned char digest[16], Md5Context& context)
{
    static const unsigned char padding[64] = {0x80};
    unsigned char bits[8];
    Encode(bits, context.count, 8);
    const size_t index = (context.count[0] >> 3) & 0x3f;
    const size_t padLength = index < 56 ? 56 - index : 120 - index;
    Md5Update(context, padding, padLength);
    Md5Update(context, bits, 8);
    Encode(digest, context.state, 16);
    std::memset(&context, 0, sizeof context);
}

char* Md5HexDigest(Md5Context& context, char* buffer)
{
    if (buffer == nullptr)
        buffer = new (std::nothrow) char[33];
    if (buffer == nullptr)
        return nullptr;
    unsigned char digest[16];
    Md5Final(digest, context);
    static const char hex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i)
    {
        buffer[2 * i] = hex[digest[i] >> 4];
        buffer[2 * i + 1] = hex[digest[i] & 0x0f];
    }
    buffer[32] = '\0';
    return buffer;
}

namespace
{
wxString HexDigestText(Md5Context& context)
{
    char text[33];
    return wxString::FromAscii(Md5HexDigest(context, text));
}
} // namespace

wxString Md5OfText(const wxString& text)
{
    Md5Context context;
    Md5Init(context);
    const wxScopedCharBuffer bytes = text.utf8_str();
    Md5Update(context, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.length());
    return HexDigestText(context);
}

wxString Md5OfStream(wxInputStream& stream)
{
    if (!stream.IsOk())
        return wxString();
    Md5Context context;
    Md5Init(context);
    std::vector<unsigned char> block(StreamBlockSize);
    for (;;)
    {
        stream.Read(block.data(), block.size());
        const size_t read = stream.LastRead();
        Md5Update(context, block.data(), read);
        if (stream.Eof())
            return HexDigestText(context);
        if (read == 0 || !stream.IsOk())
            return wxString();
    }
}

wxString Md5OfFile(const wxString& path)
{
    // A missing file is an answer (the empty text), not an error to log.
    wxLogNull quiet;
    wxFileInputStream stream(path);
    return Md5OfStream(stream);
}
