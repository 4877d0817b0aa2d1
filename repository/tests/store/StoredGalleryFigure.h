#pragma once

#include "repository/store/tqLocalFigureRepository.h"
#include "repository/tqRepositoryRecords.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <vector>
#include <wx/string.h>

// Stores the figure's clipboard bytes under "/Shapes/" in the gallery at the
// path, the only figure there, and answers the id the store gave it (the
// store answers none on adding; its one row tells).
inline int32_t StoreOnlyGalleryFigure(const wxString& gallery, const wxString& name,
                                      const std::vector<uint8_t>& bytes)
{
    tqLocalFigureRepository store(false, gallery);
    EXPECT_TRUE(store.addCategoryWithPath("/Shapes"));
    tqRepositoryFigure figure;
    figure.name = name;
    figure.fullPath = "/Shapes/";
    figure.hashCode = name;
    figure.SetClipboardData(bytes.data(), bytes.size());
    EXPECT_TRUE(store.addFigureToRepository(figure, 1));
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    int32_t id = -1;
    if (sqlite3_open_v2(gallery.utf8_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(database, "SELECT id FROM figures", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        id = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(database);
    EXPECT_GE(id, 0);
    return id;
}
