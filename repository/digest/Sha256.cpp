#include "repository/digest/Sha256.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
struct ContextDeleter
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

wxString Hex(const unsigned char* digest, unsigned int length)
{
    static const char digits[] = "0123456789abcdef";
    wxString text;
    for (unsigned int index = 0; index < length; ++index)
        text << digits[digest[index] >> 4] << digits[digest[index] & 15];
    return text;
}

// Feeds the digest from the reader until it answers 0; empty when a step
// of the library or the reader (-1) fails.
template <class Reader> wxString Digest(Reader read)
{
    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return wxString();
    std::vector<unsigned char> buffer(64 * 1024);
    while (true)
    {
        const long count = read(buffer.data(), buffer.size());
        if (count < 0)
            return wxString();
        if (count == 0)
            break;
        if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(count)) != 1)
            return wxString();
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return wxString();
    return Hex(digest, length);
}
} // namespace

wxString Sha256OfBytes(const void* bytes, size_t count)
{
    const auto* data = static_cast<const unsigned char*>(bytes);
    size_t offset = 0;
    return Digest([&](unsigned char* buffer, size_t size) -> long
                  {
                      const size_t length = std::min(size, count - offset);
                      std::copy(data + offset, data + offset + length, buffer);
                      offset += length;
                      return static_cast<long>(length);
                  });
}

wxString Sha256OfFile(const wxString& path)
{
    std::ifstream file(path.fn_str(), std::ios::binary);
    if (!file)
        return wxString();
    return Digest([&](unsigned char* buffer, size_t size) -> long
                  {
                      file.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(size));
                      if (file.bad())
                          return -1;
                      return static_cast<long>(file.gcount());
                  });
}
