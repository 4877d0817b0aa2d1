#pragma once

#include <cstddef>
#include <string>

// The bytes one connection has sent and not yet had answered. A request is
// complete once its end tag "</command>" has arrived; the bytes are decoded
// only then, so a character split between two reads arrives whole.
//
// A request is UTF-8, or UTF-16 in either byte order, as a client that
// sends a document text the program saved may send it: each request's
// encoding is told from its first bytes, as XML tells a text's (a
// byte-order mark, else the zero byte of a first character that is ASCII),
// and its end tag is looked for in that encoding.
class SocketRequestFraming
{
public:
    // A peer that sends this much without finishing a request is cut off:
    // its bytes would otherwise grow without bound.
    static constexpr size_t MaxPendingBytes = 16u * 1024u * 1024u;

    enum class Encoding
    {
        Utf8,
        Utf16LittleEndian,
        Utf16BigEndian,
    };

    // Adds the bytes read; false once the pending bytes hold no complete
    // request and pass MaxPendingBytes.
    bool Append(const char* bytes, size_t count);
    // Takes the first complete request (up to and with its end tag) out of
    // the pending bytes; false when there is none.
    bool Next(std::string& request);
    bool HasRequest() const;
    size_t PendingSize() const { return pending.size(); }
    void Clear() { pending.clear(); }

    // The encoding of a request from its first bytes.
    static Encoding EncodingOf(const std::string& bytes);
    // The text of a complete request in its encoding, without a byte-order
    // mark (bytes that are not of the encoding give empty text, which
    // parses as no request at all).
    static std::wstring Decode(const std::string& request);

private:
    // The place after the first request's end tag; npos when there is none
    // yet.
    size_t RequestEnd() const;

    std::string pending;
};
