#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

// The text of a support file as the exports copy it: line by line, whatever
// the file's own line ends ("\n", "\r\n" or a lone "\r") and encoding (a
// Unicode signature is honoured; without one UTF-8 is tried, then Latin-1).
struct SupportText
{
    std::vector<wxString> lines; // without their line ends
    bool endsWithLineEnd = false;
};

// Larger files are refused: no support text comes near it, and an export
// must not swallow whatever huge file happens to lie under that name.
constexpr std::size_t MaxSupportTextBytes = 16u << 20;

// Decodes the bytes and splits them into lines; false when they cannot be
// decoded or are too many.
bool DecodeSupportText(const void* bytes, std::size_t size, SupportText& text);

// Reads the whole file at the location: a plain path, or a location of the
// toolkit's virtual file system such as "res.zip#zip:common.js". False when
// it cannot be opened or read whole, or is refused above.
bool ReadSupportText(const wxString& location, SupportText& text);
