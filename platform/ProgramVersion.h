#pragma once

#include <cstdint>

// The program's name and version numbers, as documents record them and the
// program shows them.
inline constexpr const wchar_t* ApplicationName = L"Quorrin";

struct ProgramVersion
{
    int32_t major;
    int32_t minor;
    int32_t build;
};

inline constexpr ProgramVersion ApplicationVersion{3, 0, 8};
