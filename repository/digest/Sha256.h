#pragma once

#include <wx/string.h>

// SHA-256 digests (FIPS 180-4) as 64 lower-case hexadecimal characters,
// computed with OpenSSL's libcrypto. An update file runs only when its
// digest equals the one the update service announced over a verified
// connection.

// The digest of the bytes.
wxString Sha256OfBytes(const void* bytes, size_t count);
// The digest of the file's bytes; the empty text when it cannot be read.
wxString Sha256OfFile(const wxString& path);
