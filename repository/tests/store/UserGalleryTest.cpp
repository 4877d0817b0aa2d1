// The user's own figure gallery: made on first use from the one installed
// beside the program, which is only ever read, and never replaced once it
// exists.

#include "repository/tests/PermissionsBind.h"
#include "repository/tests/store/GalleryFixture.h"
#include "repository/tests/store/UserGalleryScope.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace
{
const wxString CorruptionText =
    "The Figure Gallery has been corrupted.  Please try re-installing Quorrin to fix this problem.";

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A gallery made from the schema holding one top-level category.
void MakeGallery(const std::filesystem::path& path, const std::string& category)
{
    std::filesystem::create_directories(path.parent_path());
    std::string error;
    ASSERT_TRUE(CreateFigureGallery(wxString::FromUTF8(path.string()), GallerySchema(), error)) << error;
    GalleryRows(path).Category(1, category, 0, "/");
}

std::vector<wxString> TopCategories(tqLocalFigureRepository& store)
{
    OwnedList<tqRepositoryCategory> categories;
    EXPECT_TRUE(store.GetCategories(categories.list, 0));
    return categories.Names();
}

TEST(UserGallery, TheFirstUseCopiesTheInstalledGalleryAndWritesOnlyTheCopy)
{
    UserGalleryScope scope;
    RecordingPresenter messages;
    MakeGallery(scope.Shipped(), "Shipped");
    const std::string shipped = FileBytes(scope.Shipped());

    tqLocalFigureRepository store(false);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(std::filesystem::exists(scope.User()));
    EXPECT_EQ(TopCategories(store), (std::vector<wxString>{"Shipped"}));
    EXPECT_TRUE(store.AddCategory("Mine", 0));
    EXPECT_EQ(TopCategories(store), (std::vector<wxString>{"Shipped", "Mine"}));

    // The installation stays as it was installed.
    EXPECT_EQ(FileBytes(scope.Shipped()), shipped);
    std::vector<std::string> installed;
    for (const auto& entry : std::filesystem::directory_iterator(scope.program))
        installed.push_back(entry.path().filename().string());
    EXPECT_EQ(installed, (std::vector<std::string>{"FigureGallery.db"}));
    // The user's folder of the program is theirs alone.
    const auto folder = std::filesystem::status(scope.User().parent_path()).permissions();
    EXPECT_EQ(folder & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST(UserGallery, AnExistingGalleryOfTheUserIsNeverReplaced)
{
    UserGalleryScope scope;
    RecordingPresenter messages;
    MakeGallery(scope.Shipped(), "Shipped");
    MakeGallery(scope.User(), "Mine");
    {
        tqLocalFigureRepository store(false);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_EQ(TopCategories(store), (std::vector<wxString>{"Mine"}));
    }
    // Nor is a damaged one: it stays for the user to look at.
    std::filesystem::remove(scope.User());
    const std::string damaged =
        "not a database, only text that is long enough to hold a header of one hundred bytes....";
    std::ofstream(scope.User()) << damaged;
    tqLocalFigureRepository store(false);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(messages.Count(CorruptionText), 1u);
    EXPECT_EQ(FileBytes(scope.User()), damaged);
}

TEST(UserGallery, AReadOnlyInstallationStillSavesIntoTheUsersGallery)
{
    UserGalleryScope scope;
    RecordingPresenter messages;
    MakeGallery(scope.Shipped(), "Shipped");
    const std::string shipped = FileBytes(scope.Shipped());
    ::chmod(scope.Shipped().c_str(), 0444);
    ::chmod(scope.program.c_str(), 0555);
    PermissionsBind bound;
    // Confirms the installation really is read-only to this test.
    ASSERT_NE(::faccessat(AT_FDCWD, scope.Shipped().c_str(), W_OK, AT_EACCESS), 0);

    tqLocalFigureRepository store(false);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.IsWritable());
    EXPECT_TRUE(store.AddCategory("Mine", 0));
    tqRepositoryFigure figure;
    figure.name = "Corner";
    figure.categoryId = 0;
    figure.SetClipboardData("<x/>", 4);
    EXPECT_TRUE(store.addFigureToRepository(figure, 1));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(FileBytes(scope.Shipped()), shipped);
}

TEST(UserGallery, WithoutAnInstalledGalleryNothingIsMadeAndTheUserIsTold)
{
    UserGalleryScope scope;
    RecordingPresenter messages;
    tqLocalFigureRepository store(false);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(messages.Count(CorruptionText), 1u);
    EXPECT_FALSE(std::filesystem::exists(scope.User()));
}

TEST(UserGallery, AGalleryOpenedOnlyForReadingIsNotWritable)
{
    UserGalleryScope scope;
    RecordingPresenter messages;
    MakeGallery(scope.User(), "Mine");
    ::chmod(scope.User().c_str(), 0444);
    PermissionsBind bound;
    tqLocalFigureRepository store(false);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_FALSE(store.IsWritable());
}

TEST(UserGallery, ItsPlaceFollowsTheDataFolderOfTheXdgBaseDirectories)
{
    UserGalleryScope scope;
    EXPECT_EQ(tqLocalFigureRepository::DefaultDatabasePath(), wxString::FromUTF8(scope.User().string()));
    EXPECT_EQ(tqLocalFigureRepository::ShippedDatabasePath(), wxString::FromUTF8(scope.Shipped().string()));
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    // A relative XDG_DATA_HOME is to be ignored, as an unset one.
    for (const char* value : {"relative/data", ""})
    {
        ::setenv("XDG_DATA_HOME", value, 1);
        EXPECT_EQ(tqLocalFigureRepository::DefaultDatabasePath(),
                  wxString::FromUTF8(home) + "/.local/share/Quorrin/FigureGallery.db")
            << value;
    }
}
} // namespace
