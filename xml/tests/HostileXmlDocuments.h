#pragma once

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

// Hostile XML inputs every reader built on the XML layers must refuse quickly
// without reading anything from outside: the readers' tests run them all.
// Two files in the test's temporary folder hold a marker text; a reader that
// followed an external entity or DTD would bring the marker into its result.
namespace hostile_xml
{
inline const std::wstring Marker = L"MARKER-FROM-OUTSIDE";

struct HostileDocument
{
    std::string what;
    // The text for readers of wide strings (their UTF-16 units are parsed).
    std::wstring text;
    // For readers of bytes: these bytes when not empty, else the text's
    // UTF-16 units, low byte first.
    std::string bytes;
    // Only the bytes are hostile; the text is a sound document.
    bool bytesOnly = false;
};

// The case's description as a test name.
inline std::string TestName(const HostileDocument& document)
{
    std::string name;
    for (const char c : document.what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

inline std::string Utf16Bytes(const std::wstring& text)
{
    std::string bytes;
    for (const wchar_t unit : text)
    {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>((unit >> 8) & 0xFF);
    }
    return bytes;
}

inline std::string BytesOf(const HostileDocument& document)
{
    return document.bytes.empty() ? Utf16Bytes(document.text) : document.bytes;
}

inline std::wstring Widened(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

// Writes the two marker files into the folder (ending in "/") and answers the
// hostile documents that name them.
inline std::vector<HostileDocument> HostileDocuments(const std::string& folder)
{
    const std::string entityFile = folder + "hostile-entity.txt";
    const std::string dtdFile = folder + "hostile-external.dtd";
    std::ofstream(entityFile) << std::string(Marker.begin(), Marker.end());
    std::ofstream(dtdFile) << "<!ENTITY m \"" << std::string(Marker.begin(), Marker.end()) << "\">";

    std::wstring laughs = L"<!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
    for (int level = 1; level <= 9; ++level)
    {
        laughs += L"<!ENTITY lol" + std::to_wstring(level) + L" \"";
        for (int i = 0; i < 10; ++i)
            laughs += L"&lol" + std::to_wstring(level - 1) + L";";
        laughs += L"\">";
    }
    laughs += L"]><math><mi>&lol9;</mi></math>";

    std::wstring nested;
    for (int i = 0; i < 100000; ++i)
        nested += L"<mrow>";
    nested += L"<mi>x</mi>";
    for (int i = 0; i < 100000; ++i)
        nested += L"</mrow>";

    const std::wstring cut = L"<math><apply><plus/><ci>x</ci><cn type=\"integer\">1</cn></ap";

    const std::string notUtf16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><math><ci>x</ci></math>";

    return {
        {"internal entities expanding a billion times", laughs, "", false},
        {"external entity naming a local file",
         L"<!DOCTYPE math [<!ENTITY e SYSTEM \"file://" + Widened(entityFile) +
             L"\">]><math><ci>&e;</ci></math>",
         "", false},
        {"external DTD", L"<!DOCTYPE math SYSTEM \"file://" + Widened(dtdFile) + L"\"><math><ci>&m;</ci></math>", "", false},
        {"internal subset with one harmless entity",
         L"<!DOCTYPE math [<!ENTITY x \"hello\">]><math><ci>&x;</ci></math>", "", false},
        {"document type declaration without subset", L"<!DOCTYPE math><math><ci>x</ci></math>", "", false},
        {"external DTD without entity use",
         L"<!DOCTYPE math SYSTEM \"file://" + Widened(dtdFile) + L"\"><math><ci>x</ci></math>", "", false},
        {"100 000 nested elements", L"<math>" + nested + L"</math>", "", false},
        {"text cut in the middle", cut, "", false},
        {"bytes that are not UTF-16 under a UTF-16 declaration", Widened(notUtf16), notUtf16, true},
        {"odd number of bytes", L"<math><ci>x</ci></math>", Utf16Bytes(L"<math><ci>x</ci></math>") + "<", true},
    };
}
// The indexes of all documents, and of those whose text is hostile (for the
// readers of wide strings).
inline std::vector<size_t> AllDocuments(const std::string& folder)
{
    std::vector<size_t> indexes(HostileDocuments(folder).size());
    for (size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = i;
    return indexes;
}

inline std::vector<size_t> HostileTexts(const std::string& folder)
{
    std::vector<size_t> indexes;
    const std::vector<HostileDocument> documents = HostileDocuments(folder);
    for (size_t i = 0; i < documents.size(); ++i)
        if (!documents[i].bytesOnly)
            indexes.push_back(i);
    return indexes;
}
} // namespace hostile_xml
