#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The program's name and version numbers, as documents record them and the
// program shows them.
inline constexpr const wchar_t* ApplicationName = L"Quorrin";
// The product's web site as users are shown it (the About box, the update
// messages).
inline constexpr const wchar_t* ApplicationWebSite = L"https://www.quorrin.com";

struct ProgramVersion
{
    int32_t major;
    int32_t minor;
    int32_t build;
};

inline constexpr ProgramVersion ApplicationVersion{3, 0, 8};

// The three numbers in decimal joined by the separator, as "3.0.8".
inline std::wstring FormatVersionTriple(const ProgramVersion& version, std::wstring_view separator)
{
    std::wstring text = std::to_wstring(version.major);
    for (int32_t part : {version.minor, version.build})
        text.append(separator).append(std::to_wstring(part));
    return text;
}
