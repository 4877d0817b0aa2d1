#pragma once

#include "document/properties/tqDisplayProperties.h"

#include <wx/string.h>

class wxConfigBase;

// The process-wide table of the 35 display categories' default records,
// which every display record's getters fall back on, with its start-up
// values and its groups "/DP_00" to "/DP_34" in the configuration.

// The display categories with a fixed role in the code.
enum tqDisplayCategory
{
    DC_POINT = 0,
    DC_LINE = 1,
    DC_POLYGON = 2,
    DC_CONSTRAIN = 3,
    DC_CALCULATION = 4,
    DC_EXPRESSION = 5,
    DC_TEXT = 6,
    DC_SELECTION = 7,
    DC_LABEL = 8,
    DC_MAJOR_GRID = 9,
    DC_MINOR_GRID = 10,
    DC_AXES = 11,
    DC_PAGE_BOUNDARY = 12,
    DC_ERROR_HIGHLIGHT = 13,
    DC_FOUND_HIGHLIGHT = 14,
    DC_SEARCH_HIGHLIGHT = 15,
    DC_MATH = 16,
    DC_RESULT_OPTIONS = 17,
    DC_CURVE = 18,
    DC_SECONDARY_SELECTION = 20,
    DC_TRACE = 21,
    DC_PICTURE = 22,
    DC_SYSTEM_VARIABLES = 24,
    DC_ANNOTATION = 25,
    DC_ELLIPSE = 26,
    DC_PARABOLA = 27,
    DC_HYPERBOLA = 28,
    DC_CIRCLE = 29,
    DC_PLOTS = 30,
    DC_TABLE = 31,
    DC_VECTOR = 32,
    DC_MECHANICS_INPUT = 33,
    DC_MECHANICS_OUTPUT = 34,
};

constexpr int CategoryCount = 35;

// The category's entry of the default table, or null while the table does
// not exist or for a code outside 0 to 34.
const tqDisplayProperties* CategoryDefaultEntry(int category);
tqDisplayProperties* MutableCategoryDefaultEntry(int category);

// Creates the table of 35 records that own nothing, unless it exists.
void CreateDefaultTable();
// Destroys the table; the getters then answer their built-in values.
void FreeDefaultTable();
// Creates the table and gives every entry its start-up values. Entries 3,
// 4, 13, 20 and 24 take plainer colours below 16 bits per pixel; the depth
// defaults to the display's.
void InitCategoryDefaults();
void InitCategoryDefaults(int displayDepth);

// Reads every entry from its group of the configuration (the global one, or
// the one given), creating the table first; missing keys and values out of
// a setter's range leave the entry as it was. The configuration's path is
// put back as it was.
void LoadCategoryDefaults();
void LoadCategoryDefaults(wxConfigBase& config);
// Writes every entry's effective values to its group; does nothing without
// a table. The configuration's path is put back as it was.
void SaveCategoryDefaults();
void SaveCategoryDefaults(wxConfigBase& config);

// Makes the record's effective values for the category that category's
// defaults (all but show arrowheads, tic count, hide symbol, angle
// congruence style and permanent).
void SetAsCategoryDefault(const tqDisplayProperties& record, int category);

// The properties that apply to a category; empty outside 0 to 34.
tqPropertyMask ApplicableMask(int category);

// The name under which dialogs list a category; "Unknown" for the codes
// without one and outside 0 to 34.
wxString CategoryName(int category);

// Reads a line style and width stored under the two keys into style and
// width, which keep their values for missing keys. A style stored without
// its width is the older combined value: the style in its low 12 bits, the
// width above them.
void ReadStyleAndWidth(wxConfigBase& config, const wxString& styleKey, const wxString& widthKey, int& style,
                       int& width);
