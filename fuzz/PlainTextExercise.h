#pragma once

// The XML reader's reading of plain texts without the parser library (see
// xml/XmlPlainText.h) against the library's reading of the same bytes,
// shared by the plain-text fuzz target, the test that replays its inputs and
// the table test of the reader: each reading is recorded, every handler
// call as a line, with the answer and the refusal.

#include "xml/tqXMLParser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct PlainTextReading
{
    bool read = false;
    std::string refusal;
    std::vector<std::wstring> log;
};

// Records its calls: "reset", "start name" with every attribute the table
// holds, in name order, and "end name [text]". It looks up one attribute
// the elements do not carry, as the document reader's handlers do, so that
// the reader's kept tables are built afresh as well as kept.
class PlainTextRecorder : public tqXMLHandler
{
public:
    explicit PlainTextRecorder(std::vector<std::wstring>& log) : log(log) {}

    void Reset() override { log.push_back(L"reset"); }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override
    {
        std::vector<std::pair<std::wstring, std::wstring>> sorted(attributes.begin(), attributes.end());
        std::sort(sorted.begin(), sorted.end());
        std::wstring line = L"start " + name;
        for (const auto& [key, value] : sorted)
            line += L" " + key + L"=[" + value + L"]";
        log.push_back(line);
        if (name == L"b")
            attributes[L"absent"];
    }
    void EndElement(const std::wstring& name, std::wstring text) override
    {
        log.push_back(L"end " + name + L" [" + text + L"]");
    }

private:
    std::vector<std::wstring>& log;
};

// The reading of the bytes with the reader's own plain-text reading on or
// off, through handlers for the names the tests and the seeds use.
inline PlainTextReading ReadForComparison(const std::string& bytes, bool alone)
{
    PlainTextReading reading;
    const bool before = tqXMLParser::PlainTextsReadAlone();
    tqXMLParser::PlainTextsReadAlone() = alone;
    {
        tqXMLParser parser;
        const auto recorder = std::make_shared<PlainTextRecorder>(reading.log);
        for (const wchar_t* name : {L"a", L"b", L"c", L"tq", L"document", L"point", L"line_segment",
                                    L"A_b.c-9", L"item"})
            parser.RegisterHandler(name, recorder);
        // Twice, so that the second reading runs into the tables the first
        // one kept.
        for (int pass = 0; pass < 2; ++pass)
        {
            reading.read = parser.ParseMemory(bytes.data(), bytes.size());
            reading.refusal = parser.Refusal();
            reading.log.push_back(reading.read ? L"read" : L"failed");
        }
    }
    tqXMLParser::PlainTextsReadAlone() = before;
    return reading;
}

// The UTF-16 units of the text, low byte first, after a byte-order mark
// when asked; a character beyond U+FFFF is written as its low 16 bits, so
// that any unit, lone surrogates among them, can be given.
inline std::string PlainTextUnits(const std::wstring& text, bool mark)
{
    std::string bytes;
    if (mark)
        bytes += "\xFF\xFE";
    for (const wchar_t character : text)
    {
        const auto unit = static_cast<uint32_t>(character) & 0xFFFF;
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Both readings of the bytes, as they are and as the UTF-16 units of the
// plain declaration followed by the bytes read one unit a byte (so that
// mutations of ASCII texts stay near the plain ones): aborts when the two
// readings of either differ.
inline void ExercisePlainTextReading(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return;
    std::wstring widened = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
    for (size_t i = 0; i < size; ++i)
        widened += static_cast<wchar_t>(data[i]);
    const std::string given(reinterpret_cast<const char*>(data), size);
    for (const std::string& bytes : {given, PlainTextUnits(widened, false)})
    {
        const PlainTextReading alone = ReadForComparison(bytes, true);
        const PlainTextReading library = ReadForComparison(bytes, false);
        if (alone.read != library.read || alone.refusal != library.refusal || alone.log != library.log)
            std::abort();
    }
}
