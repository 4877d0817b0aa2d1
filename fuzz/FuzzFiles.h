#pragma once

#include "cmake/TestFolders.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The files of the fuzz targets' seed corpora and regression folders, for the
// libraries' tests that replay them (TestFolders::Fuzz names fuzz/).

// The files in the folder below fuzz/.
inline std::vector<std::filesystem::path> FuzzFilesIn(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TestFolders::Fuzz) + "/" + folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

// The bytes of the file.
inline std::string FuzzFileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
