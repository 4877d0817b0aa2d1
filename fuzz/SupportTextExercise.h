#pragma once

// What the support-text fuzz target does with one input, shared with the
// test that replays its seeds and the inputs that once failed: the bytes are
// decoded and split into lines as the exports read a support file, and the
// lines are written to a text stream. Aborts when a line holds a line end,
// when a decodable input loses its last line, or when writing fails.

#include "export/applet/support/SupportText.h"

#include <wx/mstream.h>
#include <wx/txtstrm.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

inline void ExerciseSupportText(const uint8_t* data, size_t size)
{
    SupportText text;
    if (!DecodeSupportText(data, size, text))
        return;
    if (size == 0 && !text.lines.empty())
        std::abort();
    for (const wxString& line : text.lines)
        if (line.find('\n') != wxString::npos || line.find('\r') != wxString::npos)
            std::abort();
    if (text.endsWithLineEnd && text.lines.empty())
        std::abort();
    wxMemoryOutputStream bytes;
    wxTextOutputStream out(bytes, wxEOL_UNIX, wxConvUTF8);
    for (const wxString& line : text.lines)
        out.WriteString(line + "\n");
    out.Flush();
    if (!bytes.IsOk())
        std::abort();
    // Every line reaches the stream: one that cannot be encoded would be
    // dropped whole.
    const size_t written = static_cast<size_t>(bytes.GetLength());
    std::string output(written, '\0');
    if (written != 0)
        bytes.CopyTo(output.data(), written);
    size_t lineEnds = 0;
    for (char c : output)
        lineEnds += c == '\n' ? 1 : 0;
    if (lineEnds != text.lines.size())
        std::abort();
}
