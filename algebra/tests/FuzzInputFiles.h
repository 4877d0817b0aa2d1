#pragma once

// The inputs of a fuzz target kept in the source tree (its seeds and the
// inputs that once made it fail), for the tests that replay them.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The files directly in the folder.
inline std::vector<std::filesystem::path> FuzzInputFiles(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

inline std::vector<uint8_t> FuzzInputBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
