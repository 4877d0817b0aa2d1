// The local figure store over galleries made from the shipped schema.

#include "repository/tests/store/GalleryFixture.h"

#include <wx/image.h>

namespace
{
const wxString CorruptionText =
    "The Figure Gallery has been corrupted.  Please try re-installing Quorrin to fix this problem.";

TEST(LocalStoreOpening, MissingFileIsReportedOnceAndNeverCreated)
{
    RecordingPresenter messages;
    ScratchFolder folder;
    const std::filesystem::path path = folder.path / "FigureGallery.db";
    tqLocalFigureRepository store(false, wxString::FromUTF8(path.string()));
    EXPECT_FALSE(store.IsOpen());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message, CorruptionText);
    EXPECT_EQ(messages.shown[0].title, "Message");

    OwnedList<tqRepositoryCategory> categories;
    OwnedList<tqRepositoryFigure> figures;
    tqRepositoryFigure* figure = nullptr;
    tqRepositoryFigure added;
    added.fullPath = "/A/";
    EXPECT_FALSE(store.GetCategories(categories.list, 0));
    EXPECT_FALSE(store.GetFigures(figures.list, 0));
    EXPECT_FALSE(store.GetFigureWithId(figure, 1));
    EXPECT_FALSE(store.Search(figures.list, "a"));
    EXPECT_EQ(store.CountFigures(0), 0);
    EXPECT_FALSE(store.DeleteFigure(1));
    EXPECT_FALSE(store.DeleteCategory(1));
    EXPECT_FALSE(store.RenameCategory(1, "x"));
    EXPECT_FALSE(store.RenameFigure(1, "x"));
    EXPECT_FALSE(store.CategoryNameExists("x", 0));
    EXPECT_FALSE(store.CategoryPathExists("/x"));
    EXPECT_FALSE(store.AddCategory("x", 0));
    EXPECT_FALSE(store.addCategoryWithPath("/x"));
    EXPECT_FALSE(store.addFigureToRepository(added, 1));
    EXPECT_TRUE(store.CutCategory(2));
    EXPECT_FALSE(store.Paste(0));
    EXPECT_EQ(store.GetCategoryPath(1), wxString());
    EXPECT_EQ(store.FindFigureId("x", 0, true), 0);
    EXPECT_TRUE(categories.list.empty());
    EXPECT_TRUE(figures.list.empty());
    EXPECT_EQ(figure, nullptr);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(LocalStoreOpening, FileWithoutTheTablesIsCorrupt)
{
    RecordingPresenter messages;
    ScratchFolder folder;
    const std::filesystem::path path = folder.path / "FigureGallery.db";
    std::string error;
    ASSERT_TRUE(CreateFigureGallery(wxString::FromUTF8(path.string()), "CREATE TABLE figures (id INTEGER);", error));
    tqLocalFigureRepository store(false, wxString::FromUTF8(path.string()));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(messages.Count(CorruptionText), 1u);
}

TEST(LocalStoreOpening, FileThatIsNoDatabaseIsCorrupt)
{
    RecordingPresenter messages;
    ScratchFolder folder;
    const std::filesystem::path path = folder.path / "FigureGallery.db";
    std::ofstream(path) << "not a database, only text that is long enough to hold a header of one hundred bytes....";
    tqLocalFigureRepository store(false, wxString::FromUTF8(path.string()));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(messages.Count(CorruptionText), 1u);
}

TEST(LocalStoreOpening, PathWithCharactersBeyondAscii)
{
    RecordingPresenter messages;
    ScratchFolder folder("Programme/Quorrin \xc3\xa9t\xc3\xa9");
    const std::filesystem::path path = folder.path / "FigureGallery.db";
    std::string error;
    ASSERT_TRUE(CreateFigureGallery(wxString::FromUTF8(path.string()), GallerySchema(), error)) << error;
    tqLocalFigureRepository store(false, wxString::FromUTF8(path.string()));
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(store.AddCategory("A", 0));
    EXPECT_EQ(store.GetCategoryPath(1), "/A");
}

TEST(LocalStoreOpening, InactiveStoreAnswersWithoutRecords)
{
    RecordingPresenter messages;
    tqLocalFigureRepository store(true);
    OwnedList<tqRepositoryCategory> categories;
    OwnedList<tqRepositoryFigure> figures;
    tqRepositoryFigure* figure = nullptr;
    tqRepositoryFigure added;
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.GetCategories(categories.list, 0));
    EXPECT_TRUE(store.GetFigures(figures.list, 0));
    EXPECT_TRUE(store.GetFigureWithId(figure, 1));
    EXPECT_TRUE(store.Search(figures.list, "a"));
    EXPECT_TRUE(store.addFigureToRepository(added, 1));
    EXPECT_TRUE(store.DeleteCategory(0));
    EXPECT_TRUE(store.Paste(3));
    EXPECT_EQ(store.CountFigures(0), 0);
    EXPECT_EQ(store.FindFigureId("a", 0, true), 0);
    EXPECT_EQ(store.GetCategoryPath(1), wxString());
    EXPECT_TRUE(categories.list.empty());
    EXPECT_TRUE(figures.list.empty());
    EXPECT_EQ(figure, nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

using LocalStore = GalleryTest;

TEST_F(LocalStore, CategoriesOfAParent)
{
    rows->Category(1, "Triangles", 0, "/");
    rows->Category(2, "Right", 1, "/Triangles/");
    rows->Category(3, "Circles", 0, "/");
    auto store = OpenStore();
    OwnedList<tqRepositoryCategory> top;
    ASSERT_TRUE(store->GetCategories(top.list, 0));
    EXPECT_EQ(top.Names(), (std::vector<wxString>{"Triangles", "Circles"}));
    EXPECT_EQ(top.LocalIds(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(top.list[0]->fullPath, "/");
    EXPECT_EQ(top.list[0]->numFigures, -1);
    OwnedList<tqRepositoryCategory> below;
    ASSERT_TRUE(store->GetCategories(below.list, 1));
    EXPECT_EQ(below.Names(), (std::vector<wxString>{"Right"}));
    EXPECT_EQ(below.list[0]->fullPath, "/Triangles/");
}

struct DuplicateCase
{
    const char* title;
    const char* secondHash;
    int firstUserCreated;
    int secondUserCreated;
    std::vector<wxString> listed;
    std::vector<int32_t> ids;
};

TEST_F(LocalStore, FiguresOfEqualNames)
{
    const DuplicateCase cases[] = {
        {"equal hash codes: the later one stays", "ABC", 1, 0, {"Circle"}, {2}},
        {"different hash codes, first user-created", "def", 1, 0, {"Circle (local)", "Circle"}, {1, 2}},
        {"different hash codes, second user-created", "def", 0, 1, {"circle", "Circle (local)"}, {1, 2}},
        {"different hash codes, none user-created", "def", 0, 0, {"circle", "Circle"}, {1, 2}},
    };
    for (const DuplicateCase& item : cases)
    {
        SCOPED_TRACE(item.title);
        rows->Run("DELETE FROM figures");
        const bool firstLower = item.firstUserCreated == 0;
        rows->Figure(1, firstLower ? "circle" : "Circle", 5, "abc", item.firstUserCreated);
        rows->Figure(2, "Circle", 5, item.secondHash, item.secondUserCreated);
        rows->Figure(3, "Square", 6);
        auto store = OpenStore();
        OwnedList<tqRepositoryFigure> figures;
        ASSERT_TRUE(store->GetFigures(figures.list, 5));
        EXPECT_EQ(figures.Names(), item.listed);
        EXPECT_EQ(figures.LocalIds(), item.ids);
    }
}

TEST_F(LocalStore, FiguresCarryTheirRowAndThumbnail)
{
    wxImage picture(16, 12);
    picture.SetRGB(wxRect(0, 0, 16, 12), 10, 20, 30);
    tqRepositoryFigure figure;
    figure.name = "Triangle";
    figure.header = "Head";
    figure.footer = "Foot";
    figure.hashCode = "0123";
    figure.fullPath = "/Shapes/";
    figure.image = wxBitmap(picture);
    auto store = OpenStore();
    ASSERT_TRUE(store->addFigureToRepository(figure, 1));
    OwnedList<tqRepositoryFigure> figures;
    ASSERT_TRUE(store->GetFigures(figures.list, 1));
    ASSERT_EQ(figures.list.size(), 1u);
    const tqRepositoryFigure& listed = *figures.list[0];
    EXPECT_EQ(listed.name, "Triangle");
    EXPECT_EQ(listed.header, "Head");
    EXPECT_EQ(listed.footer, "Foot");
    EXPECT_EQ(listed.hashCode, "0123");
    EXPECT_TRUE(listed.userCreated);
    ASSERT_TRUE(listed.image.IsOk());
    EXPECT_EQ(listed.image.GetSize(), wxSize(4, 3));
    EXPECT_EQ(rows->Value1("SELECT fullPath FROM figures"), "/Shapes/");
    EXPECT_EQ(rows->Value1("SELECT figureData IS NULL AND lastUpdated IS NULL FROM figures"), "1");
}

TEST_F(LocalStore, FigureWithIdHasItsDocumentData)
{
    tqRepositoryFigure figure;
    figure.name = "Kite";
    figure.fullPath = "/";
    figure.SetClipboardData("<\0t\0q\0/\0>\0", 10);
    figure.imageData = {1, 2, 3};
    auto store = OpenStore();
    ASSERT_TRUE(store->addFigureToRepository(figure, 0));
    const int32_t id = std::stoi(rows->Value1("SELECT id FROM figures"));
    tqRepositoryFigure* found = nullptr;
    ASSERT_TRUE(store->GetFigureWithId(found, id));
    std::unique_ptr<tqRepositoryFigure> owned(found);
    EXPECT_EQ(found->localId, id);
    EXPECT_EQ(found->name, "Kite");
    ASSERT_NE(found->clipboardData, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(found->clipboardData->GetData()), found->clipboardData->GetSize()),
              std::string("<\0t\0q\0/\0>\0", 10));
    // Bytes that are no PNG show no picture.
    EXPECT_FALSE(found->image.IsOk());
    EXPECT_TRUE(messages.shown.empty());

    tqRepositoryFigure* missing = nullptr;
    EXPECT_FALSE(store->GetFigureWithId(missing, id + 1));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(messages.Count("failure in GetFigureWithId"), 1u);
}

class SearchStore : public GalleryTest
{
protected:
    void SetUp() override
    {
        GalleryTest::SetUp();
        rows->Category(1, "Triangles", 0, "/");
        rows->Category(2, "Circles", 0, "/");
        rows->Figure(1, "Circle", 2);
        rows->Figure(2, "TRIangle", 2);
        rows->Figure(3, "Square", 2, "h", 1, "A TRI heading");
        rows->Figure(4, "Kite", 2, "h", 1, "", "footer with tri");
        rows->Figure(5, "Right", 1);
        rows->Figure(6, "Ellipse", 2);
        rows->Figure(7, "a_c figure", 2);
        rows->Figure(8, "abc figure", 2);
        rows->Figure(9, "100% sure", 2);
        rows->Figure(10, "back\\slash", 2);
    }

    std::vector<int32_t> Found(const wxString& term)
    {
        auto store = OpenStore();
        OwnedList<tqRepositoryFigure> figures;
        EXPECT_TRUE(store->Search(figures.list, term));
        return figures.LocalIds();
    }
};

TEST_F(SearchStore, Terms)
{
    struct Case
    {
        const char* term;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        // Name, header, footer in any ASCII case, and the category Triangles;
        // the figure found twice (name and category) is listed once.
        {"tri", {5, 4, 3, 2}},
        {"tri ellipse", {6, 5, 4, 3, 2}},
        {"", {}},
        // Empty words match nothing.
        {"kite  ", {4}},
        {"a  b", {10, 8, 7, 5, 3, 2}},
        // Wildcards and the escape character are literal.
        {"a_c", {7}},
        {"%", {9}},
        {"\\", {10}},
        {"nothing", {}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.term);
        EXPECT_EQ(Found(item.term), item.ids);
    }
}

TEST_F(SearchStore, FiguresFoundCarryTheirCategory)
{
    auto store = OpenStore();
    OwnedList<tqRepositoryFigure> figures;
    ASSERT_TRUE(store->Search(figures.list, "Right"));
    ASSERT_EQ(figures.list.size(), 1u);
    EXPECT_EQ(figures.list[0]->categoryId, 1);
    EXPECT_EQ(figures.list[0]->name, "Right");
}

TEST_F(LocalStore, CountsFiguresBelowAndInACategory)
{
    rows->Category(1, "A", 0, "/");
    rows->Category(2, "B", 1, "/A/");
    rows->Category(3, "C", 2, "/A/B/");
    rows->Figure(1, "own", 1);
    rows->Figure(2, "in B", 2);
    rows->Figure(3, "in C", 3);
    rows->Figure(4, "downloaded in C", 3, "h", 0);
    auto store = OpenStore();
    EXPECT_EQ(store->CountFigures(1), 3);
    EXPECT_EQ(store->CountFigures(2), 2);
    EXPECT_EQ(store->CountFigures(3), 1);
    store->SetCountAllFigures();
    EXPECT_EQ(store->CountFigures(1), 4);
    EXPECT_EQ(store->CountFigures(0), 4);
}

TEST_F(LocalStore, AddingAFigureMakesTheCategoriesOfItsPath)
{
    rows->Category(9, "Circles", 0, "/");
    auto store = OpenStore();
    tqRepositoryFigure figure;
    figure.name = "Right &#x25b3;";
    figure.fullPath = "/Triangles/Right/";
    ASSERT_TRUE(store->addFigureToRepository(figure, 1));
    EXPECT_EQ(rows->Run("SELECT id,name,parentId,fullPath FROM categories WHERE id <> 9 ORDER BY id"),
              (std::vector<std::vector<std::string>>{{"10", "Triangles", "0", "/"},
                                                     {"11", "Right", "10", "/Triangles/"}}));
    EXPECT_EQ(rows->Run("SELECT name,categoryId,userCreated FROM figures"),
              (std::vector<std::vector<std::string>>{{"Right \xe2\x96\xb3", "11", "1"}}));
    EXPECT_EQ(figure.name, wxString::FromUTF8("Right \xe2\x96\xb3"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LocalStore, AddingAFigureCompletesItsPathFromItsCategory)
{
    rows->Category(4, "A", 0, "/");
    rows->Category(5, "B", 4, "/A/");
    auto store = OpenStore();
    tqRepositoryFigure figure;
    figure.name = "F";
    figure.categoryId = 5;
    ASSERT_TRUE(store->addFigureToRepository(figure, 0));
    EXPECT_EQ(figure.fullPath, "/A/B/");
    EXPECT_EQ(rows->Value1("SELECT categoryId FROM figures"), "5");
}

TEST_F(LocalStore, FiguresMayLiveAtTheRoot)
{
    auto store = OpenStore();
    tqRepositoryFigure figure;
    figure.name = "F";
    figure.fullPath = "/";
    ASSERT_TRUE(store->addFigureToRepository(figure, 1));
    EXPECT_EQ(rows->Value1("SELECT categoryId FROM figures"), "0");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LocalStore, MalformedEscapesAreReportedOncePerFigure)
{
    auto store = OpenStore();
    tqRepositoryFigure figure;
    figure.name = "&#xzz1; and &#xqq2;";
    figure.header = "&#xgg3;";
    figure.fullPath = "/";
    ASSERT_TRUE(store->addFigureToRepository(figure, 0));
    EXPECT_EQ(messages.Count("hex conversion failed on import to local repository"), 1u);
    EXPECT_EQ(rows->Value1("SELECT name FROM figures"), "&#xzz1; and &#xqq2;");
}

TEST_F(LocalStore, CategoryWithPathNeedsItsParent)
{
    auto store = OpenStore();
    EXPECT_FALSE(store->addCategoryWithPath("/A/B"));
    EXPECT_EQ(messages.Count("failure in addCategoryWithPath"), 1u);
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM categories"), "0");
    EXPECT_TRUE(store->addCategoryWithPath("/A"));
    EXPECT_TRUE(store->addCategoryWithPath("/A/B"));
    EXPECT_TRUE(store->CategoryPathExists("/A/B"));
    EXPECT_FALSE(store->CategoryPathExists("/A/C"));
    EXPECT_EQ(rows->Value1("SELECT fullPath FROM categories WHERE name = 'B'"), "/A/");
}

TEST_F(LocalStore, FailedFigureLeavesNoHalfMadeCategories)
{
    // The figures table refuses every insert, so the figure fails after its
    // categories were made: they go with it.
    rows->Run("CREATE TRIGGER refuse BEFORE INSERT ON figures BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto store = OpenStore();
    tqRepositoryFigure figure;
    figure.name = "F";
    figure.fullPath = "/A/B/";
    EXPECT_FALSE(store->addFigureToRepository(figure, 1));
    EXPECT_EQ(messages.Count("failure in addFigureToRepository"), 1u);
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM categories"), "0");
}

class TreeStore : public GalleryTest
{
protected:
    void SetUp() override
    {
        GalleryTest::SetUp();
        rows->Category(3, "Three", 0, "/");
        rows->Category(4, "Four", 3, "/Three/");
        rows->Category(5, "Five", 3, "/Three/");
        rows->Category(6, "Six", 5, "/Three/Five/");
        rows->Category(8, "Eight", 6, "/Three/Five/Six/");
        rows->Category(7, "Seven", 0, "/");
        rows->Figure(1, "in Five", 5, "h", 1, "", "", "/Three/Five/");
        rows->Figure(2, "in Eight", 8, "h", 1, "", "", "/Three/Five/Six/Eight/");
        rows->Figure(3, "in Four", 4, "h", 1, "", "", "/Three/Four/");
        rows->Figure(4, "in Three", 3, "h", 1, "", "", "/Three/");
        rows->Figure(5, "in Seven", 7, "h", 1, "", "", "/Seven/");
    }

    std::string CategoryPath(int id)
    {
        return rows->Value1("SELECT fullPath FROM categories WHERE id = ?1", {id});
    }
    std::string FigurePath(int id) { return rows->Value1("SELECT fullPath FROM figures WHERE id = ?1", {id}); }

    // A new figure "in Five" in place of figure 1.
    static bool ReplaceInFive(tqLocalFigureRepository& store)
    {
        tqRepositoryFigure figure;
        figure.name = "in Five";
        figure.categoryId = 5;
        return store.ReplaceFigure(figure, 1, 1);
    }
};

TEST_F(TreeStore, PasteMovesACategoryAndEveryPathBelowIt)
{
    auto store = OpenStore();
    ASSERT_TRUE(store->CutCategory(5));
    ASSERT_TRUE(store->Paste(7));
    EXPECT_EQ(rows->Value1("SELECT parentId FROM categories WHERE id = 5"), "7");
    EXPECT_EQ(CategoryPath(5), "/Seven/");
    EXPECT_EQ(CategoryPath(6), "/Seven/Five/");
    EXPECT_EQ(CategoryPath(8), "/Seven/Five/Six/");
    EXPECT_EQ(FigurePath(1), "/Seven/Five/");
    EXPECT_EQ(FigurePath(2), "/Seven/Five/Six/Eight/");
    EXPECT_EQ(FigurePath(3), "/Three/Four/");
    EXPECT_EQ(store->GetCategoryPath(8), "/Seven/Five/Six/Eight");
    // Nothing is cut any more.
    EXPECT_FALSE(store->Paste(3));
}

TEST_F(TreeStore, PasteRefusesTargetsThatWouldCutTheBranchOff)
{
    auto store = OpenStore();
    for (int32_t target : {3, 5, 6, 8, 99})
    {
        SCOPED_TRACE(target);
        ASSERT_TRUE(store->CutCategory(3));
        EXPECT_FALSE(store->Paste(target));
        EXPECT_EQ(rows->Value1("SELECT parentId FROM categories WHERE id = 3"), "0");
    }
    EXPECT_FALSE(store->CutCategory(0));
}

TEST_F(TreeStore, PasteMovesAFigureAndRefreshesItsPath)
{
    auto store = OpenStore();
    ASSERT_TRUE(store->CutFigure(3));
    ASSERT_TRUE(store->Paste(8));
    EXPECT_EQ(rows->Value1("SELECT categoryId FROM figures WHERE id = 3"), "8");
    EXPECT_EQ(FigurePath(3), "/Three/Five/Six/Eight/");
    ASSERT_TRUE(store->CutFigure(3));
    ASSERT_TRUE(store->Paste(0));
    EXPECT_EQ(FigurePath(3), "/");
    EXPECT_FALSE(store->CutFigure(0));
}

TEST_F(TreeStore, RenameRefreshesEveryPathBelow)
{
    auto store = OpenStore();
    ASSERT_TRUE(store->RenameCategory(5, "Funf"));
    EXPECT_EQ(CategoryPath(6), "/Three/Funf/");
    EXPECT_EQ(CategoryPath(8), "/Three/Funf/Six/");
    EXPECT_EQ(FigurePath(2), "/Three/Funf/Six/Eight/");
    EXPECT_EQ(FigurePath(1), "/Three/Funf/");
    ASSERT_TRUE(store->RenameFigure(1, "renamed"));
    EXPECT_EQ(rows->Value1("SELECT name FROM figures WHERE id = 1"), "renamed");
}

TEST_F(TreeStore, DeleteRemovesTheBranchAndItsFigures)
{
    auto store = OpenStore();
    ASSERT_TRUE(store->DeleteCategory(3));
    EXPECT_EQ(rows->Run("SELECT id FROM categories"), (std::vector<std::vector<std::string>>{{"7"}}));
    EXPECT_EQ(rows->Run("SELECT id FROM figures"), (std::vector<std::vector<std::string>>{{"5"}}));
    EXPECT_TRUE(store->DeleteFigure(5));
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM figures"), "0");
}

TEST_F(TreeStore, DeletingTheRootIsRefused)
{
    auto store = OpenStore();
    EXPECT_FALSE(store->DeleteCategory(0));
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM categories"), "6");
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM figures"), "5");
}

TEST_F(TreeStore, FailedDeleteLeavesEverything)
{
    rows->Run("CREATE TRIGGER refuse BEFORE DELETE ON figures BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto store = OpenStore();
    EXPECT_FALSE(store->DeleteCategory(3));
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM categories"), "6");
}

TEST_F(TreeStore, NamesCompareExactlyUpToAsciiCase)
{
    rows->Figure(20, "Circle1", 7);
    rows->Figure(21, "circle_", 7);
    rows->Category(30, "AB", 7, "/Seven/");
    auto store = OpenStore();
    EXPECT_EQ(store->FindFigureId("Circle_", 7, true), 21);
    EXPECT_EQ(store->FindFigureId("Circle%", 7, true), 0);
    EXPECT_EQ(store->FindFigureId("circle1", 7, true), 20);
    EXPECT_EQ(store->FindFigureId("circle1", 7, false), 0);
    EXPECT_TRUE(store->CategoryNameExists("FOUR", 3));
    EXPECT_FALSE(store->CategoryNameExists("F_ur", 3));
    EXPECT_FALSE(store->CategoryNameExists("A%", 7));
    EXPECT_TRUE(store->CategoryNameExists("ab", 7));
}

TEST_F(TreeStore, AddCategoryComputesItsPath)
{
    auto store = OpenStore();
    ASSERT_TRUE(store->AddCategory("Nine", 6));
    EXPECT_EQ(rows->Value1("SELECT fullPath FROM categories WHERE name = 'Nine'"), "/Three/Five/Six/");
    ASSERT_TRUE(store->AddCategory("Top", 0));
    EXPECT_EQ(rows->Value1("SELECT fullPath FROM categories WHERE name = 'Top'"), "/");
    EXPECT_EQ(store->GetCategoryPath(99), wxString());
}
} // namespace

TEST_F(TreeStore, BranchMembershipFollowsTheParents)
{
    auto store = OpenStore();
    struct Case
    {
        int32_t category, branch;
        bool inside;
    };
    for (const Case& c : {Case{3, 3, true}, Case{8, 3, true}, Case{6, 5, true}, Case{4, 5, false},
                          Case{7, 3, false}, Case{3, 8, false}, Case{99, 3, false}, Case{8, 0, true}})
    {
        SCOPED_TRACE(std::to_string(c.category) + " in " + std::to_string(c.branch));
        EXPECT_EQ(store->LiesInBranch(c.category, c.branch), c.inside);
    }
}

TEST_F(TreeStore, ForgottenCutsPasteNothing)
{
    auto store = OpenStore();
    ASSERT_TRUE(store->CutCategory(5));
    ASSERT_TRUE(store->CutFigure(3));
    EXPECT_EQ(store->CutCategoryId(), 5);
    EXPECT_EQ(store->CutFigureId(), 3);
    store->ForgetCuts();
    EXPECT_EQ(store->CutCategoryId(), 0);
    EXPECT_EQ(store->CutFigureId(), 0);
    EXPECT_FALSE(store->Paste(7));
    EXPECT_EQ(rows->Value1("SELECT parentId FROM categories WHERE id = 5"), "3");
    EXPECT_EQ(rows->Value1("SELECT categoryId FROM figures WHERE id = 3"), "4");
}

TEST_F(TreeStore, ReplacementSwapsTheFigureInOneStep)
{
    auto store = OpenStore();
    ASSERT_TRUE(ReplaceInFive(*store));
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM figures WHERE name = 'in Five'"), "1");
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM figures WHERE id = 1"), "0");
    EXPECT_EQ(FigurePath(store->FindFigureId("in Five", 5, true)), "/Three/Five/");
}

TEST_F(TreeStore, RefusedReplacementKeepsTheOldFigure)
{
    rows->Run("CREATE TRIGGER refuse BEFORE INSERT ON figures BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto store = OpenStore();
    EXPECT_FALSE(ReplaceInFive(*store));
    EXPECT_EQ(messages.Count("failure in addFigureToRepository"), 1u);
    EXPECT_EQ(rows->Value1("SELECT name FROM figures WHERE id = 1"), "in Five");
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM figures"), "5");
}

TEST_F(LocalStore, FigureOfTheRootCategoryGetsTheRootPath)
{
    auto store = OpenStore();
    tqRepositoryFigure figure;
    figure.name = "F";
    figure.categoryId = 0;
    ASSERT_TRUE(store->addFigureToRepository(figure, 1));
    EXPECT_EQ(figure.fullPath, "/");
    EXPECT_EQ(rows->Value1("SELECT categoryId FROM figures"), "0");
    EXPECT_TRUE(messages.shown.empty());
}
