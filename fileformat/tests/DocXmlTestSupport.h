#pragma once

// What the document format's tests share: a writer into memory whose text
// they read back, and the reading of a text through the document reader.

#include "fileformat/tqDocIO.h"
#include "fileformat/tqDocXmlParser.h"
#include "xml/wxUnicodeOutputStream.h"
#include "xml/wxXmlOutputStream.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/mstream.h>

// An XML writer into memory.
class XmlText
{
public:
    XmlText() : text(bytes, false), xml(text, L"1.0", L"UTF-16") {}

    wxXmlOutputStream& Stream() { return xml; }

    // Everything written so far, the prolog included.
    std::wstring Text() const
    {
        std::vector<unsigned char> data(bytes.GetSize());
        bytes.CopyTo(data.data(), data.size());
        std::wstring result;
        for (size_t i = 0; i + 1 < data.size(); i += 2)
            result += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
        return result;
    }

    // The text after the prolog line.
    std::wstring Body() const
    {
        const std::wstring all = Text();
        return all.substr(all.find(L'\n') + 1);
    }

private:
    wxMemoryOutputStream bytes;
    wxUnicodeOutputStream text;
    wxXmlOutputStream xml;
};

// The UTF-16LE bytes of a text, without a byte-order mark, as undo
// snapshots hold them.
inline std::vector<unsigned char> Utf16Bytes(const std::wstring& text)
{
    std::vector<unsigned char> bytes;
    for (const wchar_t c : text)
    {
        bytes.push_back(static_cast<unsigned char>(c & 0xff));
        bytes.push_back(static_cast<unsigned char>((c >> 8) & 0xff));
    }
    return bytes;
}

// How often the part stands in the text, without overlaps.
inline size_t Occurrences(const std::wstring& text, const std::wstring& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Reads a document text through the reader.
inline bool ReadText(tqDocXmlParser& parser, const std::wstring& text)
{
    const std::vector<unsigned char> bytes = Utf16Bytes(text);
    return parser.ParseBuffer(bytes.data(), bytes.size());
}

// A document text around the elements.
inline std::wstring DocumentText(const std::wstring& elements)
{
    return L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<tq><document>" + elements + L"</document></tq>";
}

// The whole document as the document writer writes it for a file, prolog
// included, without the settings and the views' state.
inline std::wstring WrittenDocument(tqDoc& document)
{
    XmlText text;
    tqDocIO::WriteDocument(document, text.Stream(), false, false, true, false);
    return text.Text();
}

// Reads a whole document text into the (empty) document the way an opened
// file is read.
inline bool ReadDocumentText(tqDoc& document, const std::wstring& text)
{
    return tqDocIO::ReadDocumentBytes(document, Utf16Bytes(text), false);
}

// The text of UTF-16LE bytes, one wide character per unit.
inline std::wstring TextOf(const std::vector<uint8_t>& bytes)
{
    std::wstring text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
    return text;
}

// The first line at which two texts differ, from each, for a short
// failure message; empty when they are equal.
inline std::wstring FirstDifference(const std::wstring& a, const std::wstring& b)
{
    size_t start = 0;
    while (true)
    {
        const size_t endA = a.find(L'\n', start);
        const size_t endB = b.find(L'\n', start);
        const std::wstring lineA = a.substr(start, endA == std::wstring::npos ? endA : endA - start);
        const std::wstring lineB = b.substr(start, endB == std::wstring::npos ? endB : endB - start);
        if (lineA != lineB)
            return L"first: " + lineA + L"\nthen:  " + lineB;
        if (endA == std::wstring::npos || endB == std::wstring::npos)
            return std::wstring();
        start = endA + 1;
    }
}

// A folder of its own for one test, removed afterwards.
class TempFolder
{
public:
    TempFolder()
    {
        static int serial = 0;
        path = std::filesystem::temp_directory_path() /
               ("quorrin-docfile-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::wstring File(const std::wstring& name) const { return (path / name).wstring(); }
    std::wstring Path() const { return path.wstring(); }

private:
    std::filesystem::path path;
};
