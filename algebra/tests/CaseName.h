#pragma once

#include <cctype>
#include <string>

// A test name made of a case's description: every character that is not a
// letter or digit becomes "_".
inline std::string CaseName(const char* what)
{
    std::string name = what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

// The name generator of a table whose cases describe themselves in `what`.
struct DescribedCaseName
{
    template <typename Info> std::string operator()(const Info& info) const
    {
        return CaseName(info.param.what);
    }
};
