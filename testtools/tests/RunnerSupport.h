#pragma once

// A scratch folder holding copies of the committed regression documents,
// changed copies of them, suite files and what a run of a suite logged.

#include "cmake/TestFolders.h"
#include "testtools/suite/tqTestSuite.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace runner
{
namespace fs = std::filesystem;

inline fs::path DocumentsFolder()
{
    return fs::path(TestFolders::TestTools) / "documents";
}

// The text of a document file as the writer leaves it: UTF-16LE, with or
// without a byte-order mark (kept apart so that a changed copy keeps it).
struct Utf16File
{
    std::string mark;
    std::wstring text;
};

inline Utf16File ReadUtf16(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Utf16File file;
    size_t start = 0;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE)
    {
        file.mark = bytes.substr(0, 2);
        start = 2;
    }
    for (size_t i = start; i + 1 < bytes.size(); i += 2)
        file.text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return file;
}

inline void WriteUtf16(const fs::path& path, const Utf16File& file)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file.mark;
    for (wchar_t c : file.text)
    {
        out.put(static_cast<char>(c & 0xFF));
        out.put(static_cast<char>((c >> 8) & 0xFF));
    }
}

// The UTF-8 lines of a file, each without its line end; the line ends are
// checked to be CR LF.
inline std::vector<std::string> FileLines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
        {
            ADD_FAILURE() << "a line without CR LF: " << text.substr(start);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The log's messages: each line without its date and time, which are
// checked for their form.
inline std::vector<std::string> Messages(const fs::path& log)
{
    std::vector<std::string> messages;
    for (const std::string& line : FileLines(log))
    {
        // "YYYY-MM-DD HH:MM:SS message"
        const bool stamped = line.size() >= 20 && line[4] == '-' && line[7] == '-' && line[10] == ' ' &&
                             line[13] == ':' && line[16] == ':' && line[19] == ' ';
        EXPECT_TRUE(stamped) << line;
        messages.push_back(stamped ? line.substr(20) : line);
    }
    return messages;
}

class Scratch
{
public:
    Scratch()
    {
        folder = fs::temp_directory_path() /
                 ("quorrin-runner-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder);
        fs::create_directories(folder / "docs");
        for (const char* name : {"triangle.xml", "circle.xml", "expressions.xml"})
            fs::copy_file(DocumentsFolder() / name, folder / "docs" / name);
    }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // A copy of a document in docs/ with the first occurrence of a text
    // after the marker replaced.
    void Change(const char* from, const char* to, const std::wstring& marker, const std::wstring& what,
                const std::wstring& replacement)
    {
        Utf16File file = ReadUtf16(folder / "docs" / from);
        const size_t at = file.text.find(marker);
        ASSERT_NE(at, std::wstring::npos);
        const size_t found = file.text.find(what, at);
        ASSERT_NE(found, std::wstring::npos);
        file.text.replace(found, what.size(), replacement);
        WriteUtf16(folder / "docs" / to, file);
    }

    void Write(const fs::path& relative, const std::string& text)
    {
        fs::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative, std::ios::binary | std::ios::trunc) << text;
    }

    fs::path folder;

private:
    static inline int counter = 0;
};

// A suite file's text: the "test_suite" element's attributes and its tests.
inline std::string Suite(const std::string& attributes, const std::string& tests)
{
    return "<?xml version=\"1.0\"?>\n<test_suite " + attributes + ">\n" + tests + "</test_suite>\n";
}

inline std::string Test(const std::string& name, const std::string& file, const std::string& extra = "")
{
    return "  <test name=\"" + name + "\" file=\"" + file + "\" " + extra + "/>\n";
}

// Collects the outcomes a suite reports.
class Outcomes : public tqTestSuiteListener
{
public:
    void OnTestDone(const tqTestOutcome& outcome) override { seen.push_back(outcome); }
    std::vector<tqTestOutcome> seen;
};
} // namespace runner
