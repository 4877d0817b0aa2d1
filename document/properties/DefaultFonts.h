#pragma once

#include <wx/font.h>

// The normal Swiss font of the point size, made once: records copy it and
// share its toolkit data until one of them changes its font, where making
// the font anew cost every item of a figure a font of its own.
const wxFont& DefaultSwissFont(int pointSize);
