#pragma once

// Reads arbitrary text as the hexadecimal form of a stored expression, the
// way the document reader does, and checks what comes back. The fuzz target
// of the reader and the test that replays its inputs share it.

#include "algebra/expr/SymExpression.h"
#include "document/items/Crc32.h"
#include "document/results/ReadHexExpression.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Whether the reader answers soundly: once with the byte count and checksum
// that fit the text's digits, so that the bytes reach the blob reader, and once
// with a checksum off by one, which must fail. A failed read leaves the
// expression empty; an expression read whole writes a blob that reads back.
inline bool ReadsHexExpressionSoundly(const uint8_t* data, size_t size)
{
    const wxString text = wxString::From8BitData(reinterpret_cast<const char*>(data), size);
    int64_t digits = 0;
    for (const wxUniChar character : text)
    {
        const wxUniChar::value_type c = character.GetValue();
        digits += (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ? 1 : 0;
    }
    std::vector<uint8_t> bytes;
    const int64_t byteCount = digits / 2;
    if (!DecodeHexText(text, byteCount, bytes))
        return digits % 2 == 1;
    const uint32_t checksum = Crc32(bytes.data(), bytes.size());

    SymExpression expression;
    if (ReadHexExpression(expression, text, byteCount, checksum + 1) || !expression.IsEmpty())
        return false;
    const bool read = ReadHexExpression(expression, text, byteCount, checksum);
    if (!read)
        return expression.IsEmpty();
    expression.Print(15);
    SymExpression again;
    return again.ReadBlob(expression.WriteBlob());
}
