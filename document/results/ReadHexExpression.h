#pragma once

#include <cstdint>
#include <vector>
#include <wx/string.h>

class SymExpression;

// Documents, pastes and socket requests store symbolic expressions as the
// hexadecimal text of their blob, with the byte count and a CRC-32 beside it.

// The bytes of a hexadecimal text: every character that is not a digit or a
// lower-case letter a to f is dropped (upper-case letters too); false when
// what remains is not exactly twice the byte count in characters.
bool DecodeHexText(const wxString& text, int64_t byteCount, std::vector<uint8_t>& bytes);

// Rebuilds the expression from its hexadecimal text: the decoded bytes must
// have the expected CRC-32 and form a whole blob, which the engine's blob
// reader checks in every part. Any failed check leaves the expression empty
// and answers false.
bool ReadHexExpression(SymExpression& expression, const wxString& text, int64_t byteCount,
                       uint32_t expectedChecksum);
