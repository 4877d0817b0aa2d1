#pragma once

#include <string>
#include <wx/string.h>

// Makes a new, empty figure gallery at the path from the schema's SQL text
// (repository/store/FigureGallery.sql): the build's maker of the shipped
// "FigureGallery.db" and the tests' fixtures use it. The program itself
// never creates a gallery. Refuses a path where a file exists already.
// False with SQLite's reason in error on failure.
bool CreateFigureGallery(const wxString& path, const std::string& schema, std::string& error);
