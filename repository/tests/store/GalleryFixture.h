#pragma once

// A figure gallery made from the shipped schema in a folder of its own, with
// direct access to its rows for arranging and checking, and the store's
// message boxes recorded.

#include "cmake/TestFolders.h"
#include "repository/store/FigureGallerySchema.h"
#include "repository/store/tqLocalFigureRepository.h"
#include "repository/tests/RecordingPresenter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

inline std::string GallerySchema()
{
    std::ifstream file(TestFolders::GallerySchema);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A folder removed with everything in it when the test ends.
class ScratchFolder
{
public:
    explicit ScratchFolder(const std::string& leaf = "")
    {
        static std::atomic<int> serial{0};
        path = std::filesystem::temp_directory_path() /
               ("quorrin-gallery-" + std::to_string(getpid()) + "-" + std::to_string(serial++)) / leaf;
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path.parent_path()); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

// Direct SQL on the gallery, all values bound.
class GalleryRows
{
public:
    explicit GalleryRows(const std::filesystem::path& path)
    {
        if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path;
    }
    ~GalleryRows() { sqlite3_close(database); }
    GalleryRows(const GalleryRows&) = delete;
    GalleryRows& operator=(const GalleryRows&) = delete;

    // Values are integers or texts (std::nullopt binds NULL).
    using Value = std::variant<int, std::string, std::nullopt_t>;

    // Runs the statement with the values bound to ?1, ?2, …; answers the
    // rows as texts (NULL as "<null>").
    std::vector<std::vector<std::string>> Run(const std::string& sql, const std::vector<Value>& values = {})
    {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        {
            ADD_FAILURE() << sqlite3_errmsg(database) << " in " << sql;
            return rows;
        }
        for (size_t i = 0; i < values.size(); ++i)
        {
            const int index = static_cast<int>(i + 1);
            if (const int* number = std::get_if<int>(&values[i]))
                sqlite3_bind_int(statement, index, *number);
            else if (const std::string* text = std::get_if<std::string>(&values[i]))
                sqlite3_bind_text(statement, index, text->c_str(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(statement, index);
        }
        int step = 0;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        {
            std::vector<std::string> row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
            {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row.push_back(text != nullptr ? std::string(text) : std::string("<null>"));
            }
            rows.push_back(row);
        }
        if (step != SQLITE_DONE)
            ADD_FAILURE() << sqlite3_errmsg(database) << " in " << sql;
        sqlite3_finalize(statement);
        return rows;
    }

    // The one value of a one-row, one-column query.
    std::string Value1(const std::string& sql, const std::vector<Value>& values = {})
    {
        const auto rows = Run(sql, values);
        return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : std::string("<no single value>");
    }

    void Category(int id, const std::string& name, int parentId, const std::string& fullPath)
    {
        Run("INSERT INTO categories (id,name,parentId,fullPath) VALUES (?1,?2,?3,?4)", {id, name, parentId, fullPath});
    }

    void Figure(int id, const std::string& name, int categoryId, const std::string& hashCode = "h", int userCreated = 1,
                const std::string& header = "", const std::string& footer = "", const std::string& fullPath = "")
    {
        Run("INSERT INTO figures (id,name,categoryId,hashCode,userCreated,header,footer,fullPath) "
            "VALUES (?1,?2,?3,?4,?5,?6,?7,?8)",
            {id, name, categoryId, hashCode, userCreated, header, footer, fullPath});
    }

private:
    sqlite3* database = nullptr;
};

class GalleryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(CreateFigureGallery(wxString::FromUTF8(path().string()), GallerySchema(), error)) << error;
        rows = std::make_unique<GalleryRows>(path());
    }

    std::filesystem::path path() const { return folder.path / "FigureGallery.db"; }

    std::unique_ptr<tqLocalFigureRepository> OpenStore()
    {
        return std::make_unique<tqLocalFigureRepository>(false, wxString::FromUTF8(path().string()));
    }

    RecordingPresenter messages;
    ScratchFolder folder;
    std::unique_ptr<GalleryRows> rows;
};

// Owns the records a store hands out.
template <class Record> struct OwnedList
{
    ~OwnedList()
    {
        for (Record* record : list)
            delete record;
    }
    std::vector<wxString> Names() const
    {
        std::vector<wxString> names;
        for (const Record* record : list)
            names.push_back(record->name);
        return names;
    }
    std::vector<int32_t> LocalIds() const
    {
        std::vector<int32_t> ids;
        for (const Record* record : list)
            ids.push_back(record->localId);
        return ids;
    }
    std::vector<Record*> list;
};
