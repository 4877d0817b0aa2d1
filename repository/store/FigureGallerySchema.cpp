#include "repository/store/FigureGallerySchema.h"

#include <sqlite3.h>
#include <wx/filefn.h>

bool CreateFigureGallery(const wxString& path, const std::string& schema, std::string& error)
{
    if (wxFileExists(path))
    {
        error = "a file exists at the path";
        return false;
    }
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(path.utf8_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK)
    {
        error = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(opened);
        sqlite3_close(database);
        return false;
    }
    // The schema is the project's own text, never data.
    char* message = nullptr;
    const bool made = sqlite3_exec(database, schema.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!made)
        error = message != nullptr ? message : "the schema was not accepted";
    sqlite3_free(message);
    return sqlite3_close(database) == SQLITE_OK && made;
}
