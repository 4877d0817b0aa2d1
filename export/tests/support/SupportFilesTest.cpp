// The support texts appended to exported applets: line ends and encodings of
// the files, the resource folder and archive they come from, and the files
// that cannot be read, which leave the output untouched.

#include "cmake/TestFolders.h"
#include "export/applet/support/SupportFiles.h"
#include "export/applet/support/SupportText.h"
#include "export/applet/support/URLEncoder.h"
#include "export/tests/Consumers.h"
#include "render/svg/ResourceLocator.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace
{
namespace fs = std::filesystem;

// What a function writes to a text stream, as UTF-8 bytes with its line
// ends untranslated.
std::string Written(const std::function<bool(wxTextOutputStream&)>& write, bool* answer = nullptr)
{
    wxMemoryOutputStream bytes;
    {
        wxTextOutputStream text(bytes, wxEOL_UNIX, wxConvUTF8);
        const bool result = write(text);
        if (answer)
            *answer = result;
        text.Flush();
    }
    std::string out(bytes.GetLength(), '\0');
    bytes.CopyTo(out.data(), out.size());
    return out;
}

using consumers::Folder;

class FolderLocator : public ResourceLocator
{
public:
    explicit FolderLocator(std::string folder) : folder(std::move(folder)) {}
    wxString GetResourcePath(const wxString& fileName) const override
    {
        return wxString::FromUTF8(folder) + "/" + fileName;
    }

private:
    std::string folder;
};

class ArchiveLocator : public ResourceLocator
{
public:
    explicit ArchiveLocator(std::string archive) : archive(std::move(archive)) {}
    wxString GetResourcePath(const wxString& fileName) const override
    {
        return wxString::FromUTF8(archive) + "#zip:" + fileName;
    }

private:
    std::string archive;
};

// Each test installs the lookup it needs and leaves none behind.
class SupportFiles : public testing::Test
{
protected:
    ~SupportFiles() override { ResourceLocator::Install(nullptr); }
    void UseFolder() { ResourceLocator::Install(std::make_shared<FolderLocator>(folder.Path())); }
    void PackArchive(const std::string& archive, const std::string& name, const std::string& bytes)
    {
        wxFileOutputStream file(wxString::FromUTF8(archive));
        wxZipOutputStream zip(file);
        ASSERT_TRUE(zip.PutNextEntry(name));
        zip.Write(bytes.data(), bytes.size());
        ASSERT_TRUE(zip.Close());
    }
    Folder folder;
};

struct EncodeCase
{
    const wchar_t* text;
    const wchar_t* expected;
};

class EncodeTest : public testing::TestWithParam<EncodeCase>
{
};

TEST_P(EncodeTest, EscapesAsTheProgramsRequestsDo)
{
    const tqURLEncoder encoder;
    const CEURLEncoderInterface& asInterface = encoder;
    EXPECT_EQ(asInterface.Encode(GetParam().text), GetParam().expected);
}

// Codes above 127 are written as their UTF-8 bytes, each byte as two
// upper-case digits, so that a decoder reads the character back whole.
INSTANTIATE_TEST_SUITE_P(Texts, EncodeTest,
                         testing::Values(EncodeCase{L" ", L"%20"}, EncodeCase{L".", L"%2E"},
                                         EncodeCase{L"\n", L"%0D%0A"}, EncodeCase{L"aZ09-@*_", L"aZ09-@*_"},
                                         EncodeCase{L"\u20AC", L"%E2%82%AC"}, EncodeCase{L"\u00E9", L"%C3%A9"},
                                         EncodeCase{L"a b\n", L"a%20b%0D%0A"}, EncodeCase{L"", L""}));

struct LineCase
{
    const char* what;
    std::string bytes;
    std::string appended;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c)
{
    return out << c.what;
}

class AppendTextFileTest : public testing::TestWithParam<LineCase>
{
};

TEST_P(AppendTextFileTest, CopiesEveryLineWithALineFeed)
{
    Folder folder;
    folder.Write("text.j", GetParam().bytes);
    bool answer = false;
    EXPECT_EQ(Written([&](wxTextOutputStream& out) { return AppendTextFile(out, folder.File("text.j")); }, &answer),
              GetParam().appended);
    EXPECT_TRUE(answer);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppendTextFileTest,
    testing::Values(LineCase{"last line without a line end", "class A {\n}", "class A {\n}\n"},
                    LineCase{"last line with a line end", "class A {\n}\n", "class A {\n}\n"},
                    LineCase{"carriage returns and line feeds", "a\r\nb\r\n\r\nc", "a\nb\n\nc\n"},
                    LineCase{"lone carriage returns", "a\rb\r", "a\nb\n"},
                    LineCase{"empty file", "", ""},
                    LineCase{"only a line end", "\n", "\n"},
                    LineCase{"UTF-8 with a signature", "\xEF\xBB\xBF" "caf\xC3\xA9\n", "caf\xC3\xA9\n"},
                    LineCase{"Latin-1 without a signature", "caf\xE9\n", "caf\xC3\xA9\n"}));

TEST(AppendTextFile, AUtf16FileGivesTheTextOfItsUtf8Twin)
{
    Folder folder;
    folder.Write("eight.j", "\xEF\xBB\xBF" "// \xE2\x82\xAC 1\r\nint x;");
    // The same text in UTF-16 little-endian with its signature.
    const std::u16string text = u"// \u20AC 1\r\nint x;";
    std::string sixteen = "\xFF\xFE";
    for (char16_t unit : text)
    {
        sixteen += static_cast<char>(unit & 0xFF);
        sixteen += static_cast<char>(unit >> 8);
    }
    folder.Write("sixteen.j", sixteen);
    const std::string fromEight =
        Written([&](wxTextOutputStream& out) { return AppendTextFile(out, folder.File("eight.j")); });
    EXPECT_EQ(fromEight, "// \xE2\x82\xAC 1\nint x;\n");
    EXPECT_EQ(Written([&](wxTextOutputStream& out) { return AppendTextFile(out, folder.File("sixteen.j")); }),
              fromEight);
}

TEST(AppendTextFile, AMissingFileAnswersFalseAndWritesNothing)
{
    Folder folder;
    bool answer = true;
    EXPECT_EQ(Written([&](wxTextOutputStream& out) { return AppendTextFile(out, folder.File("none.j")); }, &answer),
              "");
    EXPECT_FALSE(answer);
}

TEST(AppendTextFile, AFolderIsNoFile)
{
    Folder folder;
    bool answer = true;
    EXPECT_EQ(Written([&](wxTextOutputStream& out) { return AppendTextFile(out, folder.Path()); }, &answer), "");
    EXPECT_FALSE(answer);
}

TEST_F(SupportFiles, ThePageScriptEndingWithALineEndGivesOneEmptyLineMore)
{
    folder.Write("common.js", "function load() {}\r\nvar commonGlobal = {};\n");
    UseFolder();
    bool answer = false;
    EXPECT_EQ(Written(CopyJavaScriptSupportFile, &answer), "function load() {}\nvar commonGlobal = {};\n\n");
    EXPECT_TRUE(answer);
}

TEST_F(SupportFiles, ThePageScriptWithoutAFinalLineEndKeepsItsLastLine)
{
    folder.Write("common.js", "a\nb");
    UseFolder();
    EXPECT_EQ(Written(CopyJavaScriptSupportFile), "a\nb\n");
}

TEST_F(SupportFiles, ThePageScriptComesAlikeFromTheFolderAndTheArchive)
{
    const std::string script = "// page\nfunction load() {}\n";
    folder.Write("common.js", script);
    UseFolder();
    const std::string fromFolder = Written(CopyJavaScriptSupportFile);
    PackArchive(folder.File("res.zip"), "common.js", script);
    fs::remove(folder.File("common.js"));
    ResourceLocator::Install(std::make_shared<ArchiveLocator>(folder.File("res.zip")));
    bool answer = false;
    EXPECT_EQ(Written(CopyJavaScriptSupportFile, &answer), fromFolder);
    EXPECT_TRUE(answer);
    EXPECT_EQ(fromFolder, "// page\nfunction load() {}\n\n");
}

TEST_F(SupportFiles, AMissingPageScriptAnswersFalse)
{
    UseFolder();
    bool answer = true;
    EXPECT_EQ(Written(CopyJavaScriptSupportFile, &answer), "");
    EXPECT_FALSE(answer);
    PackArchive(folder.File("res.zip"), "other.js", "x\n");
    ResourceLocator::Install(std::make_shared<ArchiveLocator>(folder.File("res.zip")));
    answer = true;
    EXPECT_EQ(Written(CopyJavaScriptSupportFile, &answer), "");
    EXPECT_FALSE(answer);
}

TEST_F(SupportFiles, TheJavaSourcesFollowOneAnotherFromTheResources)
{
    folder.Write("Utility.j", "class Utility {}");
    folder.Write("RealCanv.j", "class RealCanvas {}\n");
    UseFolder();
    bool answer = false;
    EXPECT_EQ(Written(CopyJavaSupportFiles, &answer), "class Utility {}\nclass RealCanvas {}\n");
    EXPECT_TRUE(answer);
}

TEST_F(SupportFiles, AMissingJavaSourceWritesNeither)
{
    UseFolder();
    for (const char* present : {"Utility.j", "RealCanv.j"})
    {
        fs::remove(folder.File("Utility.j"));
        fs::remove(folder.File("RealCanv.j"));
        folder.Write(present, "class Present {}\n");
        bool answer = true;
        EXPECT_EQ(Written(CopyJavaSupportFiles, &answer), "") << "only " << present;
        EXPECT_FALSE(answer) << "only " << present;
    }
}

// The program's own support texts are there and readable.
TEST(SupportFileResources, AllThreeAreInTheResourceFolder)
{
    for (const char* name : {"common.js", "Utility.j", "RealCanv.j"})
    {
        SupportText text;
        EXPECT_TRUE(ReadSupportText(wxString(TestFolders::ExportResources) + "/" + name, text)) << name;
        EXPECT_GT(text.lines.size(), 10u) << name;
    }
}
} // namespace
