#pragma once

#include <wx/string.h>

// What a script's "Print" writes: its format text with one value put in.
// The format text is never handed to a printf-style function. Its literal
// text is copied ("%%" gives a percent sign) and its one conversion is
// accepted only when it fits the value: "%d" or "%i" for an integer, "%f",
// "%e" or "%g" for a real number, "%s" for a text; each with flags out of
// "-+ 0#", a width and a precision of at most two digits. A format with no
// conversion is its literal text; any other format is written as it stands.
enum class PrintValueKind
{
    Integer,
    Real,
    Text
};

struct PrintValue
{
    PrintValueKind kind = PrintValueKind::Text;
    long integer = 0;
    double real = 0;
    wxString text;
};

wxString FormatPrintValue(const wxString& format, const PrintValue& value);
