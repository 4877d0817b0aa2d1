#pragma once

#include <cstddef>
#include <cstdint>
#include <wx/stream.h>
#include <wx/string.h>

// MD5 message digests (RFC 1321), written as 32 lower-case hexadecimal
// characters. Figure hash codes are MD5 because the online repository sends
// and compares them; downloads are checked against the digest the update
// server announces.

// The running state of one digest.
struct Md5Context
{
    uint32_t state[4];
    // The message length in bits, low word first.
    uint32_t count[2];
    unsigned char buffer[64];
};

void Md5Init(Md5Context& context);
// Feeds count bytes (any count, 0 included).
void Md5Update(Md5Context& context, const unsigned char* bytes, size_t count);
// Completes the message and writes the 16 bytes of the digest; the context
// is not used again afterwards.
void Md5Final(unsigned char digest[16], Md5Context& context);

// Finishes the context and writes the 32 characters and a terminating zero
// into the buffer of 33 bytes, or into a new one (delete[] by the caller)
// when there is none; null only when that allocation fails.
char* Md5HexDigest(Md5Context& context, char* buffer = nullptr);

// The digest of the text's UTF-8 bytes (so one byte per character for ASCII
// texts such as Base64); the digest of nothing when the text cannot be
// converted.
wxString Md5OfText(const wxString& text);
// The digest of the bytes left in the stream, read in blocks of 102400
// bytes; the empty text when the stream is unusable or a read fails before
// its end.
wxString Md5OfStream(wxInputStream& stream);
// The digest of the file's bytes; the empty text when it cannot be read.
wxString Md5OfFile(const wxString& path);
