#pragma once

// The user's data folder (XDG_DATA_HOME) and the program's folder pointed
// at scratch folders of their own for the life of the scope, so a test
// meets the user's gallery and the installed one as the program does, and
// never the gallery of whoever runs the tests.

#include "widgets/ProgramFolder.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class UserGalleryScope
{
public:
    UserGalleryScope()
    {
        static std::atomic<int> serial{0};
        root = std::filesystem::temp_directory_path() /
               ("quorrin-user-gallery-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
        data = root / "data";
        program = root / "program";
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(program);
        const char* before = std::getenv("XDG_DATA_HOME");
        hadData = before != nullptr;
        previousData = hadData ? before : "";
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        previousProgram = g_programFolder;
        g_programFolder = wxString::FromUTF8(program.string()) + "/";
    }
    ~UserGalleryScope()
    {
        g_programFolder = previousProgram;
        if (hadData)
            ::setenv("XDG_DATA_HOME", previousData.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        // A test may have made the installation read-only.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    UserGalleryScope(const UserGalleryScope&) = delete;
    UserGalleryScope& operator=(const UserGalleryScope&) = delete;

    // The gallery installed beside the program, and the user's own.
    std::filesystem::path Shipped() const { return program / "FigureGallery.db"; }
    std::filesystem::path User() const { return data / "Quorrin" / "FigureGallery.db"; }

    std::filesystem::path root, data, program;

private:
    bool hadData = false;
    std::string previousData;
    wxString previousProgram;
};
