#pragma once

#include <wx/stream.h>
#include <wx/txtstrm.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// A text stream that writes the UTF-16 code units of every string onto a
// byte stream, low byte first, with no character conversion and no
// end-of-line translation: a line feed stays the one unit 000A, and a
// character above U+FFFF goes out as its surrogate pair.
class wxUnicodeOutputStream : public wxTextOutputStream
{
public:
    // With writeBom set, writes the byte-order mark U+FEFF (bytes FF FE) at
    // once. The byte stream is not owned.
    wxUnicodeOutputStream(wxOutputStream& output, bool writeBom);

    void WriteString(const wxString& string) override;
    // The same for a text of code points, converted straight into the
    // stream's bytes (the XML writer's texts take this path).
    void WriteWide(std::wstring_view text);
    // One unit, low byte first.
    void WriteUnit(uint16_t unit);

    // False once a write to the byte stream has failed, so that a caller can
    // report a failed save.
    bool IsOk() const;

private:
    // Puts the unit's two bytes, low byte first, at out; the place after
    // them.
    static char* PutUnit(char* out, uint16_t unit);
    // Room for the bytes of a text of count characters at the most.
    char* Room(size_t count);
    // Writes the bytes at once (a string is written in one piece, not unit by
    // unit, which would cost a call into the byte stream per character).
    void WriteBytes(const char* bytes, size_t size);
    wxOutputStream& output;
    bool failed = false;
    // The bytes of the text being written, kept between writes so that a
    // text costs no allocation of its own, nor the clearing of its room.
    std::unique_ptr<char[]> pending;
    size_t pendingSize = 0;
};
