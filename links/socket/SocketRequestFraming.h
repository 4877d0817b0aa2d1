#pragma once

#include <cstddef>
#include <string>

// The bytes one connection has sent and not yet had answered. A request is
// complete once its end tag "</command>" has arrived; the bytes are decoded
// only then, so a character split between two reads arrives whole.
class SocketRequestFraming
{
public:
    // A peer that sends this much without finishing a request is cut off:
    // its bytes would otherwise grow without bound.
    static constexpr size_t MaxPendingBytes = 16u * 1024u * 1024u;

    // Adds the bytes read; false once the pending bytes hold no complete
    // request and pass MaxPendingBytes.
    bool Append(const char* bytes, size_t count);
    // Takes the first complete request (up to and with its end tag) out of
    // the pending bytes; false when there is none.
    bool Next(std::string& request);
    bool HasRequest() const;
    size_t PendingSize() const { return pending.size(); }
    void Clear() { pending.clear(); }

    // The text of a complete request as UTF-8 (bytes that are not UTF-8
    // give empty text, which parses as no request at all).
    static std::wstring Decode(const std::string& request);

private:
    std::string pending;
};
