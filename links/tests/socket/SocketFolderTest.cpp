// Where the request server may write, as a client meets it: a "Save File
// As" of a bare name over a real connection lands in the user's documents
// folder, or, for a user who has none, in a folder of the program's own
// under the user's data folder, never in the home folder itself, whose own
// files (".profile") stay as they were. The folders come from a scratch
// home with its own configuration and data folders.

#include "links/socket/SocketFileFolder.h"
#include "links/socket/UserDirsFile.h"
#include "links/tests/LinksTestStage.h"

#include "document/tests/DocTestSupport.h"
#include "fileformat/tqDocIO.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <wx/utils.h>

namespace
{
namespace fs = std::filesystem;

// The environment variable set for the scope, or unset, and put back after.
class EnvironmentScope
{
public:
    EnvironmentScope(const char* name, const std::string* value) : name(name)
    {
        had = wxGetEnv(name, &former);
        if (value != nullptr)
            wxSetEnv(name, wxString::FromUTF8(*value));
        else
            wxUnsetEnv(name);
    }
    ~EnvironmentScope()
    {
        if (had)
            wxSetEnv(name, former);
        else
            wxUnsetEnv(name);
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    const char* name;
    bool had = false;
    wxString former;
};

std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const std::string Profile = "export PATH=\"$HOME/bin:$PATH\"\n";

struct FolderCase
{
    const char* what;
    // Makes the scratch home's folders and files.
    std::function<void(const fs::path& home)> prepare;
    // Where the server writes, under the scratch home.
    std::string expected;
    // The configuration's own folder, under the home; empty for none.
    std::string configured;
};

std::vector<FolderCase> FolderCases()
{
    const std::string own = ".local/share/Quorrin/Socket";
    const auto userDirs = [](const std::string& value)
    {
        return [value](const fs::path& home)
        { WriteFile(home / ".config" / "user-dirs.dirs", "# written\nXDG_DOCUMENTS_DIR=\"" + value + "\"\n"); };
    };
    return {
        {"no_documents_folder", [](const fs::path&) {}, own, ""},
        {"user_dirs_name_the_home_folder", userDirs("$HOME/"), own, ""},
        {"user_dirs_name_a_missing_folder", userDirs("$HOME/Papers"), own, ""},
        {"user_dirs_name_a_folder",
         [userDirs](const fs::path& home)
         {
             fs::create_directories(home / "Papers");
             userDirs("$HOME/Papers")(home);
         },
         "Papers", ""},
        {"documents_in_home", [](const fs::path& home) { fs::create_directories(home / "Documents"); },
         "Documents", ""},
        {"missing_user_dirs_folder_and_documents_in_home",
         [userDirs](const fs::path& home)
         {
             fs::create_directories(home / "Documents");
             userDirs("$HOME/Papers")(home);
         },
         "Documents", ""},
        {"configured_folder",
         [](const fs::path& home)
         {
             fs::create_directories(home / "Documents");
             fs::create_directories(home / "Chosen");
         },
         "Chosen", "Chosen"},
    };
}

class SocketFolder : public LinksStage, public testing::WithParamInterface<FolderCase>
{
protected:
    void SetUp() override
    {
        home = fs::path(scratch.utf8_string()) / "home";
        fs::create_directories(home);
        WriteFile(home / ".profile", Profile);
        const std::string homeText = home.string();
        homeScope = std::make_unique<EnvironmentScope>("HOME", &homeText);
        configScope = std::make_unique<EnvironmentScope>("XDG_CONFIG_HOME", nullptr);
        dataScope = std::make_unique<EnvironmentScope>("XDG_DATA_HOME", nullptr);
        documentsScope = std::make_unique<EnvironmentScope>("XDG_DOCUMENTS_DIR", nullptr);
        wxConfigBase::Get()->DeleteEntry("/Socket/Folder");
        StartServer();
        document = NewDocument();
        ASSERT_NE(document, nullptr);
    }

    void TearDown() override
    {
        documentsScope.reset();
        dataScope.reset();
        configScope.reset();
        homeScope.reset();
    }

    fs::path home;
    tqDoc* document = nullptr;

private:
    std::unique_ptr<EnvironmentScope> homeScope, configScope, dataScope, documentsScope;
};

TEST_P(SocketFolder, ASavedBareNameLandsThereAndNeverInHome)
{
    GetParam().prepare(home);
    if (!GetParam().configured.empty())
        wxConfigBase::Get()->Write("/Socket/Folder", wxString::FromUTF8((home / GetParam().configured).string()));
    LoopbackClient client(server->Port());
    ASSERT_TRUE(client.Connected());
    EXPECT_EQ(client.Exchange(Request("Maple", "Save File As", "filename=\".profile\""), 23),
              "File saved Successfully");
    EXPECT_EQ(FileText(home / ".profile"), Profile) << "the home folder's own file is replaced";
    const fs::path written = home / GetParam().expected / ".profile";
    ASSERT_TRUE(fs::exists(written));
    // A figure the program reads back.
    TestDocument reread;
    EXPECT_TRUE(tqDocIO::ReadDocument(*reread, written.wstring(), true));
    EXPECT_EQ(document->GetFilename().utf8_string(), written.string());
}

INSTANTIATE_TEST_SUITE_P(Cases, SocketFolder, testing::ValuesIn(FolderCases()),
                         [](const testing::TestParamInfo<FolderCase>& info) { return info.param.what; });

struct UserDirsCase
{
    const char* what;
    std::string text;
    std::string folder;
};

class UserDirsText : public testing::TestWithParam<UserDirsCase>
{
};

TEST_P(UserDirsText, NamesTheDocumentsFolder)
{
    EXPECT_EQ(DocumentsFolderInUserDirs(GetParam().text, "/home/u"), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserDirsText,
    testing::Values(UserDirsCase{"under_home", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/u/Documents"},
                    UserDirsCase{"home_itself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/u/"},
                    UserDirsCase{"absolute", "XDG_DOCUMENTS_DIR=\"/data/docs\"", "/data/docs"},
                    UserDirsCase{"escapes", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Papers\\\\\"\n",
                                 "/home/u/My \"Papers\\"},
                    UserDirsCase{"indented_with_comment", "  XDG_DOCUMENTS_DIR=\"$HOME/D\" # mine\n", "/home/u/D"},
                    UserDirsCase{"last_one_counts",
                                 "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", "/home/u/B"},
                    UserDirsCase{"other_keys_only", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", ""},
                    UserDirsCase{"commented_out", "# XDG_DOCUMENTS_DIR=\"$HOME/D\"\n", ""},
                    UserDirsCase{"relative", "XDG_DOCUMENTS_DIR=\"Documents\"\n", ""},
                    UserDirsCase{"home_as_a_prefix_of_a_name", "XDG_DOCUMENTS_DIR=\"$HOMEWORK\"\n", ""},
                    UserDirsCase{"unquoted", "XDG_DOCUMENTS_DIR=$HOME/D\n", ""},
                    UserDirsCase{"unclosed", "XDG_DOCUMENTS_DIR=\"$HOME/D\n", ""},
                    UserDirsCase{"trailing_words", "XDG_DOCUMENTS_DIR=\"$HOME/D\" rm -rf\n", ""},
                    UserDirsCase{"carriage_returns", "XDG_DOCUMENTS_DIR=\"$HOME/D\"\r\n", "/home/u/D"}),
    [](const testing::TestParamInfo<UserDirsCase>& info) { return info.param.what; });
} // namespace
