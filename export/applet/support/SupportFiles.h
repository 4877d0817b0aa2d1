#pragma once

// The support texts that exported applets rely on, appended to the file the
// export writes: the Java support sources "Utility.j" and "RealCanv.j" after
// a Java applet, the page script "common.js" between a page's own script
// and its tail. All three are resources of the program, found through
// ResourceLocator, never by bare name in the current folder (whatever file
// lay there would end up in every export).
//
// Each answers false, having written nothing, when a file cannot be opened
// or read, so that the export command reports it and keeps no half-written
// file.

#include <wx/string.h>
#include <wx/txtstrm.h>

// Appends the lines of the file at the location (a plain path or a location
// of the toolkit's virtual file system), each followed by "\n", whether or
// not the file's last line ends with a line end of its own.
bool AppendTextFile(wxTextOutputStream& out, const wxString& location);

// Appends "Utility.j" and then "RealCanv.j"; when either cannot be read,
// neither is written.
bool CopyJavaSupportFiles(wxTextOutputStream& out);

// Appends "common.js", each line followed by "\n"; a file that ends with a
// line end gives one more, empty, line.
bool CopyJavaScriptSupportFile(wxTextOutputStream& out);
