#include "repository/store/tqLocalFigureRepository.h"

#include "document/core/tqCatalogueFormat.h"
#include "platform/ProgramVersion.h"
#include "repository/RepositoryMessages.h"
#include "repository/RepositoryPictures.h"
#include "widgets/ProgramFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <wx/intl.h>
#include <wx/utils.h>

enum tqLocalFigureRepository::Statement : int
{
    InsertFigure,            // S1
    InsertCategory,          // S2
    CategoriesOfParent,      // S3
    FiguresOfCategory,       // S4
    FigureWithId,            // S5
    CountCategoriesOfPath,   // S6
    CountCategoriesOfName,   // S7
    CategoryIdOfNameAndPath, // S8
    CountFiguresOfCategory,  // S9
    PathOfCategory,          // S10
    DeleteCategoryRow,       // S11
    DeleteFiguresOfCategory, // S12, kept so that opening checks the schema it needs
    MoveCategory,            // S13
    RenameCategoryRow,       // S14
    DeleteFigureRow,         // S15
    ChildCategories,         // S16
    FigureIdsOfCategory,     // S17
    RenameFigureRow,         // S18
    MoveFigure,              // S19
    RefreshCategoryPaths,    // S20
    RefreshFigurePaths,      // S21
    SearchFigureTexts,       // S22
    SearchCategoryNames,     // S23
    FigureForSearch,         // S24
    PathOfCategoryForCaller, // S25
    FigureIdOfName,          // S26
    ParentOfCategory,
    CountAllFiguresOfCategory,
};

