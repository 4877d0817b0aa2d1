#pragma once

#include <wx/string.h>

// Bytes as Base64 text (the standard alphabet with "=" padding) and back, for
// binary data that travels inside text: image pixels in documents and
// resources, settings written as XML, the repository's pictures. Texts become
// bytes and back through UTF-8. Pure functions on the caller's buffers.

// The error indicators the codec reports.
enum Base64Error
{
    Base64ErrorNone = 0,
    Base64ErrorDestinationTooSmall = 1,
    Base64ErrorForeignCharacter = 3,
};

// Decoding flags: by default every character outside the alphabet is skipped.
enum Base64DecodeFlags
{
    Base64DecodeLenient = 0,
    // Characters that are neither of the alphabet, "=", white space nor a line
    // break fail the decoding.
    Base64DecodeStrict = 256,
    // Backspace, tab, vertical tab and space fail the decoding.
    Base64DecodeStrictWhitespace = 512,
};

// 4 × ((n + 2) / 3): the characters of n bytes without line breaks.
int Base64EncodedSize(int byteCount);
// 3 × (n / 4, plus 1 when n is not a multiple of 4): room enough for the
// bytes of n characters.
int Base64DecodedSize(int characterCount);

// Writes the Base64 text of the bytes into the destination, with CR LF after
// every lineLength characters when lineLength is not 0 (never after the last
// group). Answers the text's length; with no destination only that length
// (a size query); 0 with the error 1 when the destination is too small.
int Base64Encode(const unsigned char* source, int count, char* destination, int destinationSize,
                 int lineLength = 0, int* error = nullptr);

// Writes the bytes of the Base64 text into the destination and answers their
// number. Line breaks are always skipped, other characters outside the
// alphabet as the flags say; decoding ends after the first group holding "=",
// and values left over at the end are dropped. With no destination answers
// the room needed; 0 with the error 1 when the destination is smaller than
// that, 0 with the error 3 and the character's index for a character the
// flags refuse.
int Base64Decode(unsigned char* destination, const char* source, int count, int destinationSize,
                 int flags = Base64DecodeLenient, int* errorPosition = nullptr, int* error = nullptr);

// The text of the bytes; empty when there are none.
wxString Base64EncodeBytes(const unsigned char* bytes, int count);
// The text of the file's bytes; empty when the file cannot be read.
wxString Base64EncodeFile(const wxString& path);
// The text of the text's UTF-8 bytes.
wxString Base64EncodeText(const wxString& text);
// The decoded bytes read as UTF-8.
wxString Base64DecodeText(const wxString& text);
// Decodes the text (taken as 8-bit characters) into the buffer and stores the
// number of bytes written in size. False, writing nothing, when there is no
// buffer or size is less than Base64DecodedSize of the text's length.
bool Base64DecodeTextToBuffer(const wxString& text, unsigned char* buffer, int& size);
