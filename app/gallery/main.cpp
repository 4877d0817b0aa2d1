// Build-time maker of the empty figure gallery shipped beside the program:
//   quorrin-make-gallery <schema.sql> <FigureGallery.db>
// The gallery is made under a temporary name and then put in place, so a
// failed run never leaves a half-made file where the program looks.

#include "repository/store/FigureGallerySchema.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <schema.sql> <FigureGallery.db>\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1]);
    const std::string schema((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file || schema.empty())
    {
        std::fprintf(stderr, "cannot read the schema %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path target(argv[2]);
    std::filesystem::path made = target;
    made += ".new";
    std::error_code ignored;
    std::filesystem::remove(made, ignored);
    std::string error;
    if (!CreateFigureGallery(wxString::FromUTF8(made.string()), schema, error))
    {
        std::fprintf(stderr, "cannot make %s: %s\n", made.c_str(), error.c_str());
        std::filesystem::remove(made, ignored);
        return 1;
    }
    std::error_code renamed;
    std::filesystem::rename(made, target, renamed);
    if (renamed)
    {
        std::fprintf(stderr, "cannot put %s in place: %s\n", target.c_str(), renamed.message().c_str());
        return 1;
    }
    return 0;
}