namespace
{
const char* const MessageTitle = "Message";

// The path every category's children carry, computed from the root down;
// depth bounds the walk should a damaged file hold a cycle.
#define QUORRIN_CATEGORY_TREE                                                                                   \
    "WITH RECURSIVE tree(id, childPath, depth) AS MATERIALIZED ("                                              \
    "SELECT id, '/' || name || '/', 1 FROM categories WHERE parentId = 0 "                                     \
    "UNION ALL SELECT c.id, tree.childPath || c.name || '/', tree.depth + 1 "                                   \
    "FROM categories AS c JOIN tree ON c.parentId = tree.id WHERE tree.depth < 1000) "

// The statements in the order they are prepared. Search patterns escape
// their wildcards with "\"; exact names compare with "=" and ASCII case
// folding.
const char* const StatementTexts[] = {
    "INSERT INTO figures (name,categoryId,header,footer,imageData,thumbnailImageData,smallImageData,figureData,"
    "clipboardData,hashCode,lastUpdated,fullPath,userCreated) VALUES (@name,@categoryId,@header,@footer,@imageData,"
    "@thumbnailImageData,@smallImageData,@figureData,@clipboardData,@hashCode,@lastUpdated,@fullPath,@userCreated);",
    "INSERT INTO categories (name,parentId,fullPath) VALUES (@name,@parentId,(CASE WHEN @parentId = 0 THEN '/' ELSE "
    "(SELECT tbl2.fullPath || tbl2.name || '/' FROM categories as tbl2 WHERE tbl2.id = @parentId) END));",
    "SELECT name,id,fullPath FROM categories WHERE parentID = @parentId;",
    "SELECT name,id,header,footer,thumbnailImageData,hashCode,userCreated FROM figures WHERE categoryId = "
    "@categoryId;",
    "SELECT name,header,footer,imageData,clipboardData FROM figures WHERE id = @id;",
    "SELECT COUNT(*) FROM categories WHERE fullPath = @fullPath AND name = @name;",
    "SELECT COUNT(id) FROM categories WHERE name = @name COLLATE NOCASE AND parentId = @parentId;",
    "SELECT id FROM categories WHERE fullPath = @fullPath AND name = @name;",
    "SELECT COUNT(*) as numFigures FROM figures WHERE categoryId = @categoryId AND userCreated = 1;",
    "SELECT fullPath,name FROM categories WHERE id = @id;",
    "DELETE FROM categories WHERE id = @id;",
    "DELETE FROM figures WHERE categoryId = @categoryId;",
    "UPDATE categories SET parentId = @parentId WHERE id = @id;",
    "UPDATE categories SET name = @name WHERE id = @id;",
    "DELETE FROM figures WHERE id = @id;",
    "SELECT id FROM categories WHERE parentId = @parentId;",
    "SELECT id FROM figures WHERE categoryId = @categoryId;",
    "UPDATE figures SET name = @name WHERE id = @id;",
    "UPDATE figures SET categoryId = @categoryId WHERE id = @id;",
    QUORRIN_CATEGORY_TREE
    "UPDATE categories SET fullPath = (CASE WHEN parentId = 0 THEN '/' ELSE (SELECT childPath FROM tree WHERE "
    "tree.id = categories.parentId) END) WHERE parentId = 0 OR parentId IN (SELECT id FROM tree);",
    QUORRIN_CATEGORY_TREE
    "UPDATE figures SET fullPath = (CASE WHEN categoryId = 0 THEN '/' ELSE (SELECT childPath FROM tree WHERE "
    "tree.id = figures.categoryId) END) WHERE categoryId = 0 OR categoryId IN (SELECT id FROM tree);",
    "SELECT A.id FROM figures as A WHERE A.name LIKE @searchTerm ESCAPE '\\' OR A.header LIKE @searchTerm ESCAPE "
    "'\\' OR A.footer LIKE @searchTerm ESCAPE '\\'",
    "SELECT A.id FROM figures as A,categories as B WHERE (A.categoryId = B.id AND B.name LIKE @searchTerm ESCAPE "
    "'\\')",
    "SELECT name,id,header,footer,thumbnailImageData,hashCode,categoryId FROM figures WHERE id = @id;",
    "SELECT fullPath,name FROM categories WHERE id = @id;",
    "SELECT id FROM figures WHERE name = @name COLLATE NOCASE AND categoryId = @categoryId AND userCreated = "
    "@userCreated",
    "SELECT parentId FROM categories WHERE id = @id;",
    "SELECT COUNT(*) FROM figures WHERE categoryId = @categoryId;",
};
#undef QUORRIN_CATEGORY_TREE

const char* const CountAllFiguresText = "SELECT COUNT(*) as numFigures FROM figures WHERE categoryId = @categoryId";

// The word as a LIKE pattern that finds it anywhere, its wildcards and the
// escape character taken literally.
wxString ContainsPattern(const wxString& word)
{
    wxString pattern = "%";
    for (const wxUniChar c : word)
    {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// Splits a path such as /A/B at its last "/" into "/A/" and "B".
void SplitPath(const wxString& path, wxString& parentPath, wxString& name)
{
    const size_t slash = path.rfind('/');
    if (slash == wxString::npos)
    {
        parentPath.clear();
        name = path;
        return;
    }
    parentPath = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
}

const char* const GalleryFileName = "FigureGallery.db";

// The user's data folder as the XDG base directories define it: a relative
// XDG_DATA_HOME is to be ignored.
wxString UserDataFolder()
{
    wxString folder;
    if (wxGetEnv("XDG_DATA_HOME", &folder) && folder.StartsWith("/"))
        return folder;
    return wxGetHomeDir() + "/.local/share";
}

// Copies the file's bytes into the open descriptor; false on any failure.
bool CopyInto(const std::string& source, int target)
{
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    bool copied = true;
    char buffer[64 * 1024];
    for (;;)
    {
        const ssize_t count = ::read(from, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
        {
            copied = count == 0;
            break;
        }
        for (ssize_t written = 0; written < count;)
        {
            const ssize_t step = ::write(target, buffer + written, static_cast<size_t>(count - written));
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0)
            {
                copied = false;
                break;
            }
            written += step;
        }
        if (!copied)
            break;
    }
    ::close(from);
    return copied && ::fsync(target) == 0;
}

wxString CorruptionMessage()
{
    return wxString::Format(
        CatalogueFormat("The Figure Gallery has been corrupted.  Please try re-installing %s to fix this problem."),
        wxGetTranslation(ApplicationName));
}
} // namespace

// One run of a prepared statement: binds, steps and reads, and resets the
// statement and its bindings when it goes.
class tqLocalFigureRepository::Use
{
public:
    explicit Use(sqlite3_stmt* statement) : statement(statement) {}
    ~Use()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    // A parameter the statement lacks is not bound (index 0).
    void Text(const char* name, const wxString& value)
    {
        const wxScopedCharBuffer utf8 = value.utf8_str();
        sqlite3_bind_text(statement, Index(name), utf8.data(), static_cast<int>(utf8.length()), SQLITE_TRANSIENT);
    }
    void Int(const char* name, int32_t value) { sqlite3_bind_int(statement, Index(name), value); }
    // The bytes stay alive until the run is over; none binds NULL.
    void Blob(const char* name, const void* bytes, size_t length)
    {
        if (bytes == nullptr || length == 0)
            sqlite3_bind_null(statement, Index(name));
        else
            sqlite3_bind_blob(statement, Index(name), bytes, static_cast<int>(length), SQLITE_STATIC);
    }

    bool Row() { return sqlite3_step(statement) == SQLITE_ROW; }
    bool Done() { return sqlite3_step(statement) == SQLITE_DONE; }

    wxString ColumnText(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (text == nullptr)
            return wxString();
        return wxString::FromUTF8(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    int32_t ColumnInt(int column) const { return sqlite3_column_int(statement, column); }
    wxBitmap ColumnPicture(int column) const
    {
        const void* bytes = sqlite3_column_blob(statement, column);
        return BitmapFromPng(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    const void* ColumnBlob(int column, size_t& length) const
    {
        const void* bytes = sqlite3_column_blob(statement, column);
        length = static_cast<size_t>(sqlite3_column_bytes(statement, column));
        return bytes;
    }

private:
    int Index(const char* name) { return sqlite3_bind_parameter_index(statement, name); }

    sqlite3_stmt* statement;
};

// A savepoint around an edit of several rows: released by Commit, rolled
// back when the edit fails. Savepoints nest, so an edit may call another.
class tqLocalFigureRepository::Transaction
{
public:
    explicit Transaction(sqlite3* database) : database(database)
    {
        begun = Execute("SAVEPOINT figureStoreEdit;");
    }
    ~Transaction()
    {
        if (begun && !committed)
        {
            Execute("ROLLBACK TO figureStoreEdit;");
            Execute("RELEASE figureStoreEdit;");
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool Begun() const { return begun; }
    // Whether the edit is kept; false when it could not be and was undone.
    bool Commit(bool succeeded)
    {
        if (begun && succeeded)
            committed = Execute("RELEASE figureStoreEdit;");
        return committed;
    }

private:
    bool Execute(const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    sqlite3* database;
    bool begun = false;
    bool committed = false;
};

std::optional<bool> tqLocalFigureRepository::Settled() const
{
    if (inactive)
        return true;
    if (!open)
        return false;
    return std::nullopt;
}

// The columns a listing and a search share: name, id, header, footer,
// thumbnail, hash code.
std::unique_ptr<tqRepositoryFigure> tqLocalFigureRepository::ListedFigure(const Use& row)
{
    auto figure = std::make_unique<tqRepositoryFigure>();
    figure->name = row.ColumnText(0);
    figure->localId = row.ColumnInt(1);
    figure->header = row.ColumnText(2);
    figure->footer = row.ColumnText(3);
    figure->image = row.ColumnPicture(4);
    figure->hashCode = row.ColumnText(5);
    return figure;
}

tqLocalFigureRepository::tqLocalFigureRepository(bool inactive)
    : tqLocalFigureRepository(inactive, inactive ? wxString() : DefaultDatabasePath())
{
}

tqLocalFigureRepository::tqLocalFigureRepository(bool inactive, const wxString& path) : inactive(inactive)
{
    if (inactive)
    {
        open = true;
        return;
    }
    if (path == DefaultDatabasePath())
        PrepareDefaultDatabase();
    open = OpenDatabase(path);
    if (!open)
        ShowRepositoryMessage(CorruptionMessage(), MessageTitle);
}

tqLocalFigureRepository::~tqLocalFigureRepository()
{
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    sqlite3_close(database);
}

wxString tqLocalFigureRepository::DefaultDatabasePath()
{
    return UserDataFolder() + "/" + wxString(ApplicationName) + "/" + GalleryFileName;
}

wxString tqLocalFigureRepository::ShippedDatabasePath()
{
    return GetProgramFolder() + GalleryFileName;
}

bool tqLocalFigureRepository::PrepareDefaultDatabase()
{
    namespace fs = std::filesystem;
    const fs::path target(std::string(DefaultDatabasePath().fn_str()));
    std::error_code error;
    // Whatever is there, a damaged file or a link included, is the user's.
    if (fs::symlink_status(target, error).type() != fs::file_type::not_found)
        return true;
    const std::string shipped(ShippedDatabasePath().fn_str());
    if (!fs::is_regular_file(shipped, error))
        return false;
    const fs::path folder = target.parent_path();
    // A folder made here is the user's alone.
    if (fs::create_directories(folder, error))
        ::chmod(folder.c_str(), S_IRWXU);
    // Copied under a name of its own and linked into place: a gallery that
    // another run made meanwhile is never replaced, and a half-copied file
    // never stands where the program looks.
    std::string scratch = (folder / ".FigureGallery.db-XXXXXX").string();
    const int copy = ::mkstemp(scratch.data());
    if (copy < 0)
        return false;
    const bool copied = CopyInto(shipped, copy);
    ::close(copy);
    if (copied)
        ::link(scratch.c_str(), target.c_str());
    ::unlink(scratch.c_str());
    return fs::symlink_status(target, error).type() != fs::file_type::not_found;
}

bool tqLocalFigureRepository::IsWritable() const
{
    if (inactive)
        return true;
    return open && database != nullptr && sqlite3_db_readonly(database, "main") == 0;
}

bool tqLocalFigureRepository::OpenDatabase(const wxString& path)
{
    // Read-write only: a missing gallery is damage, never made here.
    if (sqlite3_open_v2(path.utf8_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        PrepareStatements())
        return true;
    for (sqlite3_stmt*& statement : statements)
    {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close(database);
    database = nullptr;
    return false;
}

bool tqLocalFigureRepository::Prepare(int statement, const char* sql)
{
    return sqlite3_prepare_v2(database, sql, -1, &statements[statement], nullptr) == SQLITE_OK &&
           statements[statement] != nullptr;
}

bool tqLocalFigureRepository::PrepareStatements()
{
    static_assert(std::size(StatementTexts) == StatementCount);
    for (int statement = 0; statement < StatementCount; ++statement)
        if (!Prepare(statement, StatementTexts[statement]))
            return false;
    return true;
}

bool tqLocalFigureRepository::GetCategories(std::vector<tqRepositoryCategory*>& categories, int32_t parentId)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    {
        Use query(statements[CategoriesOfParent]);
        query.Int("@parentId", parentId);
        while (query.Row())
        {
            auto category = std::make_unique<tqRepositoryCategory>();
            category->name = query.ColumnText(0);
            category->localId = query.ColumnInt(1);
            category->fullPath = query.ColumnText(2);
            categories.push_back(category.release());
        }
    }
    for (tqRepositoryCategory* category : categories)
        category->numFigures = -1;
    return true;
}

bool tqLocalFigureRepository::GetFigures(std::vector<tqRepositoryFigure*>& figures, int32_t categoryId)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    {
        Use query(statements[FiguresOfCategory]);
        query.Int("@categoryId", categoryId);
        while (query.Row())
        {
            std::unique_ptr<tqRepositoryFigure> figure = ListedFigure(query);
            figure->userCreated = query.ColumnInt(6) == 1;
            figures.push_back(figure.release());
        }
    }
    RemoveDuplicateFigures(figures);
    return true;
}

void tqLocalFigureRepository::RemoveDuplicateFigures(std::vector<tqRepositoryFigure*>& figures)
{
    // The positions of the figures under each name as compared (lower
    // case), kept up to date as names change.
    std::unordered_map<std::wstring, std::set<size_t>> groups;
    auto key = [&](size_t position) { return figures[position]->name.Lower().ToStdWstring(); };
    for (size_t position = 0; position < figures.size(); ++position)
        groups[key(position)].insert(position);
    auto rename = [&](size_t position)
    {
        groups[key(position)].erase(position);
        figures[position]->name += " (local)";
        groups[key(position)].insert(position);
    };

    std::vector<bool> hasLaterDuplicate(figures.size(), false);
    for (size_t current = 0; current < figures.size(); ++current)
    {
        // The later figures of the same name, in list order; a renamed
        // current figure goes on with those of its new name.
        size_t last = current;
        for (;;)
        {
            const std::set<size_t>& group = groups[key(current)];
            const auto next = group.upper_bound(last);
            if (next == group.end())
                break;
            const size_t later = *next;
            last = later;
            tqRepositoryFigure& first = *figures[current];
            tqRepositoryFigure& second = *figures[later];
            if (first.hashCode.CmpNoCase(second.hashCode) == 0)
                hasLaterDuplicate[current] = true;
            else if (first.userCreated)
                rename(current);
            else if (second.userCreated)
                rename(later);
        }
    }

    size_t kept = 0;
    for (size_t position = 0; position < figures.size(); ++position)
    {
        if (hasLaterDuplicate[position])
            delete figures[position];
        else
            figures[kept++] = figures[position];
    }
    figures.resize(kept);
}

bool tqLocalFigureRepository::GetFigureWithId(tqRepositoryFigure*& figure, int32_t id)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    Use query(statements[FigureWithId]);
    query.Int("@id", id);
    if (!query.Row())
    {
        ShowRepositoryMessage("failure in GetFigureWithId", MessageTitle);
        return false;
    }
    auto found = std::make_unique<tqRepositoryFigure>();
    found->localId = id;
    found->name = query.ColumnText(0);
    found->header = query.ColumnText(1);
    found->footer = query.ColumnText(2);
    found->image = query.ColumnPicture(3);
    size_t length = 0;
    const void* bytes = query.ColumnBlob(4, length);
    found->SetClipboardData(bytes, length);
    figure = found.release();
    return true;
}

bool tqLocalFigureRepository::Search(std::vector<tqRepositoryFigure*>& figures, const wxString& term)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    // Hits by id; the largest id is listed first.
    std::map<int32_t, int, std::greater<>> hits;
    size_t start = 0;
    while (start <= term.length())
    {
        size_t end = term.find(' ', start);
        if (end == wxString::npos)
            end = term.length();
        const wxString word = term.substr(start, end - start);
        start = end + 1;
        // An empty word would match every figure.
        if (word.empty())
            continue;
        const wxString pattern = ContainsPattern(word);
        for (Statement statement : {SearchFigureTexts, SearchCategoryNames})
        {
            Use query(statements[statement]);
            query.Text("@searchTerm", pattern);
            while (query.Row())
                ++hits[query.ColumnInt(0)];
        }
    }
    for (const auto& [id, count] : hits)
    {
        Use query(statements[FigureForSearch]);
        query.Int("@id", id);
        if (!query.Row())
            continue;
        std::unique_ptr<tqRepositoryFigure> figure = ListedFigure(query);
        figure->categoryId = query.ColumnInt(6);
        figures.push_back(figure.release());
    }
    return true;
}

int32_t tqLocalFigureRepository::CountFigures(int32_t categoryId)
{
    return CountInBranch(categoryId, CountFiguresOfCategory);
}

int32_t tqLocalFigureRepository::CountFiguresInBranch(int32_t categoryId)
{
    return CountInBranch(categoryId, CountAllFiguresOfCategory);
}

int32_t tqLocalFigureRepository::CountInBranch(int32_t categoryId, int countStatement)
{
    if (inactive || !open)
        return 0;
    // The category and every one below it, each once even in a damaged
    // file whose parents form a cycle.
    std::set<int32_t> seen{categoryId};
    std::vector<int32_t> pending{categoryId};
    int32_t count = 0;
    while (!pending.empty())
    {
        const int32_t id = pending.back();
        pending.pop_back();
        {
            Use children(statements[CategoriesOfParent]);
            children.Int("@parentId", id);
            while (children.Row())
                if (const int32_t child = children.ColumnInt(1); seen.insert(child).second)
                    pending.push_back(child);
        }
        Use figures(statements[countStatement]);
        figures.Int("@categoryId", id);
        if (figures.Row())
            count += figures.ColumnInt(0);
    }
    return count;
}

void tqLocalFigureRepository::SetCountAllFigures()
{
    if (inactive || !open)
        return;
    sqlite3_stmt* replacement = nullptr;
    if (sqlite3_prepare_v2(database, CountAllFiguresText, -1, &replacement, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(replacement);
        return;
    }
    sqlite3_finalize(statements[CountFiguresOfCategory]);
    statements[CountFiguresOfCategory] = replacement;
}

bool tqLocalFigureRepository::CutCategory(int32_t id)
{
    if (inactive)
        return true;
    if (id == 0)
        return false;
    pendingCategory = id;
    return true;
}

bool tqLocalFigureRepository::CutFigure(int32_t id)
{
    if (inactive)
        return true;
    if (id == 0)
        return false;
    pendingFigure = id;
    return true;
}

bool tqLocalFigureRepository::ParentOf(int32_t id, int32_t& parent)
{
    Use query(statements[ParentOfCategory]);
    query.Int("@id", id);
    if (!query.Row())
        return false;
    parent = query.ColumnInt(0);
    return true;
}

bool tqLocalFigureRepository::RefreshPaths()
{
    {
        Use categories(statements[RefreshCategoryPaths]);
        if (!categories.Done())
            return false;
    }
    Use figures(statements[RefreshFigurePaths]);
    return figures.Done();
}

bool tqLocalFigureRepository::Paste(int32_t targetCategoryId)
{
    if (inactive)
        return true;
    const int32_t category = std::exchange(pendingCategory, 0);
    const int32_t figure = std::exchange(pendingFigure, 0);
    if (!open || (category == 0 && figure == 0))
        return false;
    // The target must be the root or an existing category outside the cut
    // branch, else the branch would be cut off the tree.
    int32_t parent = 0;
    if (targetCategoryId != 0 && !ParentOf(targetCategoryId, parent))
        return false;
    if (category != 0 && LiesInBranch(targetCategoryId, category))
        return false;
    Transaction transaction(database);
    if (!transaction.Begun())
        return false;
    bool moved = false;
    if (category != 0)
    {
        Use move(statements[MoveCategory]);
        move.Int("@id", category);
        move.Int("@parentId", targetCategoryId);
        moved = move.Done();
    }
    else
    {
        Use move(statements[MoveFigure]);
        move.Int("@id", figure);
        move.Int("@categoryId", targetCategoryId);
        moved = move.Done();
    }
    return transaction.Commit(moved && RefreshPaths());
}

void tqLocalFigureRepository::ForgetCuts()
{
    pendingCategory = 0;
    pendingFigure = 0;
}

bool tqLocalFigureRepository::LiesInBranch(int32_t categoryId, int32_t branchId)
{
    if (!open || inactive)
        return false;
    // Walks up to the root; the seen set ends a cycle of a damaged file.
    std::set<int32_t> seen;
    for (int32_t id = categoryId; id != 0;)
    {
        if (id == branchId)
            return true;
        if (!seen.insert(id).second || !ParentOf(id, id))
            return false;
    }
    return branchId == 0;
}

bool tqLocalFigureRepository::DeleteFigure(int32_t id)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    Use remove(statements[DeleteFigureRow]);
    remove.Int("@id", id);
    return remove.Done();
}

bool tqLocalFigureRepository::DeleteCategory(int32_t id)
{
    if (inactive)
        return true;
    if (!open || id == 0)
        return false;
    Transaction transaction(database);
    if (!transaction.Begun())
        return false;
    std::vector<int32_t> pending{id};
    std::vector<int32_t> figureIds;
    while (!pending.empty())
    {
        const int32_t category = pending.back();
        pending.pop_back();
        {
            // Deleted first, so that a cycle in a damaged file ends.
            Use remove(statements[DeleteCategoryRow]);
            remove.Int("@id", category);
            if (!remove.Done())
                return false;
        }
        {
            Use children(statements[ChildCategories]);
            children.Int("@parentId", category);
            while (children.Row())
                pending.push_back(children.ColumnInt(0));
        }
        Use held(statements[FigureIdsOfCategory]);
        held.Int("@categoryId", category);
        while (held.Row())
            figureIds.push_back(held.ColumnInt(0));
    }
    for (const int32_t figure : figureIds)
    {
        Use remove(statements[DeleteFigureRow]);
        remove.Int("@id", figure);
        if (!remove.Done())
            return false;
    }
    return transaction.Commit(true);
}

bool tqLocalFigureRepository::RenameCategory(int32_t id, const wxString& name)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    Transaction transaction(database);
    if (!transaction.Begun())
        return false;
    bool renamed = false;
    {
        Use rename(statements[RenameCategoryRow]);
        rename.Int("@id", id);
        rename.Text("@name", name);
        renamed = rename.Done();
    }
    return transaction.Commit(renamed && RefreshPaths());
}

bool tqLocalFigureRepository::RenameFigure(int32_t id, const wxString& name)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    Use rename(statements[RenameFigureRow]);
    rename.Int("@id", id);
    rename.Text("@name", name);
    return rename.Done();
}

bool tqLocalFigureRepository::CategoryNameExists(const wxString& name, int32_t parentId)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    Use query(statements[CountCategoriesOfName]);
    query.Text("@name", name);
    query.Int("@parentId", parentId);
    return query.Row() && query.ColumnInt(0) != 0;
}

bool tqLocalFigureRepository::CategoryPathExists(const wxString& path)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    wxString fullPath, name;
    SplitPath(path, fullPath, name);
    Use query(statements[CountCategoriesOfPath]);
    query.Text("@fullPath", fullPath);
    query.Text("@name", name);
    return query.Row() && query.ColumnInt(0) != 0;
}

bool tqLocalFigureRepository::AddCategory(const wxString& name, int32_t parentId)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    Use insert(statements[InsertCategory]);
    insert.Text("@name", name);
    insert.Int("@parentId", parentId);
    return insert.Done();
}

int32_t tqLocalFigureRepository::CategoryIdOfPath(const wxString& path)
{
    if (path == "/")
        return 0;
    wxString fullPath, name;
    SplitPath(path, fullPath, name);
    Use query(statements[CategoryIdOfNameAndPath]);
    query.Text("@fullPath", fullPath);
    query.Text("@name", name);
    return query.Row() ? query.ColumnInt(0) : -1;
}

bool tqLocalFigureRepository::addCategoryWithPath(const wxString& path)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    wxString parentPath, name;
    SplitPath(path, parentPath, name);
    int32_t parent = -1;
    if (parentPath == "/")
        parent = 0;
    else if (parentPath.length() > 1)
        parent = CategoryIdOfPath(parentPath.substr(0, parentPath.length() - 1));
    bool added = false;
    if (parent >= 0)
    {
        Use insert(statements[InsertCategory]);
        insert.Text("@name", name);
        insert.Int("@parentId", parent);
        added = insert.Done();
    }
    if (!added)
        ShowRepositoryMessage("failure in addCategoryWithPath", MessageTitle);
    return added;
}

wxString tqLocalFigureRepository::GetCategoryPath(int32_t id)
{
    if (inactive || !open)
        return wxString();
    Use query(statements[PathOfCategoryForCaller]);
    query.Int("@id", id);
    if (!query.Row())
        return wxString();
    return query.ColumnText(0) + query.ColumnText(1);
}

int32_t tqLocalFigureRepository::FindFigureId(const wxString& name, int32_t categoryId, bool userCreated)
{
    if (inactive || !open)
        return 0;
    Use query(statements[FigureIdOfName]);
    query.Text("@name", name);
    query.Int("@categoryId", categoryId);
    query.Int("@userCreated", userCreated ? 1 : 0);
    return query.Row() ? query.ColumnInt(0) : 0;
}

bool tqLocalFigureRepository::addFigureToRepository(tqRepositoryFigure& figure, int32_t userCreated)
{
    return StoreFigure(figure, userCreated, 0);
}

bool tqLocalFigureRepository::ReplaceFigure(tqRepositoryFigure& figure, int32_t userCreated, int32_t replacedId)
{
    return StoreFigure(figure, userCreated, replacedId);
}

bool tqLocalFigureRepository::StoreFigure(tqRepositoryFigure& figure, int32_t userCreated, int32_t replacedId)
{
    if (const std::optional<bool> answer = Settled())
        return *answer;
    bool malformed = false;
    figure.header = DecodeHexEscapes(figure.header, malformed);
    figure.footer = DecodeHexEscapes(figure.footer, malformed);
    figure.name = DecodeHexEscapes(figure.name, malformed);
    if (malformed)
        ShowHexConversionFailure();

    // The root has no row of its own to take the path from.
    if (figure.fullPath.empty() && figure.categoryId == 0)
        figure.fullPath = "/";
    else if (figure.fullPath.empty() && figure.categoryId != -1)
    {
        Use query(statements[PathOfCategory]);
        query.Int("@id", figure.categoryId);
        if (query.Row())
            figure.fullPath = query.ColumnText(0) + query.ColumnText(1) + "/";
    }

    Transaction transaction(database);
    bool stored = transaction.Begun() && AddFigureRows(figure, userCreated);
    if (stored && replacedId != 0)
    {
        Use remove(statements[DeleteFigureRow]);
        remove.Int("@id", replacedId);
        stored = remove.Done();
    }
    if (transaction.Commit(stored))
        return true;
    ShowRepositoryMessage("failure in addFigureToRepository", MessageTitle);
    return false;
}

bool tqLocalFigureRepository::AddFigureRows(tqRepositoryFigure& figure, int32_t userCreated)
{
    const wxString& fullPath = figure.fullPath;
    for (size_t slash = fullPath.find('/', 1); slash != wxString::npos; slash = fullPath.find('/', slash + 1))
    {
        const wxString path = fullPath.substr(0, slash);
        if (!CategoryPathExists(path) && !addCategoryWithPath(path))
        {
            ShowRepositoryMessage("Could not create category for figure to go in :( \"" + path + "\"", MessageTitle);
            return false;
        }
    }

    wxString holder = fullPath;
    if (holder.length() > 1 && holder.EndsWith("/"))
        holder.RemoveLast();
    const int32_t categoryId = CategoryIdOfPath(holder);
    if (categoryId < 0)
        ShowDatabaseError();

    std::vector<unsigned char> half, quarter;
    if (figure.image.IsOk())
    {
        const wxImage full = figure.image.ConvertToImage();
        const int width = full.GetWidth(), height = full.GetHeight();
        if (width >= 2 && height >= 2)
            half = PngBytes(full.Scale(width / 2, height / 2, wxIMAGE_QUALITY_HIGH));
        if (width >= 4 && height >= 4)
            quarter = PngBytes(full.Scale(width / 4, height / 4, wxIMAGE_QUALITY_HIGH));
    }

    Use insert(statements[InsertFigure]);
    insert.Text("@name", figure.name);
    insert.Int("@categoryId", categoryId);
    insert.Text("@header", figure.header);
    insert.Text("@footer", figure.footer);
    insert.Blob("@imageData", figure.imageData.data(), figure.imageData.size());
    insert.Blob("@smallImageData", half.data(), half.size());
    insert.Blob("@thumbnailImageData", quarter.data(), quarter.size());
    insert.Text("@hashCode", figure.hashCode);
    insert.Text("@fullPath", figure.fullPath);
    if (figure.clipboardData)
        insert.Blob("@clipboardData", figure.clipboardData->GetData(), figure.clipboardData->GetSize());
    insert.Int("@userCreated", userCreated);
    return insert.Done();
}

void tqLocalFigureRepository::ShowDatabaseError()
{
    const char* text = database != nullptr ? sqlite3_errmsg(database) : "no database";
    ShowRepositoryMessage(wxString::FromUTF8(text), MessageTitle);
}
